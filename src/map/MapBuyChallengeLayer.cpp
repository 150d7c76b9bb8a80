/*
 * Sells one more party challenge for gems, on a board with one layout for the map and another for
 * the game. A caller creates the layer and then calls one of the two CreateMap or CreateGame
 * functions, which store their pointers and go on to CreateBoard. That function reads today's
 * count from the save, and the count decides the price, the text and whether the main button buys
 * or just confirms. Each button handler switches off its own button first and ends in Close,
 * directly or by way of Buy.
 */
#include "map/MapBuyChallengeLayer.h"

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/PopupPress.h"
#include "map/MapStatusBarLayer.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

using GC = GameControl;

const engine::Color3B kTextColour{162, 77, 7};
constexpr int kEnglish = 2;
constexpr int kKorean = 3;
constexpr int kThai = 4;

}  // namespace

MapBuyChallengeLayer* MapBuyChallengeLayer::create() {
    return engine::createObject<MapBuyChallengeLayer>();
}

// No board is made yet, because its layout depends on which Create function the caller picks next.
bool MapBuyChallengeLayer::init() {
    if (!ShadowLayer::init()) return false;
    LayerSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

// BuyNum is the index into the price table: with 2 bought the next costs 30, with 4 it costs 50. A
// count of 5 or a negative one would fall outside the table and gives 0, which Buy takes as
// nothing to sell.
int MapBuyChallengeLayer::NextPrice() const {
    return BuyNum >= 0 && BuyNum < kDailyMax ? ChallengePrice[BuyNum] : 0;
}

// Both pointers are kept for Buy. Without a bar no purchase is made; without a level popup the
// purchase works and the redraw is skipped.
void MapBuyChallengeLayer::CreateMapBuyChallengeNum(MapStatusBarLayer* bar,
                                                    LayerLevelInfo* levelInfo) {
    StatusBar = bar;
    LevelInfo = levelInfo;
    CreateBoard(true);
}

void MapBuyChallengeLayer::CreateGameBuyChallengeNum(GameScene* scene) {
    OwnerScene = scene;
    CreateBoard(false);
}

void MapBuyChallengeLayer::CreateBoard(bool mapVariant) {
    CreateShadowLayer(this, true);
    Board = GC::CreateSpriteWith(
        mapVariant ? "GameUI/GameBoardUI/Show_Layer_1.png" : "GameUI/GameBoardUI/Show_Layer_0.png",
        this, 0, {LayerSize.width / 2, LayerSize.height / 2}, 1.f, {0.5f, 0.5f});
    BoardNode = Board;
    if (Board == nullptr) {
        engine::log("MapBuyChallengeLayer: no board");
        return;
    }
    // The centre column of the board, shared by the count, the info line and the main button.
    const float x = mapVariant ? 350 : 281;
    const int language = GameComData.LanguageId;
    CloseButton = GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 2,
                                       {mapVariant ? 564.f : 497.f, 430}, 1.f, false);
    if (CloseButton)
        CloseButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { ClearButtonFunc(b, t); });
    // English and Thai get the smaller title, 24 instead of 36.
    const int plankSize = language == kEnglish || language == kThai ? 24 : 36;
    GC::CreatePlankNameNode("Map_Buy_Challenge_Name_Text_%d", Board, 3,
                            {mapVariant ? 336.f : 275.f, 444}, 1.f, plankSize);
    if (mapVariant)
        GC::CreateSpriteWith("GameUI/People_Logo_Bad.png", Board, 4, {93, 308}, 1.f, {0.5f, 0.5f});
    if (engine::Sprite* party = engine::Sprite::create(
            "SceneMap/LevelLayer/Select_Level/LevelLogoParty/Find_Info_Logo_Party.png")) {
        Board->addChild(party, 2);
        party->setPosition({mapVariant ? 354.f : 285.f, 335});
        party->setScale(0.61f);
    }
    // This read has to come before the labels and the button, since soldOut and NextPrice both
    // work from BuyNum.
    BuyNum = GC::GetIntDataInfoValue(saved_keys::kPartyBuyChallengeNum, 0, -1, -1, -1);
    if (engine::Label* bought = GC::GetLabelUtilsNameNum(
            "SelectLevelInfo", 20, "Map_Buy_Challenge_Info_Num_Text_%d", BuyNum, -1)) {
        Board->addChild(bought, 2);
        bought->setPosition({x, language == kEnglish ? 197.f : 200.f});
        bought->setColor(kTextColour);
    }
    const bool soldOut = BuyNum >= kDailyMax;
    engine::Label* info =
        soldOut ? GC::GetLabelUtilsName("SelectLevelInfo", 20, "Map_Buy_Challenge_Info_Max_Text_%d",
                                        -1, -1, -1)
                : GC::GetLabelUtilsName("SelectLevelInfo", 20, "Map_Buy_Challenge_Info_Text_%d", -1,
                                        -1, -1);
    if (info) {
        Board->addChild(info, 2);
        info->setPosition({x, 228});
        info->setColor(kTextColour);
        // The line breaks depend on text and language. The buying text in English and Thai gets
        // tighter lines and moves up from 228 to 235. The sold-out text is shrunk to 0.8 in
        // English on both boards, but in Korean on the map board alone.
        const bool wrapBuy = !soldOut && (language == kEnglish || language == kThai);
        const bool wrapMax =
            soldOut && (language == kEnglish || (mapVariant && language == kKorean));
        if (wrapBuy) {
            info->setLineHeight(20);
            info->setPositionY(235);
        } else if (wrapMax) {
            info->setLineHeight(20);
            info->setScale(0.8f);
            if (mapVariant) info->setAlignment(engine::TextHAlignment::Center);
        }
    }
    MainButton = GC::CreateButtonColour(Consume, {x, 144}, 0.75f);
    if (MainButton) {
        Board->addChild(MainButton, 2);
        if (soldOut) {
            GC::CreateButtonTextNode(MainButton, Consume, "Button_True_Text_OK_Text_%d", 125, 48);
            MainButton->addTouchEventListener(
                [this](engine::Widget* b, engine::TouchEventType t) { BuyMaxOKButtonFunc(b, t); });
        } else {
            // The gem picture hangs on the caption, or on the button itself when no caption could
            // be made.
            engine::Node* caption = GC::CreateButtonTextNode(MainButton, 2, NextPrice(), 155, 48);
            GC::CreateSpriteWith("GameUI/Logo_Dia.png", caption ? caption : MainButton, 2, {82, 54},
                                 1.f, {0.5f, 0.5f});
            // The variant is captured by value because the listener runs long after CreateBoard
            // has returned.
            MainButton->addTouchEventListener(
                [this, mapVariant](engine::Widget* b, engine::TouchEventType t) {
                    if (mapVariant)
                        BuyPayButtonFunc(b, t);
                    else
                        BuyPayGameButtonFunc(b, t);
                });
        }
    }
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1.f);
}

// The price is taken before BuyNum moves on. With 2 bought, 30 gems go, the challenge count rises
// by 1 and 3 is saved as today's number. With too few gems or a price of 0 nothing is saved, yet
// the popup closes all the same.
bool MapBuyChallengeLayer::Buy(bool mapVariant) {
    const int price = NextPrice();
    bool bought = false;
    if (price > 0 && GC::BoolGameGemsNumTagNum(price)) {
        // Tested before any value changes, so a missing bar cannot leave a challenge booked
        // without payment.
        if (mapVariant && StatusBar == nullptr) {
            engine::log("MapBuyChallengeLayer: no top bar to pay with; nothing bought");
        } else {
            // The gems leave by one route or the other, so the price is charged once.
            if (mapVariant)
                StatusBar->UpDataGemsLabel(-price, false);
            else
                GC::SetAddIntDataInfoValue(saved_keys::kGems, -price, -1, -1);
            GC::SetAddIntDataInfoValue(saved_keys::kPartyChallengeNum, 1, -1, -1);
            ++BuyNum;
            GC::SetIntDataInfoValue(saved_keys::kPartyBuyChallengeNum, BuyNum, -1, -1, -1);
            // Comes after both counts are saved, so that the redraw can pick up the new numbers.
            if (mapVariant && LevelInfo) LevelInfo->UpChallengeTextData();
            bought = true;
        }
    }
    Close();
    return bought;
}

// The flag lets the exit animation start once. Both buttons are switched off here, whichever one
// was pressed: Buy pays before it reaches this guard, so a main button left live during the exit
// could still charge gems.
void MapBuyChallengeLayer::Close() {
    if (BoolClosing) return;
    BoolClosing = true;
    if (CloseButton) CloseButton->setEnabled(false);
    if (MainButton) MainButton->setEnabled(false);
    DeleteShadowLayer();
    // With no board there is nothing to animate, so the layer is removed at once.
    if (Board)
        McAnimation::CreateExitWin(Board, this, true);
    else
        removeFromParent();
}

// The press helper stands first in the test, so it sees every touch event, even when the button is
// disabled. Switching the button off before Buy stops a second release from paying again.
void MapBuyChallengeLayer::BuyPayButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    button->setEnabled(false);
    Buy(true);
}

void MapBuyChallengeLayer::BuyPayGameButtonFunc(engine::Widget* button,
                                                engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    button->setEnabled(false);
    Buy(false);
}

void MapBuyChallengeLayer::BuyMaxOKButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    button->setEnabled(false);
    Close();
}

void MapBuyChallengeLayer::ClearButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ImageButtonPressed(button, type) || !button->isEnabled()) return;
    button->setEnabled(false);
    Close();
}
