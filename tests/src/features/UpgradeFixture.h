// A map on a clean state with small item tables for house 1 (seven foods,
// five kitchens) laid over the shipped assets, and a board to hold panels.
#pragma once

#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/TempDir.h"
#include "features/LayerFoodInfo.h"
#include "features/LayerKitchenInfo.h"
#include "tests/src/map/MapFixture.h"
#include "toolkit/McAudio.h"

namespace sbtest {

class UpgradeFixture : public MapFixture {
protected:
    static constexpr const char* kHeader =
        "Name,Level,UpMoney,ClearLevel,UpExperice,Num,MakeTime,BadTime,GamePrice,Note,Order\n";

    void SetUp() override {
        MapFixture::SetUp();
        engine::AudioEngine::instance().setRecording(true);
        engine::FileUtils::instance().addSearchPath(overlay.path(), true);
        // Food i unlocks at reached level i; the unlock order runs from
        // food 6 down to food 0. Level 0 -> 1 costs 100 (i + 1), 1 -> 2 twice that.
        std::string foods = kHeader;
        for (int i = 0; i < 7; ++i) {
            for (int l = 0; l < 3; ++l) {
                const int cost = l == 2 ? 0 : 100 * (i + 1) * (l + 1);
                foods += "F" + std::to_string(i) + "," + std::to_string(l + 1) + "," +
                         std::to_string(cost) + "," + std::to_string(l == 0 ? i : 0) + "," +
                         std::to_string(10 * (l + 1)) + ",1,0,0," + std::to_string(10 + l) + ",x," +
                         std::to_string(10 - i) + "\n";
            }
        }
        table("DataCsv/FoodData/Food_Scene_1.csv", foods);
        // Kitchen 0 shows Num and MakeTime, kitchen 1 MakeTime alone, 2 Num alone.
        const int num[5] = {1, 0, 2, 1, 1};
        const int make[5] = {5, 4, 0, 3, 3};
        std::string kitchens = kHeader;
        for (int i = 0; i < 5; ++i) {
            for (int l = 0; l < 3; ++l) {
                kitchens += "K," + std::to_string(l + 1) + ",50,0,5," +
                            std::to_string(num[i] ? num[i] + l : 0) + "," +
                            std::to_string(make[i] ? make[i] - l : 0) + ",0,0,x," +
                            std::to_string(i) + "\n";
            }
        }
        table("DataCsv/KitchenData/Kitchen_Scene_1.csv", kitchens);
        DataStaticMap.MapId = 0;
        DataStaticMap.HouseIndex = 1;
        GameInfoStateData.FoodBoolClear[1][0] = false;
    }

    void TearDown() override {
        engine::AudioEngine::instance().reset();
        MapFixture::TearDown();
    }

    // No entry popup: the daily sign-in taken, no map tutorial due.
    void quietEntry() {
        setBool("Game_Bool_Sign_Day_True", false);
        setInt("Game_Int_Sign_Day_Time_Value", stampNow());
        setBool("Game_Teach_Id_33_Sign", false);
        setBool("Game_Teach_Id_34_Sign", false);
    }

    // A fresh store and records, a new map to come, house 1 shown.
    void fresh() {
        restart();
        board = nullptr;
        house = 1;
        DataStaticMap.MapId = 0;
    }

    void table(const std::string& name, const std::string& text) {
        overlay.write(name, text);
        engine::clearAssetCaches();
    }

    // Levels 0 to n - 1 of house 1 played (no gaps).
    void played(int n) {
        for (int l = 0; l < n; ++l) star(1, l, 1);
    }

    void star(int house, int level, int state) {
        setInt("Game_Scene_ID_" + std::to_string(house) + "_Level_" + std::to_string(level) +
                   "_Star_State",
               state);
    }

    template <typename Panel>
    Panel* panel() {
        if (!map) {
            quietEntry();
            build();
        }
        if (!board) {
            board = engine::Sprite::create();
            map->addChild(board, 2);
        }
        DataStaticMap.HouseIndex = house;
        GlobalDataSave::InitNowMapLevelInfo();
        Panel* p = Panel::create(map, board);
        if (p) board->addChild(p, 4);
        return p;
    }

    int coins() { return getInt("Game_Map_0_Money_Value"); }
    int gems() { return getInt("Game_Scene_Gems_Value"); }
    int foodLevel(int item) {
        return getInt("Game_Scene_ID_1_Food_" + std::to_string(item) + "_Level");
    }

    // Sound effects played so far: all of them, or those of one effect index.
    static int effects(int index = -1) {
        int n = 0;
        for (const std::string& line : engine::AudioEngine::instance().calls()) {
            if (line.rfind("playEffect", 0) != 0) continue;
            if (index < 0 || line.find(McAudio::SUOND_PATH[index]) != std::string::npos) ++n;
        }
        return n;
    }

    int house = 1;  // the index on map 0 the next panel shows
    engine::testing::TempDir overlay;
    engine::Sprite* board = nullptr;
};

}  // namespace sbtest
