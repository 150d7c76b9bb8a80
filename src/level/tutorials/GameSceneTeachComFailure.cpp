// The four failure tutorials of a level: customer lost, food burnt, food
// thrown away, food thawed. Each dims the level for 3 s over a paused scene,
// points at the failure and removes itself.
#include "data/GlobalRecords.h"
#include "data/NewGameDataInfoClass.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "level/scene/GameScene.h"
#include "level/tutorials/GameSceneTeachCom.h"
#include "toolkit/GameControl.h"

namespace {

constexpr int kTeachZ = 11;
constexpr engine::Vec2 kStatusRing{1042, 690};
// Indexed by seat, 0 to 3. The range check in GameTeachSetParentInitFunc has to change along with
// the number of points.
constexpr engine::Vec2 kSeatPoints[] = {{394, 527}, {669, 527}, {944, 527}, {1218, 527}};
constexpr engine::Vec2 kSeatBubbleLeft{797, 272};   // seats 0 and 1, logo right
constexpr engine::Vec2 kSeatBubbleRight{753, 272};  // seats 2 and 3, logo left
constexpr double kTrashResumeDelay = 0.3;
constexpr int kMarkDelay = 1;

// Texts of the failure tutorials ("Scene_Teach_%d_0_Language_%d").
enum FailureText : int { TextLost = 10, TextScorch = 11, TextTrash = 12, TextThaw = 25 };
// Kinds of the rescue slot tables.
enum SlotKind : int { SlotBurnt = 1, SlotTrash = 2, SlotThaw = 3 };

struct SlotMark {
    engine::Vec2 point;
    engine::Size scale;
    engine::Vec2 hint;
    bool logoRight;
};

// The slot's place and hint from the house tables, or in a party level (when
// `partyTables`) from the party's.
SlotMark LookUpSlot(int kind, int slot, bool partyTables) {
    // Scale 1 by 1 and the logo on the right are the starting values with which the lookups below
    // receive these two fields.
    SlotMark mark{{}, {1, 1}, {}, true};
    if (partyTables) {
        // Party tables go by LoadMapId and house tables by HouseId, so the number and the table
        // have to be switched together.
        const int party = LoadingStaticData.LoadMapId;
        mark.point = NewGameDataInfoClass::GameOverPropIdParty(party, kind, slot, mark.scale);
        mark.hint =
            NewGameDataInfoClass::GameOverTeachHintPostParty(party, kind, slot, mark.logoRight);
    } else {
        const int house = LoadingStaticData.HouseId;
        mark.point = NewGameDataInfoClass::GameOverPropId(house, kind, slot, mark.scale);
        mark.hint = NewGameDataInfoClass::GameOverTeachHintPost(house, kind, slot, mark.logoRight);
    }
    return mark;
}

}  // namespace

// Common start of the four tutorials: puts a layer on the parent, fills it and sets its end. On
// false nothing has been built and the caller has to stop.
bool GameSceneTeachCom::startFailureTeach(engine::Node* parent, bool resumeLater) {
    if (!parent) {
        engine::log("GameSceneTeachCom: a failure tutorial without a parent");
        return false;
    }
    VisibleSize = engine::Director::instance().getVisibleSize();
    engine::Layer* layer = engine::Layer::create();
    // Has to be set before CreateGameTeachInit, which only logs and returns when there is no
    // TeachLayer.
    TeachLayer = layer;
    parent->addChild(layer, kTeachZ);
    // The layer has to run although the scene is paused, or its 3 s timer would stand still. The
    // trash tutorial resumes it 0.3 s later through an action of the layer itself; by then
    // everything created below is already on it.
    if (resumeLater) {
        layer->runAction(engine::Sequence::create(
            engine::DelayTime::create(kTrashResumeDelay),
            engine::CallFunc::create([layer] { GameControl::ResumeNodeFunc(layer); })));
    } else {
        GameControl::ResumeNodeFunc(layer);
    }
    CreateShadowLayer(layer, false);
    CreateGameTeachInit(true);
    // The layer hangs on the parent, not on this object, yet the callback uses this object's
    // members, so the object has to live through the 3 s.
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(kFailureTeachSeconds),
                                              engine::CallFunc::create([this, layer] {
                                                  // If a second tutorial starts 1 s after the first,
                                                  // TeachLayer already points to the second layer when
                                                  // the first one ends. The check then leaves the
                                                  // newer pointers alone and only the old layer goes.
                                                  if (TeachLayer == layer) forgetTeachNodes();
                                                  layer->removeFromParent();
                                              })));
    return true;
}

void GameSceneTeachCom::finishFailureTeach(engine::Vec2 hint, bool logoRight, int textId) {
    SetTeachText(textId, 0);
    SetTeachNodePost(logoRight, hint);
    // Ring 1 marks the same status point in all four tutorials, so the callers use 0, 2 or 3 for
    // their own mark; index 1 would replace this one. With delay 0 it starts to fade in at 0.4 s,
    // before the callers' rings at 0.9 s.
    CreateShowyNode(1, kStatusRing, 0.5f, 0, true);
}

void GameSceneTeachCom::GameTeachSetParentInitFunc(engine::Node* parent, int seat) {
    if (!startFailureTeach(parent, false)) return;
    const bool leftSeat = seat < 2;
    finishFailureTeach(leftSeat ? kSeatBubbleLeft : kSeatBubbleRight, leftSeat, TextLost);
    // An invalid seat still gets the bubble, the text and the status ring; only the marks are left
    // out, as there is no point in the table for them.
    if (seat < 0 || seat >= 4) {
        engine::log("GameSceneTeachCom: no seat %d to point at", seat);
        return;
    }
    CreateShowyNode(0, kSeatPoints[seat], 1.2f, kMarkDelay, true);
    CrateCircleNode(kSeatPoints[seat], 1.2f, kMarkDelay);
}

void GameSceneTeachCom::GameTeachOverPropScorch(GameScene* scene, int slot) {
    if (!startFailureTeach(scene, false)) return;
    // Burnt food is looked up in the house tables whatever BoolParty says, unlike trash and thaw.
    const SlotMark mark = LookUpSlot(SlotBurnt, slot, false);
    finishFailureTeach(mark.hint, mark.logoRight, TextScorch);
    CreateShowyNode(2, mark.point, 0.9f, kMarkDelay, true);
    CrateCircleNode(mark.point, 0.9f, kMarkDelay);
}

void GameSceneTeachCom::GameTeachOverPropTrash(GameScene* scene, int slot) {
    if (!startFailureTeach(scene, true)) return;
    const SlotMark mark = LookUpSlot(SlotTrash, slot, LoadingStaticData.BoolParty);
    finishFailureTeach(mark.hint, mark.logoRight, TextTrash);
    // Thrown away food gets the ring alone, without the circle marker of the other three.
    CreateShowyNode(3, mark.point, mark.scale, kMarkDelay, true);
}

void GameSceneTeachCom::GameTeachOverPropThaw(GameScene* scene, int slot) {
    if (!startFailureTeach(scene, false)) return;
    const SlotMark mark = LookUpSlot(SlotThaw, slot, LoadingStaticData.BoolParty);
    finishFailureTeach(mark.hint, mark.logoRight, TextThaw);
    CreateShowyNode(2, mark.point, mark.scale, kMarkDelay, true);
    CrateCircleNode(mark.point, mark.scale, kMarkDelay);
}
