// An order's dishes: the choice of food ids, the holders in the bubble, the
// layout and serving.
#include "level/orders/NeedFoodBiscuits.h"

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "level/scene/GameScene.h"
#include "level/tutorials/GameSceneTeachCom.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

using Com = GameFoodMenuMoveCom;

// The first restaurant's tutorial 4 orders 1, 0, 1, then 1 for good.
constexpr int kCountedTeachId = 4;
constexpr int kCountedTeachFoods[] = {1, 0, 1};
// The last valid index, 2; a counter above it means the fixed list is used up.
constexpr int kCountedTeachLast = std::size(kCountedTeachFoods) - 1;
constexpr int kCountedTeachAfter = 1;

// Holder positions in the bubble by the number of dishes wanted.
constexpr engine::Vec2 kLayout[NeedFoodBiscuits::kSlots][NeedFoodBiscuits::kSlots] = {
    {{62, 116}},
    {{62, 154}, {62, 78}},
    {{62, 180}, {62, 116}, {62, 52}},
};

constexpr int kDishesTarget = 2;
constexpr const char* kRelayoutKey = "CollatingFoodPost";
constexpr const char* kNoPicture = "bai.png";

}  // namespace

NeedFoodBiscuits* NeedFoodBiscuits::create(GameScene* scene, int seat) {
    return engine::createObject<NeedFoodBiscuits>(scene, seat);
}

bool NeedFoodBiscuits::init(GameScene* scene, int seat) {
    if (!engine::Layer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    GameSceneThis = scene;
    if (seat < 0 || seat >= kSeats) {
        engine::log("NeedFoodBiscuits: seat %d outside 0-%d; flights from seat 0", seat,
                    kSeats - 1);
        seat = 0;
    }
    // Within 0-3 from here on. The flights index their seat table with it and don't check it
    // again.
    PeoplePost = seat;
    return true;
}

void NeedFoodBiscuits::CreateNeedFoodSprite(engine::Node* bubble, int n) {
    if (n < 0 || n > kSlots) {
        engine::log("NeedFoodBiscuits: an order of %d dishes; held to 0-%d", n, kSlots);
        n = n < 0 ? 0 : kSlots;
    }
    // Set before the dishes are chosen, because CreateSceneMenuNeed reads it as the number of
    // slots to fill and lowers it for each dish it can't get.
    NeedFoodNum = n;
    NeedNode = bubble;
    if (!bubble) {
        engine::log("NeedFoodBiscuits: no bubble to show the order in");
        NeedFoodNum = 0;
        return;
    }
    CreateSceneMenuNeed(LoadingStaticData.HouseId);
    CollatingFoodPost(0);
    // Runs over the requested n and not NeedFoodNum, which may have shrunk: with slot 0 left out,
    // slot 2 still has to pop in. Even a left-out slot has a holder, so none is null here. The
    // pops start at 0, 0.15 and 0.3 seconds.
    for (int i = 0; i < n; ++i) {
        const engine::Ptr<engine::Node> holder(FoodNode[i]);
        holder->setScale(0);
        runAction(engine::Sequence::create(engine::DelayTime::create(i * kPopInStep),
                                           engine::CallFunc::create([holder] {
                                               McAnimation::ActNeedFoodShow(holder.get(), 1.f);
                                           })));
    }
}

void NeedFoodBiscuits::CreateSceneMenuNeed(int house) {
    if (!NeedNode) return;
    // Copied before the loop, since the body lowers NeedFoodNum. If slot 1 of three gets no food,
    // the count drops to 2 but slot 2 must still be filled.
    const int n = NeedFoodNum < kSlots ? NeedFoodNum : kSlots;
    for (int i = 0; i < n; ++i) {
        engine::Node* holder = engine::Node::create();
        FoodNode[i] = holder;
        NeedNode->addChild(holder, kHolderZ, kHolderTag);
        const int foodId = ChooseFoodId(house, i);
        NeedFoodId[i] = foodId;
        ShowFood(i, house, foodId);
        // A dish without a food id is left out of the order.
        if (foodId == -1) --NeedFoodNum;
    }
}

void NeedFoodBiscuits::ShowFood(int slot, int house, int foodId) {
    engine::Node* holder = FoodNode[slot];
    if (foodId == -1) {
        engine::log("NeedFoodBiscuits: no dish for slot %d; left out of the order", slot);
        holder->setVisible(false);
        return;
    }
    engine::Sprite* dish = Com::HouseMenuFoodSprite(house, foodId);
    if (dish) {
        holder->addChild(dish, slot + 2);
    } else {
        GameControl::CreateSprite(kNoPicture, holder, slot + 2, {0, 0}, 1.f, {0.5f, 0.5f});
    }
}

// A party tutorial gives every slot the same fixed id, a house tutorial goes through TeachFoodId,
// and normal play asks the venue's picker.
int NeedFoodBiscuits::ChooseFoodId(int house, int slot) {
    const bool teach = GameSceneThis && GameSceneThis->BoolTeach;
    const int teachFirst = GameSceneThis ? GameSceneThis->TeachFoodIdFirst : -1;
    int d = 0;
    if (LoadingStaticData.BoolParty) {
        if (teach) {
            d = teachFirst;
        } else {
            d = Com::RandFoodsIdOf(true, house);
        }
    } else if (teach) {
        d = TeachFoodId(house, slot);
    } else {
        d = Com::RandFoodsIdOf(false, house);
    }
    // Last resort for a missing id. If the scene's first tutorial id is also -1, the result stays
    // -1 and the caller drops the dish.
    if (d == -1) d = GameSceneThis ? GameSceneThis->TeachFoodIdFirst : -1;
    return d;
}

// Call it only while a tutorial runs: ChooseFoodId has then checked GameSceneThis, which is used
// here without a test. House 0 falls back to its random picker when no first id is set.
int NeedFoodBiscuits::TeachFoodId(int house, int slot) {
    if (house != 0) {
        return slot == 0 ? GameSceneThis->TeachFoodIdFirst : GameSceneThis->TeachFoodIdMore;
    }
    const GameSceneTeachCom* teach = GameSceneThis->RestaurantTeachNode();
    const bool counted = teach && teach->TeachScriptId == kCountedTeachId;
    if (counted) return BiscuitsTeachFoodId();
    const int first = GameSceneThis->TeachFoodIdFirst;
    return first != -1 ? first : Com::BiscuitsRandFoodsId();
}

// TeachFoodIdFirst counts the dishes of the counted tutorial.
int NeedFoodBiscuits::BiscuitsTeachFoodId() {
    // A reference, so the count is kept in the scene across slots and customers. Starting at 0,
    // the calls give 1, 0, 1 and leave the counter at 3, where it stays.
    int& counter = GameSceneThis->TeachFoodIdFirst;
    if (counter > kCountedTeachLast) return kCountedTeachAfter;
    if (counter < 0) {
        engine::log("NeedFoodBiscuits: tutorial dish counter %d; counting from 0", counter);
        counter = 0;
    }
    return kCountedTeachFoods[counter++];
}

void NeedFoodBiscuits::CollatingFoodPost(float /*ignored*/) {
    if (NeedFoodNum < 1 || NeedFoodNum > kSlots) return;
    // The row depends on how many dishes are left, and served slots are skipped without using up a
    // place. With slot 0 of three served, slot 1 moves to height 154 and slot 2 to 78. The check
    // above keeps the index within the table.
    const engine::Vec2* row = kLayout[NeedFoodNum - 1];
    int k = 0;
    for (int i = 0; i < kSlots && k < NeedFoodNum; ++i) {
        if (NeedFoodId[i] == -1 || !FoodNode[i]) continue;
        FoodNode[i]->setPosition(row[k++]);
    }
}

bool NeedFoodBiscuits::BoolFoodIdNeed(int foodId) {
    for (const int wanted : NeedFoodId) {
        if (wanted == foodId) return true;
    }
    return false;
}

engine::Vec2 NeedFoodBiscuits::GameLayerPoint(engine::Node* node) const {
    if (!node || !node->getParent()) return {0, 0};
    const engine::Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    // The visible area sits in the middle of the wider game layer, so half the difference is added
    // to x: a layer 200 units wider shifts the point by 100.
    return {world.x + (GameScene::kGameLayerWidth - VisibleSize.width) / 2, world.y};
}

engine::Vec2 NeedFoodBiscuits::ShortFoodVec2Return(int foodId) {
    // Served and unused slots hold -1, so a negative id would match one of them.
    if (foodId < 0) return {0, 0};
    int s = 0;
    while (s < kSlots && NeedFoodId[s] != foodId) ++s;
    if (s == kSlots || !FoodNode[s]) return {0, 0};
    const engine::Vec2 point = GameLayerPoint(FoodNode[s]);
    // Frees the slot at once, before any animation, so a second dish with the same id goes to the
    // next slot that wants it.
    NeedFoodId[s] = -1;
    --NeedFoodNum;
    // The action runs on the holder and not on this layer, so the callback holds a reference that
    // keeps the layer alive until the tick is shown.
    const engine::Ptr<NeedFoodBiscuits> self(this);
    FoodNode[s]->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.4, 0),
        engine::CallFunc::create([self, s] { self->CreateTrueLogoAct(s); }),
        engine::DelayTime::create(0.8)));
    // Restarts the wait when another dish is served meanwhile: dishes served at 0 and 1 second
    // give one new layout at 2.25. The 1.25 seconds outlast the 1.2 seconds of shrinking and tick,
    // so the tick is not overtaken by moving dishes.
    unschedule(kRelayoutKey);
    scheduleOnce([this](float dt) { CollatingFoodPost(dt); }, kRelayoutDelay, kRelayoutKey);
    if (GameScaneData.WinConKind == kDishesTarget) {
        // Starts 0.1 seconds after the tick replaces the dish. FoodNode keeps its pointer, so the
        // flight can still read where the dish sat.
        runAction(
            engine::Sequence::create(engine::DelayTime::create(0.5),
                                     engine::CallFunc::create([this, s] { MoveGetNeedLog(s); })));
    }
    return point;
}
