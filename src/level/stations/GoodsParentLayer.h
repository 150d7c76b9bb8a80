// The base of every cooking station of the station-layer restaurants (an
// oven, a plate, a drinks machine, side-order piles, an ice maker): the
// station's kitchen or food and its unlock, the kitchen's slot count and
// timings at its saved level, per-slot cooking and frozen gauges, smoke, the
// fryer and ice elves, the release feedback of a pressed item, the
// cooking-prop hint and the cleared-goods sparkle. The per-slot arrays are
// storage the stations fill and read. Stations have no touch listeners of
// their own; the restaurant's touch handler calls them.
//
// Every delay runs as an action: the elves' and the sparkle's on this layer,
// a gauge's pop, bounce and pulse on its background, the sweep on its fill.
// A slot outside an array (or past the elf positions) is ignored with a log
// line, so slot counts from the kitchen tables never reach past them.
#pragma once

#include "data/DataReadGame.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

class GoodsParentLayer : public engine::Layer, public DataReadGame {
public:
    static constexpr int kSlots = 10;
    static constexpr int kPlateFoods = 10;
    static constexpr int kElfSlots = 4;  // smoke and elves of slots 0-3
    static constexpr int kFryerProp = 5;
    static constexpr int kIceProp = 8;

    GoodsParentLayer();
    ~GoodsParentLayer() override;
    bool init() override;

    // ---- kitchen data ------------------------------------------------------
    // Visible size, house, and the current-level rows of its kitchens and foods.
    void GoodsParentInit(int house);
    // The station's kitchen (food false) or food index and its unlock flag.
    void GoodsParentSaveGoodsId(int goods, bool food);
    bool GoodsParentGetGoodsClear(int goods, bool food) const;

    // ---- gauges ------------------------------------------------------------
    // Builds a slot's hidden gauge on `parent`.
    void GoodsParentCreateProNodeRun(engine::Node* parent, int slot, int z, engine::Vec2 position,
                                     float scale);
    void GoodsParentCreateProNodeRunFrozen(engine::Node* parent, int slot, int z,
                                           engine::Vec2 position, float scale);
    // Shows a cooking stage: 0 green (fills in `seconds`, then bounces),
    // 1 yellow (to half in half the time), 2 red (the other half, pulsing);
    // another type only shows the background.
    void GoodsParentCreateProBarTimerFunc(int slot, int type, float seconds);
    // 3 blue to half in half the time, then dark blue (4) to full, pulsing.
    void GoodsParentCreateProBarTimerFuncFrozen(int slot, int type, float seconds);
    // Hides the gauge and stops its pop, bounce or pulse; the fill's sweep
    // runs on unseen.
    void GoodsParentDeleteProBarId(int slot);
    void GoodsParentDeleteProBarIdFrozen(int slot);

    // ---- feedback, smoke, hint and sparkle ---------------------------------
    // A release inside the target's world box puts the item in at `position`;
    // elsewhere the press is undone.
    void GoodsParentTouchEndRunAct(engine::Vec2 touch, engine::Sprite* target, engine::Node* item,
                                   engine::Vec2 position, float scale);
    // A new smoke particle in SmokeNode[slot] for the caller to add to a
    // parent. Black smoke first removes what the slot holds; white does not.
    void GoodsParentCreateSmokeNode(bool white, int slot, engine::Vec2 position);
    void GoodsParentDeleteSmokeNode(int slot);
    void PlayPropCookingAct(engine::Node* parent, engine::Vec2 position);
    void ClearGoodsParticle(engine::Sprite* sprite, engine::Size offset);

    // ---- prop elves ----------------------------------------------------------
    // After `delay`, the fryer elves of the station's slots on `parent`
    // (houses 1 to 3), shown while the fryer prop is on.
    void GoodsParentPropFryerAct(float delay, engine::Node* parent, bool variant);
    // After 1 s, the slot's ice elf on `parent` at its place from
    // "DataCsv/SceneInfo/Prop_Ice_Post.csv", shown while the ice prop is on.
    void GoodsParentPropIceAct(engine::Node* parent, int slot);
    // 0.5 s later the elves are shown and loop.
    void GoodsParentPropFryerShow();
    void GoodsParentPropIceShow(int slot);
    // While the prop is on: the elf plays "normal" or "work" in a loop.
    void GoodsParentSetFryerAct(int slot, bool normal);
    void GoodsParentSetIceAct(int slot, bool normal);

    // ---- fields ------------------------------------------------------------
    engine::Size VisibleSize;
    int HouseId = 0;
    int GoodsId = 0;
    bool BoolGoodsClear = false;
    engine::Node* GoodsNode = nullptr;
    engine::Node* GoodsTouchNode = nullptr;
    int GoodsState = -1;  // one-slot machines: -1 idle, 0 working
    engine::Node* GoodsNodeSecond = nullptr;
    engine::Node* GoodsTouchSecond = nullptr;
    int SlotState[kSlots];  // -1 empty, 0 cooking, 1 done, more per station
    int SlotFoodId[kSlots];
    engine::Node* SlotNode[kSlots] = {};
    engine::Node* SlotFoodNode[kSlots] = {};
    engine::Node* SlotCoverNode[kSlots] = {};
    engine::Node* SlotTouchNode[kSlots] = {};
    float ProBarScale[kSlots];
    engine::Sprite* ProBarBg[kSlots] = {};
    engine::Sprite* ProBarLogo[kSlots] = {};
    engine::ProgressTimer* ProBarTimer[kSlots] = {};
    float FrozenBarScale[kSlots];
    engine::Sprite* FrozenBarBg[kSlots] = {};
    engine::Sprite* FrozenBarLogo[kSlots] = {};
    engine::ProgressTimer* FrozenBarTimer[kSlots] = {};
    int FrozenState[kSlots] = {};  // 0 empty, 1 freezing, 2 spoiled
    engine::Node* FrozenFoodNode[kSlots] = {};
    int PlateFoodId[kSlots][kPlateFoods];
    int PlateDishId[kSlots];
    int PlateTrashTap[kSlots] = {};
    bool BoolPlateShake = false;
    engine::Node* PlateNode[kSlots] = {};
    engine::Node* PlateTouchNode[kSlots] = {};
    bool BoolLackHint[kSlots] = {};
    int MainFoodPart[kSlots];
    engine::Node* PileNode[kSlots] = {};
    engine::Node* PileTouchNode[kSlots] = {};
    int MainFoodId = -1;
    int MainTrashTap = 0;
    engine::Node* MainFoodNode = nullptr;
    engine::Node* MainTouchNode = nullptr;
    engine::Node* VesselFoodNode[kSlots] = {};
    engine::Node* VesselNode[kSlots] = {};
    engine::Node* VesselTouchNode[kSlots] = {};
    engine::Node* SmokeNode[kElfSlots] = {};
    engine::Node* FryerElfNode[kElfSlots] = {};
    engine::Node* IceElfNode[kElfSlots] = {};

private:
    // True for 0 <= slot < count; otherwise logs the caller and the slot.
    static bool slotOk(const char* caller, int slot, int count);
    // False, logged, for a null parent: a node built without one is freed.
    static bool parentOk(const char* caller, engine::Node* parent);
    // "Num" of the station's kitchen at its level; 0 outside the tables.
    int slotCount() const;
    void buildFryerElves(engine::Node* parent, bool variant);
    void buildIceElf(engine::Node* parent, int slot);
};
