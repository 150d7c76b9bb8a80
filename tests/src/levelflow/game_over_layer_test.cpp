// The level-end popup: the outcome, the win's bookkeeping and cards, the
// double-money video, the loss board, the stamina point of the start and
// the hand-over to the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AdAndAnalysis.h"
#include "app/LevelFlowRegistration.h"
#include "app/LoadingCurtainRegistration.h"
#include "app/LoadingMap.h"
#include "data/EnumMapComeInKind.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/GameOverLayer.h"
#include "levelflow/GamePropNeedLayer.h"
#include "levelflow/LevelFlowHooks.h"
#include "tests/src/level/CustomerFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/LoadingCurtainHooks.h"

namespace {

using sbtest::CustomerTest;

// Builds the popup straight on a quiet level, with the result written into the shared records
// instead of being played out. Two hooks are replaced: the curtain's counts how often a loading
// was started, and the video's lists the award ids asked for, in order.
class GameOverTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        blanks = 0;
        videos.clear();
        // Hands back an empty node, so a way out can run to its end without the real map loading
        // behind it.
        loadingCurtainHooks().createLoadingBlank = [this]() -> engine::Node* {
            ++blanks;
            return engine::Node::create();
        };
        levelFlowHooks().playAdsVideo = [this](int id) { videos.push_back(id); };
    }
    void TearDown() override {
        // Empties the whole hook table, because the video hook captures this fixture and must not
        // be called once the fixture is gone. It also drops whatever RegisterLevelFlowHooks put
        // in.
        levelFlowHooks() = {};
        CustomerTest::TearDown();
    }

    // A running level of house 0 whose popup is then built for the given
    // record (house or party, level, variant) and progress.
    GameOverLayer* end(int progress, int target, bool party = false, int id = 0, int level = 0,
                       int variant = 0) {
        // The order matters. Starting the level sets up the running game, the records are
        // overwritten after that, and only then is the popup built, since it judges and books the
        // result from them. The level itself is the same quiet one whatever house or party is
        // given.
        scene = startQuietLevel();
        if (scene == nullptr) return nullptr;
        LoadingStaticData.BoolParty = party;
        LoadingStaticData.HouseId = id;
        LoadingStaticData.LevelId = level;
        LoadingStaticData.LevelStar = variant;
        GameScaneData.TargetNowNum = progress;
        GameScaneData.TargetSumNum = target;
        GameOverLayer* popup = GameOverLayer::create(scene);
        if (popup) h.scene()->addChild(popup, GameScene::kZGameOver, GameScene::kTagGameOver);
        return popup;
    }
    using Handler = void (GameOverLayer::*)(engine::Widget*, engine::TouchEventType);
    // A press and release on the button through its handler.
    static void tap(GameOverLayer* popup, Handler handler, engine::Widget* button) {
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs the
        // helper to return void.
        ASSERT_NE(button, nullptr);
        (popup->*handler)(button, engine::TouchEventType::Began);
        (popup->*handler)(button, engine::TouchEventType::Ended);
    }
    int coins() { return getInt("Game_Map_0_Money_Value"); }
    // Every text shown under the node.
    static void texts(const engine::Node* node, std::vector<std::string>& out) {
        // Walks the tree depth first and appends to the vector without clearing it, so the caller
        // passes an empty one. Visibility is not looked at: a hidden label's text is collected
        // too.
        if (auto* label = dynamic_cast<const engine::Label*>(node))
            out.push_back(label->getString());
        for (const engine::Node* child : node->getChildren()) texts(child, out);
    }
    int houseAchievement(int k) {
        return getInt("Achievement_House_0_Achi_" + std::to_string(k) + "_Save_Plan");
    }
    int partyAchievement(int k) {
        return getInt("Achievement_Party_0_Achi_" + std::to_string(k) + "_Save_Plan");
    }
    int levelsWonToday() { return getInt("Game_TaskDay_List_0_Num"); }

    GameScene* scene = nullptr;
    int blanks = 0;
    std::vector<int> videos;
};

TEST_F(GameOverTest, TheTargetMetWinsUnlessARescueWasDeclined) {
    // With a target of 10, both 10 and 11 win and 9 loses. The last row meets the target but has
    // BoolGameLost set, and the flag outweighs the progress.
    const struct {
        int progress;
        bool lost;
        bool win;
    } cases[] = {{10, false, true}, {11, false, true}, {9, false, false}, {10, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        scene = startQuietLevel();
        ASSERT_NE(scene, nullptr);
        scene->BoolGameLost = c.lost;
        GameScaneData.TargetNowNum = c.progress;
        GameScaneData.TargetSumNum = 10;
        // Read after the level has started and just before the popup is built, so the difference
        // of one belongs to the popup alone.
        const int ends = MapBtnBoolClear.GameOverNum;
        GameOverLayer* popup = GameOverLayer::create(scene);
        ASSERT_NE(popup, nullptr);
        h.scene()->addChild(popup);
        EXPECT_EQ(MapBtnBoolClear.GameOverNum, ends + 1) << "every end counts";
        EXPECT_EQ(popup->IsWin(), c.win);
        // The entry kind and the two boards have to agree with IsWin: exactly one board is built,
        // and the other pointer stays null.
        EXPECT_EQ(popup->ComeInKind != ComeInLose, c.win);
        EXPECT_EQ(popup->WinBoard != nullptr, c.win);
        EXPECT_EQ(popup->LoseBoard != nullptr, !c.win);
    }
}

TEST_F(GameOverTest, AWinBooksStarsTheNextLevelTheKeyAndTheCards) {
    using K = GameOverLayer::CardKind;
    // The star state becomes the variant plus one: variant 0 gives 1, variant 2 gives 3. Only
    // variant 0 opens the next level, and only while the house has one. The key comes when the
    // variant played matches the level's key: level 10 has it at 1, so winning variant 0 there
    // brings none. Replays, pink levels and party levels leave the stars alone.
    const struct {
        const char* what;
        bool party;
        int id, level, variant;
        int star;  // the level's star state after, -2 untouched
        int next;  // the next level's state after, -2 untouched
        int comeIn;
        std::vector<K> cards;
    } cases[] = {
        {"variant 0, key at 0",
         false,
         0,
         0,
         0,
         1,
         0,
         ComeInWinKey,
         {K::CardExp, K::CardCoins, K::CardKey}},
        {"variant 1, key at 1",
         false,
         0,
         7,
         1,
         2,
         -2,
         ComeInWinKey,
         {K::CardExp, K::CardCoins, K::CardKey}},
        {"variant 0, key at 1", false, 0, 10, 0, 1, 0, ComeInWin, {K::CardExp, K::CardCoins}},
        {"variant 2, key at 2",
         false,
         0,
         5,
         2,
         3,
         -2,
         ComeInWinKey,
         {K::CardExp, K::CardCoins, K::CardKey}},
        {"three-star replay", false, 0, 7, 3, -2, -2, ComeInWin, {K::CardExp, K::CardCoins}},
        {"pink level", false, 0, 7, 4, -2, -2, ComeInWinSpecial, {K::CardCoins}},
        {"house 0's last level", false, 0, 14, 0, 1, -2, ComeInWin, {K::CardExp, K::CardCoins}},
        {"house 1's 15th level opens the 16th",
         false,
         1,
         14,
         0,
         1,
         0,
         ComeInWin,
         {K::CardExp, K::CardCoins}},
        {"house 1's last level", false, 1, 29, 0, 1, -2, ComeInWin, {K::CardExp, K::CardCoins}},
        {"party level", true, 0, 3, 0, -2, -2, ComeInWin, {K::CardExp, K::CardCoins}},
        {"party pink 5", true, 0, 3, 5, -2, -2, ComeInWinSpecial, {K::CardCoins}},
        {"party pink 6", true, 0, 3, 6, -2, -2, ComeInWinSpecial, {K::CardCoins}},
        {"party battle 7", true, 0, 3, 7, -2, -2, ComeInWinSpecial, {K::CardShells, K::CardCoins}},
        {"party battle 8", true, 0, 3, 8, -2, -2, ComeInWinSpecial, {K::CardShells, K::CardCoins}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fills the table with -2, a value the expected wins do not write, so an untouched entry
        // can be told from a level opened with 0. Doing it per case also keeps one row's stars out
        // of the next.
        for (auto& row : GameInfoStateData.LevelStarState)
            for (int& state : row) state = -2;
        GameOverLayer* popup = end(10, 10, c.party, c.id, c.level, c.variant);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsWin());
        // Row 0 is read for the cases of house 1 as well: the table's first index does not follow
        // the house id set by end().
        EXPECT_EQ(GameInfoStateData.LevelStarState[0][c.level], c.star);
        // Keeps the look at the next level inside the row when the level is its last entry.
        if (c.level + 1 < kLevelCount) {
            EXPECT_EQ(GameInfoStateData.LevelStarState[0][c.level + 1], c.next);
        }
        EXPECT_EQ(popup->ComeInKind, c.comeIn);
        // Has to be an ASSERT, since the loop below indexes the expected cards by CardCount and
        // would run past their end if the popup had more.
        ASSERT_EQ(popup->CardCount, static_cast<int>(c.cards.size()));
        for (int j = 0; j < popup->CardCount; ++j) EXPECT_EQ(popup->CardKinds[j], c.cards[j]);
        // The default of true passed to getBool makes a sign that was never written fail the
        // check, so only a stored false passes.
        if (!c.party && c.comeIn == ComeInWinKey) {
            const std::string sign = "Game_Scene_" + std::to_string(c.id) + "_Level_" +
                                     std::to_string(c.level) + "_Key_Get_Sign";
            EXPECT_FALSE(getBool(sign, true)) << "the key is taken once";
        }
    }
    // Three rows end with ComeInWinKey, on levels 0, 7 and 5, and each adds one key to the map's
    // count.
    EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data"), 3);
}

TEST_F(GameOverTest, AWinOpensTheNextLevelUpToTheHousesProfileCount) {
    // House 0 with 12 levels instead of its 15.
    const HouseProfile shorter = {6, 3, 12, {1, 2, 0}, 7, 400, 0};
    // Replace hands back the profile that was in force, which the last line needs to give house 0
    // its shipped levels again.
    const HouseProfile* shipped = HouseProfiles::Replace(false, 0, &shorter);
    // Levels are counted from 0. Index 10 is the eleventh of 12 and opens index 11; index 11 is
    // now the last and opens nothing, though the shipped 15 levels would have let it open index
    // 12.
    const struct {
        int level;
        int next;  // the next level's state after, -2 untouched
    } cases[] = {{10, 0}, {11, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        for (auto& row : GameInfoStateData.LevelStarState)
            for (int& state : row) state = -2;
        ASSERT_NE(end(10, 10, false, 0, c.level, 0), nullptr);
        EXPECT_EQ(GameInfoStateData.LevelStarState[0][c.level], 1);
        EXPECT_EQ(GameInfoStateData.LevelStarState[0][c.level + 1], c.next);
    }
    HouseProfiles::Replace(false, 0, shipped);
}

TEST_F(GameOverTest, ATakenKeyIsNotHandedOutAgain) {
    // The defaults of end() are house 0, level 0, variant 0, the first row of the table above that
    // earns a key. Winning the same again is a plain win with the experience and coin cards, and
    // the key count stays at 1.
    ASSERT_EQ(end(10, 10)->ComeInKind, ComeInWinKey);
    GameOverLayer* again = end(10, 10);
    EXPECT_EQ(again->ComeInKind, ComeInWin);
    EXPECT_EQ(again->CardCount, 2);
    EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data"), 1);
}

TEST_F(GameOverTest, MapZerosKeyMilestonesQueueThePopupAndOpenTheVideoAwardButton) {
    // One key short of a milestone: the win's key makes 14 into 15, which queues popup 1 but
    // leaves the button flag alone. In the second half 44 becomes 45, which sets the flag and
    // queues no popup.
    setInt("Game_Award_Map_0_Now_Key_Num_Data", 14);
    end(10, 10);
    EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data"), 15);
    EXPECT_EQ(getInt("Map_Show_Pop_Id"), 1);
    EXPECT_FALSE(MapBtnBoolClear.BtnBoolClear[14]);
    setInt("Game_Award_Map_0_Now_Key_Num_Data", 44);
    // Cleared because the first win left a 1 here, which would hide whether the second win queues
    // anything.
    setInt("Map_Show_Pop_Id", 0);
    // Plays level 5 at variant 2, since the key of level 0 has already been taken and would not
    // raise the count again.
    end(10, 10, false, 0, 5, 2);
    EXPECT_EQ(getInt("Map_Show_Pop_Id"), 0);
    EXPECT_TRUE(MapBtnBoolClear.BtnBoolClear[14]);
}

TEST_F(GameOverTest, TheCoinCardCountsTheTargetsPayThePropAndTheCombo) {
    // Hearts: 12 at 10 coins make 120, doubled 240, and the combo's 15 is added after the
    // doubling, giving 255. Dishes: 5 at 8 make 40. With a money target the progress is itself the
    // takings, so 300 stays 300 and neither pay, extra, combo nor doubling is put on top.
    const struct {
        const char* what;
        int kind, progress, pay, extra, combo;
        bool doubled;
        int coins;
    } cases[] = {
        {"hearts, double money, combo", 1, 12, 10, 0, 15, true, 255},
        {"dishes", 2, 5, 8, 0, 0, false, 40},
        {"money target holds everything", 3, 300, 10, 40, 15, true, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = coins();
        // Built by hand instead of through end(), because the pay, combo and prop values have to
        // be written between the start of the level and the building of the popup.
        scene = startQuietLevel();
        ASSERT_NE(scene, nullptr);
        LoadingStaticData.LevelId = 1;
        LoadingStaticData.LevelStar = 3;
        GameScaneData.WinConKind = c.kind;
        GameScaneData.TargetNowNum = GameScaneData.TargetSumNum = c.progress;
        GameScaneData.TargetAddMoney = c.pay;
        GameScaneData.DoubleMoneyAdd = c.extra;
        GameScaneData.ComboMoneyAdd = c.combo;
        GameInfoStateData.PropBoolUse[6] = c.doubled;
        GameOverLayer* popup = GameOverLayer::create(scene);
        ASSERT_NE(popup, nullptr);
        h.scene()->addChild(popup);
        EXPECT_EQ(popup->WinMoneyNum, c.coins);
        // Compared as a difference, since the purse carries the coins of the earlier rows along.
        EXPECT_EQ(coins() - before, c.coins);
        ASSERT_NE(popup->MoneyLabel, nullptr);
        EXPECT_EQ(popup->MoneyLabel->getString(), std::to_string(c.coins));
    }
}

TEST_F(GameOverTest, ExperienceFollowsTheVariantOrThePartysAwardLevelAndShellsTheBattleSlot) {
    // House levels pay by variant: 10 at variant 0, 14 at 2 and 16 for a replay at 3. Party levels
    // pay by the party's award level instead, so the same variant 0 gives 16 at award level 2 and
    // 26 at 4. Pink and battle levels give no experience; the battles give 3 or 5 shells.
    const struct {
        const char* what;
        bool party;
        int variant, award, exp, shells;
    } cases[] = {
        {"variant 0", false, 0, 0, 10, 0},  {"variant 2", false, 2, 0, 14, 0},
        {"replay", false, 3, 0, 16, 0},     {"pink", false, 4, 0, 0, 0},
        {"party early", true, 0, 2, 16, 0}, {"party later", true, 0, 4, 26, 0},
        {"battle 7", true, 7, 0, 0, 3},     {"battle 8", true, 8, 0, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameInfoStateData.PartyAwardLevel[0] = c.award;
        const int exp = getInt("Game_Hero_NowExp_Value");
        const int shells = getInt("Game_Party_0_Shell_Num");
        GameOverLayer* popup = end(10, 10, c.party, 0, 0, c.variant);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->WinExpNum, c.exp);
        // WinExpNum is what the popup reports, and this is what was really stored; the two must
        // not drift apart.
        EXPECT_EQ(getInt("Game_Hero_NowExp_Value") - exp, c.exp);
        EXPECT_EQ(getInt("Game_Party_0_Shell_Num") - shells, c.shells);
    }
}

TEST_F(GameOverTest, ThePartysFortiethLevelMovesItsAwardLevel) {
    // Award level 5 is the plain case: it stays, and the party's level and its achievement each
    // gain one. From 3 the award level moves to 4, with the party's level at 2 and three gained on
    // the achievement. From 7 it becomes -1, with the party's level at 4.
    const struct {
        int award, awardAfter, levelAfter;
        int levelsAchievement;  // party achievement 5 gained
    } cases[] = {{3, 4, 2, 3}, {7, -1, 4, 1}, {5, 5, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.award);
        GameInfoStateData.PartyAwardLevel[0] = c.award;
        // Set back for each row so that levelAfter can be compared as a plain value; the
        // achievement keeps growing and is compared as a difference.
        setInt("Game_Party_0_Now_Level", 0);
        const int levels = partyAchievement(5);
        // Level index 39 is the fortieth level, counted from 0.
        end(10, 10, true, 0, 39, 0);
        EXPECT_EQ(GameInfoStateData.PartyAwardLevel[0], c.awardAfter);
        EXPECT_EQ(getInt("Game_Party_0_Now_Level"), c.levelAfter);
        EXPECT_EQ(partyAchievement(5) - levels, c.levelsAchievement);
    }
}

TEST_F(GameOverTest, TheDoubleMoneyVideoCreditsTheCoinsAgainAndSkipsTheNextInterstitial) {
    const int before = coins();
    GameOverLayer* popup = end(10, 10, false, 0, 1, 3);
    ASSERT_NE(popup, nullptr);
    const int won = popup->WinMoneyNum;
    // Doubling nothing would satisfy the later sums without proving anything, so the win must have
    // paid something.
    ASSERT_GT(won, 0);
    ASSERT_NE(popup->MovieButton, nullptr);
    // The next button stands at 327 while it shares the board with the video button, and moves to
    // 454 once that one is hidden.
    EXPECT_FLOAT_EQ(popup->NextButton->getPositionX(), 327);
    tap(popup, &GameOverLayer::AdsMovieCookingButton, popup->MovieButton);
    EXPECT_EQ(videos, std::vector<int>{4});
    EXPECT_EQ(coins(), before + won) << "nothing more before the video is watched";
    // Cleared first, so that the true found below can only have been set by AdsDoubleMoney.
    GameComData.BoolSkipInsert = false;
    popup->AdsDoubleMoney();
    EXPECT_EQ(coins(), before + 2 * won);
    EXPECT_EQ(popup->WinMoneyNum, 2 * won);
    // The label keeps the single amount and adds the factor, whereas WinMoneyNum holds the
    // product: a win of 40 would read "40x2" with 80 in the field.
    EXPECT_EQ(popup->MoneyLabel->getString(), std::to_string(won) + "x2");
    EXPECT_TRUE(GameComData.BoolSkipInsert);
    EXPECT_FALSE(popup->MovieButton->isVisible());
    EXPECT_FLOAT_EQ(popup->NextButton->getPositionX(), 454);
    popup->AdsDoubleMoney();
    EXPECT_EQ(coins(), before + 2 * won) << "once";
    tap(popup, &GameOverLayer::WinNextCookingButton, popup->NextButton);
    // The map is handed the doubled sum, matching what the purse received.
    EXPECT_EQ(DataStaticMap.WinMoneyNum, 2 * won);
    EXPECT_EQ(blanks, 1);
}

TEST_F(GameOverTest, AVideoRewardAfterTheWayOutIsTakenDoublesNothing) {
    const int before = coins();
    GameOverLayer* popup = end(10, 10, false, 0, 1, 3);
    ASSERT_NE(popup, nullptr);
    const int won = popup->WinMoneyNum;
    // The way out is taken before the reward arrives. By then the win's sum has been handed to the
    // map, so a later doubling would leave the purse and the map's figure telling different
    // amounts.
    tap(popup, &GameOverLayer::WinNextCookingButton, popup->NextButton);
    GameComData.BoolSkipInsert = false;
    popup->AdsDoubleMoney();
    EXPECT_EQ(coins(), before + won);
    EXPECT_EQ(DataStaticMap.WinMoneyNum, won);
    EXPECT_TRUE(GameComData.BoolSkipInsert) << "the watched video still skips the interstitial";
}

TEST_F(GameOverTest, AtTheDailyVideoCapTheBoardHasOnlyTheCentredNextButton) {
    // Far above the cap, so the count of videos watched today leaves no offer. The button is then
    // not built at all, rather than built and hidden.
    setInt("Game_Day_Ads_Movie_Num_Kind_Id_3", 1000);
    GameOverLayer* popup = end(10, 10);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->MovieButton, nullptr);
    EXPECT_FLOAT_EQ(popup->NextButton->getPositionX(), 454);
    // Called with MovieButton null: the reward has to get by without the button it normally hides.
    popup->AdsDoubleMoney();
    EXPECT_TRUE(GameComData.BoolSkipInsert);
}

TEST_F(GameOverTest, EveryWayOutWritesTheMapsEntryAndStartsItsLoading) {
    // Close on a win reports ComeInWinClose, whatever kind of win it was, while next passes on the
    // popup's own kind. Only the loss reports a spent stamina point.
    const struct {
        const char* what;
        bool win;
        int button;  // 0 next / close of the loss, 1 close of the win / upgrade
        int comeIn;
        int level;
        bool vit;
    } cases[] = {
        {"win, next", true, 0, ComeInWinKey, 0, false},
        {"win, close", true, 1, ComeInWinClose, 0, false},
        {"loss, close", false, 0, ComeInLose, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives the level's start a point to take; at 0 it would take nothing, and the loss would
        // have no spent point to report.
        setInt("Game_Vit_Now_Num", 3);
        blanks = 0;
        // A marker: the two wins are expected to put 0 in its place, while the loss must leave the
        // 6 as it was.
        DataStaticMap.LevelIndex = 6;
        DataStaticMap.HouseIndex = 0;
        GameOverLayer* popup = end(c.win ? 10 : 9, 10);
        ASSERT_NE(popup, nullptr);
        engine::Widget* button = c.win && c.button == 0 ? popup->NextButton : popup->CloseButton;
        // Both boards use CloseButton, but with different handlers, so the handler is picked by
        // the outcome first and by the button second.
        const Handler handler = !c.win          ? &GameOverLayer::LoseClearButton
                                : c.button == 0 ? &GameOverLayer::WinNextCookingButton
                                                : &GameOverLayer::WinClearButton;
        tap(popup, handler, button);
        EXPECT_EQ(DataStaticMap.ComeInKind, c.comeIn);
        EXPECT_EQ(DataStaticMap.LevelIndex, c.level);
        EXPECT_EQ(DataStaticMap.BoolVitSpent, c.vit);
        EXPECT_EQ(DataStaticMap.WinMoneyNum, popup->WinMoneyNum);
        EXPECT_EQ(DataStaticMap.WinExpNum, popup->WinExpNum);
        EXPECT_EQ(LoadingStaticData.LoadKind, 2);
        EXPECT_EQ(blanks, 1);
        EXPECT_FALSE(button->isEnabled());
        // This helper calls the handler directly and so goes past the disabled button. The handler
        // itself must refuse the second press, or the map's loading would start twice.
        tap(popup, handler, button);
        EXPECT_EQ(blanks, 1) << "once";
    }
}

TEST_F(GameOverTest, TheLossShowsTheProgressAgainstTheTarget) {
    // The red marks missing progress, not the loss: 9 of 10 is red, while 10 of 10 with a declined
    // rescue is lost and still not red.
    const struct {
        int progress;
        bool lost;
        bool red;
    } cases[] = {{9, false, true}, {10, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        scene = startQuietLevel();
        scene->BoolGameLost = c.lost;
        GameScaneData.TargetNowNum = c.progress;
        GameScaneData.TargetSumNum = 10;
        GameOverLayer* popup = GameOverLayer::create(scene);
        ASSERT_NE(popup, nullptr);
        h.scene()->addChild(popup);
        ASSERT_NE(popup->ProgressLabel, nullptr);
        EXPECT_EQ(popup->ProgressLabel->getColor() == (engine::Color3B{255, 108, 108}), c.red);
    }
}

TEST_F(GameOverTest, TheStartsStaminaPointComesBackOnAWinOnlyAndNeverPassesFive) {
    // The start takes one point and a win returns it: 3 goes to 2 and back to 3, and a loss leaves
    // it at 2. At 0 or during infinite stamina nothing is taken, so a win must not add a point and
    // a loss does not report one as lost.
    const struct {
        const char* what;
        int before;
        bool infinite;
        bool win;
        int after;
        bool vitLost;
    } cases[] = {
        {"3, won", 3, false, true, 3, false},
        {"3, lost", 3, false, false, 2, true},
        {"5, won", 5, false, true, 5, false},
        {"0, won: the start took nothing", 0, false, true, 0, false},
        {"0, lost", 0, false, false, 0, false},
        {"infinite, won", 3, true, true, 3, false},
        {"infinite, lost", 3, true, false, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded before end(), because the level's start inside it is what takes the point.
        setInt("Game_Vit_Now_Num", c.before);
        setInt("Game_Vit_Surplus_Time_Value", 1800);
        // Stamped with the present, like the infinite time below, so that no time seems to have
        // passed and no waiting point changes the sums.
        setInt("Game_Vit_Time_Value", stampNow());
        setInt("Game_Vit_Surplus_Infinity_Time_Value", c.infinite ? 3600 : 0);
        setInt("Game_Vit_Infinity_Time_Value", stampNow());
        GameOverLayer* popup = end(c.win ? 10 : 9, 10);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(getInt("Game_Vit_Now_Num"), c.after);
        EXPECT_EQ(popup->BoolVitLost, c.vitLost);
    }
}

TEST_F(GameOverTest, InfiniteStaminaEndingMidLevelGivesNoPointBack) {
    setInt("Game_Vit_Now_Num", 3);
    setInt("Game_Vit_Time_Value", stampNow());
    setInt("Game_Vit_Surplus_Time_Value", 1800);
    setInt("Game_Vit_Surplus_Infinity_Time_Value", 60);
    setInt("Game_Vit_Infinity_Time_Value", stampNow());
    scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    // The start fell within the 60 infinite seconds and took nothing. The popup must go by this
    // note from the start and not by the state at the end: after 120 seconds the infinite time is
    // over, and a point given back would turn 3 into 4.
    EXPECT_FALSE(scene->BoolVitTaken);
    clock.setSeconds(clock.now()->seconds + 120);  // the infinite time has run out
    GameScaneData.TargetNowNum = GameScaneData.TargetSumNum = 10;
    GameOverLayer* popup = GameOverLayer::create(scene);
    h.scene()->addChild(popup);
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 3);
}

TEST_F(GameOverTest, ALossThreeMinutesAfterAStartAtFiveLeavesFourAndTheRunningWait) {
    setInt("Game_Vit_Now_Num", 5);
    setInt("Game_Vit_Time_Value", stampNow());
    scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(getInt("Game_Vit_Now_Num"), 4);
    // Three minutes into the wait that began when the start broke the full five. The 1800 seconds
    // of a wait less 180 leave 1620, too early for a new point, so the count stays at 4.
    clock.setSeconds(clock.now()->seconds + 180);
    GameScaneData.TargetNowNum = 1;
    GameScaneData.TargetSumNum = 10;
    GameOverLayer* popup = GameOverLayer::create(scene);
    h.scene()->addChild(popup);
    EXPECT_EQ(GameControl::GetGameVitNum(false), 4);
    EXPECT_EQ(getInt("Game_Vit_Surplus_Time_Value"), 1620);
}

TEST_F(GameOverTest, TheUsePropButtonStandsInWhenNothingCanBeUpgraded) {
    GameOverLayer* popup = end(9, 10);
    ASSERT_NE(popup, nullptr);
    // Which button appears depends on the house's data, so the test asks the popup and follows the
    // answer: ComeInLose means that nothing can be upgraded. The press must then hand the same
    // value to the map.
    const bool nothing = popup->ReturnMapLostLevelInfoSceneId(0) == ComeInLose;
    EXPECT_EQ(popup->SecondIsUseProp, nothing);
    ASSERT_NE(popup->SecondButton, nullptr);
    tap(popup, nothing ? &GameOverLayer::LoseUsePropButton : &GameOverLayer::LoseUpGoodsButton,
        popup->SecondButton);
    EXPECT_EQ(blanks, 1);
    EXPECT_EQ(DataStaticMap.ComeInKind, popup->ReturnMapLostLevelInfoSceneId(0));
}

// Each board's texts come from the shipped dictionary: none is left empty.
TEST_F(GameOverTest, EveryTextOnTheBoardsIsFilledFromTheShippedTexts) {
    const struct {
        const char* what;
        bool win;
        bool videoLeft;    // the double-money offer is up
        bool upgradeable;  // something of the house can be upgraded
        const char* title;
    } cases[] = {
        {"win with the video", true, true, true, "You win!"},
        {"win at the video cap", true, false, true, "You win!"},
        {"loss, upgrade", false, true, true, "Level failed"},
        {"loss, use props", false, true, false, "Level failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the popup is built, which is when the video offer is either put on the
        // board or left out.
        setInt("Game_Day_Ads_Movie_Num_Kind_Id_3", c.videoLeft ? 0 : 1000);
        scene = startQuietLevel();
        ASSERT_NE(scene, nullptr);
        // Leaves at most one thing to upgrade, the first food, so that upgradeable alone decides
        // which second button the loss board gets.
        for (int i = 0; i < 20; ++i) {
            GameInfoStateData.FoodBoolClear[0][i] = c.upgradeable && i == 0;
            GameInfoStateData.KitchenBoolClear[0][i] = false;
        }
        // Level ids count from 0 and the board counts from 1, so 2 has to show as "Level 3".
        LoadingStaticData.LevelId = 2;
        GameScaneData.TargetNowNum = c.win ? 10 : 9;
        GameScaneData.TargetSumNum = 10;
        GameScaneData.FailureKind = 1;
        GameOverLayer* popup = GameOverLayer::create(scene);
        ASSERT_NE(popup, nullptr);
        h.scene()->addChild(popup);
        ASSERT_EQ(popup->IsWin(), c.win);
        ASSERT_NE(popup->TitleLabel, nullptr);
        EXPECT_EQ(popup->TitleLabel->getString(), c.title);
        ASSERT_NE(popup->LevelLabel, nullptr);
        EXPECT_EQ(popup->LevelLabel->getString(), "Level 3") << "filled with the level number";
        if (!c.win) {
            EXPECT_EQ(popup->SecondIsUseProp, !c.upgradeable);
            ASSERT_NE(popup->HintLabel, nullptr);
            EXPECT_FLOAT_EQ(popup->HintLabel->getMaxLineWidth(), 180) << "English wraps at 180";
        }
        std::vector<std::string> shown;
        texts(c.win ? popup->WinBoard : popup->LoseBoard, shown);
        // Sets a least number of texts, without which a board that yielded no labels would pass
        // the loop below untested.
        EXPECT_GE(shown.size(), c.win ? 4u : 7u);
        for (const std::string& text : shown)
            EXPECT_FALSE(text.empty()) << ::testing::PrintToString(shown);
    }
    GameScaneData.FailureKind = 0;
}

TEST_F(GameOverTest, TheLossHintIsSizedAndWrappedForEachLanguage) {
    // Languages 2 and 3 lay the hint out the same for both second buttons. Language 0 wraps at 160
    // beside the use-prop button and at 150 beside the upgrade one; language 4 changes both font
    // size and width.
    const struct {
        int language;
        bool useProp;
        float y;
        int size, width, height;
    } cases[] = {
        {0, true, 80, 22, 160, 28},  {0, false, 80, 22, 150, 28}, {2, true, 78, 14, 180, 18},
        {2, false, 78, 14, 180, 18}, {3, true, 78, 14, 180, 20},  {3, false, 78, 14, 180, 20},
        {4, true, 80, 18, 170, 20},  {4, false, 80, 20, 180, 20},
    };
    for (const auto& c : cases) {
        // Packs the language and the button into one number for the trace: 41 is language 4 with
        // the use-prop button.
        SCOPED_TRACE(c.language * 10 + c.useProp);
        scene = startQuietLevel();
        ASSERT_NE(scene, nullptr);
        GameInfoStateData.FoodBoolClear[0][0] = !c.useProp;  // something to upgrade
        // Changed only around the building of the popup, which styles the hint there and then. It
        // goes back to 2 before the first check, so a failing ASSERT cannot leave another language
        // behind.
        GameComData.LanguageId = c.language;
        GameScaneData.TargetNowNum = 1;
        GameScaneData.TargetSumNum = 10;
        GameOverLayer* popup = GameOverLayer::create(scene);
        GameComData.LanguageId = 2;
        ASSERT_NE(popup, nullptr);
        h.scene()->addChild(popup);
        ASSERT_EQ(popup->SecondIsUseProp, c.useProp);
        const engine::Label* hint = popup->HintLabel;
        ASSERT_NE(hint, nullptr);
        EXPECT_FLOAT_EQ(hint->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(hint->getFontSize(), c.size);
        EXPECT_FLOAT_EQ(hint->getMaxLineWidth(), c.width);
        EXPECT_FLOAT_EQ(hint->getLineHeight(), c.height);
    }
}

TEST_F(GameOverTest, AWinCountsTheDayTaskAndTheAchievementsOfItsHouseOrParty) {
    // Achievement 0 grows by the coins won, 1 by the hearts and 2 by the dishes: 12 hearts at 10
    // coins add 120 and 12. A money target adds coins only. A party win books into the party's own
    // counters and adds one to its achievement 5.
    const struct {
        const char* what;
        bool party;
        int kind, progress, pay;
        int coins, hearts, dishes;  // achievements 0, 1 and 2 gained
        int partyLevels;            // party achievement 5 gained
    } cases[] = {
        {"hearts", false, 1, 12, 10, 120, 12, 0, 0},
        {"dishes", false, 2, 5, 8, 40, 0, 5, 0},
        {"money target", false, 3, 300, 10, 300, 0, 0, 0},
        {"party hearts", true, 1, 12, 10, 120, 12, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Picks the counters of the side being played, so the checks below read the same for house
        // and party.
        auto achievement = [&](int k) {
            return c.party ? partyAchievement(k) : houseAchievement(k);
        };
        const int before[3] = {achievement(0), achievement(1), achievement(2)};
        const int levels = partyAchievement(5);
        const int won = levelsWonToday();
        scene = startQuietLevel();
        ASSERT_NE(scene, nullptr);
        LoadingStaticData.BoolParty = c.party;
        LoadingStaticData.HouseId = 0;
        LoadingStaticData.LevelId = 1;
        LoadingStaticData.LevelStar = 0;
        DataStaticMap.MapId = 0;
        GameScaneData.WinConKind = c.kind;
        GameScaneData.TargetNowNum = GameScaneData.TargetSumNum = c.progress;
        GameScaneData.TargetAddMoney = c.pay;
        // With the extras at zero and the prop off, the coins are simply progress times pay, or
        // the progress itself for a money target.
        GameScaneData.DoubleMoneyAdd = GameScaneData.ComboMoneyAdd = 0;
        GameInfoStateData.PropBoolUse[6] = false;
        GameOverLayer* popup = GameOverLayer::create(scene);
        ASSERT_NE(popup, nullptr);
        h.scene()->addChild(popup);
        ASSERT_EQ(popup->WinMoneyNum, c.coins);
        EXPECT_EQ(levelsWonToday(), won + 1);
        EXPECT_EQ(achievement(0) - before[0], c.coins);
        EXPECT_EQ(achievement(1) - before[1], c.hearts);
        EXPECT_EQ(achievement(2) - before[2], c.dishes);
        EXPECT_EQ(partyAchievement(5) - levels, c.partyLevels);
        // The video pays the coins a second time, so their achievement reaches twice the win, 240
        // for the first row. The hearts and dishes were served once and must not grow again.
        popup->AdsDoubleMoney();
        EXPECT_EQ(achievement(0) - before[0], 2 * c.coins) << "the doubled coins count too";
        EXPECT_EQ(achievement(1) - before[1], c.hearts) << "the target counts once";
    }
    // A loss counts neither.
    const int won = levelsWonToday();
    const int coinsBefore = houseAchievement(0);
    LoadingStaticData.BoolParty = false;
    // Falls one short of the target. The counters were read just before, so even a single point
    // booked by the loss would show.
    GameOverLayer* popup = end(9, 10);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsWin());
    EXPECT_EQ(levelsWonToday(), won);
    EXPECT_EQ(houseAchievement(0), coinsBefore);
}

// The whole road of a level that ends, with the application's hooks.
TEST_F(GameOverTest, ALostLevelShowsTheLossBoardAndItsCloseLoadsTheMapAsALoss) {
    // Puts the application's hooks in place of the fixture's counters, so blanks does not count
    // here and the test looks for the real loading node instead.
    RegisterLevelFlowHooks();
    RegisterLoadingCurtainHooks();
    setInt("Game_Vit_Now_Num", 3);
    scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    // Out of reach for a level in which nobody is served, so the end has to come as a loss.
    GameScaneData.TargetSumNum = 1000;
    scene->WaitTimeBoolGameOverWinOrProp(4);  // the customers are used up
    // Just past the 4 seconds asked for above. The rescue offer comes first, and the level-end
    // popup follows only after it is declined.
    h.advance(4.1);
    auto* offer = dynamic_cast<GamePropNeedLayer*>(h.scene()->getChildByTag(3));
    ASSERT_NE(offer, nullptr);
    offer->ClearUsePropButton();
    h.advance(1.1);
    auto* popup = dynamic_cast<GameOverLayer*>(h.scene()->getChildByTag(4));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsWin());
    // The start took one of the 3 points, and the loss does not give it back.
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 2);
    popup->LoseClearButton(popup->CloseButton, engine::TouchEventType::Began);
    popup->LoseClearButton(popup->CloseButton, engine::TouchEventType::Ended);
    EXPECT_EQ(DataStaticMap.ComeInKind, ComeInLose);
    EXPECT_TRUE(DataStaticMap.BoolVitSpent);
    EXPECT_EQ(LoadingStaticData.LoadKind, 2);
    h.advance(0.5);
    bool loading = false;
    // Searches the scene's direct children by type, since one of them being a LoadingMap is all
    // that has to be shown.
    for (engine::Node* child : h.scene()->getChildren())
        loading = loading || dynamic_cast<LoadingMap*>(child) != nullptr;
    EXPECT_TRUE(loading) << "the map's loading runs";
}

TEST_F(GameOverTest, AWatchedDoubleMoneyVideoReachesThePopupThroughTheAwardDispatch) {
    // Replaces the fixture's recording video hook, so the request goes the application's way and
    // the videos list is not used.
    RegisterLevelFlowHooks();
    // Puts the video wait a minute into the past, so that it does not hold back the request.
    setInt("Game_Time_Video_Wait_Time", stampNow() - 60);
    const int before = coins();
    GameOverLayer* popup = end(10, 10);
    ASSERT_NE(popup, nullptr);
    const int won = popup->WinMoneyNum;
    ASSERT_NE(popup->MovieButton, nullptr);
    popup->AdsMovieCookingButton(popup->MovieButton, engine::TouchEventType::Began);
    popup->AdsMovieCookingButton(popup->MovieButton, engine::TouchEventType::Ended);
    // The request leaves its award id behind, and the success call below takes no argument, so
    // this stored 4 is what links the reward to the double-money offer.
    EXPECT_EQ(getInt("Game_Ads_Video_Award_Id"), 4);
    AdAndAnalysis::SucceedAdsVideoAward();
    h.advance(1);
    EXPECT_EQ(coins(), before + 2 * won);
    EXPECT_EQ(popup->WinMoneyNum, 2 * won);
}

}  // namespace
