/*
 * Runs a row of prop slots on a popup: builds them for a house, lets the player pick props, and
 * books the picks for play. CreatePropState fills SlotProp and SlotState, and from then on
 * SlotState decides what a tap does, while ShowSlot changes state and pictures together. A tap on
 * a slot with no pieces opens a purchase offer, which reports back through UpPropNumShow. Picks
 * cost nothing until SetPlayGameProSave writes the flags and takes the pieces.
 */
#include "levelflow/CommunalUseProp.h"

#include <cstdio>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/PopupPress.h"
#include "levelflow/ShowBuyPropLayer.h"
#include "toolkit/GameControl.h"

namespace {

// Same value as the purchase popup's day kind, so the badge and the popup ask about the same daily
// videos.
constexpr int kPurchaseDayKind = 1;
const engine::Vec2 kPausePlaces[CommunalUseProp::kSlots] = {
    {211, 276}, {334, 276}, {457, 276}, {580, 276}};
const engine::Vec2 kRetryPlaces[3] = {{328, 263}, {458, 263}, {588, 263}};
const engine::Color3B kCountColour{255, 238, 229};
const engine::Color4B kCountOutline{105, 152, 100, 255};

// Props 0-9 have counts and flags; any other id (a missing table row) has
// neither.
bool propKnown(int prop) {
    return prop >= 0 && prop < kPropCount;
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// ReadPropSceneKind has to come first, since the slots and the badge read HousePropKind. The retry
// table has three places, so the fourth slot may be built only in pause mode. With RecommendPropId
// 1 in pause mode the badge lands at {319, 300}, by the second slot; an id outside 0 to 2 gives no
// badge.
void CommunalUseProp::CreatePropState(int house, engine::Node* board, bool pauseMode) {
    BoolPauseMode = pauseMode;
    ReadPropSceneKind(house);
    const engine::Vec2* places = pauseMode ? kPausePlaces : kRetryPlaces;
    const int r = MapBtnBoolClear.RecommendPropId;
    if (r >= 0 && r < 3) {
        const int prop = HousePropKind[r];
        RecommendVideo = propKnown(prop) && GameInfoStateData.PropNum[prop] < 1 &&
                         GameControl::GetDayAdsBoolPlay(kPurchaseDayKind, true);
        RecommendBadge = GameControl::CreateRecommendLogo(
            board, {places[r].x - 15, pauseMode ? 300.f : 290.f}, RecommendVideo);
    }
    for (int slot = 0; slot < 3; ++slot) CreateSlot(board, slot, HousePropKind[slot], places[slot]);
    if (pauseMode) CreateSlot(board, AllCandiesSlot, kAllCandiesProp, places[AllCandiesSlot]);
}

void CommunalUseProp::CreateSlot(engine::Node* board, int slot, int prop, engine::Vec2 position) {
    SlotProp[slot] = prop;
    // Starting locked lets the early returns below leave a slot that ignores taps, even though a
    // locked button gets its listener too.
    SlotState[slot] = SlotLocked;
    engine::Button* button =
        GameControl::AddGeneralButton("GameProp/touch_prop.png", board, 2, position, 1.f, false);
    if (button == nullptr) return;
    button->addTouchEventListener([this, slot, prop](engine::Widget* b, engine::TouchEventType t) {
        PropSelectButton(b, t, slot, prop);
    });
    const bool unlocked = propKnown(prop) && GameControl::GetBoolDataInfoValue(
                                                 saved_keys::kPropClear, false, prop, -1, -1);
    if (!unlocked) {
        if (!propKnown(prop)) engine::log("CommunalUseProp: slot %d has no prop (%d)", slot, prop);
        GameControl::CreateSpriteWith("GameProp/LockLogo.png", button, 1, {40, 38}, 0.8f,
                                      {0.5f, 0.5f});
        return;
    }
    char logo[48];
    std::snprintf(logo, sizeof logo, "GameProp/Prop_Logo_Id_%d.png", prop);
    GameControl::CreateSpriteWith(logo, button, 2, {40, 40}, 1.f, {0.5f, 0.5f});
    SlotTick[slot] = GameControl::CreateSpriteWith("GameUI/GameOthersUI/TagProp/Pro_True.png",
                                                   button, 5, {65, 19}, 1.f, {0.5f, 0.5f});
    SlotTick[slot]->setVisible(false);
    CreatePropInitInfo(button, slot, prop);
}

void CommunalUseProp::CreatePropInitInfo(engine::Node* button, int slot, int prop) {
    SlotNumBg[slot] = GameControl::CreateSpriteWith("GameUI/GameOthersUI/TagProp/Pro_Num.png",
                                                    button, 3, {70, 14}, 1.f, {0.5f, 0.5f});
    SlotNumLabel[slot] = GameControl::GetNumLabel(GameInfoStateData.PropNum[prop], "Fonts_Sea", 18,
                                                  kCountColour, kCountOutline, 2);
    SlotNumBg[slot]->addChild(SlotNumLabel[slot], 2);
    SlotNumLabel[slot]->setPosition({20, 21});
    SlotAdd[slot] = GameControl::CreateSpriteWith("GameUI/GameOthersUI/TagProp/Pro_Add.png", button,
                                                  3, {70, 14}, 1.f, {0.5f, 0.5f});
    UpDataInfoPropState(slot, prop);
}

// A chosen slot and one in use look alike, but PropSelectIdFunc toggles only the first. The plus
// and the count share one place, and no state shows both.
void CommunalUseProp::ShowSlot(int slot, int state) {
    SlotState[slot] = state;
    setShown(SlotTick[slot], state == SlotChosen || state == SlotInUse);
    setShown(SlotAdd[slot], state == SlotNoneOwned);
    setShown(SlotNumBg[slot], state == SlotOwned);
}

void CommunalUseProp::UpDataInfoPropState(int slot, int prop) {
    if (!propKnown(prop)) return;
    // In pause mode a set use flag wins over the count, so a prop whose last piece was spent shows
    // the tick and not the plus.
    if (prop != kAllCandiesProp && BoolPauseMode && GameInfoStateData.PropBoolUse[prop]) {
        ShowSlot(slot, SlotInUse);
        return;
    }
    ShowSlot(slot, GameInfoStateData.PropNum[prop] < 1 ? SlotNoneOwned : SlotOwned);
}

void CommunalUseProp::PropSelectButton(engine::Widget* button, engine::TouchEventType type,
                                       int slot, int prop) {
    if (ImageButtonPressed(button, type)) PropSelectIdFunc(slot, prop);
}

// The purchase branch comes before the all-candies return, so that slot can still open an offer
// when it is empty. Locked and in-use slots match no branch, and a tap on them does nothing.
void CommunalUseProp::PropSelectIdFunc(int slot, int prop) {
    if (slot < 0 || slot >= kSlots) return;
    const int state = SlotState[slot];
    if (state == SlotNoneOwned) {
        engine::Node* running = GameControl::GetNowGetRunningScene(-1);
        ShowBuyPropLayer* offer = ShowBuyPropLayer::create();
        if (running == nullptr || offer == nullptr) {
            engine::log("CommunalUseProp: the purchase offer of prop %d cannot be shown", prop);
            return;
        }
        running->addChild(offer, ShowBuyPropLayer::kZ, ShowBuyPropLayer::kTag);
        offer->CreateInitBuyPropUI(this, prop);
        return;
    }
    if (slot == AllCandiesSlot) return;
    if (state == SlotOwned) {
        ShowSlot(slot, SlotChosen);
    } else if (state == SlotChosen) {
        ShowSlot(slot, SlotOwned);
    }
}

// A purchase selects the prop at once, in the first slot that holds it. The all-candies slot
// cannot be chosen, so it goes back to showing its count.
void CommunalUseProp::UpPropNumShow(int prop) {
    if (!propKnown(prop)) return;
    const std::string count = std::to_string(GameInfoStateData.PropNum[prop]);
    for (int slot = 0; slot < 3; ++slot) {
        if (SlotProp[slot] != prop || SlotState[slot] == SlotLocked) continue;
        if (SlotNumLabel[slot]) SlotNumLabel[slot]->setString(count);
        ShowSlot(slot, SlotChosen);
        break;
    }
    if (prop == kAllCandiesProp && BoolPauseMode && SlotState[AllCandiesSlot] != SlotLocked) {
        if (SlotNumLabel[AllCandiesSlot]) SlotNumLabel[AllCandiesSlot]->setString(count);
        ShowSlot(AllCandiesSlot, SlotOwned);
    }
}

// Flags are written for unchosen props too, which clears an earlier choice. A slot in use is
// passed over, which keeps its flag and avoids taking its piece again. The states are not changed
// here, so this is to be called once per start: with 3 owned and the slot chosen, one call leaves
// 2 and another would leave 1.
void CommunalUseProp::SetPlayGameProSave() {
    for (int slot = 0; slot < 3; ++slot) {
        const int prop = SlotProp[slot];
        if (!propKnown(prop) || SlotState[slot] == SlotInUse) continue;
        const bool chosen = SlotState[slot] == SlotChosen;
        GlobalDataSave::SetPropBoolUse(prop, chosen);
        if (chosen) GlobalDataSave::AddPropNum(prop, -1, false);
    }
}
