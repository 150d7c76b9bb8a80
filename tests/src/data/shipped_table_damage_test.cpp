// Every shipped table damaged the ways a user's copy gets damaged (cut in
// half, emptied, deleted): each of its readers logs one warning naming the
// file and gives its defined result, the cells it lacks read as 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/DataHouseGoodsInfo.h"
#include "data/DataReadGame.h"
#include "data/DataStaticGlobal.h"
#include "data/DataTable.h"
#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "features/MapDayTaskLayer.h"
#include "features/MapSignLayer.h"
#include "level/stations/GoodsParentLayer.h"
#include "levelflow/GameOverLayer.h"
#include "tests/src/toolkit/ToolkitFixture.h"
#include "toolkit/GameControl.h"

namespace {

namespace fs = std::filesystem;
using GC = GameControl;

// The warnings and errors logged while alive.
class Warnings {
public:
    // setLogSink hands back the sink it replaces, which is kept for the destructor. Meanwhile
    // lines below Warn are dropped and nothing is passed on to the old sink.
    Warnings() {
        previous_ = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Warn) lines.push_back(line);
        });
    }
    ~Warnings() { engine::setLogSink(std::move(previous_)); }
    // The installed sink holds this object's address, so a copy would collect nothing and its
    // destructor would put the old sink back too early.
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

std::string readShipped(const fs::path& path) {
    // Binary mode keeps line endings as they are, so the copies match the shipped bytes and the
    // halving counts real file bytes. A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// One reader of one table: what it gives from a cell in the table's second
// half, which is 0 when the table is damaged.
struct TableCase {
    std::string file;
    std::string reader;
    // Run once for each state of the table, so it must set up all it needs itself and not rely on
    // an earlier run.
    std::function<int()> read;
};

int lastGoods(bool party, int id, bool foods) {
    // The read calls below take only an id, so this flag tells them whether it means a house or a
    // party and has to be set first.
    LoadingStaticData.BoolParty = party;
    DataReadGame d;
    if (foods) {
        d.ReadFoodData(id);
        const int last = DataHouseGoodsInfo::GetSceneFoodsMaxNum(id, party) - 1;
        return d.FoodLevelInfo[last][2][DataReadGame::SlotGamePrice];
    }
    d.ReadKitchenData(id);
    const int last = DataHouseGoodsInfo::GetSceneKitchenMaxNum(id, party) - 1;
    return d.KitchenLevelInfo[last][2][DataReadGame::SlotNum];
}

// The last item unlocked at its saved level (0), as a level starts.
int currentGoods(bool party, int id, bool foods) {
    DataReadGame d;
    const int lastFood = DataHouseGoodsInfo::GetSceneFoodsMaxNum(id, party) - 1;
    const int lastKitchen = DataHouseGoodsInfo::GetSceneKitchenMaxNum(id, party) - 1;
    // The unlock flags are set here, inside the reader, because readWith resets the game records
    // just before calling it.
    auto& state = GameInfoStateData;
    if (party) {
        state.PartyFoodBoolClear[id][lastFood] = true;
        state.PartyKitchenBoolClear[id][lastKitchen] = true;
        d.ReadGameInfoDataParty(id);
    } else {
        state.FoodBoolClear[id][lastFood] = true;
        state.KitchenBoolClear[id][lastKitchen] = true;
        d.ReadGameInfoData(id);
    }
    return foods ? d.FoodInfo[lastFood][DataReadGame::SlotGamePrice]
                 : d.KitchenInfo[lastKitchen][DataReadGame::SlotNum];
}

int dishPay(bool party, int id, int row) {
    LoadingStaticData.BoolParty = party;
    // The row travels through this global rather than as an argument, so it must be set before the
    // read.
    GameScaneData.LevelCsvRow = row;
    return DataReadGame().ReadHeartNeedAddMoney(id, 2);
}

// The experience a won level's first variant gives.
int winExperience(bool party, int id, int level) {
    // GetWinReadExpValue is told only the variant; the venue and level come from these three
    // globals.
    LoadingStaticData.BoolParty = party;
    LoadingStaticData.HouseId = id;
    LoadingStaticData.LevelId = level;
    return GameOverLayer::GetWinReadExpValue(0);
}

int levelLength(int house, int level, int variant) {
    DataReadGame d;
    d.ReadLevelTargetInfoData(house, level, variant);
    return d.LevelPeopleTime;
}

int partySlotLength(int party) {
    // As with the houses' reads, the flag is set before the table is loaded.
    LoadingStaticData.BoolParty = true;
    DataReadGame d;
    d.ReadLevelTargetInfoDataParty(party, 0, 8);
    return d.LevelPeopleTime;
}

std::vector<TableCase> houseAndPartyCases() {
    // A table is listed once for each path that reads it, so every such path is tried against each
    // kind of damage. The lambdas capture h, p and levels by value because they run after this
    // function has returned.
    std::vector<TableCase> cases;
    for (int h = 0; h < kHouseCount; ++h) {
        const int levels = HouseProfiles::Profile(false, h)->levels;
        cases.push_back({NumberedTable("DataCsv/FoodData/Food_Scene_", h, ".csv"), "last food",
                         [h] { return lastGoods(false, h, true); }});
        cases.push_back({NumberedTable("DataCsv/KitchenData/Kitchen_Scene_", h, ".csv"),
                         "last kitchen", [h] { return lastGoods(false, h, false); }});
        cases.push_back({NumberedTable("DataCsv/FoodData/Food_Scene_", h, ".csv"), "level start",
                         [h] { return currentGoods(false, h, true); }});
        cases.push_back({NumberedTable("DataCsv/KitchenData/Kitchen_Scene_", h, ".csv"),
                         "level start", [h] { return currentGoods(false, h, false); }});
        cases.push_back({NumberedTable("DataCsv/LevelInfo/Scene_", h, "_Level.csv"), "last level",
                         [h, levels] { return levelLength(h, levels - 1, 0); }});
        cases.push_back({NumberedTable("DataCsv/LevelInfo/Scene_", h, "_Level.csv"),
                         "special level", [h] { return levelLength(h, 3, 4); }});
        // The pay row is one higher than the level index: a house of 15 levels is asked for row 15
        // here and for level 14 in the experience case below.
        cases.push_back({NumberedTable("DataCsv/LevelInfo/Scene_", h, "_Level_Key.csv"),
                         "last level's pay", [h, levels] { return dishPay(false, h, levels); }});
        cases.push_back({NumberedTable("DataCsv/LevelInfo/Scene_", h, "_Level_Key.csv"),
                         "last level's experience",
                         [h, levels] { return winExperience(false, h, levels - 1); }});
    }
    for (int p = 0; p < kVenueCount; ++p) {
        cases.push_back({NumberedTable("DataCsv/FoodData/Party/Food_Party_", p, ".csv"),
                         "last food", [p] { return lastGoods(true, p, true); }});
        cases.push_back({NumberedTable("DataCsv/KitchenData/Party/Kitchen_Party_", p, ".csv"),
                         "last kitchen", [p] { return lastGoods(true, p, false); }});
        cases.push_back({NumberedTable("DataCsv/FoodData/Party/Food_Party_", p, ".csv"),
                         "level start", [p] { return currentGoods(true, p, true); }});
        cases.push_back({NumberedTable("DataCsv/KitchenData/Party/Kitchen_Party_", p, ".csv"),
                         "level start", [p] { return currentGoods(true, p, false); }});
        cases.push_back({NumberedTable("DataCsv/LevelInfo/Party/Party_", p, "_Level.csv"),
                         "battle slot", [p] { return partySlotLength(p); }});
        cases.push_back({NumberedTable("DataCsv/LevelInfo/Party/Party_", p, "_Level_Key.csv"),
                         "late pay", [p] { return dishPay(true, p, 41); }});
        cases.push_back({NumberedTable("DataCsv/LevelInfo/Party/Party_", p, "_Level_Key.csv"),
                         "last level's experience", [p] { return winExperience(true, p, 40); }});
    }
    return cases;
}

class ShippedTableDamageTest : public sbtest::ToolkitTest {
protected:
    // The whole shipped pack below the temporary root, so one file at a time
    // can be damaged.
    void SetUp() override {
        ToolkitTest::SetUp();
        const fs::path root(SB_ASSET_DIR);
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            // The relative path gives names such as "DataCsv/GameSetting.csv", the same form
            // TableCase::file uses. The test relies on that match when it ticks off the tables.
            const std::string name = entry.path().lexically_relative(root).string();
            writeAsset(name, readShipped(entry.path()));
            // Only the .csv files have to be covered by a case; the other assets are copied for
            // readers that build popups and sprites.
            if (entry.path().extension() == ".csv") tables.insert(name);
        }
    }

    // A member function because the ice elf reader drives the fixture's scene and clock through h.
    std::vector<TableCase> singleCases() {
        return {
            {"DataCsv/GameSetting.csv", "house cap",
             [] {
                 DataStaticGlobal::InitSettingData();
                 return DataStaticGlobal::Setting.UnlockHouseMaxNum;
             }},
            {"DataCsv/GameData/Clothing_Info_Data.csv", "top outfit level",
             [] {
                 GlobalDataSave::InitPeopleLookSaveId();
                 return PeopleSaveLook.ClothTable[0][kHeroLevelCount - 1];
             }},
            {"DataCsv/GameData/Player_Data.csv", "top hero level",
             [] {
                 DataReadGame d;
                 d.ReadPlayerLevelInfoData();
                 return d.PlayerLevelExp[DataReadGame::kHeroLevels - 1];
             }},
            {"DataCsv/ShopInfo/ShopPropInfo.csv", "last prop's prices",
             [] {
                 DataReadGame d;
                 d.ReadPropPriceDataInfo();
                 // One number stands for two cells: when both read as 0 the sum is 0 too.
                 return d.PropPrice[9] + d.PropBuyNum[9];
             }},
            {"DataCsv/SceneInfo/House_Porp_Info.csv", "last house's props",
             [] {
                 DataReadGame d;
                 // Houses count from 0, so 8 is the last of the nine.
                 d.ReadPropSceneKind(8);
                 return d.HousePropKind[0];
             }},
            {"DataCsv/SceneInfo/House_Porp_Info.csv", "second party's props",
             [] {
                 LoadingStaticData.BoolParty = true;
                 DataReadGame d;
                 d.ReadPropSceneKind(1);
                 return d.HousePropKind[0];
             }},
            {"DataCsv/SceneInfo/Map_DaySign.csv", "sign-in popup",
             [] {
                 const engine::Ptr<MapSignLayer> sign(MapSignLayer::create(nullptr));
                 return sign->Amount(MapSignLayer::kKinds - 1, MapSignLayer::kLevels);
             }},
            {"DataCsv/SceneInfo/Map_DayTask.csv", "day task popup",
             [] {
                 const engine::Ptr<MapDayTaskLayer> tasks(MapDayTaskLayer::create(nullptr));
                 return tasks->TaskTargets[MapDayTaskLayer::kTasks - 1];
             }},
            {"DataCsv/SceneInfo/Map_DayTask.csv", "activity points",
             [] {
                 // Task 4 gets a progress of 99 with its reward not yet given, and the sum starts
                 // at 0. Whatever the sum holds afterwards was therefore added by
                 // SetTaskBoolAddVitality, and it stays 0 when the table's points read as 0.
                 GC::SetIntDataInfoValue(saved_keys::kDayTaskNum, 99, 4, -1, -1);
                 GC::SetBoolDataInfoValue(saved_keys::kDayTaskGiven, false, 4, -1, -1);
                 GC::SetIntDataInfoValue(saved_keys::kDayVitSum, 0, -1, -1, -1);
                 GC::SetTaskBoolAddVitality();
                 return GC::GetIntDataInfoValue(saved_keys::kDayVitSum, 0, -1, -1, -1);
             }},
            {"DataCsv/SceneInfo/Prop_Ice_Post.csv", "coffee's third ice elf",
             [this] {
                 // The sprite frames are loaded before the station is set up, so the elf's
                 // pictures are there when the act starts.
                 engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
                     "GameScene/ProBar/ProBarPlist.plist");
                 const engine::Ptr<GoodsParentLayer> station(
                     engine::createObject<GoodsParentLayer>());
                 h.scene()->addChild(station.get());
                 station->GoodsParentInit(4);
                 station->GoodsParentPropIceAct(station.get(), 2);
                 // The act plays out over time, so the clock is moved on before the elf's position
                 // is read.
                 h.advance(1.1);
                 const engine::Node* elf = station->IceElfNode[2];
                 // A missing elf counts as 0, the same result as a position read from a damaged
                 // table.
                 const int x = elf ? static_cast<int>(elf->getPosition().x) : 0;
                 // The station leaves the shared scene so the next run starts without it. The
                 // position is taken beforehand because elf is a plain pointer that does not keep
                 // the node alive.
                 station->removeFromParent();
                 return x;
             }},
        };
    }

    // The reader's value with the table as `text` (deleted when null), and
    // the warnings it logged.
    std::pair<int, std::vector<std::string>> readWith(const TableCase& c, const std::string* text) {
        // The file is written even when it is to be deleted, so fullPathForFilename has something
        // to find whatever the run before left behind.
        writeAsset(c.file, text ? *text : "");
        if (!text) fs::remove(engine::FileUtils::instance().fullPathForFilename(c.file));
        // Values a previous run left in the global records would hide a cell that was not read.
        // The reset comes before the capture starts, so nothing it logs is counted against the
        // reader.
        sbtest::ResetGameRecords();
        Warnings warnings;
        const int value = c.read();
        // The lines are copied into the result before the capture ends and the previous sink
        // returns.
        return {value, warnings.lines};
    }

    std::set<std::string> tables;
};

TEST_F(ShippedTableDamageTest, EveryReaderOfEveryTableWarnsOnceAndReadsTheMissingCellsAsZero) {
    std::vector<TableCase> cases = houseAndPartyCases();
    for (TableCase& c : singleCases()) cases.push_back(std::move(c));
    // Starts with every shipped .csv and loses each one that has a case; a table added to the pack
    // without a reader here is left over and fails the last check.
    std::set<std::string> unread = tables;
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.file + ", " + c.reader);
        unread.erase(c.file);
        // Taken from the shipped folder, not from the temporary copy that readWith overwrites.
        const std::string intact = readShipped(fs::path(SB_ASSET_DIR) / c.file);
        const auto [value, quiet] = readWith(c, &intact);
        // The intact table must give something other than 0, or the zero expected after damage
        // would prove nothing.
        EXPECT_NE(value, 0) << "the intact table gives a value";
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list. The last check of the test relies on the same rule for its begin().
        EXPECT_TRUE(quiet.empty()) << quiet.front();
        // The cut is by bytes and may fall inside a row: 1001 bytes leave the first 500.
        const std::string halved = intact.substr(0, intact.size() / 2);
        const std::string emptied;
        const std::pair<const char*, const std::string*> damages[] = {
            {"halved", &halved}, {"emptied", &emptied}, {"deleted", nullptr}};
        for (const auto& [what, text] : damages) {
            SCOPED_TRACE(what);
            const auto [damaged, lines] = readWith(c, text);
            EXPECT_EQ(damaged, 0);
            // An ASSERT rather than an EXPECT, because the next line indexes lines[0]. A failure
            // here ends the whole test, including the cases still to come.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
        }
        // Later cases may read this table again or need it beside their own, and a copy still
        // damaged would add warnings to their count.
        writeAsset(c.file, intact);
    }
    EXPECT_TRUE(unread.empty()) << "a shipped table without a reader here: " << *unread.begin();
}

}  // namespace
