/*
 * Runs the map lessons as one state machine whose whole position is TeachStep. CreateTeachUIFunc
 * picks the starting number and, after a delay, AddTeachStep enters the first step; from then on
 * onTouchBegan feeds each tap to SetTeachStepFunc, which routes by range to one lesson's switch. A
 * step draws its text and highlights, calls into the map or the outfit popup, and stores the
 * number of the next step. A number without a case is a wait: taps do nothing until a timer, or
 * the drag of step 14, moves it on.
 */
#include "features/MapClothingTeach.h"

#include <vector>

#include "data/GlobalRecords.h"
#include "data/MapBoolClearTpye.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/input/Touch.h"
#include "engine/ui/ScrollView.h"
#include "features/ClothingDrawCardLayer.h"
#include "features/MapClothingLayer.h"
#include "map/MapClearPartyLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Size;
using engine::Vec2;

constexpr int kNo = -1;
// Highlight slots in ShowyNode. Slot 1 is the one whose taps advance a lesson, slot 4 also bounds
// the drag of step 14, and slot 3 is only drawn.
constexpr int kRing = 1;
constexpr int kWideRing = 4;
constexpr int kThirdRing = 3;
constexpr bool kGuideLeft = false;
constexpr bool kGuideRight = true;
constexpr float kButtonScale = 0.7f;
constexpr float kTabScale = 0.9f;
constexpr Size kWideButton{1.0f, 0.8f};
constexpr const char* kClothRowFile = "GameAction/TeachAction/ClothingRow.csb";
// The free draw of the lesson: the gem draw, paid by nobody.
constexpr int kFreeDrawKind = 2;
constexpr int kFreeLevelUpPrice = 10;
constexpr int kPartyHouse = 1;

// Seconds before a lesson's first step appears; the outfit and party lessons take the default of
// 1.
float startDelay(int id) {
    switch (id) {
        case MapClothingTeach::kNewSceneTeach: return 2.5f;
        case MapClothingTeach::kNewPartyMapTeach: return 2.0f;
        default: return 1.0f;
    }
}

}  // namespace

MapClothingTeach* MapClothingTeach::create() {
    return engine::createObject<MapClothingTeach>();
}

bool MapClothingTeach::init() {
    if (!GameSceneTeachCom::init()) return false;
    // -1 lets the first AddTeachStep land on step 0 of the outfit lesson.
    TeachStep = -1;
    DragStartY = DragNow = DragSum = 0;
    VisibleSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

// Keeps Swallowing in line with the setting handed to SetTouchSwallow; switch it through here so
// the two do not drift apart.
void MapClothingTeach::setSwallow(bool on) {
    Swallowing = on;
    SetTouchSwallow(on);
}

// Looked up at each use and not kept, since the popup opens only during the lesson and can go away
// again. Gives null without a map or a popup, and callers test for that.
MapClothingLayer* MapClothingTeach::clothing() const {
    return LevelMap ? LevelMap->ClothingLayer.get() : nullptr;
}

// False when the slot holds no highlight, so a step that waits for a tap inside one cannot advance
// without it.
bool MapClothingTeach::inRing(int index, Vec2 touch) const {
    return ShowyNode[index] && GC::BoolRectTouch(ShowyNode[index], touch);
}

// The timer changes only the number and does not run the step: after stepLater(3, 3) the screen
// stays as it is until the first tap once 3 seconds have passed.
void MapClothingTeach::stepLater(float seconds, int step) {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds),
                                 engine::CallFunc::create([this, step] { TeachStep = step; })));
}

// Puts highlight 1 and the circle on the same spot at the same scale, so the area that takes the
// tap matches the one pointed at.
void MapClothingTeach::ringAndCircle(Vec2 at, Size scale) {
    CreateShowyNode(kRing, at, scale, 0, true);
    CrateCircleNode(at, scale, 0);
}

// Moves the highlight left as the map scrolls right, by less per percent on wider screens. Percent
// 0 gives 700 at any width; at width 1180 and 50 percent it is 700 - 50 * 7 = 350, and at width
// 1280 and 100 percent 700 - 100 * 6.013 = 98.7.
float MapClothingTeach::NewSceneHighlightX(float visibleWidth, float percent) {
    return 700 - percent * (7 - 0.00987f * (visibleWidth - 1180));
}

// An id outside 33 to 36 is logged and swallowing is switched off, so an overlay with no lesson
// does not block the map.
void MapClothingTeach::CreateTeachUIFunc(SceneLevelMap* map, int tutorialId) {
    LevelMap = map;
    TeachId = tutorialId;
    if (tutorialId < kOutfitTeach || tutorialId > kNewPartyMapTeach) {
        engine::log("MapClothingTeach: no map tutorial %d", tutorialId);
        setSwallow(false);
        return;
    }
    // Gives 100, 200 or 300 for lessons 34, 35 and 36, so the increment in AddTeachStep enters
    // 101, 201 or 301. Lesson 33 would give 0 and skip its step 0, so it keeps the -1 from init.
    if (tutorialId != kOutfitTeach) TeachStep = tutorialId * 100 - 3300;
    runAction(engine::Sequence::create(engine::DelayTime::create(startDelay(tutorialId)),
                                       engine::CallFunc::create([this] {
                                           CreateShadowLayer(this, true);
                                           GameTeachInitFunc(false);
                                           AddTeachStep();
                                       })));
}

// Enters the next step without a tap. The dummy point is harmless because the opening steps 0,
// 101, 201 and 301 do not test the touch.
void MapClothingTeach::AddTeachStep() {
    ++TeachStep;
    SetTeachStepFunc({0, 0});
}

// Drops an earlier animation first, so that repeated calls leave a single node. It sits at the
// same point as the wide highlight of step 13, over the hero list.
void MapClothingTeach::CreateClothRowAct() {
    if (!TeachLayer) return;
    if (ClothRowNode) ClothRowNode->removeFromParent();
    ClothRowNode = GC::ReturnStudioNode(kClothRowFile, {w() / 2 + 70, 390});
    ClothRowNode->setScale(0.8f);
    TeachLayer->addChild(ClothRowNode, 3);
    GC::StudioNodePlay(kClothRowFile, ClothRowNode, true, 0.7f);
}

// The lower bound in the first test matters: -1, the outfit lesson's number during its start
// delay, falls through to partyStep, where no case matches, so early taps do nothing. Taps at 100,
// 200 and 300 are ignored in the same way.
void MapClothingTeach::SetTeachStepFunc(Vec2 touch) {
    if (TeachStep >= 0 && TeachStep < 100) {
        outfitStep(touch);
    } else if (TeachStep < 200) {
        partyStep(touch);
    } else if (TeachStep < 300) {
        newSceneStep();
    } else {
        newPartyMapStep();
    }
}

// First half of the outfit lesson, up to the free draw. Steps 2, 4 and 8 are timer waits; they
// reach outfitStepLate through the default and match nothing there either.
void MapClothingTeach::outfitStep(Vec2 touch) {
    switch (TeachStep) {
        case 0:
            SetTeachText(kOutfitTeach, 0);
            SetTeachNodePost(kGuideLeft, {w() - 800, 260});
            ringAndCircle({w() - 460, 60}, {kButtonScale, kButtonScale});
            TeachStep = 1;
            break;
        case 1:
            if (!inRing(kRing, touch)) return;
            DeleteShowyNode();
            DeleteCircleNode();
            SetTeachText(kOutfitTeach, 1);
            SetTeachNodePost(kGuideRight, {w() / 2 + 230, 170});
            CreateShowyNode(kWideRing, {w() / 2 - 196, 127}, Size{1.7f, 0.55f}, 1, true);
            if (LevelMap) LevelMap->BtnOptionFunc(BtnClothing, true);
            // Step 2 has no case, so taps are ignored for 3 seconds while the popup opens and the
            // text can be read.
            TeachStep = 2;
            stepLater(3, 3);
            break;
        case 3:
            SetTeachText(kOutfitTeach, 2);
            SetTeachNodePost(kGuideLeft, {w() / 2 - 170, 180});
            CreateShowyNode(kWideRing, {w() / 2 + 255, 405}, Size{1.0f, 1.5f}, 0, true);
            TeachStep = 4;
            stepLater(3, 5);
            break;
        case 5:
            DeleteShowyNode();
            SetTeachText(kOutfitTeach, 3);
            SetTeachNodePost(kGuideRight, {w() / 2 - 70, 180});
            ringAndCircle({w() / 2 - 439, 357}, {kTabScale, kTabScale});
            TeachStep = 6;
            break;
        case 6:
            if (!inRing(kRing, touch)) return;
            DeleteShowyNode();
            DeleteCircleNode();
            SetShowTeachNode(false);
            // Already marks the draw button for step 7, while the call below switches the popup to
            // option 1.
            ringAndCircle({w() / 2 + 222, 125}, kWideButton);
            if (MapClothingLayer* popup = clothing()) popup->SelectOptionFunc(1);
            TeachStep = 7;
            break;
        case 7:
            if (!inRing(kRing, touch)) return;
            McAudio::playEffect(sound_effects::kClick);
            // The highlight is made invisible and moved instead of deleted, because step 9 still
            // tests taps against slot 1 at this new place. Its actions are stopped first so that a
            // running one cannot change the opacity or position again.
            if (engine::Node* ring = ShowyNode[kRing]) {
                ring->stopAllActions();
                ring->setOpacity(0);
                ring->setPosition(w() / 2, 125);
            }
            DeleteCircleNode();
            SetShowShadowLayer(false);
            // From here the lesson counts as done: its pieces are saved now.
            GC::SetBoolDataInfoValue(saved_keys::kTeachPending, false, kOutfitTeach, kNo, kNo);
            if (MapClothingLayer* popup = clothing()) popup->ClickCardNodeId(kFreeDrawKind, true);
            CrateCircleNode({w() / 2, 125}, kWideButton, 3);
            TeachStep = 8;
            stepLater(2, 9);
            break;
        default: outfitStepLate(touch); break;
    }
}

// Second half, from the opened draw to the help. The popup and the draw layer are tested for null
// in each step, so the lesson still runs to its end if either is gone.
void MapClothingTeach::outfitStepLate(Vec2 touch) {
    MapClothingLayer* popup = clothing();
    ClothingDrawCardLayer* draw = popup ? popup->DrawLayer.get() : nullptr;
    switch (TeachStep) {
        case 9:
            if (!inRing(kRing, touch)) return;
            DeleteCircleNode();
            DeleteShowyNode();
            if (draw) draw->AllButtonOpen();
            TeachStep = 10;
            // Written out instead of using stepLater because the finger has to appear at the
            // moment step 11 begins. Step 10 ignores taps until then.
            runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                               engine::CallFunc::create([this] {
                                                   TeachStep = 11;
                                                   CrateFingerNode({w() / 2 + 150, 200}, false);
                                               })));
            break;
        case 11:
            McAudio::playEffect(sound_effects::kClick);
            SetShowShadowLayer(true);
            DeleteFingerNode();
            ringAndCircle({w() / 2 - 435, 528}, {kTabScale, kTabScale});
            if (draw) draw->ClearAllLayer();
            TeachStep = 12;
            break;
        case 12:
            if (!inRing(kRing, touch)) return;
            ringAndCircle({w() / 2 + 262, 280}, kWideButton);
            if (popup) popup->SelectOptionFunc(0);
            TeachStep = 13;
            break;
        case 13:
            if (!inRing(kRing, touch)) return;
            DeleteShowyNode();
            DeleteCircleNode();
            CreateShowyNode(kWideRing, {w() / 2 + 70, 390}, Size{0.8f, 1.6f}, 0, true);
            CreateClothRowAct();
            // Outfit 0 is levelled only while its level on this map is below 1, so a lesson run
            // with that level already reached does not raise it again. The MapId test guards the
            // array index.
            if (popup && DataStaticMap.MapId >= 0 && DataStaticMap.MapId < kMapCount &&
                PeopleSaveLook.PublicLevel[DataStaticMap.MapId][0] < 1) {
                popup->BuyClothFunc(false, 0, kFreeLevelUpPrice);
            }
            SetTeachText(kOutfitTeach, 4);
            SetTeachNodePost(kGuideLeft, {w() / 2 - 270, 180});
            // Step 14 has no case here: onTouchBegan treats it apart, and endDrag moves it on to
            // 15.
            TeachStep = 14;
            break;
        case 15:
            DeleteShowyNode();
            SetTeachText(kOutfitTeach, 5);
            SetTeachNodePost(kGuideRight, {w() / 2 + 260, 130});
            ringAndCircle({w() / 2 - 50, 241}, Size{0.6f, 0.6f});
            // A drag can end with swallowing still off: it comes back during a move only past 249
            // points, while 150 are enough to finish. Step 16 needs its tap kept from the list.
            setSwallow(true);
            TeachStep = 16;
            break;
        case 16:
            if (!inRing(kRing, touch)) return;
            SetShowTeachNode(false);
            DeleteShowyNode();
            DeleteCircleNode();
            DeleteShadowLayer();
            if (popup) popup->CreateHintShow(true);
            TeachStep = 17;
            break;
        case 17:
            setSwallow(false);
            if (popup) popup->TeachInitEnd();
            // Step 18 matches no case, so later taps change nothing.
            TeachStep = 18;
            break;
        default: break;
    }
}

void MapClothingTeach::partyStep(Vec2 touch) {
    switch (TeachStep) {
        case 101:
            SetTeachText(kPartyTeach, 0);
            SetTeachNodePost(kGuideLeft, {w() - 900, 260});
            ringAndCircle({w() - 560, 60}, {kButtonScale, kButtonScale});
            TeachStep = 102;
            break;
        case 102:
            if (!inRing(kRing, touch)) return;
            DeleteShowyNode();
            DeleteCircleNode();
            SetTeachText(kPartyTeach, 1);
            SetTeachNodePost(kGuideRight, {w() / 2 + 310, 160});
            CreateShowyNode(kWideRing, {w() / 2 - 8, 370}, Size{2.2f, 1.05f}, 1, true);
            if (LevelMap) LevelMap->BtnOptionFunc(BtnParty, true);
            TeachStep = 103;
            stepLater(3, 104);
            break;
        case 104:
            DeleteShowyNode();
            DeleteCircleNode();
            SetTeachText(kPartyTeach, 2);
            SetTeachNodePost(kGuideRight, {w() / 2 + 230, 385});
            CreateShowyNode(kRing, {w() / 2 - 127, 444}, Size{1.2f, 0.7f}, 0, true);
            CreateShowyNode(kThirdRing, {w() / 2 - 8, 193}, kWideButton, 1, true);
            CrateCircleNode({w() / 2 - 8, 193}, kWideButton, 1);
            TeachStep = 105;
            stepLater(1.5f, 106);
            break;
        case 106:
            McAudio::playEffect(sound_effects::kClick);
            DeleteShadowLayer();
            setSwallow(false);
            DeleteTeachInit();
            // Saved before the map is tested, so the lesson counts as done even without one.
            GC::SetBoolDataInfoValue(saved_keys::kTeachPending, false, kPartyTeach, kNo, kNo);
            TeachStep = 107;
            if (!LevelMap) break;
            // Queued before the party popup closes, because closing it moves the queue on and the
            // outfit and level popups must already be in it.
            LevelMap->SaveNextLayerData({ShowClothing, ShowLevelHouse});
            // The party-unlock popup closes, which moves the queue on.
            if (MapClearPartyLayer* party = LevelMap->ClearPartyLayer.get()) {
                party->ClearThisLayer();
            } else {
                // With no party layer to close, the node still held is removed and the queue is
                // moved on by hand; otherwise the two popups queued above would wait.
                if (engine::Node* held = LevelMap->ClearPartyLayer.node()) held->removeFromParent();
                LevelMap->NextShowLayer(1);
            }
            break;
        default: break;
    }
}

// Takes no touch position, so any tap advances it. Step 202 opens the unlock popup but leaves
// swallowing alone; the tap after that, in 203, switches it off.
void MapClothingTeach::newSceneStep() {
    switch (TeachStep) {
        case 201: {
            SetTeachText(kNewSceneTeach, 0);
            SetTeachNodePost(kGuideRight, {w() / 2 + 230, 180});
            // A missing map or scroll view counts as unscrolled, which puts the highlight at x
            // 700.
            const float p = LevelMap && LevelMap->MapScrollView
                                ? LevelMap->MapScrollView->getScrolledPercentHorizontal()
                                : 0.f;
            ringAndCircle({NewSceneHighlightX(w(), p), 430}, {1.2f, 1.2f});
            TeachStep = 202;
            break;
        }
        case 202:
            DeleteShadowLayer();
            DeleteShowyNode();
            DeleteCircleNode();
            SetShowTeachNode(false);
            if (LevelMap) LevelMap->ShowUnlockHouse(kPartyHouse);
            TeachStep = 203;
            break;
        case 203:
            setSwallow(false);
            DeleteTeachInit();
            TeachStep = 204;
            break;
        default: break;
    }
}

// Any tap advances each step; the two buttons are only pointed at and nothing is opened. Dimming
// and text go in 303, and swallowing ends one tap later in 304.
void MapClothingTeach::newPartyMapStep() {
    switch (TeachStep) {
        case 301:
            SetTeachText(kNewPartyMapTeach, 0);
            SetTeachNodePost(kGuideLeft, {w() - 700, 260});
            ringAndCircle({w() - 360, 60}, {kButtonScale, kButtonScale});
            TeachStep = 302;
            break;
        case 302:
            SetTeachText(kNewPartyMapTeach, 1);
            SetTeachNodePost(kGuideLeft, {w() - 900, 260});
            ringAndCircle({w() - 560, 60}, {kButtonScale, kButtonScale});
            TeachStep = 303;
            break;
        case 303:
            DeleteShadowLayer();
            SetShowTeachNode(false);
            DeleteTeachInit();
            TeachStep = 304;
            break;
        case 304:
            setSwallow(false);
            TeachStep = 305;
            break;
        default: break;
    }
}

// ---- touches and the drag of the hero list ---------------------------------

bool MapClothingTeach::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const Vec2 at = touch->getLocation();
    if (TeachStep == 14) {
        const bool list = inRing(kWideRing, at);
        setSwallow(!list);
        if (list) {
            Dragging = true;
            DragStartY = static_cast<int>(at.y);
            DragNow = 0;
        }
        return true;
    }
    SetTeachStepFunc(at);
    return true;
}

// DragNow is the distance from the start of this drag, not from the last move. Moves outside the
// highlight are skipped, so it keeps its last value from inside.
void MapClothingTeach::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (TeachStep != 14 || !Dragging) return;
    const Vec2 at = touch->getLocation();
    if (!inRing(kWideRing, at)) return;
    DragNow = static_cast<int>(at.y) - DragStartY;
    // Earlier drags count too: with 100 points in DragSum, a drag from y 300 to y 460 makes 260,
    // more than 249, and the list stops getting the touch.
    if (DragSum + DragNow > kDragSwallow) setSwallow(true);
}

void MapClothingTeach::onTouchEnded(engine::Touch*, engine::Event*) {
    endDrag();
}

void MapClothingTeach::onTouchCancelled(engine::Touch*, engine::Event*) {
    endDrag();
}

// Shared by the end and the cancel of a touch, so a cancelled drag counts as well. Two drags of 80
// and 90 points add up to 170, which reaches 150 and starts step 15 at once; a drag the other way
// subtracts.
void MapClothingTeach::endDrag() {
    if (TeachStep != 14 || !Dragging) return;
    Dragging = false;
    DragSum += DragNow;
    DragNow = 0;
    if (DragSum < kDragDone) return;
    if (ClothRowNode) ClothRowNode->setVisible(false);
    TeachStep = 15;
    SetTeachStepFunc({0, 0});
}
