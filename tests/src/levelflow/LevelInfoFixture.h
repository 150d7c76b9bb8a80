// The map's level popup on the shipped assets, built for a house of map 0
// on the running scene (which stands in for the map), with the hooks to the
// map recorded: the stamina popup, the house award, the loading curtain and
// the two upgrade panels.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelFlowHooks.h"
#include "levelflow/LevelUpgradePanel.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/LoadingCurtainHooks.h"

namespace sbtest {

// An upgrade panel that records what the popup asks of it.
class PanelDouble : public LevelUpgradePanel {
public:
    static PanelDouble* create(int tab) {
        PanelDouble* panel = engine::createObject<PanelDouble>();
        panel->Tab = tab;
        return panel;
    }
    void UpDataSelectGoodsInfo(int item) override {
        calls.push_back("select " + std::to_string(item));
    }
    void ClearPanelParticle() override { calls.push_back("particles"); }
    void TabInitRecommend() override { calls.push_back("recommend"); }
    bool IfGoodsUpLevelBool(int) override { return false; }
    int Tab = 0;
    std::vector<std::string> calls;
};

class LevelInfoFixture : public TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        useShippedAssets();
        auto& frames = engine::SpriteFrameCache::instance();
        for (const char* atlas :
             {"GameUI/GameUIPlist.plist", "GameUI/GameOthersUI/GameOthersUIPlist.plist",
              "GameUI/GameBoardUI/GameBoardUIPlist.plist", "GameProp/GamePropPlist.plist",
              "SceneMap/LevelLayer/LevelLayerPlist.plist",
              "SceneMap/LevelLayer/Select_Level/Select_LevelPlist.plist"}) {
            frames.addSpriteFramesWithFile(atlas);
        }
        loadingCurtainHooks().createLoadingBlank = [this]() -> engine::Node* {
            ++blanks;
            return engine::Node::create();
        };
        LevelFlowHooks& hooks = levelFlowHooks();
        hooks.showMapStamina = [this](SceneLevelMap*) { ++staminaPopups; };
        hooks.showLevelAward = [this](SceneLevelMap*, int house) { awards.push_back(house); };
        hooks.openChallengePurchase = [this](SceneLevelMap*, LayerLevelInfo*) {
            ++challengePurchases;
        };
        hooks.addMapInfiniteMinutes = [this](SceneLevelMap*, int minutes) {
            infiniteMinutes += minutes;
        };
        hooks.createUpgradePanel = [this](SceneLevelMap*, engine::Node*,
                                          int tab) -> LevelUpgradePanel* {
            PanelDouble* panel = PanelDouble::create(tab);
            (tab == 1 ? food : kitchen) = panel;
            return panel;
        };
        restartStore();  // every level locked
    }

    void TearDown() override {
        levelFlowHooks() = {};
        popup = nullptr;
        h.scene()->removeAllChildren();
        h.step();
        TimedGameFixture::TearDown();
    }

    // A fresh store and records for the next case of a table.
    void restartStore() {
        popup = nullptr;
        h.scene()->removeAllChildren();
        h.step();
        engine::KeyValueStore::configureShared(
            {".", "game_test_preferences.xml", &NullFileSystem::instance(), false});
        ResetGameRecords();
        DataStaticMap.MapId = 0;
        GameComData.LanguageId = 2;
        GlobalDataSave::InitNowMapLevelInfo();
    }

    // The saved stars of a level of the house at index `house` of map 0.
    void stars(int house, int level, int state) {
        GlobalDataSave::SetNowMapLevelInfo(house, house, level, state);
    }
    void starsUpTo(int house, int count, int state) {
        for (int i = 0; i < count; ++i) stars(house, i, state);
    }
    void keyWon(int house, int level) {
        setBool("Game_Scene_" + std::to_string(house) + "_Level_" + std::to_string(level) +
                    "_Key_Get_Sign",
                false);
    }
    void stage(int house, int v) {
        setInt("Game_Award_Scene_" + std::to_string(house) + "_Now_Lvel_Data", v);
    }
    void mapKeys(int n) { setInt("Game_Award_Map_0_Now_Key_Num_Data", n); }
    void unlockProp(int prop, int count) {
        setBool("Game_Game_Prop_Id_" + std::to_string(prop) + "_Clear", true);
        GameInfoStateData.PropNum[prop] = count;
    }
    void noStamina() {
        setInt("Game_Vit_Now_Num", 0);
        setInt("Game_Vit_Surplus_Time_Value", 1800);
        setInt("Game_Vit_Time_Value", stampNow());
    }
    void infiniteStamina() {
        setInt("Game_Vit_Surplus_Infinity_Time_Value", 600);
        setInt("Game_Vit_Infinity_Time_Value", stampNow());
    }

    // The popup of the house at index `house`, entered with `comeIn` after
    // `level`, on the running scene.
    LayerLevelInfo* open(int house, int comeIn = 0, int level = 0, int tab = 0) {
        DataStaticMap.HouseIndex = house;
        DataStaticMap.ComeInKind = comeIn;
        DataStaticMap.LevelIndex = level;
        LoadingStaticData.BoolParty = false;
        popup = LayerLevelInfo::create(nullptr, tab);
        if (popup) h.scene()->addChild(popup, 2);
        return popup;
    }

    // The party popup of map 0 at award level `award` with `progress` levels
    // won, entered with `comeIn` after `level`.
    LayerLevelInfo* openParty(int award, int progress, int comeIn = 0, int level = 0) {
        GameInfoStateData.PartyAwardLevel[0] = award;
        setInt("Game_Party_0_Now_Level", progress);
        DataStaticMap.HouseIndex = 0;
        DataStaticMap.ComeInKind = comeIn;
        DataStaticMap.LevelIndex = level;
        LoadingStaticData.BoolParty = true;
        popup = LayerLevelInfo::create(nullptr, 0);
        if (popup) h.scene()->addChild(popup, 2);
        return popup;
    }

    int shownPictures() const {
        int n = 0;
        for (engine::Sprite* picture : popup->LevelNodes) n += picture != nullptr;
        return n;
    }

    LayerLevelInfo* popup = nullptr;
    PanelDouble* food = nullptr;
    PanelDouble* kitchen = nullptr;
    int blanks = 0;
    int staminaPopups = 0;
    int challengePurchases = 0;
    int infiniteMinutes = 0;
    std::vector<int> awards;
};

}  // namespace sbtest
