/*
 * Plays one lesson over the level popup as a chain of numbered steps kept in TeachStep. A start
 * function stores the popup and the lesson id, then a delayed action sets the first step and runs
 * it through SetTeachStepFunc, which touches enter as well. An entry step ignores the point it is
 * given and sets up highlights; a waiting step returns unless the touch lies in the highlight it
 * tests, then acts on the popup and prepares the next step. Prop and award-box lessons take their
 * step numbers and positions from tables.
 */
#include "levelflow/LayerLevelTeach.h"

#include <array>

#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelUpgradePanel.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Size;
using engine::Vec2;
constexpr float kLongDelay = 3.5f;
constexpr float kShortDelay = 1.0f;
constexpr float kIntroSeconds = 3.f;

// Highlight indices: 1 and 2 take taps, 4 only shows.
constexpr int kTapRing = 1;
constexpr int kButtonRing = 2;
constexpr int kPanelRing = 4;

// The popup's fixed points.
constexpr Vec2 kLevelTab{330, 516};
constexpr Vec2 kFoodTab{330, 335};
constexpr Vec2 kKitchenTab{330, 152};
constexpr Vec2 kFirstSlot{520, 445};
constexpr Vec2 kSecondSlot{670, 445};
constexpr Vec2 kInfoPanel{1065, 400};
constexpr Vec2 kUpgradeButton{1055, 125};
constexpr Vec2 kPlayButton{1065, 125};
constexpr Vec2 kBubbleRight{880, 280};
constexpr Vec2 kBubbleLeft{580, 200};
constexpr Vec2 kBubbleProp{650, 270};
constexpr Size kTabSize{0.8f, 0.8f};
constexpr Size kSlotSize{0.9f, 0.9f};
constexpr Size kPanelSize{1.2f, 1.2f};
constexpr Size kButtonSize{1.3f, 0.7f};
constexpr Size kButtonCircle{1.2f, 0.7f};
// Indexed by PropLesson::slot, so a row's slot must be 0 to 2.
constexpr Vec2 kPropSlots[3] = {{984, 230}, {1072, 230}, {1150, 230}};

// A prop lesson: its prop, its steps and where it points.
struct PropLesson {
    int id;
    int prop;
    int introStep;  // -1: none; the slot entry step is then the first
    int slotStep;   // the slot entry step; +1 waits for the slot, +2 for play
    int slot;
    Vec2 introAt;
    Size introSize;
};
// Row 13 runs 101 (intro), 102 (timer), 103 (shows the slot), 104 (waits for its tap) and 105
// (waits for play). Row 20 has no intro and starts at 303, leaving its intro point and size
// unused.
constexpr std::array<PropLesson, 5> kPropLessons = {{
    {13, 5, 101, 103, 0, {1144, 361}, {0.5f, 0.5f}},
    {17, 6, 201, 203, 1, {1002, 364}, {0.6f, 0.4f}},
    {20, 7, -1, 303, 2, {}, {}},
    {26, 8, -1, 401, 0, {}, {}},
    {30, 9, -1, 503, 2, {}, {}},
}};

// An award-box lesson: the box's highlight and finger.
struct BoxLesson {
    int id;
    int step;  // entry; +1 waits for the box
    Vec2 box;
    Vec2 finger;
};
constexpr std::array<BoxLesson, 2> kBoxLessons = {{
    {37, 601, {818, 300}, {815, 290}},
    {38, 701, {668, 173}, {664, 153}},
}};

// Null means the id is not a prop lesson; SetTeachStepFunc relies on that to choose the handler.
const PropLesson* propLessonOf(int id) {
    for (const PropLesson& l : kPropLessons)
        if (l.id == id) return &l;
    return nullptr;
}

const BoxLesson* boxLessonOf(int id) {
    for (const BoxLesson& l : kBoxLessons)
        if (l.id == id) return &l;
    return nullptr;
}

}  // namespace

LayerLevelTeach* LayerLevelTeach::create() {
    return engine::createObject<LayerLevelTeach>();
}

bool LayerLevelTeach::init() {
    if (!GameSceneTeachCom::init()) return false;
    // Below zero means not started: SetTeachStepFunc returns at once until startAfter's action
    // sets a step.
    TeachStep = -1;
    VisibleSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

// True whatever the step, so a touch is claimed also during the start delay or when it misses the
// highlight.
bool LayerLevelTeach::onTouchBegan(engine::Touch* touch, engine::Event*) {
    SetTeachStepFunc(touch->getLocation());
    return true;
}

void LayerLevelTeach::CreateTeachUIFunc(LayerLevelInfo* popup) {
    LevelInfo = popup;
    TeachId = kUpgradeLesson;
    // State of the second level (index 1) of house 0; an unsaved one reads as -1 and so gets the
    // short delay.
    const int secondLevel = GC::GetIntDataInfoValue(saved_keys::kLevelStarState, -1, 0, 1, -1);
    startAfter(secondLevel == 0 ? kLongDelay : kShortDelay, 0);
}

void LayerLevelTeach::CreateTeachPropFunc(LayerLevelInfo* popup, int id) {
    LevelInfo = popup;
    TeachId = id;
    int first = TeachStep + 1;
    if (const PropLesson* l = propLessonOf(id)) {
        first = l->introStep >= 0 ? l->introStep : l->slotStep;
    } else if (const BoxLesson* b = boxLessonOf(id)) {
        first = b->step;
    } else {
        engine::log("LayerLevelTeach: no lesson %d; the next step runs", id);
    }
    startAfter(kLongDelay, first);
}

void LayerLevelTeach::startAfter(float seconds, int firstStep) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this, firstStep] {
                                           CreateShadowLayer(this, true);
                                           GameTeachInitFunc(true);
                                           // The step number must be in place before the call
                                           // below, since SetTeachStepFunc dispatches by it. The
                                           // point {0, 0} is a dummy that entry steps do not read.
                                           TeachStep = firstStep;
                                           SetTeachStepFunc({0, 0});
                                       })));
}

// Ends the timed intro of a prop lesson. Step 101 has set TeachStep to 102, which no branch of
// propStep handles, so taps cannot shorten the intro; here 102 becomes 103 and runs at once.
void LayerLevelTeach::AddTeachStep() {
    ++TeachStep;
    SetTeachStepFunc({0, 0});
}

// A popup taken off its parent may still be alive, so the weak pointer alone is not enough and the
// parent is checked too.
LayerLevelInfo* LayerLevelTeach::popup() const {
    LayerLevelInfo* p = LevelInfo.get();
    return p && p->getParent() ? p : nullptr;
}

bool LayerLevelTeach::inShowy(int index, Vec2 pos) const {
    return GC::BoolRectTouch(ShowyNode[index], pos);
}

void LayerLevelTeach::clearMarks() {
    DeleteShowyNode();
    DeleteCircleNode();
    DeleteFingerNode();
}

void LayerLevelTeach::SetTeachStepFunc(Vec2 pos) {
    if (TeachStep < 0) return;
    if (TeachId == kUpgradeLesson) {
        upgradeStep(pos);
    } else if (boxLessonOf(TeachId)) {
        boxStep(pos);
    } else if (propLessonOf(TeachId)) {
        propStep(pos);
    }
}

// ---- the upgrade lesson ---------------------------------------------------------

void LayerLevelTeach::showTab(int tab) {
    LayerLevelInfo* p = popup();
    if (!p) return;
    // SelectOptionButtonAct takes no tab, so OpenTab has to be set first.
    p->OpenTab = tab;
    p->SelectOptionButtonAct();
}

// The button's highlight and circle get a delay one higher than the panel's: panelDelay 1 gives 1
// for the panel and 2 for the button.
void LayerLevelTeach::pointAtUpgrade(int panelDelay) {
    CreateShowyNode(kPanelRing, kInfoPanel, kPanelSize, panelDelay, true);
    CreateShowyNode(kButtonRing, kUpgradeButton, kButtonSize, panelDelay + 1, true);
    CrateCircleNode(kUpgradeButton, kButtonCircle, panelDelay + 1);
}

void LayerLevelTeach::pointAtPlay(int delay) {
    CreateShowyNode(kButtonRing, kUpgradeButton, kButtonSize, delay, true);
    CrateCircleNode(kUpgradeButton, kButtonCircle, delay);
}

void LayerLevelTeach::upgradeStep(Vec2 pos) {
    // With the popup gone the panels are null as well; the steps still advance but skip their work
    // on the panels.
    LayerLevelInfo* p = popup();
    LevelUpgradePanel* food = p ? p->FoodInfoTab : nullptr;
    LevelUpgradePanel* kitchen = p ? p->KitchenInfoTab : nullptr;
    switch (TeachStep) {
        case 0:
            TeachStep = 1;
            SetTeachText(kUpgradeLesson, 0);
            SetTeachNodePost(true, kBubbleRight);
            CreateShowyNode(kTapRing, kFoodTab, kTabSize, 0, true);
            CrateCircleNode(kFoodTab, 0.8f, 0);
            return;
        // Step 1 opens tab 1 with text 1, and step 3 opens tab 2 with text 3. Both choices read
        // TeachStep, so it may only be raised after them.
        case 1:
        case 3:
            if (!inShowy(kTapRing, pos)) return;
            McAudio::playEffect(sound_effects::kSelect);
            showTab(TeachStep == 1 ? 1 : 2);
            SetTeachText(kUpgradeLesson, TeachStep == 1 ? 1 : 3);
            TeachStep += 1;
            DeleteCircleNode();
            SetTeachNodePost(false, kBubbleLeft);
            CreateShowyNode(kTapRing, kFirstSlot, kSlotSize, 0, true);
            pointAtUpgrade(1);
            return;
        case 2:
            if (!inShowy(kButtonRing, pos)) return;
            McAudio::playEffect(sound_effects::kUpGoods);
            TeachStep = 3;
            // The result is not used: the lesson goes on to the kitchen tab even if the upgrade
            // was refused.
            if (food) food->IfGoodsUpLevelBool(food->SelectGoodsId);
            clearMarks();
            SetTeachText(kUpgradeLesson, 2);
            SetTeachNodePost(true, kBubbleRight);
            CreateShowyNode(kTapRing, kKitchenTab, 0.8f, 0, true);
            CrateCircleNode(kKitchenTab, 0.8f, 0);
            return;
        case 4:
            if (!inShowy(kButtonRing, pos)) return;
            McAudio::playEffect(sound_effects::kUpGoods);
            TeachStep = 5;
            if (kitchen) kitchen->IfGoodsUpLevelBool(kitchen->SelectGoodsId);
            clearMarks();
            CreateShowyNode(kTapRing, kSecondSlot, 0.9f, 0, true);
            CrateCircleNode({665, 445}, 0.9f, 0);
            return;
        case 5:
            if (!inShowy(kTapRing, pos)) return;
            McAudio::playEffect(sound_effects::kSelect);
            TeachStep = 6;
            SetTeachText(kUpgradeLesson, 4);
            if (kitchen) {
                // The overlay took the tap, so the lesson selects item 1 itself; step 6 then
                // upgrades whatever SelectGoodsId holds.
                kitchen->SelectGoodsId = 1;
                kitchen->UpDataSelectGoodsInfo(1);
            }
            DeleteCircleNode();
            pointAtUpgrade(0);
            return;
        case 6:
            if (!inShowy(kButtonRing, pos)) return;
            McAudio::playEffect(sound_effects::kUpGoods);
            // Cleared with the last upgrade rather than at the play press: if the player leaves
            // during step 7 or 8, a lesson still due could make CreateTeachFunc reset the upgraded
            // items again.
            GC::SetBoolDataInfoValue(saved_keys::kTeachPending, false, kUpgradeLesson, -1, -1);
            TeachStep = 7;
            SetTeachText(kUpgradeLesson, 5);
            SetTeachNodePost(true, kBubbleRight);
            if (kitchen) kitchen->IfGoodsUpLevelBool(kitchen->SelectGoodsId);
            clearMarks();
            CreateShowyNode(kTapRing, kLevelTab, 0.8f, 0, true);
            CrateCircleNode(kLevelTab, 0.8f, 0);
            return;
        case 7: {
            if (!inShowy(kTapRing, pos)) return;
            McAudio::playEffect(sound_effects::kSelect);
            TeachStep = 8;
            showTab(0);
            SetTeachNodePost(false, kBubbleLeft);
            DeleteCircleNode();
            DeleteShowyNode(kTapRing);
            // Only levels 0 and 1 have a slot position here; any other level, or -1 for a missing
            // popup, gets no slot highlight.
            const int level = p ? p->SelectLevel : -1;
            if (level == 0 || level == 1) {
                CreateShowyNode(kTapRing, level == 0 ? kFirstSlot : kSecondSlot, kSlotSize, 0,
                                true);
            }
            pointAtPlay(1);
            return;
        }
        case 8:
            if (!inShowy(kButtonRing, pos)) return;
            finishAndPlay(sound_effects::kClick);
            return;
        default: return;
    }
}

void LayerLevelTeach::finishAndPlay(int effect) {
    McAudio::playEffect(effect);
    // Moves past the last step, 8 to 9 or 105 to 106, so a second tap cannot start the level
    // again.
    ++TeachStep;
    // The upgrade lesson has already cleared its own flag at step 6.
    if (TeachId != kUpgradeLesson) {
        GC::SetBoolDataInfoValue(saved_keys::kTeachPending, false, TeachId, -1, -1);
    }
    if (LayerLevelInfo* p = popup()) p->PlayGotoGame();
}

// ---- the prop lessons -------------------------------------------------------------

void LayerLevelTeach::propStep(Vec2 pos) {
    // Not null here, because SetTeachStepFunc calls this only after finding the row.
    const PropLesson& l = *propLessonOf(TeachId);
    const bool intro = l.introStep >= 0;
    const Vec2 slotAt = kPropSlots[l.slot];
    if (intro && TeachStep == l.introStep) {
        TeachStep = l.introStep + 1;
        SetTeachText(TeachId, 0);
        SetTeachNodePost(false, kBubbleProp);
        CreateShowyNode(kTapRing, l.introAt, l.introSize, 0, true);
        runAction(engine::Sequence::create(engine::DelayTime::create(kIntroSeconds),
                                           engine::CallFunc::create([this] { AddTeachStep(); })));
        return;
    }
    if (TeachStep == l.slotStep) {
        TeachStep = l.slotStep + 1;
        // An intro uses up text 0, so the slot and play texts are 1 and 2 with it, 0 and 1
        // without. The intro has also placed the bubble already.
        SetTeachText(TeachId, intro ? 1 : 0);
        if (!intro) SetTeachNodePost(false, kBubbleProp);
        CreateShowyNode(kButtonRing, slotAt, 0.6f, 0, true);
        CrateCircleNode(slotAt, 0.6f, 0);
        CrateFingerNode(slotAt, false);
        return;
    }
    if (TeachStep == l.slotStep + 1) {
        if (!inShowy(kButtonRing, pos)) return;
        TeachStep = l.slotStep + 2;
        if (LayerLevelInfo* p = popup()) p->PropSelectIdFunc(l.slot, l.prop);
        SetTeachText(TeachId, intro ? 2 : 1);
        clearMarks();
        CreateShowyNode(kTapRing, kPlayButton, kButtonSize, 0, true);
        return;
    }
    if (TeachStep == l.slotStep + 2 && inShowy(kTapRing, pos)) finishAndPlay(sound_effects::kClick);
}

// ---- the award-box lessons ------------------------------------------------------------

void LayerLevelTeach::boxStep(Vec2 pos) {
    const BoxLesson& b = *boxLessonOf(TeachId);
    // Lesson 37 enters at 601, waits at 602 and rests at 603, which matches nothing here.
    if (TeachStep == b.step) {
        TeachStep = b.step + 1;
        SetShowTeachNode(false);
        CreateShowyNode(kTapRing, b.box, kSlotSize, 0, true);
        CrateFingerNode(b.finger, false);
        return;
    }
    if (TeachStep != b.step + 1 || !inShowy(kTapRing, pos)) return;
    TeachStep = b.step + 2;
    DeleteTeachInit();
    SetShowShadowLayer(false);
    GC::SetBoolDataInfoValue(saved_keys::kTeachPending, false, TeachId, -1, -1);
    if (LayerLevelInfo* p = popup()) p->SetClearLevelInfoFunc();
    // onTouchBegan still returns true after the lesson, so swallowing must end for touches to
    // reach what lies below.
    SetTouchSwallow(false);
}
