// Single cells of the data tables, for callers that need one number.

#include "data/CSVFile.h"
#include "engine/base/Log.h"
#include "toolkit/GameControl.h"

namespace {

// The cell's text; "" (logged) when the table or the cell is missing.
std::string readCell(const char* path, int row, int column) {
    if (!path) {
        engine::logAt(engine::LogLevel::Warn, "GameControl: table (none) cannot be read; 0");
        return {};
    }
    CSVFile table(",");
    table.openFor(path, {row, row, column}, "the cell reads as 0");
    return table.getData(row, column);
}

}  // namespace

int GameControl::CsvReadDataIntFile(const char* path, int row, int column) {
    return CsvCellToInt(readCell(path, row, column).c_str());
}

float GameControl::CsvReadDataFloatFile(const char* path, int row, int column) {
    return CsvCellToFloat(readCell(path, row, column).c_str());
}
