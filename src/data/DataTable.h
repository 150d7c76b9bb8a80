// A data table opened by the table readers: cells as ints, reals and header
// texts, and the numbered file names of the per-house tables.
#pragma once

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "data/CSVFile.h"

// "<prefix><id><suffix>", e.g. "DataCsv/LevelInfo/Scene_" 3 "_Level.csv".
inline std::string NumberedTable(const char* prefix, int id, const char* suffix) {
    std::string path(prefix);
    path += std::to_string(id);
    path += suffix;
    return path;
}

// Toward zero, held at the int range; 0 for NaN.
inline int TruncToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    if (value <= kMin) return std::numeric_limits<int>::min();
    if (value >= kMax) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

class DataTable {
public:
    // A table whose reader reads the cells `needs` names; one warning with
    // `result` when it cannot be read or lacks one of them.
    DataTable(const std::string& path, const TableNeeds& needs, const char* result) : csv_(",") {
        complete_ = csv_.openFor(path.c_str(), needs, result);
    }

    // The table was read with every cell its reader needs.
    bool complete() const { return complete_; }

    int integer(int row, int col) const { return CsvCellToInt(csv_.getData(row, col)); }
    double real(int row, int col) const { return std::strtod(csv_.getData(row, col), nullptr); }
    // A header cell without its first carriage return.
    std::string header(int col) const {
        std::string text = csv_.getData(0, col);
        if (const size_t cr = text.find('\r'); cr != std::string::npos) text.erase(cr, 1);
        return text;
    }

private:
    CSVFile csv_;
    bool complete_ = false;
};
