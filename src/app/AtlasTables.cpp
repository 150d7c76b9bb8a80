/*
 * Holds the base names of the texture atlases in constant lists and removes the atlases of a given
 * list from the engine's caches. Lists for maps, houses and party venues sit in tables indexed by
 * id, and one bounds-checked lookup serves all three. Callers get a span over static data, so
 * nothing is copied and the span stays valid for the whole run. The same span can be passed
 * straight to FreeAtlases, which derives the image and frame-list names from each base name.
 */
#include "app/AtlasTables.h"

#include <array>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/AssetCaches.h"

namespace {

using Names = std::span<const char* const>;

// The names are file paths used exactly as written, including the folder spelled Patry, so a
// respelled entry would name different files. The MapAct atlas appears in this list and not in
// that of map 1, so freeing map 0 drops it and freeing map 1 does not.
constexpr const char* kMap0[] = {
    "SceneMap/MapAct/MapActPlist",
    "SceneMap/MapSceneID/Map_House_0/Map_House_Plist",
    "SceneMap/MapSceneID/Map_ID_0/MapScene_0_Plist",
    "SceneMap/MapSceneID/Map_ID_0/MapBgPlist_0_Plist",
    "SceneMap/MapSceneID/Map_ID_0/MapBgPlist_1_Plist",
    "SceneMap/MapSceneID/Map_ID_0/MapBgPlist_2_Plist",
    "SceneMap/MapSceneID/Map_ID_0/MapBgPlist_3_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Scene_0_Goods/Scene_0_Goods_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Scene_1_Goods/Scene_1_Goods_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Scene_2_Goods/Scene_2_Goods_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Scene_3_Goods/Scene_3_Goods_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Scene_4_Goods/Scene_4_Goods_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Patry_0_Goods/Party_0_Goods_Plist",
};

constexpr const char* kMap1[] = {
    "SceneMap/MapSceneID/Map_ID_1/MapScene_1_Plist",
    "SceneMap/MapSceneID/Map_House_1/Map_House_Plist",
    "SceneMap/MapSceneID/Map_ID_1/MapBgPlist_0_Plist",
    "SceneMap/MapSceneID/Map_ID_1/MapBgPlist_1_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Scene_5_Goods/Scene_5_Goods_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Scene_6_Goods/Scene_6_Goods_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Scene_7_Goods/Scene_7_Goods_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Scene_8_Goods/Scene_8_Goods_Plist",
    "SceneMap/LevelLayer/Food_Kitchen/Patry_1_Goods/Party_1_Goods_Plist",
};

// The house lists differ in length, from two entries to four; the span built from each array
// carries its own count, so no end marker is needed.
constexpr const char* kHouse0[] = {
    "GameScene/Scene_0_level/Scene_Table_0_Plist",
    "GameScene/Scene_0_level/Scene_Table_1_Plist",
    "GameScene/Scene_0_level/Scene_Table_2_Plist",
    "GameScene/Scene_0_level/SceneGoodsPlist",
};
constexpr const char* kHouse1[] = {"GameScene/Scene_1_level/Scene_Table_Plist",
                                   "GameScene/Scene_1_level/SceneOtherPlist"};
constexpr const char* kHouse2[] = {"GameScene/Scene_2_level/Scene_Table_Plist",
                                   "GameScene/Scene_2_level/SceneOtherPlist"};
constexpr const char* kHouse3[] = {"GameScene/Scene_3_level/Scene_Table_Plist",
                                   "GameScene/Scene_3_level/SceneOtherPlist"};
constexpr const char* kHouse4[] = {"GameScene/Scene_4_level/FoodsMenuPlist",
                                   "GameScene/Scene_4_level/Scene_Table_Plist",
                                   "GameScene/Scene_4_level/SceneOtherPlist"};
constexpr const char* kHouse5[] = {"GameScene/Scene_5_level/SceneTablePlist",
                                   "GameScene/Scene_5_level/SceneGoodsPlist"};
constexpr const char* kHouse6[] = {"GameScene/Scene_6_level/SceneTablePlist",
                                   "GameScene/Scene_6_level/SceneGoodsPlist"};
constexpr const char* kHouse7[] = {"GameScene/Scene_7_level/SceneGoodsPlist",
                                   "GameScene/Scene_7_level/SceneGoodsPlist2",
                                   "GameScene/Scene_7_level/SceneTablePlist"};
constexpr const char* kHouse8[] = {"GameScene/Scene_8_level/SceneGoodsPlist",
                                   "GameScene/Scene_8_level/SceneTablePlist_0",
                                   "GameScene/Scene_8_level/SceneTablePlist_1"};
// Both venues use the same three file names, and only the folder tells them apart, so the full
// path has to stay in each entry.
constexpr const char* kParty0[] = {"GameScene/Party/Party_0_level/SceneTablePlist_1",
                                   "GameScene/Party/Party_0_level/SceneTablePlist_2",
                                   "GameScene/Party/Party_0_level/SceneGoodsPlist"};
constexpr const char* kParty1[] = {"GameScene/Party/Party_1_level/SceneTablePlist_1",
                                   "GameScene/Party/Party_1_level/SceneTablePlist_2",
                                   "GameScene/Party/Party_1_level/SceneGoodsPlist"};

// None of these names occurs in a map, house or venue list, so freeing one of those leaves the
// shared atlases loaded.
constexpr const char* kShared[] = {
    "SceneMap/StatusBar/StatusBarPlist",
    "SceneMap/MapOptionUI/MapOptionUIPlist",
    "SceneMap/HeroUpLayer/HeroUpLayerPlist",
    "SceneMap/LevelLayer/LevelLayerPlist",
    "SceneMap/LevelLayer/Select_Level/Select_LevelPlist",
    "SceneMap/LevelLayer/Food_Kitchen/Food_KitchenPlist",
    "GameUI/GameUIPlist",
    "GameUI/GameOthersUI/GameOthersUIPlist",
    "GameProp/GamePropPlist",
    "GameAction/PeopleAct/PeopleActionPlist",
    "GameAction/PeopleAct/PeopleSwimsuitPlist",
    "GameScene/GameScenePlist",
    "SceneMap/DaySign/DaySignPlist",
    "SceneMap/DayTask/DayTaskPlist",
    "Achievements/AchievementsPlist",
    "GameUI/GameBoardUI/GameBoardUIPlist",
    "GameScene/ProBar/ProBarPlist",
    "SceneMap/AdventureMap/AdventureMapPlist",
    "SceneMap/Clothing/ClothingPlist",
};

// The position in the table is the id, so the order must not change. The size is written by hand:
// one list too many does not compile, while a size set too large would leave empty spans at the
// end.
constexpr std::array<Names, 2> kMaps = {Names(kMap0), Names(kMap1)};
constexpr std::array<Names, 9> kHouses = {Names(kHouse0), Names(kHouse1), Names(kHouse2),
                                          Names(kHouse3), Names(kHouse4), Names(kHouse5),
                                          Names(kHouse6), Names(kHouse7), Names(kHouse8)};
// Venue ids count from 0 on their own, apart from the house ids.
constexpr std::array<Names, 2> kParties = {Names(kParty0), Names(kParty1)};

// The table's size is deduced from the argument, so the range check follows each table. From
// kHouses, id 8 gives kHouse8, while 9 or -1 gives an empty span, over which a caller's loop
// simply does nothing.
template <size_t N>
Names pick(const std::array<Names, N>& table, int id) {
    if (id < 0 || static_cast<size_t>(id) >= N) return {};
    return table[static_cast<size_t>(id)];
}

}  // namespace

std::span<const char* const> AtlasTables::MapAtlases(int map) {
    return pick(kMaps, map);
}

// The flag picks the table before the id is looked at: id 1 is kParty1 with party set and kHouse1
// without, and id 5 is a house but no venue.
std::span<const char* const> AtlasTables::RestaurantAtlases(bool party, int id) {
    return party ? pick(kParties, id) : pick(kHouses, id);
}

std::span<const char* const> AtlasTables::SharedAtlases() {
    return kShared;
}

// The asset caches are emptied once, after the loop and whatever the list holds, so even an empty
// span from an unknown id costs the next screens a fresh read of their descriptions.
void AtlasTables::FreeAtlases(std::span<const char* const> atlases) {
    for (const char* base : atlases) {
        // Image and frames live in separate caches under separate names, so both must go:
        // GameUI/GameUIPlist is removed as GameUI/GameUIPlist.kvt here and as
        // GameUI/GameUIPlist.plist on the next line.
        engine::TextureCache::instance().removeTextureForKey(ImageFile(base));
        engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(FrameList(base));
    }
    // The screens drawn from these atlases go too: their editor descriptions,
    // dictionaries and particle settings are read again when next used.
    engine::clearAssetCaches();
}
