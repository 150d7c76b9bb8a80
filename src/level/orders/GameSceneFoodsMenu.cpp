/*
 * Adds a menu button to the running level and, when the button is released, opens a board with the
 * picture of that venue's foods. The button exists only where the level check allows it; its
 * handler saves scene id 3 and adds the board to the running scene. The board pauses the level in
 * its own init, and a tap outside it resumes the level, saves scene id 2 and plays the exit. The
 * two layers hold no pointer to each other and are linked through the saved scene id and the pause
 * state behind GameControl.
 */
#include "level/orders/GameSceneFoodsMenu.h"

#include <string>

#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

constexpr const char* kCircleFile = "GameAction/TeachAction/CircleNode.csb";
constexpr engine::Vec2 kButtonPosition{1180, 672};
constexpr float kButtonScale = 0.88f;
constexpr int kPopupZ = 12;
// The beach venue shows the menu from this award level on (-1: all done).
constexpr int kBeachMenuAwardLevel = 4;

// The value -1 needs its own test because it lies below 4: award levels 4, 5 and -1 open the menu,
// 0 to 3 do not.
bool BeachMenuOpen() {
    const int award = GameInfoStateData.PartyAwardLevel[0];
    return award >= kBeachMenuAwardLevel || award == -1;
}

void SaveSceneId(int id) {
    GameControl::SetIntDataInfoValue(saved_keys::kNowSceneId, id, -1, -1, -1);
}

// The board of the running level.
struct MenuBoard {
    std::string picture;
    engine::Vec2 title;
    // Points taken off the title's font size, so a language size of 44 becomes 36 with a shrink of
    // 8.
    int titleShrink;
};

// Relies on LevelHasFoodsMenu having let the level through: a house other than 5 gets the picture
// of house 8, and a party other than 0 that of party 1. The number in the house pictures is the
// house id plus one.
MenuBoard BoardOfLevel() {
    const std::string dir = "GameScene/PauseLayer/";
    if (!LoadingStaticData.BoolParty) {
        return {dir + (LoadingStaticData.HouseId == 5 ? "Menu_Scene_6.png" : "Menu_Scene_9.png"),
                {296, 465},
                0};
    }
    if (LoadingStaticData.HouseId == 0) return {dir + "Menu_Party_0.png", {296, 465}, 0};
    const bool day = GameControl::TimeBoolDayNight();
    return {dir + (day ? "Menu_Party_1_Day.png" : "Menu_Party_1_Night.png"), {324, 575}, 8};
}

}  // namespace

GameSceneFoodsMenu* GameSceneFoodsMenu::create(engine::Node* parent) {
    return engine::createObject<GameSceneFoodsMenu>(parent);
}

GameSceneFoodsMenu::~GameSceneFoodsMenu() = default;

// The parent must be stored before the button is built, since the button and the circle are added
// to it and not to this layer. Init succeeds even when the level gets no button.
bool GameSceneFoodsMenu::init(engine::Node* parent) {
    if (!TouchParentLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    ParentLayer = parent;
    CreateMenuFoodsBtnInit();
    return true;
}

// HouseId counts houses or parties depending on BoolParty, so the same number means different
// venues on the two paths.
bool GameSceneFoodsMenu::LevelHasFoodsMenu() {
    const int id = LoadingStaticData.HouseId;
    if (!LoadingStaticData.BoolParty) return id == 5 || id == 8;
    if (id == 1) return true;
    return id == 0 && BeachMenuOpen();
}

void GameSceneFoodsMenu::CreateMenuFoodsBtnInit() {
    BoolTeachCircle = false;
    if (!ParentLayer || !LevelHasFoodsMenu()) return;
    const bool beach = LoadingStaticData.BoolParty && LoadingStaticData.HouseId == 0;
    // The circle needs an award level of 4 or more and the teaching flag still set. At level -1
    // the button appears without it.
    if (beach && GameInfoStateData.PartyAwardLevel[0] >= kBeachMenuAwardLevel &&
        GameControl::GetBoolDataInfoValue(saved_keys::kPartyTeach, true, 0, 1, -1)) {
        BoolTeachCircle = true;
        engine::Node* circle = GameControl::ReturnStudioNode(kCircleFile, kButtonPosition);
        ParentLayer->addChild(circle, 10);
        circle->setVisible(false);
        circle->setScale(0.45f);
        TeachCircleNode = circle;
        // The circle stays hidden for 1.5 seconds; sound and animation start together when it is
        // shown. The action runs on the circle itself, the one node its callback uses.
        circle->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.5), engine::CallFunc::create([circle] {
                circle->setVisible(true);
                McAudio::playEffect(sound_effects::kTeachCircle);
                GameControl::StudioNodePlay(kCircleFile, circle, false, 1.f);
            })));
    }
    engine::Button* button = GameControl::AddGeneralButton("GameProp/prop_bg.png", ParentLayer, 7,
                                                           kButtonPosition, kButtonScale, false);
    // The listener captures this layer while the button hangs on ParentLayer, so the layer must
    // live as long as the button can be touched.
    button->addTouchEventListener([this](engine::Widget* sender, engine::TouchEventType type) {
        MenuFoodsButton(sender, type);
    });
    GameControl::CreateSprite("GameScene/PauseLayer/BtnFoodsMenu.png", button, 2, {49, 54}, 1,
                              {0.5f, 0.5f});
}

void GameSceneFoodsMenu::MenuFoodsButton(engine::Widget* button, engine::TouchEventType type) {
    if (!button) return;
    switch (type) {
        case engine::TouchEventType::Began:
            button->stopAllActions();
            button->runAction(McAnimation::getBtnDownSeq(kButtonScale, 0.15f));
            return;
        case engine::TouchEventType::Canceled:
            button->stopAllActions();
            button->runAction(McAnimation::getBtnCancelSeq(kButtonScale));
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    // Reached on release alone, as the other touch phases return above. The running scale action
    // is stopped first so that two of them don't work on the button at once.
    button->stopAllActions();
    button->runAction(McAnimation::getBtnUpSeq(kButtonScale));
    SaveSceneId(3);
    if (FoodsMenuHintLayer* board = FoodsMenuHintLayer::create()) {
        if (engine::Node* scene = GameControl::GetNowGetRunningScene(-1))
            scene->addChild(board, kPopupZ);
    }
    // The first opening ends the lesson: the saved flag goes to false under the same indices it
    // was read with, and the cleared pointer makes later presses skip this step.
    if (BoolTeachCircle && TeachCircleNode) {
        GameControl::SetBoolDataInfoValue(saved_keys::kPartyTeach, false, 0, 1, -1);
        TeachCircleNode->removeFromParent();
        TeachCircleNode = nullptr;
    }
}

FoodsMenuHintLayer* FoodsMenuHintLayer::create() {
    return engine::createObject<FoodsMenuHintLayer>();
}

FoodsMenuHintLayer::~FoodsMenuHintLayer() = default;

bool FoodsMenuHintLayer::init() {
    if (!TouchParentLayer::init()) return false;
    BoolTouchClose = true;
    VisibleSize = engine::Director::instance().getVisibleSize();
    CreateHintUI();
    // The board is built before the pause, and touches are switched on last, when there is a board
    // to test them against.
    GameControl::PauseNodeFunc();
    TouchDispatcher(true);
    return true;
}

void FoodsMenuHintLayer::CreateHintUI() {
    McAudio::playEffect(sound_effects::kClick);
    CreateShadowLayer(this, true);
    BoolTouchClose = true;
    const MenuBoard look = BoardOfLevel();
    BoardNode = GameControl::CreateSprite(look.picture, this, 2, {VisibleSize.width / 2, 347}, 1,
                                          {0.5f, 0.5f});
    const int size =
        LanguageAdaptiveClass::GetLangTextFontsScale(44, 40, 46, 40) - look.titleShrink;
    GameControl::CreateLableAddText("Game_FoodMenu_Name_La_%d", DataGame::LabelKind4, BoardNode,
                                    look.title, size, 2, 0, 0);
    McAnimation::CreateOpenShowLayerMain(BoardNode, false);
}

bool FoodsMenuHintLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // A tap on the board is swallowed without effect. So is a tap during the exit animation,
    // because the flag is already false; without that, the level would be resumed and the exit
    // started twice.
    if (!BoolTouchClose || !touch || GameControl::BoolRectTouch(BoardNode, touch->getLocation()))
        return true;
    GameControl::ResumeNodeFunc();
    SaveSceneId(2);
    BoolTouchClose = false;
    DeleteShadowLayer();
    McAnimation::CreateExitWin(BoardNode, this, false);
    return true;
}
