/*
 * Checks how CSV text becomes rows and cells, how parsed tables are cached, and what the game's
 * table readers give when a table is damaged. The early tests pin the splitting rules, the middle
 * ones open small files written for the purpose, and the last one runs a list of readers over
 * shipped tables in six conditions. Parsed tables outlive the CSVFile that opened them, so a test
 * changes a file through writeAsset when the next open must see the new text. The readers also
 * share global records, which are reset before each run.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/CSVFile.h"
#include "data/DataReadGame.h"
#include "data/DataStaticGlobal.h"
#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using sbtest::GameStateFixture;

class CsvFileTest : public GameStateFixture {};

// The text to split comes from the argument; the stream is passed because the constructor takes
// one.
std::vector<std::string> splitLine(const std::string& line) {
    CSVFile table(std::cin, ",");
    std::vector<std::string> fields;
    table.split(fields, line);
    return fields;
}

TEST(CsvSplitTest, FieldRules) {
    // A separator ends the field before it, and nothing after the last separator makes no field:
    // "," gives one empty field and "a,b," gives two. Quotes count only when they open a field;
    // inside them a separator is text and a doubled quote stands for one. An opening quote at the
    // very end still gives an empty field.
    const struct {
        const char* name;
        std::string line;
        std::vector<std::string> fields;
    } cases[] = {
        {"plain", "a,b,c", {"a", "b", "c"}},
        {"empty field between separators stays", "a,,b", {"a", "", "b"}},
        {"trailing separator adds no field", "a,b,", {"a", "b"}},
        {"leading separator starts with an empty field", ",a", {"", "a"}},
        {"lone separator", ",", {""}},
        {"blanks stay part of the field", " a , b", {" a ", " b"}},
        {"quoted separator", "\"x,y\",z", {"x,y", "z"}},
        {"doubled quotes", "\"say \"\"hi\"\"\",1", {"say \"hi\"", "1"}},
        {"text after the closing quote is appended", "\"ab\"cd,e", {"abcd", "e"}},
        {"unclosed quote takes the rest of the line", "1,\"open,rest,of", {"1", "open,rest,of"}},
        {"empty quoted field", "\"\",x", {"", "x"}},
        {"quote inside a plain field is text", "a\"b,c", {"a\"b", "c"}},
        {"carriage return stays in the last field", "1,2\r", {"1", "2\r"}},
        {"a lone carriage return is one field", "\r", {"\r"}},
        {"quote right before the end", "\"abc\"", {"abc"}},
        {"opening quote at the very end", "a,\"", {"a", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitLine(c.line), c.fields);
    }
}

// The separator string is a set of single characters, not a sequence to match as a whole.
TEST(CsvSplitTest, EveryCharacterOfTheSeparatorEndsAField) {
    CSVFile table(std::cin, ",;");
    std::vector<std::string> fields;
    table.split(fields, "a;b,c");
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b", "c"}));
}

// Empty lines vanish, at the start as well as in between, so row numbers count only lines with
// content. A carriage return is content and stays on its line.
TEST(CsvSplitTest, LinesAreCutOnRunsOfNewlines) {
    std::vector<std::string> lines;
    CSVFile::StringSplit("\n\nh1,h2\n\n\nx\r\ny", lines, '\n');
    EXPECT_EQ(lines, (std::vector<std::string>{"h1,h2", "x\r", "y"}));
    lines.clear();
    CSVFile::StringSplit("\n\n\n", lines, '\n');
    EXPECT_TRUE(lines.empty());
}

// The blank line holds a carriage return, so it is not dropped: it becomes row 2 and pushes "2,40"
// to row 3. Last cells keep their carriage return as well, which the number conversion ignores.
TEST_F(CsvFileTest, WindowsLineEndsWithABlankLine) {
    writeAsset("DataCsv/Crlf.csv", "Id,Price\r\n1,25\r\n\r\n2,40\r\n");
    CSVFile table(std::cin, ",");
    ASSERT_TRUE(table.openFile("DataCsv/Crlf.csv"));
    ASSERT_EQ(table.rowCount(), 4);
    EXPECT_STREQ(table.getData(0, 1), "Price\r");
    EXPECT_STREQ(table.getData(1, 1), "25\r");
    EXPECT_STREQ(table.getData(2, 0), "\r");
    EXPECT_STREQ(table.getData(2, 1), "");
    EXPECT_STREQ(table.getData(3, 0), "2");
    EXPECT_EQ(CsvCellToInt(table.getData(1, 1)), 25);
    EXPECT_EQ(CsvCellToInt(table.getData(3, 1)), 40);
}

TEST_F(CsvFileTest, TextAfterANulByteIsIgnored) {
    // The length 13 is given because a string built from the literal alone would end at the NUL
    // byte. Reading stops there too: the rest of row 1 and the whole line "4,5" are lost, leaving
    // two rows.
    writeAsset("DataCsv/Nul.csv", std::string("h\n1,2\0,3\n4,5\n", 13));
    CSVFile table(std::cin, ",");
    ASSERT_TRUE(table.openFile("DataCsv/Nul.csv"));
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_STREQ(table.getData(1, 1), "2");
    EXPECT_STREQ(table.getData(1, 2), "");
}

TEST_F(CsvFileTest, CellsOutsideTheTableReadEmpty) {
    // The rows have three, one and two fields. A column must be checked against its own row:
    // column 2 exists in row 0 but not in row 2.
    writeAsset("DataCsv/Short.csv", "a,b,c\nd\ne,f");
    CSVFile table(std::cin, ",");
    ASSERT_TRUE(table.openFile("DataCsv/Short.csv"));
    ASSERT_EQ(table.rowCount(), 3);
    const struct {
        int row, col;
        const char* text;
    } cases[] = {
        {0, 2, "c"}, {1, 0, "d"},      {2, 1, "f"},             // inside
        {-1, 0, ""}, {0, -1, ""},      {INT_MIN, INT_MIN, ""},  // negative
        {3, 0, ""},  {INT_MAX, 0, ""},                          // row past the table
        {1, 1, ""},  {2, 2, ""},       {0, INT_MAX, ""},        // past that row's own fields
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.row << "," << c.col);
        EXPECT_STREQ(table.getData(c.row, c.col), c.text);
    }
}

// A missing file, a path leading out of the assets and a null name all fail in the same way, and
// the table can still be asked for cells afterwards.
TEST_F(CsvFileTest, AMissingFileGivesAnEmptyTableAndALogLine) {
    CSVFile table(std::cin, ",");
    engine::LogCapture log;
    EXPECT_FALSE(table.openFile("DataCsv/NotThere.csv"));
    EXPECT_FALSE(table.openFile("../outside.csv"));
    EXPECT_FALSE(table.openFile(nullptr));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_STREQ(table.getData(0, 0), "");
    EXPECT_TRUE(log.contains("DataCsv/NotThere.csv"));
}

// The second file's header becomes row 2 and its data row 3. To read another table on its own, use
// a new CSVFile.
TEST_F(CsvFileTest, OpeningAgainAppendsRows) {
    writeAsset("DataCsv/A.csv", "h\n1\n");
    writeAsset("DataCsv/B.csv", "h\n2\n");
    CSVFile table(std::cin, ",");
    ASSERT_TRUE(table.openFile("DataCsv/A.csv"));
    ASSERT_TRUE(table.openFile("DataCsv/B.csv"));
    ASSERT_EQ(table.rowCount(), 4);
    EXPECT_STREQ(table.getData(3, 0), "2");
}

// A table is read from its file once per run: a second open (a popup built
// again) takes the parsed rows without looking at the file, until the asset
// caches are emptied.
TEST_F(CsvFileTest, ATableIsReadOncePerRunUntilTheAssetCachesAreEmptied) {
    writeAsset("DataCsv/Once.csv", "h\n1\n");
    // Keeps the real path so that the file can be changed below without writeAsset, which would
    // make the next open read it again.
    const std::string path = engine::FileUtils::instance().fullPathForFilename("DataCsv/Once.csv");
    // Builds a new CSVFile on each call, so an old value can only come from the shared cache and
    // not from rows the object still holds.
    auto firstCell = [] {
        CSVFile table(std::cin, ",");
        EXPECT_TRUE(table.openFile("DataCsv/Once.csv"));
        return std::string(table.getData(1, 0));
    };
    EXPECT_EQ(firstCell(), "1");
    // The temporary stream closes at the end of this statement, so the new text is on disk before
    // the next open.
    std::ofstream(path, std::ios::binary) << "h\n2\n";  // changed behind the cache
    EXPECT_EQ(firstCell(), "1");
    // The cache tells separators apart, so this open goes to the file and finds the changed "2".
    CSVFile semicolons(std::cin, ";");  // another separator parses afresh
    ASSERT_TRUE(semicolons.openFile("DataCsv/Once.csv"));
    EXPECT_STREQ(semicolons.getData(1, 0), "2");
    engine::clearAssetCaches();
    EXPECT_EQ(firstCell(), "2");
    std::filesystem::remove(path);  // gone behind the cache, like a change
    EXPECT_EQ(firstCell(), "2");
    engine::clearAssetCaches();  // a file gone is gone once the caches are emptied
    CSVFile gone(std::cin, ",");
    EXPECT_FALSE(gone.openFile("DataCsv/Once.csv"));
}

// A reader's needs against the table as it is: met, or one warning naming
// the file and the first cell it lacks.
TEST_F(CsvFileTest, NeedsAreMetOrTheFirstMissingCellIsWarnedAbout) {
    // The needs are the first row, the last row and the highest column, rows inclusive and counted
    // from 0 with the header. {1, 2, 2} over a header and one data row fails on row 2. In "1,2,"
    // the trailing separator adds no field, so column 2 is missing there. The warning ends with
    // the caller's text, here "R".
    const struct {
        const char* text;  // null: no file
        TableNeeds needs;
        const char* warning;  // null: none
    } cases[] = {
        {"h,a,b\n1,2,3\n", {1, 1, 2}, nullptr},
        {"h,a\r\n1,2\r\n", {1, 1, 1}, nullptr},  // a carriage return ends no field
        {"h\n", {3, 2, 5}, nullptr},             // rows backwards: any read table
        {"h,a,b\n1,2,3\n", {1, 2, 2}, "T.csv ends after row 1: no row 2, column 2; R"},
        {"h,a,b\n1,2\n", {1, 1, 2}, "T.csv row 1 ends after column 1: no column 2; R"},
        {"h,a,b\n1,2,\n", {1, 1, 2}, "T.csv row 1 ends after column 1: no column 2; R"},
        {"h,a\n1,2,3\n", {0, 1, 2}, "T.csv row 0 ends after column 1: no column 2; R"},
        {"", {1, 4, 2}, "T.csv is empty: no row 1, column 2; R"},
        {"\n\n", {0, 0, 0}, "T.csv is empty: no row 0, column 0; R"},
        {nullptr, {1, 1, 1}, "T.csv cannot be read; R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        // Written even when the file is to be removed: this drops the previous case's parsed table
        // and gives the path lookup below a file to find.
        writeAsset("DataCsv/T.csv", c.text ? c.text : "");
        if (!c.text) {
            std::filesystem::remove(
                engine::FileUtils::instance().fullPathForFilename("DataCsv/T.csv"));
        }
        std::vector<std::pair<engine::LogLevel, std::string>> lines;
        // A sink of its own is used because the test checks the level of a line as well as its
        // text.
        const engine::LogSink previous =
            engine::setLogSink([&lines](engine::LogLevel level, const std::string& line) {
                lines.emplace_back(level, line);
            });
        CSVFile table(std::cin, ",");
        const bool met = table.openFor("DataCsv/T.csv", c.needs, "R");
        CSVFile again(std::cin, ",");  // a second reader meeting the same damage
        // The same damage must not be logged twice, so this reader's text should appear nowhere.
        again.openFor("DataCsv/T.csv", c.needs, "another result");
        // The sink refers to the local list, so it is put back before the ASSERT below, which can
        // leave the function early.
        engine::setLogSink(previous);
        EXPECT_EQ(met, c.warning == nullptr);
        // Must be an ASSERT, since the lines after it read the first entry.
        ASSERT_EQ(lines.size(), c.warning ? 1u : 0u);
        if (!c.warning) continue;
        EXPECT_EQ(lines[0].first, engine::LogLevel::Warn);
        EXPECT_EQ(lines[0].second, std::string("CSVFile: DataCsv/") + c.warning);
    }
    // Written again, the damage is warned about again.
    engine::LogCapture log;
    // Writing a file makes it new even when the text is the same, so two writes give two warnings.
    writeAsset("DataCsv/T.csv", "h\n");
    EXPECT_FALSE(CSVFile(std::cin, ",").openFor("DataCsv/T.csv", {1, 1, 0}, "R"));
    writeAsset("DataCsv/T.csv", "h\n");
    EXPECT_FALSE(CSVFile(std::cin, ",").openFor("DataCsv/T.csv", {1, 1, 0}, "R"));
    EXPECT_EQ(log.count(), 2u);
}

// Leading blanks are skipped, reading stops at the first character that is not part of the number,
// and text without a number gives 0. Values beyond int stop at its limits instead of wrapping
// round.
TEST(CsvCellTest, ConversionsReadTheLeadingNumber) {
    const struct {
        const char* cell;
        int value;
    } cases[] = {
        {"12", 12},
        {" 12abc", 12},
        {"-3\r", -3},
        {"", 0},
        {"x1", 0},
        {"+7", 7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell ? c.cell : "(null)");
        EXPECT_EQ(CsvCellToInt(c.cell), c.value);
    }
    EXPECT_FLOAT_EQ(CsvCellToFloat("2.5s"), 2.5f);
    EXPECT_FLOAT_EQ(CsvCellToFloat("\r"), 0.f);
}

// Every table reader over its shipped table, then over the table damaged:
// cut inside its header, cut after its first row, emptied, garbled and
// removed. An intact table logs nothing; a damaged one logs exactly one line
// naming the file, and what the reader gives is defined: the cells it lacks
// read as 0.
class DamagedTableTest : public GameStateFixture {
protected:
    // Copies the shipped tables into the test's own assets, keeping their subfolders so the
    // readers find them under the usual names. Binary mode keeps the line ends as they are.
    void SetUp() override {
        GameStateFixture::SetUp();
        const std::filesystem::path shipped = std::filesystem::path(SB_ASSET_DIR) / "DataCsv";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            writeAsset("DataCsv/" + entry.path().lexically_relative(shipped).string(), text);
        }
    }

    // Takes a name that already starts with DataCsv/, as the reader list gives it.
    static std::string shipped(const std::string& name) {
        std::ifstream in(std::filesystem::path(SB_ASSET_DIR) / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

struct TableReader {
    const char* name;
    const char* file;
    bool needsLaterRows;  // the reader needs more than the first row
    // A plain function pointer, so the lambdas below cannot capture; what they need comes from
    // global records or objects they create themselves.
    int (*read)();        // runs the reader; a value it gave, 0 when its cells read as 0
};

// To cover another reader, add an entry whose value is nonzero in the shipped table; a cell that
// ships as 0 would fail the intact run. Several entries may name the same file, as the
// Scene_0_Level_Key.csv ones do, because different functions read it.
const TableReader kTableReaders[] = {
    {"settings", "DataCsv/GameSetting.csv", true,
     [] {
         DataStaticGlobal::InitSettingData();
         return DataStaticGlobal::Setting.UnlockHouseMaxNum;
     }},
    {"outfits", "DataCsv/GameData/Clothing_Info_Data.csv", true,
     [] {
         GlobalDataSave::InitPeopleLookSaveId();
         return PeopleSaveLook.ClothTable[0][10];
     }},
    {"hero levels", "DataCsv/GameData/Player_Data.csv", true,
     [] {
         DataReadGame d;
         d.ReadPlayerLevelInfoData();
         return d.PlayerLevelExp[99];
     }},
    {"prop prices", "DataCsv/ShopInfo/ShopPropInfo.csv", true,
     [] {
         DataReadGame d;
         d.ReadPropPriceDataInfo();
         return d.PropPrice[9] + d.PropBuyNum[9];
     }},
    {"house props", "DataCsv/SceneInfo/House_Porp_Info.csv", true,
     [] {
         DataReadGame d;
         d.ReadPropSceneKind(8);
         return d.HousePropKind[0];
     }},
    {"key variants", "DataCsv/LevelInfo/Scene_0_Level_Key.csv", true,
     [] {
         DataReadGame d;
         d.ReadKeyLevelPostData(0);
         return d.KeyLevelPost[0] + d.KeyLevelPost[14];
     }},
    {"one key variant", "DataCsv/LevelInfo/Scene_0_Level_Key.csv", true,
     [] { return DataReadGame().ReadKeySceneLevelPostData(0, 14); }},
    {"house pay", "DataCsv/LevelInfo/Scene_0_Level_Key.csv", true,
     [] {
         // The row to read is taken from this global and not from the arguments, so it is set
         // right before the call.
         GameScaneData.LevelCsvRow = 5;
         return DataReadGame().ReadHeartNeedAddMoney(0, 1);
     }},
    {"party pay", "DataCsv/LevelInfo/Party/Party_0_Level_Key.csv", true,
     [] {
         // This flag sends the same call as in the entry above to the party's table instead of the
         // house's.
         LoadingStaticData.BoolParty = true;
         GameScaneData.LevelCsvRow = 5;
         return DataReadGame().ReadHeartNeedAddMoney(0, 1);
     }},
    {"house level", "DataCsv/LevelInfo/Scene_0_Level.csv", true,
     [] {
         DataReadGame().ReadLevelTargetInfoData(0, 4, 0);
         return GameScaneData.TimeNumKind;
     }},
    {"party level", "DataCsv/LevelInfo/Party/Party_0_Level.csv", true,
     [] {
         LoadingStaticData.BoolParty = true;
         DataReadGame().ReadLevelTargetInfoDataParty(0, 3, 0);
         return GameScaneData.TimeNumKind;
     }},
    {"foods", "DataCsv/FoodData/Food_Scene_0.csv", true,
     [] {
         DataReadGame d;
         d.ReadFoodData(0);
         return d.FoodLevelInfo[5][2][DataReadGame::SlotGamePrice];
     }},
    {"kitchens", "DataCsv/KitchenData/Kitchen_Scene_0.csv", true,
     [] {
         DataReadGame d;
         d.ReadKitchenData(0);
         return d.KitchenLevelInfo[2][2][DataReadGame::SlotNum];
     }},
};

TEST_F(DamagedTableTest, ADamagedTableGivesOneLineNamingItAndItsReadersDefinedResult) {
    for (const TableReader& r : kTableReaders) {
        SCOPED_TRACE(r.name);
        const std::string intact = shipped(r.file);
        // The cuts are placed by line ends: half of the header's length leaves a broken header and
        // no data, while firstRowEnd + 1 keeps the header and one whole data row.
        const size_t headerEnd = intact.find('\n');
        const size_t firstRowEnd = intact.find('\n', headerEnd + 1);
        const struct {
            const char* what;
            std::string text;
            bool logged;
            bool zero;
        } damages[] = {
            {"intact", intact, false, false},
            {"cut inside its header", intact.substr(0, headerEnd / 2), true, true},
            {"cut after its first row", intact.substr(0, firstRowEnd + 1), r.needsLaterRows, false},
            {"emptied", "", true, true},
            {"garbled", "\x89\xff\xfe\x07\x1b[0m garbage \x80\x81", true, true},
            {"removed", "", true, true},
        };
        for (const auto& d : damages) {
            SCOPED_TRACE(d.what);
            // Writing also discards the parsed copy from the previous round, so the reader meets
            // this damage and not cached rows.
            writeAsset(r.file, d.text);
            // Shares its empty text with "emptied", so only the name tells the two apart.
            if (std::string(d.what) == "removed") {
                std::filesystem::remove(engine::FileUtils::instance().fullPathForFilename(r.file));
            }
            // Some readers leave their values in global records. Without the reset, a value from
            // the intact run could pass for one read from the damaged table.
            sbtest::ResetGameRecords();
            engine::LogCapture log;
            const int value = r.read();
            EXPECT_EQ(log.count(), d.logged ? 1u : 0u);
            if (d.logged) {
                EXPECT_TRUE(log.contains(r.file));
            }
            // After the cut behind the first row the value is not checked, since the cells it
            // comes from may or may not survive.
            if (d.zero) {
                EXPECT_EQ(value, 0);
            } else if (d.text == intact) {
                EXPECT_NE(value, 0) << "the intact table gives a value";
            }
        }
        // Puts the whole table back, so a later reader that opens it meets no leftover damage.
        writeAsset(r.file, intact);
    }
}

}  // namespace
