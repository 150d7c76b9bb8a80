// The game's recurring motions as engine actions: button presses, popup
// openings and closings, content fades, gauges, kitchen items, order
// bubbles, a customer's hop, stamps, breathing and glowing.
//
// The get... factories, PeopleNodeComeAct, PeopleComeAct and
// CreateProBarRunShow return a new action for the caller to run; the others
// run their actions on the node at once. Durations are in seconds.
#pragma once

#include "engine/base/Types.h"

namespace engine {
class ActionInterval;
class Node;
}  // namespace engine

class McAnimation {
public:
    // ---- buttons -----------------------------------------------------------
    static engine::ActionInterval* getBtnDownSeq(float scale, float shrink);
    static engine::ActionInterval* getBtnDownLevelSeq();
    static engine::ActionInterval* getBtnCancelSeq(float scale);
    static engine::ActionInterval* getBtnUpSeq(float scale);
    static engine::ActionInterval* getBtnUpLevelSeq();

    // ---- popups ------------------------------------------------------------
    // Springs the window open (0.9 s) with its contents fading in (0.3 s);
    // the close button pops in after `delay`.
    static void CreateOpenWin(engine::Node* window, engine::Node* closeButton, bool sound,
                              float delay, float closeScale);
    static void CreateOpenShowLayerMain(engine::Node* window, bool sound);
    static void CreateBtnShowSeq(engine::Node* node, float delay, float scale);
    // The closings end 5/12 s after the call: with the owner removed from its
    // parent, or (CreateExitWinFadeOut) the window hidden.
    static void CreateExitWin(engine::Node* window, engine::Node* owner, bool sound);
    static void CreateExitNoWin(engine::Node* window, engine::Node* owner, bool sound);
    static void CraeteExitFullHide(engine::Node* window, engine::Node* owner);
    static void CreateExitWinFadeOut(engine::Node* window, bool sound);
    static void CreateRunNodeFadeToShow(engine::Node* node);

    // ---- fading a popup's contents -----------------------------------------
    // The node's descendants tagged 413.
    static void GetAllChildredFadeIn(engine::Node* node, bool fadeIn);
    // The subtrees tagged 410 at or below the node, each faded whole.
    static void GetFindStidioNode(engine::Node* node, bool fadeIn);
    // Every descendant of the node.
    static void GetALLStidioFadeIn(engine::Node* node, bool fadeIn);
    static void GetAllChildredFadeTo(engine::Node* node, float opacity);

    // ---- gauges ------------------------------------------------------------
    static engine::ActionInterval* CreateProBarRunShow(engine::Node* node, float scale);
    static void CreateProBarRunShowNew(engine::Node* node, float scale);

    // ---- kitchen items (a null node is ignored) -----------------------------
    static void PutInVesselAct(engine::Node* node, engine::Vec2 position, float scale);
    static void PutInLogoShowAct(engine::Node* node, engine::Vec2 position, float scale);
    static void PutInFoodPileAct(engine::Node* node, engine::Vec2 position);
    // Returns a 0.45 s wait for the caller's sequence, also for a null node.
    static engine::ActionInterval* PuInFoodHintBounce(engine::Node* node, engine::Vec2 position);
    static void ActFoodBtnDown(engine::Node* node, float scale);
    static void ActFoodBtnCancel(engine::Node* node, float scale);
    // The release of a pressed item: inside `target`'s world bounding box
    // (edges included) PutInVesselAct at `position`, else ActFoodBtnCancel.
    static void ReleaseOnTargetAct(engine::Vec2 touch, engine::Node* target, engine::Node* item,
                                   engine::Vec2 position, float scale);
    static void ActCutVegetables(engine::Node* node);

    // ---- order bubbles and customers ---------------------------------------
    static void ActNeedFoodShow(engine::Node* node, float scale);
    static void ActNeedFoodTrueShow(engine::Node* node, float scale);
    static engine::ActionInterval* PeopleNodeComeAct();
    static engine::ActionInterval* PeopleComeAct();

    // ---- nodes -------------------------------------------------------------
    static void LevelClearShowAct(engine::Node* node, float scale);
    static void ActNodePopupAct(engine::Node* node, bool fade, float scale);
    static void ActNodeOutAct(engine::Node* node, float scale);
    static void ActNodeBreatheAct(engine::Node* node, float scale, float delta);
    static void ActNodeLightAct(engine::Node* node);
};
