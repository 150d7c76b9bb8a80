// The outfit popup: the key thresholds and red dots, the outfit lists per
// map, unlocking and buying outfits, equipping, the level-up payments and
// their guard, the info panel's figures and the re-selections that do
// nothing.
#include "features/MapClothingLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/DataTimeControl.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "features/MapClothingNeedUp.h"
#include "tests/src/features/ClothingFixture.h"

namespace {

// Exercises the outfit popup on a saved state of map, keys, pieces and special pieces, then calls
// its button handlers directly and compares the save, the live hero values and the popup's own
// fields. Choosing a hero or an outfit decides which action is offered: unlock by keys, buy,
// equip, or nothing to do. Unlocking and buying also dress the hero, and a level-up refreshes the
// values in play. Levels are kept for each map and hero and shared by normal and special outfits,
// so what the panel shows and what the hero wears can take their figures from different table
// rows.
class MapClothingLayerTest : public sbtest::ClothingFixture {
protected:
    // Searches direct children only and returns the first of type T, or null, which the tests read
    // as no top-up popup being open.
    template <typename T>
    T* child(engine::Node* parent) const {
        for (engine::Node* node : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }
    // A null dot counts as not shown, so a dot that was not created and one that is hidden pass
    // alike.
    static bool dotShown(engine::Sprite* dot) { return dot && dot->isVisible(); }
};

TEST_F(MapClothingLayerTest, KeyThresholdsPerMapAndHeroDecideTheRedDots) {
    // Rows are maps and columns are heroes. Heroes go in pairs, each pair needing 40 keys more
    // than the one before: hero 5 on map 0 needs 45 + 2 * 40 = 125.
    const int expected[3][8] = {{45, 45, 85, 85, 125, 125, 165, 165},
                                {40, 40, 80, 80, 120, 120, 160, 160},
                                {40, 40, 80, 80, 120, 120, 160, 160}};
    for (int m = 0; m < 3; ++m) {
        for (int hero = 0; hero < 8; ++hero) {
            SCOPED_TRACE(testing::Message() << "map " << m << " hero " << hero);
            const int need = expected[m][hero];
            // Each threshold is tried one key short and then exactly met, because meeting it is
            // already enough.
            MapClothingLayer* popup = open({m, need - 1});
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->GetNowClothClearNum(hero), need);
            EXPECT_FALSE(dotShown(popup->HeroDots[hero]));
            // The general flag follows the map's lowest threshold, not this hero's: at 84 keys on
            // map 0 it is already true while hero 2 still waits for 85, and at 44 it is false.
            EXPECT_EQ(DataTimeControl::GetBoolInitClothTrue(), need - 1 >= expected[m][0]);
            popup = open({m, need});
            EXPECT_TRUE(dotShown(popup->HeroDots[hero]));
            EXPECT_TRUE(DataTimeControl::GetBoolInitClothTrue());
            // Two heroes of a pair share a threshold and light up together, so the next hero is
            // checked only where it needs more keys, as hero 2 does after hero 1.
            if (hero + 1 < 8 && expected[m][hero + 1] > need) {
                EXPECT_FALSE(dotShown(popup->HeroDots[hero + 1]));
            }
        }
    }
    // An unlocked second outfit takes the hero's dot away for good.
    setBool("Save_Bool_Clothing_Map_0_Hero_0_Cloth_1_Normal_Clear", true);
    // Heroes 0 and 1 both meet 45 keys, so the unlocked outfit is the only thing that separates
    // their dots.
    MapClothingLayer* popup = open({0, 45});
    EXPECT_FALSE(dotShown(popup->HeroDots[0]));
    EXPECT_TRUE(dotShown(popup->HeroDots[1]));
}

TEST_F(MapClothingLayerTest, MapTwoListsOnlySpecialOutfitsAndHeroSixItsDefaultFigure) {
    MapClothingLayer* popup = open({2, 0});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ClothButtons.size(), 1u);  // hero 0: its special outfit alone
    EXPECT_EQ(popup->FigureFile, "GameAction/PeopleAct/PeopleNode_0_0.csb");
    EXPECT_EQ(popup->ShownAction, MapClothingLayer::ActionEquipped);
    popup->SelectHeroButton(6);
    // An empty outfit list must still leave a figure on show and count as equipped, with no outfit
    // to choose.
    EXPECT_TRUE(popup->ClothButtons.empty());
    EXPECT_EQ(popup->FigureFile, "GameAction/PeopleAct/PeopleNode_6_0.csb");
    EXPECT_EQ(popup->ShownAction, MapClothingLayer::ActionEquipped);
    // Map 1's second outfit is figure 2.
    popup = open({1, 0});
    // The arguments are whether the outfit is special, its number within its kind and its place in
    // the list. A special outfit listed after two normal ones is therefore true, 0, 2.
    popup->UpHeroClothButton(false, 1, 1);
    EXPECT_EQ(popup->FigureFile, "GameAction/PeopleAct/PeopleNode_0_2.csb");
    EXPECT_EQ(popup->ClothButtons.size(), 3u);
}

TEST_F(MapClothingLayerTest, UnlockingWithKeysKeepsTheKeysAndDressesTheHero) {
    MapClothingLayer* popup = open({0, 44});
    popup->UpHeroClothButton(false, 1, 1);
    // The unlock action is offered below the threshold too; the key count is checked only when the
    // button is pressed.
    EXPECT_EQ(popup->ShownAction, MapClothingLayer::ActionUnlockKeys);
    clearAudio();
    popup->ClearClothButton();  // one key short: the click only
    EXPECT_EQ(effectPlays("ButtonSound"), 1);
    EXPECT_FALSE(getBool("Save_Bool_Clothing_Map_0_Hero_0_Cloth_1_Normal_Clear"));

    popup = open({0, 45});
    EXPECT_TRUE(dotShown(popup->ClothDot));
    popup->UpHeroClothButton(false, 1, 1);
    clearAudio();
    popup->ClearClothButton();
    EXPECT_EQ(effectPlays("GetKey"), 1);
    EXPECT_TRUE(getBool("Save_Bool_Clothing_Map_0_Hero_0_Cloth_1_Normal_Clear"));
    EXPECT_EQ(getInt("Save_Int_Clothing_Map_0_Hero_0"), 1);
    // The default is true, so only a false really written by the unlock passes: dressing in a
    // normal outfit has to switch the special one off.
    EXPECT_FALSE(getBool("Save_Bool_Clothing_Map_0_Hero_0_Special", true));
    // Keys are a threshold and not a price, so all 45 remain and can count towards other heroes.
    EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data"), 45);
    EXPECT_EQ(popup->KeyNum, 45);
    EXPECT_EQ(popup->ShownAction, MapClothingLayer::ActionEquipped);
    EXPECT_EQ(popup->WornListIndex, 1);
    EXPECT_FALSE(dotShown(popup->HeroDots[0]));
    EXPECT_FALSE(dotShown(popup->ClothDot));
    // Outfit 0 is never locked: back to it is an equip.
    popup->UpHeroClothButton(false, 0, 0);
    EXPECT_EQ(popup->ShownAction, MapClothingLayer::ActionEquip);
    popup->ClothEuipButton();
    // The default of -1 tells a saved outfit 0 apart from no saved value.
    EXPECT_EQ(getInt("Save_Int_Clothing_Map_0_Hero_0", -1), 0);
}

TEST_F(MapClothingLayerTest, SpecialOutfitsAreBoughtForThreeHundredPiecesOrEarnedElsewhere) {
    struct Case {
        int hero;
        MapClothingLayer::ClothAction action;
    };
    // The fifth value is the normal pieces and the sixth the special ones, here one below the
    // price of 300.
    MapClothingLayer* popup = open({0, 0, 0, 0, 0, 299});
    for (const Case& c :
         {Case{0, MapClothingLayer::ActionEarnedElse}, Case{1, MapClothingLayer::ActionEarnedElse},
          Case{2, MapClothingLayer::ActionBuySpecial}, Case{3, MapClothingLayer::ActionEarnedElse},
          Case{4, MapClothingLayer::ActionEarnedElse}, Case{5, MapClothingLayer::ActionEarnedElse},
          Case{7, MapClothingLayer::ActionBuySpecial}}) {
        SCOPED_TRACE(c.hero);
        popup->SelectHeroButton(c.hero);
        popup->UpHeroClothButton(true, 0, 2);
        // Of the heroes listed, only 2 and 7 sell their special outfit for pieces. The buy action
        // is offered even at 299, so the refusal comes from the button's handler.
        EXPECT_EQ(popup->ShownAction, c.action);
    }
    popup->SelectHeroButton(2);
    popup->UpHeroClothButton(true, 0, 2);
    popup->ClearSpecialButton();  // 299: nothing
    EXPECT_EQ(specials(), 299);
    EXPECT_FALSE(PeopleSaveLook.BoolSpecialClear[2]);

    popup = open({0, 0, 0, 0, 0, 300});
    popup->SelectHeroButton(2);
    popup->UpHeroClothButton(true, 0, 2);
    popup->ClearSpecialButton();
    EXPECT_EQ(specials(), 0);
    // 300 pieces less the price leave 0, and the default of -1 proves that this zero was saved.
    EXPECT_EQ(getInt("Save_Int_Clothing_Special_Debris_Num", -1), 0);
    EXPECT_TRUE(getBool("Save_Bool_Clothing_Hero_2_Cloth_0_Special_Clear"));
    EXPECT_TRUE(getBool("Save_Bool_Clothing_Map_0_Hero_2_Special"));
    EXPECT_EQ(popup->ShownAction, MapClothingLayer::ActionEquipped);
    // The purchase also dresses the hero, so the live values move at once to the special rows, 2
    // for waiting and 4 for money, at level 0.
    EXPECT_FLOAT_EQ(PeopleSaveLook.HeroWaitTime[0][2], table(2, 0));
    EXPECT_EQ(PeopleSaveLook.HeroAddMoney[0][2], table(4, 0));
}

// The outfit on show sets the price, taken from row 6, while the outfit worn sets the live values,
// taken from rows 1 and 3. The level is shared, so the raise counts for both, and the panel goes
// on to the special waiting value at level 1.
TEST_F(MapClothingLayerTest, ALevelUpWhileASpecialOutfitShowsPaysItsPriceAndKeepsNormalValues) {
    MapClothingLayer* popup = open({0, 0, 0, 0, 40});
    popup->UpHeroClothButton(true, 0, 2);
    EXPECT_EQ(popup->ShownInfo.price, table(6, 0));
    EXPECT_EQ(popup->ShownInfo.waitNow, table(2, 0));
    ASSERT_NE(popup->UpLevelButton, nullptr);
    clearAudio();
    popup->UpLevelClothButton();
    EXPECT_EQ(effectPlays("UpLevel"), 1);
    EXPECT_EQ(pieces(), 40 - table(6, 0));
    EXPECT_EQ(level(0), 1);
    EXPECT_EQ(getInt("Save_Int_Chothing_Map_0_Hero_0_Public_Level"), 1);
    // Hero 0 still wears normal outfit 0: normal values at level 1.
    EXPECT_FLOAT_EQ(PeopleSaveLook.HeroWaitTime[0][0], table(1, 1));
    EXPECT_EQ(PeopleSaveLook.HeroAddMoney[0][0], table(3, 1));
    EXPECT_FLOAT_EQ(PeopleSaveLook.PublicWaitTime[0][0], table(1, 1));
    EXPECT_EQ(PeopleSaveLook.PublicAddMoney[0][0], table(3, 1));
    EXPECT_EQ(popup->ShownInfo.level, 1);
    EXPECT_EQ(popup->ShownInfo.waitNow, table(2, 1));
}

// The price is 10. With 12 pieces 2 are left; with 7 pieces 3 are lacking, so 5 special pieces
// open the top-up popup while 2 are too few. Opening that popup pays nothing and leaves the level
// at 0.
TEST_F(MapClothingLayerTest, ALevelUpIsPaidToppedUpOrRefused) {
    struct Case {
        const char* name;
        int pieces, special;
        int piecesAfter, specialAfter, levelAfter;
        bool topUp;
    };
    for (const Case& c :
         {Case{"enough pieces", 12, 5, 2, 5, 1, false}, Case{"topped up", 7, 5, 7, 5, 0, true},
          Case{"short", 7, 2, 7, 2, 0, false}}) {
        SCOPED_TRACE(c.name);
        // The first case raises the level to 1, so it is set back to keep the price of 10 for the
        // others.
        setInt("Save_Int_Chothing_Map_0_Hero_0_Public_Level", 0);
        MapClothingLayer* popup = open({0, 0, 0, 0, c.pieces, c.special});
        ASSERT_EQ(popup->ShownInfo.price, 10);
        clearAudio();
        popup->UpLevelClothButton();
        EXPECT_EQ(pieces(), c.piecesAfter);
        EXPECT_EQ(specials(), c.specialAfter);
        EXPECT_EQ(level(0), c.levelAfter);
        EXPECT_EQ(child<MapClothingNeedUp>(popup) != nullptr, c.topUp);
        // A refusal is recognised by its click sound alone; a paid level-up must not play that
        // click, and the top-up case is left out of the sound check.
        const bool refused = !c.topUp && c.levelAfter == 0;
        if (!c.topUp) {
            EXPECT_EQ(effectPlays("ButtonSound"), refused ? 1 : 0);
        }
    }
}

TEST_F(MapClothingLayerTest, LevelNineShowsTheTopValuesNextAndLevelTenNoButton) {
    save({0, 0, 0, 0, 1000});
    setLevel(0, 9);
    MapClothingLayer* popup = reopen();
    // Level 10 is the last column of values, so at level 9 the next figures come from it while the
    // price is still read at 9.
    EXPECT_EQ(popup->ShownInfo.waitNext, table(1, 10));
    EXPECT_EQ(popup->ShownInfo.moneyNext, table(3, 10));
    EXPECT_EQ(popup->ShownInfo.price, table(5, 9));
    popup->UpLevelClothButton();
    EXPECT_EQ(level(0), 10);
    EXPECT_EQ(popup->ShownInfo.level, 10);
    EXPECT_EQ(popup->ShownInfo.waitNow, table(1, 10));
    // At the top there is no next level, and -1 stands for no value in both the next figure and
    // the price.
    EXPECT_EQ(popup->ShownInfo.waitNext, -1);
    EXPECT_EQ(popup->ShownInfo.price, -1);
    EXPECT_EQ(popup->UpLevelButton, nullptr);
}

// Level 10 is valid but final, while 11 and -1 lie outside the table and must not be used to read
// it, so the panel shows -1 for them. With 1000 of both kinds of pieces, a refusal cannot come
// from lack of means.
TEST_F(MapClothingLayerTest, LevelsTenAndOutsideTheTableAreNeverRaisedNorPaid) {
    for (int saved : {10, 11, -1}) {
        SCOPED_TRACE(saved);
        save({0, 0, 0, 0, 1000, 1000});
        setLevel(0, saved);
        MapClothingLayer* popup = reopen();
        EXPECT_EQ(popup->UpLevelButton, nullptr);
        if (saved != 10) {
            EXPECT_EQ(popup->ShownInfo.level, -1);
            EXPECT_EQ(popup->ShownInfo.waitNow, -1);
        }
        // With no button to press, the raising and the paying step are called directly; each has
        // to refuse by itself.
        popup->UpClothLevel(false, 0);
        popup->BuyClothFunc(false, 0, 10);
        EXPECT_EQ(level(0), saved);
        // The default of 99 differs from every level tried, so the saved number must still be
        // there, neither corrected nor erased.
        EXPECT_EQ(getInt("Save_Int_Chothing_Map_0_Hero_0_Public_Level", 99), saved);
        EXPECT_EQ(pieces(), 1000);
        EXPECT_EQ(specials(), 1000);
        EXPECT_EQ(child<MapClothingNeedUp>(popup), nullptr);
    }
}

TEST_F(MapClothingLayerTest, ReselectingTheHeroOrTheOutfitOnShowDoesNothing) {
    MapClothingLayer* popup = open({0, 0});
    engine::Node* figure = popup->Figure;
    const float shownY = figure->getPosition().y;
    clearAudio();
    popup->SelectHeroButton(0);
    popup->UpHeroClothButton(false, 0, 0);
    EXPECT_EQ(effectPlays("ButtonSound"), 0);
    // The same pointer shows that the figure was not rebuilt; a rebuild would also restart its
    // arrival.
    EXPECT_EQ(popup->Figure, figure);
    popup->SelectHeroButton(3);
    EXPECT_EQ(effectPlays("ButtonSound"), 1);
    EXPECT_EQ(popup->SelectHero, 3);
    // The frame sizes mark the choice: 0.95 for the chosen hero, with the former one back at 0.85.
    EXPECT_FLOAT_EQ(popup->HeroFrames[3]->getScaleX(), 0.95f);
    EXPECT_FLOAT_EQ(popup->HeroFrames[0]->getScaleX(), 0.85f);
    EXPECT_EQ(popup->Shown.hero, 3);
    // The new hero arrives from below and stands where the first one stood.
    EXPECT_LT(popup->Figure->getPosition().y, shownY);
    h.advance(1);
    EXPECT_FLOAT_EQ(popup->Figure->getPosition().y, shownY);
}

TEST_F(MapClothingLayerTest, TabsSwapThePanelsAndThePlusButtonsOpenTheDraws) {
    MapClothingLayer* popup = open({0, 0});
    EXPECT_TRUE(popup->ClothPanel->isVisible());
    EXPECT_FALSE(popup->DrawPanel->isVisible());
    popup->AddBtnDebrisLayer();
    EXPECT_EQ(popup->SelectTab, 1);
    EXPECT_FALSE(popup->ClothPanel->isVisible());
    EXPECT_TRUE(popup->DrawPanel->isVisible());
    EXPECT_FALSE(popup->AddButtons[0]->isVisible());
    clearAudio();
    // Both ways to the tab already open must return early: the plus button leads to tab 1 too, and
    // neither may play the tab sound.
    popup->SelectOptionFunc(1);  // the current tab
    popup->AddBtnDebrisLayer();
    EXPECT_EQ(effectPlays("BtnLevel"), 0);
    popup->SelectOptionFunc(0);
    EXPECT_EQ(effectPlays("BtnLevel"), 1);
    EXPECT_TRUE(popup->ClothPanel->isVisible());
    EXPECT_TRUE(popup->AddButtons[1]->isVisible());
}

// Only a saved 0 means that level 6 is open and not yet played; -1 and 2 end the tutorial in the
// same way but queue nothing.
TEST_F(MapClothingLayerTest, TheTutorialsEndQueuesTheLevelPopupOnlyWhileLevelSixIsOpen) {
    for (int star : {0, -1, 2}) {
        SCOPED_TRACE(star);
        // The star state is saved before the popup opens, so it is in place when the tutorial's
        // end decides on the queue.
        setInt("Game_Scene_ID_0_Level_6_Star_State", star);
        save({0, 45});
        map->BtnOptionFunc(BtnClothing, true);
        MapClothingLayer* popup = map->ClothingLayer.get();
        ASSERT_NE(popup->FreeCover, nullptr);
        popup->TeachInitEnd();
        EXPECT_FALSE(popup->BoolTeach);
        EXPECT_FALSE(popup->FreeCover->isVisible());
        EXPECT_EQ(queue(), star == 0 ? std::vector<int>{ShowLevelHouse} : std::vector<int>{});
        // The popup is taken off the map so that the next round does not start with it still
        // there.
        popup->removeFromParent();
    }
}

}  // namespace
