// The status bar's set-up: its layout and the level's target data.
#include "level/statusbar/GameStatusBar.h"

#include <string>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "level/statusbar/StatusBarLooks.h"
#include "toolkit/GameControl.h"

using namespace statusbar;

namespace {

// Row 0 is the target, 1 the level type and 2 the forbidden event, the same order as
// TagLogoSprite. Row 2 with kind 1 gives "ID_2_T_1.png".
std::string TagLogoFrame(int row, int kind) {
    return "GameUI/GameOthersUI/TagLogo/ID_" + std::to_string(row) + "_T_" + std::to_string(kind) +
           ".png";
}

// `rate` replaces the emission rate from the particle file. The parent holds the particle system,
// so the caller may ignore the returned pointer, as createBarSprite does.
engine::ParticleSystem* AddParticle(const char* file, engine::Node* parent, int z,
                                    engine::Vec2 position, float rate) {
    engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
    particle->setPositionType(engine::ParticlePositionType::Relative);
    particle->setEmissionRate(rate);
    particle->setPosition(position);
    parent->addChild(particle, z);
    return particle;
}

}  // namespace

GameStatusBar* GameStatusBar::create(GameScene* scene) {
    return engine::createObject<GameStatusBar>(scene);
}

GameStatusBar::~GameStatusBar() = default;

// The order of the steps matters. The bar sprite comes first because the panels and the ring hang
// from it. The level's target data and TargetAddMoney come before createPanels, which picks icons
// by them and has createCounters print them.
bool GameStatusBar::init(GameScene* scene) {
    if (!engine::Layer::init()) return false;
    GameSceneNode = scene;
    createBarSprite();
    const auto& load = LoadingStaticData;
    ReadLevelTargetInfoData(load.HouseId, load.LevelId, load.LevelStar);
    GameScaneData.TargetAddMoney = ReadHeartNeedAddMoney(load.HouseId, GameScaneData.WinConKind);
    createComboTexts();
    createPanels();
    createComboRing();
    return true;
}

// Builds the fixed parts of the bar and the full-combo display. ComboMaxSprite starts hidden and
// carries its light, digit and particles as children, so ComboFoodProBar shows or hides the whole
// display with one call.
void GameStatusBar::createBarSprite() {
    StateBarSprite = GameControl::CreateSprite(kBarDir + std::string("StateBar.png"), this, 0,
                                               {780, 678}, 1, {0.5f, 0.5f});
    GameControl::CreateSprite(kBarDir + std::string("StateBar_2.png"), StateBarSprite, 2, {49, 52},
                              1, {0.5f, 0.5f});
    for (const float x : {95.f, 385.f, 530.f}) {
        GameControl::CreateSprite(kBarDir + std::string("StateBar_3.png"), StateBarSprite, 2,
                                  {x, 52}, 1, {0.5f, 0.5f});
    }
    ComboMaxSprite = GameControl::CreateSprite(kBarDir + std::string("Combo_Bar.png"),
                                               StateBarSprite, 2, kRingPosition, 1, {0.5f, 0.5f});
    ComboMaxSprite->setVisible(false);
    ComboLightSprite = GameControl::CreateSprite(kBarDir + std::string("Combo_Light.png"),
                                                 ComboMaxSprite, 3, {35, 37}, 1, {0.5f, 0.5f});
    GameControl::CreateSprite(kBarDir + std::string("Combo_Max.png"), ComboMaxSprite, 5, {0, 0}, 1,
                              {0, 0});
    // The digit never changes, as this display appears just at the full combo of 5. It sits at the
    // same position as the ring's digits, so it takes their place without a jump.
    engine::Label* five =
        GameControl::GetNumLabel(kComboMax, kFont, 28, kComboOnColour, kComboOnOutline, 2);
    five->setPosition(kComboDigitPosition);
    ComboMaxSprite->addChild(five, 3);
    AddParticle("Plist/combo_max.plist", ComboMaxSprite, 10, {35, 37}, 2);
}

// Entries 0, 1 and 2 hold the texts for combos 3, 4 and 5, hence the `3 + i`. They are made once
// and reused by ComboFoodTextShow. They hang from this layer and not from the bar, since they are
// placed at the served dish.
void GameStatusBar::createComboTexts() {
    for (int i = 0; i < 3; ++i) {
        engine::Label* text = GameControl::GetLabelUtilsName(
            "GameScene", 30, "Game_Food_Combo_%d_Language_%d", 3 + i, -1, -1);
        text->setColor({255, 210, 50});
        text->enableShadow({178, 105, 0, 255}, {1, -1}, 0);
        text->enableOutline({178, 105, 0, 255}, 1);
        text->setVisible(false);
        addChild(text);
        ComboTextLabel[i] = text;
    }
}

// Kinds 1 and 2 take their target icon from the logo files and kind 3 uses the coin picture. Any
// other kind leaves TagLogoSprite[0] null, so code that animates the icons has to allow for a null
// entry.
void GameStatusBar::createPanels() {
    const int target = GameScaneData.WinConKind;
    engine::Sprite* targetPanel =
        GameControl::CreateSprite(kBarDir + std::string("StateBar_0.png"), StateBarSprite, 3,
                                  {251, target == 3 ? 52.f : 55.f}, 1, {0.5f, 0.5f});
    engine::Sprite* counterPanel = GameControl::CreateSprite(
        kBarDir + std::string("StateBar_1.png"), StateBarSprite, 2, {463, 52}, 1, {0.5f, 0.5f});
    if (target == 3) {
        TagLogoSprite[0] = GameControl::CreateSpriteWith(
            GameControl::GetMapMoneyStrPath(), targetPanel, 3, {5, 18}, 0.85f, {0.5f, 0.5f});
    } else if (target == 1 || target == 2) {
        TagLogoSprite[0] =
            GameControl::CreateSpriteWith(TagLogoFrame(0, target), targetPanel, 3,
                                          {5, target == 1 ? 20.f : 18.f}, 0.9f, {0.5f, 0.5f});
    }
    // Kind 0 means no icon here and for the forbidden event below; the matching TagLogoSprite
    // entry then stays null.
    if (GameScaneData.TimeNumKind != 0) {
        TagLogoSprite[1] =
            GameControl::CreateSpriteWith(TagLogoFrame(1, GameScaneData.TimeNumKind), counterPanel,
                                          3, {15, 20}, 0.9f, {0.5f, 0.5f});
    }
    if (GameScaneData.FailureKind != 0) {
        TagLogoSprite[2] =
            GameControl::CreateSpriteWith(TagLogoFrame(2, GameScaneData.FailureKind),
                                          StateBarSprite, 3, {569, 51}, 0.9f, {0.5f, 0.5f});
        // The error mark is a child of the icon, so it moves and hides with it.
        GameControl::CreateSprite(kBarDir + std::string("error_logo.png"), TagLogoSprite[2], 2,
                                  {50, 20}, 1, {0.5f, 0.5f});
    }
    createCounters(targetPanel, counterPanel);
}

// Sets the starting values as well as the labels. LevelPeopleTime holds customers in a counted
// level and seconds in a timed one, so one label and one counter, PeopleTimeNum, serve both.
void GameStatusBar::createCounters(engine::Node* targetPanel, engine::Node* counterPanel) {
    PeopleLeaveNum = 0;
    PeopleTimeNum = LevelPeopleTime;
    PeopleTimeLabel =
        GameControl::GetNumLabel(PeopleTimeNum, kFont, 24, {255, 243, 227}, {119, 53, 7, 255}, 2);
    PeopleTimeLabel->setPosition(64, 19);
    counterPanel->addChild(PeopleTimeLabel, 3);
    // Kind 2 is the timed level. This flag decides for the rest of the level which counting
    // methods act: the countdown works with it set, AutoPeopleNumLabel and PeopleNullOverBool with
    // it clear.
    BoolTimeLevel = GameScaneData.TimeNumKind == 2;
    if (BoolTimeLevel) scheduleCountdown();
    // Has to be set before the label below is made, because ProgressText reads it.
    GameScaneData.TargetSumNum = LevelTargetNum;
    TargetProLabel =
        GameControl::GetNumLabel(ProgressText(), kFont, 22, {255, 245, 235}, {41, 99, 0, 255}, 2);
    TargetProLabel->setPosition(121, 18);
    targetPanel->addChild(TargetProLabel, 5);
    TargetProBar = GameControl::CreateProgressTimer(
        kBarDir + std::string("Tag_Pro.png"), engine::ProgressTimer::Type::Bar, {121, 19}, true);
    targetPanel->addChild(TargetProBar, 2);
    const int target = GameScaneData.WinConKind;
    // Hearts and dishes are not coins, so the bar also shows what each one pays: a TargetAddMoney
    // of 8 reads "+8" beside a small coin. A money target counts coins already and needs no such
    // note.
    if (target == 1 || target == 2) {
        engine::Label* perUnit =
            GameControl::GetNumLabel("+" + std::to_string(GameScaneData.TargetAddMoney), kFont, 16,
                                     {255, 243, 227}, {133, 57, 0, 255}, 2);
        // Anchored at its left edge, so a longer number grows to the right, away from the coin at
        // x 149.
        perUnit->setAnchorPoint({0, 0.5f});
        perUnit->setPosition(163, 30);
        StateBarSprite->addChild(perUnit, 6);
        GameControl::CreateSpriteWith(GameControl::GetMapMoneyStrPath(), StateBarSprite, 4,
                                      {149, 31}, 0.45f, {0.5f, 0.5f});
    }
    // The particles are made in every level and BoolUsePropLeaf then sets whether they show, so
    // the prop can be switched later without building anything.
    MoneyDoubleParticle =
        AddParticle("Plist/money_double.plist", StateBarSprite, 100, {134, 54}, 3);
    BoolUsePropLeaf();
}

// The two digit labels lie on the same spot: Off is the plain 0 of an idle ring, On the outlined
// running count. SetComboProBar shows one and hides the other, and On starts hidden to match a
// ComboNum of 0.
void GameStatusBar::createComboRing() {
    ComboProBar =
        GameControl::CreateProgressTimer(kBarDir + std::string("Combo_Bar.png"),
                                         engine::ProgressTimer::Type::Radial, kRingPosition, true);
    ComboProBar->setReverseDirection(true);
    StateBarSprite->addChild(ComboProBar, 2);
    ComboNumLabelOff = GameControl::GetNumLabel(0, kFont, 28, {119, 51, 0});
    ComboNumLabelOff->setPosition(kComboDigitPosition);
    ComboProBar->addChild(ComboNumLabelOff, 2);
    ComboNumLabelOn = GameControl::GetNumLabel(0, kFont, 28, kComboOnColour, kComboOnOutline, 2);
    ComboNumLabelOn->setPosition(kComboDigitPosition);
    ComboNumLabelOn->setVisible(false);
    ComboProBar->addChild(ComboNumLabelOn, 3);
    ComboNum = 0;
}

// Safe to call before createCounters has made the particles; it then does nothing.
void GameStatusBar::BoolUsePropLeaf() {
    if (MoneyDoubleParticle)
        MoneyDoubleParticle->setVisible(GameInfoStateData.PropBoolUse[kPropDoubleMoney]);
}

// The count is not capped, so a passed target can read "22/20" while ProgressPercent holds the bar
// at 100.
std::string GameStatusBar::ProgressText() {
    return std::to_string(GameScaneData.TargetNowNum) + "/" +
           std::to_string(GameScaneData.TargetSumNum);
}
