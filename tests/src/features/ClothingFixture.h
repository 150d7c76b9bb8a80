// The map with the real feature popups and the outfit atlas, on a save of
// the given map with keys, coins, gems and cloth pieces, and the outfit
// popup opened from its option button.
#pragma once

#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/render/SpriteFrameCache.h"
#include "features/MapClothingLayer.h"
#include "tests/src/features/FeatureFixture.h"

namespace sbtest {

struct ClothingSave {
    int map = 0;
    int keys = 0;
    int coins = 0;
    int gems = 0;
    int pieces = 0;
    int special = 0;
};

class ClothingFixture : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
            "SceneMap/Clothing/ClothingPlist.plist");
    }

    // Writes the save, loads the outfit records and builds the map.
    void save(const ClothingSave& s) {
        DataStaticMap.MapId = s.map;
        const std::string m = std::to_string(s.map);
        setInt("Game_Award_Map_" + m + "_Now_Key_Num_Data", s.keys);
        setInt("Game_Map_" + m + "_Money_Value", s.coins);
        setInt("Game_Scene_Gems_Value", s.gems);
        setInt("Save_Int_Clothing_Map_" + m + "_Debris_Num", s.pieces);
        setInt("Save_Int_Clothing_Special_Debris_Num", s.special);
        GlobalDataSave::InitPeopleLookSaveId();
        if (!map) build();
        DataStaticMap.MapId = s.map;
    }
    MapClothingLayer* open(const ClothingSave& s) {
        save(s);
        return reopen();
    }
    // A new outfit popup over the map (any earlier one removed).
    MapClothingLayer* reopen() {
        if (MapClothingLayer* old = map->ClothingLayer.get()) old->removeFromParent();
        map->BtnOptionFunc(BtnClothing, false);
        return map->ClothingLayer.get();
    }
    void setLevel(int hero, int level) {
        const int m = DataStaticMap.MapId;
        setInt("Save_Int_Chothing_Map_" + std::to_string(m) + "_Hero_" + std::to_string(hero) +
                   "_Public_Level",
               level);
        GlobalDataSave::InitPeopleLookSaveId();
    }
    int level(int hero) const { return PeopleSaveLook.PublicLevel[DataStaticMap.MapId][hero]; }
    int pieces() const { return PeopleSaveLook.DebrisNum[DataStaticMap.MapId]; }
    int specials() const { return PeopleSaveLook.SpecialDebrisNum; }
    // A cell of the outfit table: column 1-6, level 0-10.
    static int table(int column, int level) { return PeopleSaveLook.ClothTable[column - 1][level]; }
};

}  // namespace sbtest
