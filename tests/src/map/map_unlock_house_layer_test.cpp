/*
 * Opens the house unlock popup the way the map does, through ShowUnlockHouse, and checks its key
 * row, its button and what it saves. The fixture registers the real unlock popups over the
 * recording ones, so these really appear on the map while the level popup is only recorded. Keys
 * gate a house but are not spent: unlocking raises the saved house count and, at house 7, also
 * frees a prop.
 */
#include "map/MapUnlockHouseLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "data/DataStaticGlobal.h"
#include "data/GlobalRecords.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/src/map/MapFixture.h"

namespace {

class MapUnlockHouseTest : public sbtest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        english();
    }
    // The popups registered, the cap at 9 and English texts (again after a restart).
    void english() {
        RegisterMapUnlockHousePopups();
        DataStaticGlobal::Setting.UnlockHouseMaxNum = 9;
        GameComData.LanguageId = 2;
    }

    // The map `mapId` with houses up to `cleared` open and `keys` keys, and
    // the popup of the house at `index` opened by the map.
    MapUnlockHouseLayer* open(int mapId, int cleared, int keys, int index) {
        DataStaticMap.MapId = mapId;
        setInt("Game_Clear_Scene_House_Num", cleared);
        setInt("Game_Award_Map_" + std::to_string(mapId) + "_Now_Key_Num_Data", keys);
        build();
        // Set again after the build, so the popup is opened for this map whatever the entry code
        // left in the record.
        DataStaticMap.MapId = mapId;
        opened.clear();
        map->ShowUnlockHouse(index);
        h.advance(1.0);
        return findChild<MapUnlockHouseLayer>();
    }

    template <class T>
    T* findChild() const {
        // Null once the popup has left the map, which is how the tests see that it closed.
        for (engine::Node* child : map->getChildren()) {
            if (auto* popup = dynamic_cast<T*>(child)) return popup;
        }
        return nullptr;
    }

    static std::string text(engine::Label* label) { return label ? label->getString() : "<none>"; }
};

TEST_F(MapUnlockHouseTest, TheKeyRowComparesHeldKeysWithTheHousesBefore) {
    struct Case {
        int keys;
        std::string count;
        std::string caption;
    };
    // House index 2 on map 0 needs 45 keys: 44 still says Collect, exactly 45 says Unlock, and a
    // surplus is shown as it is.
    for (const Case& c : {Case{44, "44/45", "Collect"}, Case{45, "45/45", "Unlock"},
                          Case{0, "0/45", "Collect"}, Case{200, "200/45", "Unlock"}}) {
        SCOPED_TRACE(c.keys);
        restart();
        // The recorders go in first and english() then puts the real unlock popups in their place;
        // the other way round no popup of this type would appear.
        recordEveryPopup();
        english();
        MapUnlockHouseLayer* popup = open(0, 1, c.keys, 2);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), SceneLevelMap::kPopupZ);
        EXPECT_EQ(popup->HouseSceneId, 2);
        EXPECT_EQ(popup->NeedKeyNum, 45);
        EXPECT_EQ(text(popup->KeyCountLabel), c.count);
        EXPECT_EQ(text(popup->CaptionLabel), c.caption);
        EXPECT_FLOAT_EQ(popup->UnlockButton->getPositionY(), 134);
        EXPECT_NEAR(popup->UnlockButton->getScale(), 0.75f, 0.01f);
    }
}

TEST_F(MapUnlockHouseTest, ShortOfKeysTheButtonSendsThePlayerToTheNewestHouse) {
    MapUnlockHouseLayer* popup = open(0, 1, 44, 2);
    ASSERT_NE(popup, nullptr);
    h.tap(popup->UnlockButton);
    EXPECT_FALSE(popup->UnlockButton->isEnabled());
    // The level popup follows half a second after the tap.
    h.advance(0.45);
    EXPECT_EQ(count(MapPopup::LevelInfo), 0u);
    h.advance(0.1);
    ASSERT_EQ(count(MapPopup::LevelInfo), 1u);
    EXPECT_EQ(DataStaticMap.HouseIndex, 1);
    h.advance(1.0);
    EXPECT_EQ(findChild<MapUnlockHouseLayer>(), nullptr) << "the popup closed";
    EXPECT_EQ(getInt("Game_Clear_Scene_House_Num"), 1);
    EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data"), 44);
}

TEST_F(MapUnlockHouseTest, EnoughKeysOpenTheHouseOnceAndKeepTheKeys) {
    MapUnlockHouseLayer* popup = open(0, 1, 45, 2);
    ASSERT_NE(popup, nullptr);
    // The strong reference keeps the popup alive for the second call, even if the first one closes
    // it.
    engine::Ptr<MapUnlockHouseLayer> kept(popup);
    popup->UnlockButtonFunc();
    EXPECT_EQ(getInt("Game_Clear_Scene_House_Num"), 2);
    EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data"), 45);
    // A second release does nothing more, and nobody is sent to play.
    setInt("Game_Clear_Scene_House_Num", 1);
    // With the count set back to 1, a second unlock would show as 2 again.
    popup->UnlockButtonFunc();
    EXPECT_EQ(getInt("Game_Clear_Scene_House_Num"), 1);
    h.advance(2.0);
    EXPECT_EQ(count(MapPopup::LevelInfo), 0u);
    EXPECT_TRUE(map->HouseButtons[2]->isVisible());
    EXPECT_FALSE(getBool("Game_Game_Prop_Id_9_Clear"));
}

TEST_F(MapUnlockHouseTest, LaterMapsNeedFortyKeysAHouseAndHouseSevenFreesPropNine) {
    MapUnlockHouseLayer* popup = open(1, 6, 80, 2);
    ASSERT_NE(popup, nullptr);
    // Map 1 starts at house 5, so index 2 is house 7; the two houses before it at 40 keys each
    // make 80.
    EXPECT_EQ(popup->HouseSceneId, 7);
    EXPECT_EQ(text(popup->KeyCountLabel), "80/80");
    popup->UnlockButtonFunc();
    EXPECT_EQ(getInt("Game_Clear_Scene_House_Num"), 7);
    EXPECT_TRUE(getBool("Game_Game_Prop_Id_9_Clear"));
}

TEST_F(MapUnlockHouseTest, TheFirstHouseOfALaterMapHasNoKeyRowAndOpensAtOnce) {
    MapUnlockHouseLayer* popup = open(1, 4, 0, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->NeedKeyNum, 0);
    EXPECT_EQ(popup->KeyCountLabel, nullptr);
    EXPECT_EQ(text(popup->CaptionLabel), "Unlock");
    // Without the key row the button sits at 149 instead of 134.
    EXPECT_FLOAT_EQ(popup->UnlockButton->getPositionY(), 149);
    popup->UnlockButtonFunc();
    EXPECT_EQ(getInt("Game_Clear_Scene_House_Num"), 5);
}

TEST_F(MapUnlockHouseTest, ThePopupSwallowsTouchesAndCloseChangesNothing) {
    MapUnlockHouseLayer* popup = open(0, 1, 45, 2);
    ASSERT_NE(popup, nullptr);
    // A tap on the map's open house under the popup reaches nothing.
    h.tap(map->HouseButtons[0]);
    h.advance(1.0);
    EXPECT_EQ(count(MapPopup::LevelInfo), 0u);
    popup->ClearButtonFunc();
    h.advance(1.0);
    EXPECT_EQ(findChild<MapUnlockHouseLayer>(), nullptr);
    EXPECT_EQ(getInt("Game_Clear_Scene_House_Num"), 1);
}

TEST_F(MapUnlockHouseTest, AHouseAtTheCapOpensTheNoticeWhichChangesNothing) {
    // The cap is the first house that is not available: with a cap of 2, house 2 gives the notice
    // despite 200 keys. It is lowered here because SetUp has put it at 9.
    DataStaticGlobal::Setting.UnlockHouseMaxNum = 2;
    MapUnlockHouseLayer* popup = open(0, 1, 200, 2);
    EXPECT_EQ(popup, nullptr);
    auto* notice = findChild<MapHouseExploitLayer>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getLocalZOrder(), SceneLevelMap::kPopupZ);
    ASSERT_NE(notice->InfoLabel, nullptr);
    EXPECT_NE(notice->InfoLabel->getString().find("still being built"), std::string::npos);
    h.tap(notice->OkButton);
    EXPECT_FALSE(notice->OkButton->isEnabled());
    h.advance(1.0);
    EXPECT_EQ(findChild<MapHouseExploitLayer>(), nullptr);
    EXPECT_EQ(getInt("Game_Clear_Scene_House_Num"), 1);
    EXPECT_EQ(queue(), std::vector<int>{});
}

}  // namespace
