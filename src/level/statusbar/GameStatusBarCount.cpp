// The status bar as scorekeeper: customers and seconds, the progress toward
// the target, the fly-ins that count, the combos and the rescue restarts.
#include <algorithm>
#include <string>

#include "data/DataTable.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "level/scene/GameScene.h"
#include "level/statusbar/GameStatusBar.h"
#include "level/statusbar/StatusBarLooks.h"
#include "level/tutorials/GameSceneTeachCom.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

using namespace statusbar;

namespace {

// The countdown is started and stopped under this one name, so scheduling and unscheduling must
// use the same key.
constexpr const char* kCountdownKey = "AutoPeopleTimeLabel";
constexpr float kTimedLeadSeconds = 11.f;
constexpr int kEndKindTimeUp = 5;
constexpr int kTaskHearts = 3;
constexpr int kTaskDishes = 4;
// A running combo does not expire at this step of the first house's tutorial.
constexpr int kTeachComboHoldStep = 4;

// The values of GameScaneData.WinConKind. Hearts and dishes are counted one by one, money by its
// amount.
enum TargetKind : int { TargetHearts = 1, TargetDishes = 2, TargetMoney = 3 };

bool DoubleMoneyOn() {
    return GameInfoStateData.PropBoolUse[kPropDoubleMoney];
}

// Percent of the target reached, at most 100; a target of 0 or less counts
// as reached.
float ProgressPercent() {
    if (GameScaneData.TargetSumNum <= 0) return 100.f;
    // Starting with 100.0 makes the whole sum floating point; whole-number division would lose the
    // fraction. 7 of 20 gives 35, and 25 of 20 gives 125, cut to 100.
    const double percent = 100.0 * GameScaneData.TargetNowNum / GameScaneData.TargetSumNum;
    return static_cast<float>(std::min(percent, 100.0));
}

}  // namespace

// A counted level states its number outright. A timed one derives it: 90 s at a rate of 4 gives
// (90 - 11) / 4 = 19.75, cut to 19. Short levels, where the result is below 2 or even negative,
// still count one customer.
int GameStatusBar::ReturnPeopleSum() {
    if (GameScaneData.TimeNumKind != 2) return LevelPeopleTime;
    // A rate of 0 or less would break the division below, so it becomes 1, and the field itself
    // keeps that value.
    if (!(LevelPeopleRate > 0)) LevelPeopleRate = 1;
    const int n = TruncToInt((LevelPeopleTime - kTimedLeadSeconds) / LevelPeopleRate);
    return n >= 2 ? n : 1;
}

// Changes the number on show and nothing else. The end of the level is decided by
// PeopleNullOverBool, which keeps its own count of those who have left.
void GameStatusBar::AutoPeopleNumLabel() {
    if (BoolTimeLevel) return;
    PeopleTimeNum = std::max(0, PeopleTimeNum - 1);
    if (PeopleTimeLabel) PeopleTimeLabel->setString(std::to_string(PeopleTimeNum));
}

// Each call counts a customer, so it must be made once per customer and not as a mere query. With
// 12 customers the twelfth call gives true.
bool GameStatusBar::PeopleNullOverBool() {
    if (BoolTimeLevel) return false;
    ++PeopleLeaveNum;
    return PeopleLeaveNum >= LevelPeopleTime;
}

// The first tick comes after a full second, so a restarted countdown does not lose a second at
// once.
void GameStatusBar::scheduleCountdown() {
    schedule([this](float dt) { AutoPeopleTimeLabel(dt); }, 1.f, engine::Node::kRepeatForever, 1.f,
             kCountdownKey);
}

// The tick that reaches 0 just shows it; the next one ends the level. From 1 second left, the end
// therefore comes on the second tick.
void GameStatusBar::AutoPeopleTimeLabel(float) {
    if (!BoolTimeLevel) return;
    if (PeopleTimeNum - 1 >= 0) {
        --PeopleTimeNum;
        if (PeopleTimeLabel) PeopleTimeLabel->setString(std::to_string(PeopleTimeNum));
        return;
    }
    // Stopped before the scene is told, so the end is raised once and not again every second.
    // UsePropAddTimeLabel has to schedule it anew.
    unschedule(kCountdownKey);
    if (!GameSceneNode) return;
    GameSceneNode->WaitTimeBoolGameOverWinOrProp(kEndKindTimeUp);
    GameSceneNode->BoolTimeOver = true;
    GameSceneNode->PropAllPeopleLeave();
}

// PeopleTimeNum is left alone, so a restart goes on from the seconds that were left.
void GameStatusBar::OverStopTimeLable(bool stop) {
    if (!BoolTimeLevel) return;
    if (stop) {
        unschedule(kCountdownKey);
    } else {
        scheduleCountdown();
    }
}

// The number jumps at once while the bar glides for half a second. A glide still running is
// stopped first, or two actions would pull the bar to different ends.
void GameStatusBar::showTargetProgress() {
    if (TargetProLabel) TargetProLabel->setString(ProgressText());
    if (!TargetProBar) return;
    TargetProBar->stopAllActions();
    TargetProBar->runAction(engine::ProgressTo::create(0.5, ProgressPercent()));
}

// The double-money prop does not speed up the target here: a heart counts as 1 and its
// TargetAddMoney is added once more to DoubleMoneyAdd for the extra pay.
void GameStatusBar::AddXinProBar() {
    if (GameScaneData.WinConKind != TargetHearts) return;
    McAudio::playEffect(sound_effects::kPeopleNeedOk);
    GameControl::SetTaskSaveAddData(kTaskHearts);
    ++GameScaneData.TargetNowNum;
    showTargetProgress();
    if (DoubleMoneyOn()) GameScaneData.DoubleMoneyAdd += GameScaneData.TargetAddMoney;
}

// Works as AddXinProBar does, but for dishes, with their own task and no sound.
void GameStatusBar::AddNeedNumProBar() {
    if (GameScaneData.WinConKind != TargetDishes) return;
    GameControl::SetTaskSaveAddData(kTaskDishes);
    ++GameScaneData.TargetNowNum;
    showTargetProgress();
    if (DoubleMoneyOn()) GameScaneData.DoubleMoneyAdd += GameScaneData.TargetAddMoney;
}

// For money the doubling counts toward the target too: with the prop on, 15 coins add 30 to
// TargetNowNum and 15 to DoubleMoneyAdd. An `n` of 0 just redraws the progress. The kind of target
// is not checked here, so that is up to the caller.
void GameStatusBar::AddMoneyProBarTime(int n) {
    GameScaneData.TargetNowNum += n;
    if (DoubleMoneyOn()) GameScaneData.TargetNowNum += n;
    showTargetProgress();
    if (DoubleMoneyOn()) GameScaneData.DoubleMoneyAdd += n;
}

void GameStatusBar::TeachEndInitState() {
    ComboNum = 0;
    SetComboProBar();
}

// LevelPeopleTime has to change together with the label, because PeopleNullOverBool compares the
// leavers with it. They are counted from 0 again, so the level ends after `n` more customers.
void GameStatusBar::UsePropAddPeopleLabel(int n) {
    if (GameSceneNode) GameSceneNode->PeopleWaitCreateNum = 0;
    PeopleLeaveNum = 0;
    PeopleTimeNum = n;
    LevelPeopleTime = n;
    if (PeopleTimeLabel) PeopleTimeLabel->setString(std::to_string(PeopleTimeNum));
}

// The seconds replace what was left and are not added to it. The countdown has stopped itself at
// time up, so it is started again here.
void GameStatusBar::UsePropAddTimeLabel(int seconds) {
    if (GameSceneNode) GameSceneNode->PeopleWaitCreateNum = 0;
    PeopleTimeNum = seconds;
    if (PeopleTimeLabel) PeopleTimeLabel->setString(std::to_string(PeopleTimeNum));
    scheduleCountdown();
}

// ---- combos ------------------------------------------------------------------

void GameStatusBar::ComboFoodProBar() {
    // After a full combo the count starts over: 1, 2, 3, 4, 5, 1.
    ComboNum = ComboNum >= kComboMax ? 1 : ComboNum + 1;
    if (ComboProBar) {
        // Also cancels the comboExpired call of the previous dish, which would otherwise clear the
        // count in the middle of the new 2.5 s.
        ComboProBar->stopAllActions();
        ComboProBar->setPercentage(100);
        ComboProBar->runAction(
            engine::Sequence::create(engine::ProgressFromTo::create(kComboSeconds, 100, 0),
                                     engine::CallFunc::create([this] { comboExpired(); })));
    }
    if (ComboNum == kComboMax && ComboProBar && ComboMaxSprite && ComboLightSprite &&
        ComboNumLabelOff) {
        ComboProBar->setVisible(false);
        ComboMaxSprite->setVisible(true);
        ComboLightSprite->stopAllActions();
        ComboLightSprite->setOpacity(0);
        ComboLightSprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(1.0 / 3, 255), engine::FadeTo::create(1.0 / 3, 0))));
        // This timer runs on the digit label and not on the ring, because the next dish stops all
        // the ring's actions; the ring would then never be made visible again.
        ComboNumLabelOff->runAction(engine::Sequence::create(
            engine::DelayTime::create(kComboSeconds), engine::CallFunc::create([this] {
                ComboProBar->setVisible(true);
                ComboMaxSprite->setVisible(false);
            })));
    } else if (ComboNum != kComboMax) {
        PlayComboLightAct();
    }
    SetComboProBar();
}

// Runs when the ring has emptied without another dish. At the tutorial's hold step ComboNum is
// kept, so the player can take as long as needed for the next dish; otherwise it drops to 0. The
// digits are refreshed either way.
void GameStatusBar::comboExpired() {
    const GameSceneTeachCom* teach = GameSceneNode ? GameSceneNode->RestaurantTeachNode() : nullptr;
    const bool holdForTeach = GameSceneNode && GameSceneNode->BoolTeach &&
                              !LoadingStaticData.BoolParty && LoadingStaticData.HouseId == 0 &&
                              teach && teach->TeachStep == kTeachComboHoldStep;
    if (!holdForTeach) ComboNum = 0;
    SetComboProBar();
}

// Brings the digits in line with ComboNum, so it must follow every change of that field. A drop to
// 0 also plays the flash; for a running combo ComboFoodProBar has played it already.
void GameStatusBar::SetComboProBar() {
    if (!ComboNumLabelOff || !ComboNumLabelOn) return;
    const bool running = ComboNum >= 1;
    ComboNumLabelOff->setVisible(!running);
    ComboNumLabelOn->setVisible(running);
    if (running) {
        ComboNumLabelOn->setString(std::to_string(ComboNum));
    } else {
        PlayComboLightAct();
    }
}

// Each flash is a new sprite, so flashes may overlap. Growing and fading take 2/3 s together, a
// further 1/3 s passes, and the sprite removes itself after 1 s.
void GameStatusBar::PlayComboLightAct() {
    if (!ComboProBar) return;
    engine::Sprite* light = GameControl::CreateSprite(kBarDir + std::string("Combo_Light.png"),
                                                      ComboProBar, 2, {35, 37}, 1, {0.5f, 0.5f});
    light->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(1.0 / 3, 1.4f),
                              engine::Sequence::create(engine::DelayTime::create(1.0 / 6),
                                                       engine::FadeOut::create(0.5))),
        engine::DelayTime::create(1.0 / 3), engine::RemoveSelf::create(true)));
}

// Reads the ComboNum set by ComboFoodProBar, so that call has to come first for the same dish.
// Combos below 3 earn nothing; a combo of 4 gives index 1 and so 10 coins.
void GameStatusBar::ComboFoodTextShow(engine::Vec2 dish) {
    if (ComboNum < 3 || ComboNum > kComboMax) return;
    static constexpr int kBonus[] = {5, 10, 20};
    static constexpr int kSound[] = {sound_effects::kCombo0, sound_effects::kCombo1,
                                     sound_effects::kCombo2};
    const int i = ComboNum - 3;
    if (engine::Label* text = ComboTextLabel[i]) {
        // Set on every show, since the last one left the text 25 higher, transparent and hidden.
        text->setPosition(dish.x, dish.y + 10);
        text->setVisible(true);
        text->setOpacity(0);
        text->setScale(0.4f);
        // Drops what is left of an earlier show, whose Hide would otherwise take the new text away
        // early.
        text->stopAllActions();
        const double step = 1.0 / 6;
        text->runAction(engine::Sequence::create(
            engine::ScaleTo::create(step, 1.1f), engine::ScaleTo::create(step, 0.95f),
            engine::ScaleTo::create(step, 1.05f), engine::ScaleTo::create(step, 0.97f),
            engine::ScaleTo::create(step, 1.f)));
        // Runs beside the pop above and the rise below. 1/6 + 1/2 + 13/12 s makes 1.75 s, as does
        // the rise with 0.5 + 1.25, so the text is fully faded when Hide comes.
        text->runAction(engine::Sequence::create(engine::FadeTo::create(step, 255),
                                                 engine::DelayTime::create(0.5),
                                                 engine::FadeTo::create(13.0 / 12, 0)));
        text->runAction(engine::Sequence::create(engine::DelayTime::create(0.5),
                                                 engine::MoveBy::create(1.25, {0, 25}),
                                                 engine::Hide::create()));
    }
    McAudio::playEffect(kSound[i]);
    if (StateBarSprite) {
        engine::Label* bonus = GameControl::GetNumLabel("+" + std::to_string(kBonus[i]), kFont, 26,
                                                        {254, 183, 91}, {161, 85, 0, 255}, 2);
        bonus->setPosition(330, 50);
        StateBarSprite->addChild(bonus, 20);
        GameControl::LabelMoveHintTextVanish(bonus);
    }
    // The bonus is recorded for every kind of target, but moves the progress just in a money
    // level.
    GameScaneData.ComboMoneyAdd += kBonus[i];
    if (GameScaneData.WinConKind == TargetMoney) {
        // Added directly, with a 0 passed on for the redraw, because AddMoneyProBarTime would
        // double the bonus while the double-money prop is on.
        GameScaneData.TargetNowNum += kBonus[i];
        AddMoneyProBarTime(0);
    }
}
