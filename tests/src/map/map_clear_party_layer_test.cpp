/*
 * Checks the map's party unlock popup: which hero slots show a tick or a red dot, when the popup
 * counts as ready, and what its unlock, gather and close buttons leave in the save. `open`
 * prepares the keys and owned outfits, builds the map, presses the party button and hands back the
 * popup. The tests then read its fields or call its button handlers directly, and advance the
 * clock to see which popup follows. Because the handlers act after a delay, checks are placed just
 * before and just after the expected moment.
 */
#include "map/MapClearPartyLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlobalRecords.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/src/map/MapFixture.h"

namespace {

constexpr auto kEnded = engine::TouchEventType::Ended;

class MapClearPartyTest : public sbtest::MapFixture {
protected:
    // The map `mapId` with `keys` keys and outfit 1 owned by `owners`, and
    // the unlock opened by the party button.
    MapClearPartyLayer* open(int mapId, int keys, const std::vector<int>& owners) {
        // Everything saved has to be written after restart() and before build(). The party popup
        // is registered after recordEveryPopup(), and the tests get a real layer from it while
        // they read the other popups through `count`.
        restart();
        recordEveryPopup();
        RegisterMapClearPartyPopup();
        GameComData.LanguageId = 2;
        DataStaticMap.MapId = mapId;
        const std::string id = std::to_string(mapId);
        setInt("Game_Award_Map_" + id + "_Now_Key_Num_Data", keys);
        for (int hero : owners) {
            setBool("Save_Bool_Clothing_Map_" + id + "_Hero_" + std::to_string(hero) +
                        "_Cloth_1_Normal_Clear",
                    true);
        }
        build();
        // Set a second time so that the party button works on `mapId` whatever build() left there.
        DataStaticMap.MapId = mapId;
        map_ = mapId;
        // Dropping what the map opened on entry lets the counts start at the press of the party
        // button.
        opened.clear();
        map->BtnOptionFunc(BtnParty, false);
        h.advance(1.0);
        return map->ClearPartyLayer.get();
    }

    bool owns(int hero) {
        return getBool("Save_Bool_Clothing_Map_" + std::to_string(map_) + "_Hero_" +
                       std::to_string(hero) + "_Cloth_1_Normal_Clear");
    }

    static std::string caption(const MapClearPartyLayer* popup) {
        for (engine::Node* child : popup->MainCaption->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        }
        return "<none>";
    }

    // The map of the latest `open`, from which `owns` builds its save key.
    int map_ = 0;
};

// A dot needs both a missing outfit and enough keys: on map 0, 45 keys dot only hero 0, while hero
// 1 owns the outfit and gets a tick. Being ready takes either the full key count (165 on map 0,
// 160 on map 1) or all eight outfits, even with 0 keys. One key less, 164 or 159, leaves heroes 6
// and 7 undotted and the caption at "Gather".
TEST_F(MapClearPartyTest, SlotsShowOwnedOutfitsAndDotsByTheMapsKeyThresholds) {
    const struct {
        const char* what;
        int map, keys;
        std::vector<int> owners;
        std::string ticks, dots;
        bool ready;
    } cases[] = {
        {"map 0, 164 keys, seven outfits",
         0,
         164,
         {0, 1, 2, 3, 4, 5, 6},
         "11111110",
         "00000000",
         false},
        {"map 0, 164 keys, no outfit: heroes 6 and 7 undotted",
         0,
         164,
         {},
         "00000000",
         "11111100",
         false},
        {"map 0, 165 keys, no outfit", 0, 165, {}, "00000000", "11111111", true},
        {"map 0, every outfit, no keys",
         0,
         0,
         {0, 1, 2, 3, 4, 5, 6, 7},
         "11111111",
         "00000000",
         true},
        {"map 0, 45 keys", 0, 45, {1}, "01000000", "10000000", false},
        {"map 1, 159 keys", 1, 159, {}, "00000000", "11111100", false},
        {"map 1, 160 keys", 1, 160, {}, "00000000", "11111111", true},
        {"map 1, 40 keys", 1, 40, {}, "00000000", "11000000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapClearPartyLayer* popup = open(c.map, c.keys, c.owners);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), SceneLevelMap::kPopupZ);
        std::string ticks, dots;
        for (int hero = 0; hero < MapClearPartyLayer::kHeroes; ++hero) {
            ticks += popup->Ticks[hero] ? '1' : '0';
            dots += popup->RedDots[hero] ? '1' : '0';
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(dots, c.dots);
        EXPECT_EQ(popup->BoolReady, c.ready);
        EXPECT_EQ(caption(popup), c.ready ? "Open" : "Gather");
    }
}

TEST_F(MapClearPartyTest, UnlockingClearsThePartyGivesEveryOutfitAndOpensItsPopupOnce) {
    MapClearPartyLayer* popup = open(0, 165, {});
    ASSERT_NE(popup, nullptr);
    // Holds the popup after the map has let go of it, so that its parent can still be read at the
    // end.
    engine::Ptr<MapClearPartyLayer> kept(popup);
    // Both releases come before any time passes, so the first call itself has to block the second;
    // a block set only when the popup closes would come too late.
    popup->UnlockButtonFunc(popup->MainButton, kEnded);
    popup->UnlockButtonFunc(popup->MainButton, kEnded);  // a second release: nothing more
    EXPECT_TRUE(getBool("Game_Party_0_Bool_Clear"));
    for (int hero = 0; hero < MapClearPartyLayer::kHeroes; ++hero) EXPECT_TRUE(owns(hero)) << hero;
    EXPECT_TRUE(LoadingStaticData.BoolParty);
    EXPECT_EQ(DataStaticMap.HouseIndex, 0);
    // The level popup is due between 0.9 s and 1.1 s after the unlock. The further 3 s would bring
    // out a second one caused by the repeated release.
    h.advance(0.9);
    EXPECT_EQ(count(MapPopup::LevelInfo), 0u);
    h.advance(0.2);
    EXPECT_EQ(count(MapPopup::LevelInfo), 1u);
    h.advance(3);
    EXPECT_EQ(count(MapPopup::LevelInfo), 1u);
    EXPECT_EQ(kept->getParent(), nullptr);
    // From now on the party button opens the party's level popup directly.
    opened.clear();
    // The party is now saved as cleared, which makes the same button skip the unlock popup.
    map->BtnOptionFunc(BtnParty, false);
    EXPECT_EQ(count(MapPopup::LevelInfo), 1u);
    EXPECT_EQ(count(MapPopup::ClearParty), 0u);
}

TEST_F(MapClearPartyTest, GatherSendsThePlayerToTheOutfitsAndCloseChangesNothing) {
    // One key and one outfit short, so the main button is still in its gather state.
    MapClearPartyLayer* popup = open(0, 164, {0, 1, 2, 3, 4, 5, 6});
    ASSERT_NE(popup, nullptr);
    popup->GatherButtonFunc(popup->MainButton, kEnded);
    h.advance(0.4);
    EXPECT_EQ(count(MapPopup::Clothing), 0u);
    h.advance(0.2);
    EXPECT_EQ(count(MapPopup::Clothing), 1u);
    EXPECT_FALSE(getBool("Game_Party_0_Bool_Clear"));
    EXPECT_FALSE(owns(7));

    // With 160 keys map 1 is ready to unlock, which shows that closing gives nothing even when the
    // unlock was on offer.
    popup = open(1, 160, {});
    ASSERT_NE(popup, nullptr);
    popup->CloseButtonFunc(popup->CloseButton, kEnded);
    h.advance(1.5);
    EXPECT_EQ(map->ClearPartyLayer.get(), nullptr);
    EXPECT_FALSE(getBool("Game_Party_1_Bool_Clear"));
    EXPECT_FALSE(owns(0));
    EXPECT_EQ(count(MapPopup::LevelInfo), 0u);
}

}  // namespace
