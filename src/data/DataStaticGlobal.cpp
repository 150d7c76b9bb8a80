/*
 * Copies column 1 of a CSV table into one static record. That record is all zero until the read
 * has run, so the read must come before anything consults a switch.
 */
#include "data/DataStaticGlobal.h"

#include "data/CSVFile.h"

namespace {

constexpr const char* kSettingTable = "DataCsv/GameSetting.csv";
constexpr int kValueColumn = 1;
constexpr int kHouseCapRow = 7;

}  // namespace

DataStaticSttingStruct DataStaticGlobal::Setting{};

void DataStaticGlobal::InitSettingData() {
    CSVFile table(",");
    table.openFor(kSettingTable, {1, kHouseCapRow, kValueColumn},
                  "the switches it lacks are off and a missing house cap is 0");
    DataStaticSttingStruct& s = DataStaticGlobal::Setting;
    // Array order is row order: BoolDeveloper is filled from row 1 and BoolHideMapOption from row
    // 6, so moving an entry changes which cell feeds it.
    bool* const switches[] = {&s.BoolDeveloper,      &s.BoolDeveloperUI, &s.BoolTestLevelPlate,
                              &s.BoolAllLevelsClear, &s.BoolStopAtHome,  &s.BoolHideMapOption};
    int row = 1;
    for (bool* on : switches) *on = CsvCellToInt(table.getData(row++, kValueColumn)) == 1;
    s.UnlockHouseMaxNum = CsvCellToInt(table.getData(kHouseCapRow, kValueColumn));
}
