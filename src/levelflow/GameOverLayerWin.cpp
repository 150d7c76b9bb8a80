// GameOverLayer: the win board, its bookkeeping, the reward cards and the
// double-money video.
#include <cstdio>
#include <cstdlib>

#include "data/DataAchievements.h"
#include "data/DataGame.h"
#include "data/DataTable.h"
#include "data/DataTimeControl.h"
#include "data/EnumMapComeInKind.h"
#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/MapBoolClearTpye.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/GameOverLayer.h"
#include "levelflow/LevelFlowHooks.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

constexpr int kTaskLevelWon = 0;
// Level ids count from 0, so this is the fortieth level of a party.
constexpr int kLastPartyLevel = 39;
constexpr int kPartyLevelAchievement = 5;
constexpr int kCoinAchievement = 0;
constexpr int kDoubleMoneyProp = 6;
constexpr int kMoneyTarget = 3;
constexpr int kPinkVariant = 4;
constexpr int kBattleFive = 8;
constexpr int kBattleThree = 7;
constexpr int kKeyPopupMilestone = 15;
constexpr int kKeyButtonMilestone = 45;
// Card j appears after 0.8 + 0.15 * j seconds, so three cards come at 0.8, 0.95 and 1.1 s.
constexpr float kCardRevealFirst = 0.8f;
constexpr float kCardRevealStep = 0.15f;
const engine::Color3B kCardNumber{255, 244, 218};
const engine::Color3B kDoubledMoney{214, 255, 29};
const engine::Color3B kWinTitle{255, 210, 0};
const engine::Color4B kWinTitleOutline{157, 26, 1, 255};

// A card's place on the board, with its tilt in degrees and its draw order. In the row for three,
// the middle card has z 3 and lies over its two neighbours at z 2.
struct CardPlace {
    engine::Vec2 position;
    float rotation;
    int z;
};
// By card count (1-3), then position.
const CardPlace kCardPlaces[3][3] = {
    {{{452, 323}, 0, 2}},
    {{{383, 322}, -10, 2}, {{514, 322}, 10, 3}},
    {{{327, 316}, -15, 2}, {{452, 331}, 0, 3}, {{576, 316}, 15, 2}},
};

}  // namespace

// The order of the steps matters. The bookkeeping sets ComeInKind first, because WinCardCrate
// reads it to decide on a key card. Variants 4 to 8 replace it after the cards are built; done
// earlier, that would hide a key just won. The video offer comes after NextButton exists, since it
// moves that button aside.
void GameOverLayer::GameWinLayerUI() {
    GameControl::SetTaskSaveAddData(kTaskLevelWon);
    if (LoadingStaticData.BoolParty) {
        WinDataCountStarParty();
    } else {
        WinDataCountStar();
    }
    WinBoard = GameControl::CreateSpriteWith("GameScene/GameOver/OverWinBg.png", this, 0,
                                             {VisibleSize.width / 2, 390}, 1.f, {0.5f, 0.5f});
    CloseButton =
        GameControl::AddGeneralButton("GameUI/btn_clear_lose.png", WinBoard, 2, {738, 522}, false);
    if (CloseButton)
        CloseButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { WinClearButton(b, t); });
    CreateBoardTitle(WinBoard, "Game_YouWin_Lang_%d", {452, 555}, kWinTitle, kWinTitleOutline);
    CreateLevelLine(WinBoard, {451, 473});
    NextButton = GameControl::CreateButtonColour(DataGame::Green, {454, 150}, 1.f);
    if (NextButton) {
        WinBoard->addChild(NextButton, 2);
        GameControl::CreateButtonTextNode(NextButton, DataGame::Green, "Over_NextCooking_Text_%d",
                                          125, GameComData.LanguageId >= 2 ? 44 : 48);
        NextButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { WinNextCookingButton(b, t); });
    }
    const int variant = LoadingStaticData.LevelStar;
    WinCardCrate(WinBoard, variant);
    // Variants 5 to 8 and variant 4 each ask DataTimeControl for a new random level of their own
    // sort. Variants 0 to 3 keep the way of entry that the bookkeeping chose.
    if (variant >= 5 && variant <= kBattleFive) {
        ComeInKind = ComeInWinSpecial;
        DataTimeControl::SetRandGameLevelBattleId(LoadingStaticData.HouseId, variant);
    } else if (variant == kPinkVariant) {
        ComeInKind = ComeInWinSpecial;
        DataTimeControl::SetRandGameLevelPinkId(LoadingStaticData.HouseId);
    }
    CreateDoubleMoneyOffer(WinBoard);
    McAnimation::CreateOpenWin(WinBoard, CloseButton, false, 2.f, 1.f);
    GameWinParticleAct(WinBoard);
}

// Records progress and then the key. Progress is written for variants 0 to 2, while the key test
// runs for every variant, so a key can also come from a higher one.
void GameOverLayer::WinDataCountStar() {
    const int house = LoadingStaticData.HouseId;
    const int level = LoadingStaticData.LevelId;
    const int variant = LoadingStaticData.LevelStar;
    if (variant <= 2) {
        // Winning level 4 at variant 0 writes level 5 with 0 and then level 4 with 1. At variant 1
        // level 4 is written with 2 and its neighbour is left alone. The bound keeps the last
        // level of the house from opening one past the end.
        if (variant == 0 && level + 1 < HouseProfiles::Levels(house))
            GlobalDataSave::SetNowMapLevelInfo(house, HouseMapIndex, level + 1, 0);
        GlobalDataSave::SetNowMapLevelInfo(house, HouseMapIndex, level, variant + 1);
    }
    ComeInKind = ComeInWin;
    // A key needs both the saved flag for this level and a win at the very variant that
    // KeyLevelStar names. Otherwise the function ends here and ComeInKind stays ComeInWin.
    if (!GameControl::GetBoolDataInfoValue(saved_keys::kKeyGot, true, house, level, -1) ||
        KeyLevelStar != variant)
        return;
    ComeInKind = ComeInWinKey;
    // Clearing the flag makes the test above fail on a replay, so the level gives its key once.
    GameControl::SetBoolDataInfoValue(saved_keys::kKeyGot, false, house, level, -1);
    GameControl::SetAddIntDataInfoValue(saved_keys::kMapKeyCount, 1, HouseMapId, -1);
    // The two milestones below belong to map 0.
    if (HouseMapId != 0) return;
    const int keys = GameControl::GetIntDataInfoValue(saved_keys::kMapKeyCount, 0, 0, -1, -1);
    // The count is read back after the new key was added, and keys come one at a time here. The
    // equality therefore holds for the win that takes the count from 14 to 15, and not again at
    // 16.
    if (keys == kKeyPopupMilestone)
        GameControl::SetIntDataInfoValue(saved_keys::kMapShowPopId, 1, -1, -1, -1);
    if (keys == kKeyButtonMilestone) GlobalDataSave::SetMapBtnClear(BtnAdsAward, true);
}

// In a party level HouseId holds the party's number. Progress and the achievement move only at
// variant 0; other variants leave with ComeInWin and change nothing here.
void GameOverLayer::WinDataCountStarParty() {
    const int party = LoadingStaticData.HouseId;
    ComeInKind = ComeInWin;
    if (LoadingStaticData.LevelStar != 0) return;
    // This must come before the last-level branch, which overwrites the same value with a fixed 4
    // or 2. Added afterwards, the step would turn those into 5 or 3.
    GameControl::SetAddIntDataInfoValue(saved_keys::kPartyLevel, 1, party, -1);
    // The range test on the party also guards the index into PartyAwardLevel.
    if (LoadingStaticData.LevelId == kLastPartyLevel && party >= 0 && party < kPartyCount) {
        const int award = GameInfoStateData.PartyAwardLevel[party];
        if (award == 7) {
            GlobalDataSave::SetPartyAwardLevel(party, -1);
            GameControl::SetIntDataInfoValue(saved_keys::kPartyLevel, 4, party, -1, -1);
        } else if (award == 3) {
            GlobalDataSave::SetPartyAwardLevel(party, 4);
            GameControl::SetIntDataInfoValue(saved_keys::kPartyLevel, 2, party, -1, -1);
            // These 2 come on top of the 1 added at the end of the function, so finishing the last
            // level with award level 3 adds 3 in all.
            DataAchievements::SetAchievementCommonDataParty(DataStaticMap.MapId,
                                                            kPartyLevelAchievement, 2);
        }
    }
    DataAchievements::SetAchievementCommonDataParty(DataStaticMap.MapId, kPartyLevelAchievement, 1);
}

// Works out the coins of the win, and for target kinds 1 and 2 also adds the reached number to the
// achievement of that kind. A second call would count that achievement twice; WinCardCrate calls
// it once, as each of its layouts has one coin card.
int GameOverLayer::CountWinMoney() {
    // For a money target the number reached is already the coins earned, so no price, doubling or
    // bonus is applied.
    if (GameScaneData.WinConKind == kMoneyTarget) return GameScaneData.TargetNowNum;
    if (GameScaneData.WinConKind == 1 || GameScaneData.WinConKind == 2)
        AddAchievement(GameScaneData.WinConKind, GameScaneData.TargetNowNum);
    // With 5 coins per piece and 20 pieces this is 100, or 200 with the prop in use. The two
    // bonuses are added after the doubling: 10 and 15 more give 225, not 250.
    int money = GameScaneData.TargetAddMoney * GameScaneData.TargetNowNum;
    if (GameInfoStateData.PropBoolUse[kDoubleMoneyProp]) money *= 2;
    return money + GameScaneData.DoubleMoneyAdd + GameScaneData.ComboMoneyAdd;
}

// Looks up one cell of the level table. The row is LevelId + 1, so level 0 reads row 1. In an
// ordinary house the column is variant + 3, so variant 2 reads column 5.
int GameOverLayer::GetWinReadExpValue(int variant) {
    const int level = LoadingStaticData.LevelId;
    const int id = LoadingStaticData.HouseId;
    char path[96];
    int column = variant + 3;
    if (LoadingStaticData.BoolParty) {
        std::snprintf(path, sizeof path, "DataCsv/LevelInfo/Party/Party_%d_Level_Key.csv", id);
        // A party table ignores the variant: column 4 from award level 4 upwards, column 3 below
        // it. An id outside the array also takes column 3, without the array being read.
        const bool high = id >= 0 && id < kPartyCount && GameInfoStateData.PartyAwardLevel[id] >= 4;
        column = high ? 4 : 3;
    } else {
        std::snprintf(path, sizeof path, "DataCsv/LevelInfo/Scene_%d_Level_Key.csv", id);
    }
    const DataTable table(path, {level + 1, level + 1, column}, "no experience");
    return table.integer(level + 1, column);
}

// Builds the cards and credits coins, experience and shells while doing so, so it must run once
// per win. The rewards are saved before a button is pressed and do not depend on how the player
// leaves.
void GameOverLayer::WinCardCrate(engine::Sprite* board, int variant) {
    const bool battle = variant == kBattleThree || variant == kBattleFive;
    // The key is tested first and wins over the variant: experience, coins and key. Otherwise
    // variants 4 to 6 show coins alone, 7 and 8 shells and coins, and the rest experience and
    // coins.
    if (ComeInKind == ComeInWinKey) {
        CardCount = 3;
        CardKinds[0] = CardExp, CardKinds[1] = CardCoins, CardKinds[2] = CardKey;
    } else if (variant >= kPinkVariant && variant <= 6) {
        CardCount = 1;
        CardKinds[0] = CardCoins;
    } else {
        CardCount = 2;
        CardKinds[0] = battle ? CardShells : CardExp, CardKinds[1] = CardCoins;
    }
    for (int j = 0; j < CardCount; ++j) {
        // The row is the card count less one, and the loop stops at CardCount, so the unfilled
        // places of the shorter rows are not read.
        const CardPlace& place = kCardPlaces[CardCount - 1][j];
        engine::Sprite* card =
            GameControl::CreateSpriteWith("GameScene/GameOver/Over_Get_Bg.png", board, place.z,
                                          place.position, 1.f, {0.5f, 0.5f});
        CardNodes[j] = card;
        card->setRotation(place.rotation);
        const CardKind kind = CardKinds[j];
        char icon[64];
        std::snprintf(icon, sizeof icon, "GameScene/GameOver/card_logo_%d.png",
                      static_cast<int>(kind));
        // Coins differ by map, so that card takes the map's own picture instead of a numbered card
        // logo.
        GameControl::CreateSpriteWith(kind == CardCoins ? GameControl::GetMapMoneyStrPath() : icon,
                                      card, 2, {76, 116}, 1.f, {0.5f, 0.5f});
        std::string text;
        if (kind == CardCoins) {
            WinMoneyNum = CountWinMoney();
            GameControl::SetAddIntDataInfoValue(saved_keys::kMapMoney, WinMoneyNum,
                                                DataStaticMap.MapId, -1);
            AddAchievement(kCoinAchievement, WinMoneyNum);
            text = std::to_string(WinMoneyNum);
        } else if (kind == CardExp) {
            WinExpNum = GetWinReadExpValue(variant);
            GameControl::SetAddIntDataInfoValue(saved_keys::kHeroExp, WinExpNum, -1, -1);
            text = std::to_string(WinExpNum);
        } else if (kind == CardKey) {
            // The key itself was already counted by WinDataCountStar; this card just shows it.
            text = "x1";
        } else {
            // Variant 8 pays 5 shells, variant 7 pays 3.
            const int shells = variant == kBattleFive ? 5 : 3;
            GameControl::SetAddIntDataInfoValue(saved_keys::kShellNum, shells, DataStaticMap.MapId,
                                                -1);
            text = std::to_string(shells);
        }
        engine::Label* label = GameControl::GetNumLabel(text, "Fonts_Sea", 24, kCardNumber);
        card->addChild(label, 2);
        label->setPosition({75, 48});
        // Kept so that AdsDoubleMoney can rewrite the number on this card.
        if (kind == CardCoins) MoneyLabel = label;
        // The card is hidden at once and shown by its own timed action, which lets the cards
        // appear one after another although all are built in the same frame.
        card->setVisible(false);
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(kCardRevealFirst + kCardRevealStep * j),
            engine::CallFunc::create([card] {
                card->setVisible(true);
                McAnimation::LevelClearShowAct(card, 1.f);
            })));
    }
}

// Decides the button row. When the day's check refuses the video, the next button stays alone in
// the middle at x 454 and MovieButton stays null, which AdsDoubleMoney takes as no offer.
// Otherwise the two buttons share the row at 327 and 574.
void GameOverLayer::CreateDoubleMoneyOffer(engine::Sprite* board) {
    if (!GameControl::GetDayAdsBoolPlay(kDoubleMoneyDayKind, true)) {
        if (NextButton) McAnimation::CreateBtnShowSeq(NextButton, 1.5f, 1.f);
        return;
    }
    if (NextButton) {
        NextButton->setPositionX(327);
        McAnimation::CreateBtnShowSeq(NextButton, 1.5f, 0.9f);
    }
    MovieButton = GameControl::CreateButtonColour(DataGame::Consume, {574, 150}, 0.9f);
    if (MovieButton == nullptr) return;
    board->addChild(MovieButton, 2);
    GameControl::CreateButtonTextNode(MovieButton, DataGame::Consume,
                                      "GameOver_Ads_DoubleMoney_Language_%d", 155,
                                      GameComData.LanguageId == 4 ? 30 : 38);
    GameControl::CreateSpriteWith("GameUI/Movie_Logo.png", MovieButton, 2, {49, 53}, 0.8f,
                                  {0.5f, 0.5f});
    GameControl::AddMovieNumShow(MovieButton, kDoubleMoneyDayKind);
    MovieButton->addTouchEventListener(
        [this](engine::Widget* b, engine::TouchEventType t) { AdsMovieCookingButton(b, t); });
    McAnimation::CreateBtnShowSeq(MovieButton, 1.5f, 0.9f);
}

void GameOverLayer::GameWinParticleAct(engine::Sprite* board) {
    const engine::Vec2 centre{VisibleSize.width / 2, VisibleSize.height / 2};
    // Each burst picks one random point and puts both particles there, so the glow sits behind its
    // own firework. The vertical offset runs from -360 to 359 around the centre.
    auto burst = [this, centre](int zFire, int zGlow, float scale) {
        const engine::Vec2 at = centre + engine::Vec2{static_cast<float>(std::rand() % 1560 - 720),
                                                      static_cast<float>(std::rand() % 720 - 360)};
        if (engine::Node* fire = GameControl::CreateParticle("game_win_fireworks", this, zFire, at))
            fire->setScale(scale);
        GameControl::CreateParticle("game_win_guang", this, zGlow, at);
    };
    // Two endless loops give depth: every 0.7 s a larger burst at z 2 and 1 in front of the board,
    // and every second a smaller one at z -1 and -2 behind it. They run on the layer, so
    // LeaveToMap stops them.
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(0.7f),
                                 engine::CallFunc::create([burst] { burst(2, 1, 1.5f); }))));
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(1.f),
                                 engine::CallFunc::create([burst] { burst(-1, -2, 1.3f); }))));
    board->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.f), engine::CallFunc::create([board] {
            GameControl::CreateParticle("over_flicker", board, 10, {446, 325});
        })));
    GameControl::CreateParticle("game_win_pop", board, -1, {440, 500});
}

// Only asks for the video and credits nothing. The coins are added in AdsDoubleMoney, and the
// button stays enabled until then, so a video that brings no reward can be asked for again.
void GameOverLayer::AdsMovieCookingButton(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type)) return;
    McAudio::playEffect(sound_effects::kClick);
    const auto& play = levelFlowHooks().playAdsVideo;
    if (!play) {
        engine::log("GameOverLayer: no rewarded videos to ask");
        return;
    }
    play(kDoubleMoneyAward);
}

void GameOverLayer::AdsDoubleMoney() {
    // Set ahead of the checks, so the next interstitial is skipped even when the coins are not
    // doubled.
    GameComData.BoolSkipInsert = true;
    // Once the map's entry is written the winnings it holds stay as they are.
    if (!BoolWin || MovieButton == nullptr || BoolMoneyDoubled || BoolLeaving) return;
    // Marks the reward as taken, so a second report of the video adds nothing.
    BoolMoneyDoubled = true;
    if (NextButton) {
        NextButton->setScale(1.f);
        // With the video button gone, the next button returns to the middle, where it was first
        // created.
        NextButton->setPositionX(454);
    }
    MovieButton->setVisible(false);
    MovieButton->setEnabled(false);
    if (MoneyLabel) {
        MoneyLabel->setString(std::to_string(WinMoneyNum) + "x2");
        MoneyLabel->setColor(kDoubledMoney);
    }
    // Credits the single amount again, since the cards have already saved it once. For 120 coins
    // the label reads 120x2 and 120 more are added. The doubling has to stay last: before this
    // line it would add 240 and make 360.
    GameControl::SetAddIntDataInfoValue(saved_keys::kMapMoney, WinMoneyNum, DataStaticMap.MapId,
                                        -1);
    AddAchievement(kCoinAchievement, WinMoneyNum);
    // The win buttons pass this field to the map, so the entry then reports 240.
    WinMoneyNum *= 2;
}

void GameOverLayer::WinNextCookingButton(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    button->setEnabled(false);
    // The last argument is false because a win has had its stamina point returned.
    LeaveToMap(LoadingStaticData.LevelId, ComeInKind, WinMoneyNum, WinExpNum, false);
}

void GameOverLayer::WinClearButton(engine::Widget* button, engine::TouchEventType type) {
    if (!ImageButtonPressed(button, type) || !button->isEnabled()) return;
    button->setEnabled(false);
    // Closing reports ComeInWinClose whatever ComeInKind holds, even after a key or a special
    // variant. The coins and experience are passed on just as with the next button.
    LeaveToMap(LoadingStaticData.LevelId, ComeInWinClose, WinMoneyNum, WinExpNum, false);
}
