// Single cells of the data tables, for callers that need one number.
#include <iostream>

#include "data/CSVFile.h"
#include "engine/base/Log.h"
#include "toolkit/GameControl.h"

namespace {

// The cell's text; "" when the table or the cell is missing (logged for the table).
std::string readCell(const char* path, int row, int column) {
    CSVFile table(std::cin, ",");
    if (!path || !table.openFile(path)) {
        engine::log("GameControl: table %s cannot be read; its cells read as 0",
                    path ? path : "(none)");
        return {};
    }
    return table.getData(row, column);
}

}  // namespace

int GameControl::CsvReadDataIntFile(const char* path, int row, int column) {
    return CsvCellToInt(readCell(path, row, column).c_str());
}

float GameControl::CsvReadDataFloatFile(const char* path, int row, int column) {
    return CsvCellToFloat(readCell(path, row, column).c_str());
}
