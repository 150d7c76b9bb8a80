// The map with the real feature popups and a quiet entry, for the popups a
// rewarded video pays into: taps on a node's centre, the saved counts they
// change, the animation an editor node plays, and the day-limit hints.
#pragma once

#include <memory>
#include <string>

#include "data/GlobalRecords.h"
#include "engine/platform/Random.h"
#include "engine/text/Label.h"
#include "tests/src/features/FeatureFixture.h"

namespace sbtest {

class VideoPopupFixture : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        DataStaticMap.MapId = 0;
        build();
        h.step();
    }

    // A tap on the node's anchor point (its centre for the popups' nodes).
    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        h.tap(node);
    }

    // Draws from the game's random source, in order.
    void scriptDraws(std::vector<int> draws) {
        random_ = std::make_unique<engine::ScriptedRandom>(std::move(draws));
    }

    int gems() { return getInt("Game_Scene_Gems_Value", 0); }
    int coins(int map = 0) { return getInt("Game_Map_" + std::to_string(map) + "_Money_Value", 0); }
    int specialPieces() { return getInt("Save_Int_Clothing_Special_Debris_Num", 0); }
    int mapPieces(int map = 0) {
        return getInt("Save_Int_Clothing_Map_" + std::to_string(map) + "_Debris_Num", 0);
    }
    int luck() { return getInt("Save_Int_Clothing_Luck_Num", 0); }
    bool specialUnlocked(int hero) {
        return getBool("Save_Bool_Clothing_Hero_" + std::to_string(hero) + "_Cloth_0_Special_Clear",
                       false);
    }
    bool specialWorn(int hero, int map = 0) {
        return getBool("Save_Bool_Clothing_Map_" + std::to_string(map) + "_Hero_" +
                           std::to_string(hero) + "_Special",
                       false);
    }
    void setDayVideos(int kind, int n) {
        setInt("Game_Day_Ads_Movie_Num_Kind_Id_" + std::to_string(kind), n);
    }

    // The floating day-limit (and other) hints now on the running scene.
    size_t floatingHints() {
        size_t n = 0;
        for (engine::Node* child : h.scene()->getChildren()) {
            n += dynamic_cast<engine::Label*>(child) && child->getLocalZOrder() == 100;
        }
        return n;
    }

    std::unique_ptr<engine::ScriptedRandom> random_;
};

}  // namespace sbtest
