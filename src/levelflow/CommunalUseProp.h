// The prop slots of the in-level popups that pick props for the level (the
// pause popup and the retry popup): the three props of the house with their
// owned counts, a fourth slot with the all-candies prop in the pause layout,
// ticks for the props chosen, the purchase offer for a prop none of which is
// owned, and SetPlayGameProSave to apply the choice.
//
// Slot states: 0 locked (or no prop 0-9 in that slot), 1 owned, 2 chosen,
// 3 none owned, 4 already in use this level (pause layout only).
#pragma once

#include "data/DataReadGame.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Label;
class Node;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine

class CommunalUseProp : public ShadowLayer, public DataReadGame {
public:
    enum SlotStateKind : int {
        SlotLocked = 0,
        SlotOwned = 1,
        SlotChosen = 2,
        SlotNoneOwned = 3,
        SlotInUse = 4,
    };
    static constexpr int kSlots = 4;
    static constexpr int AllCandiesSlot = 3;
    static constexpr int kAllCandiesProp = 1;

    // Builds the slots on the board for the house (LoadingStaticData.HouseId).
    void CreatePropState(int house, engine::Node* board, bool pauseMode);
    // The slot's tap: taken on release.
    void PropSelectButton(engine::Widget* button, engine::TouchEventType type, int slot, int prop);
    void PropSelectIdFunc(int slot, int prop);
    // Props were added by the purchase offer: the slot of that prop shows the
    // new count and is chosen.
    void UpPropNumShow(int prop);
    // Applies the choice: chosen props in use and one piece of each spent,
    // those in use already left alone, the rest switched off.
    void SetPlayGameProSave();

    int SlotState[kSlots] = {};
    int SlotProp[kSlots] = {-1, -1, -1, -1};
    engine::Sprite* SlotTick[kSlots] = {};
    engine::Sprite* SlotNumBg[kSlots] = {};
    engine::Sprite* SlotAdd[kSlots] = {};
    engine::Label* SlotNumLabel[kSlots] = {};
    engine::Sprite* RecommendBadge = nullptr;
    bool RecommendVideo = false;
    bool BoolPauseMode = true;

protected:
    void CreatePropInitInfo(engine::Node* button, int slot, int prop);
    void UpDataInfoPropState(int slot, int prop);
    void CreateSlot(engine::Node* board, int slot, int prop, engine::Vec2 position);
    void ShowSlot(int slot, int state);
};
