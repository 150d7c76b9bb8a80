// A level of the test restaurant with customers: house 0 with only its
// first food unlocked (every dish is food 1, priced 10), a level that is not
// the game's very first one, and helpers to bring customers to given seats
// and to read the figures' animations.
#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>

#include "data/GameScaneData.h"
#include "engine/platform/Random.h"
#include "level/customers/GamePeople.h"
#include "level/customers/GamePeopleMove.h"
#include "level/customers/GamePeopleNeedFood.h"
#include "level/customers/PeopleSpawnKey.h"
#include "level/orders/NeedFoodBiscuits.h"
#include "level/scene/GameScene.h"
#include "level/statusbar/GameStatusBar.h"
#include "tests/src/level/LevelFixture.h"
#include "tests/src/support/PlayedAnimation.h"

namespace sbtest {

inline constexpr int kDish = 1;  // the one dish the test restaurant's customers order
inline constexpr int kDishPrice = 10;

// Draws the queued values first, then 0, 1, 2, ... round the eight looks.
class QueuedRandom : public engine::RandomSource {
public:
    QueuedRandom() { engine::setRandomSource(this); }
    ~QueuedRandom() override { engine::setRandomSource(nullptr); }
    QueuedRandom(const QueuedRandom&) = delete;
    QueuedRandom& operator=(const QueuedRandom&) = delete;

    void queue(std::initializer_list<int> values) { queued_.insert(queued_.end(), values); }
    int next() override {
        if (queued_.empty()) return next_++ % 8;
        const int v = queued_.front();
        queued_.pop_front();
        return v;
    }
    void seed(unsigned) override {}

private:
    std::deque<int> queued_;
    int next_ = 0;
};

class CustomerTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        random = std::make_unique<QueuedRandom>();
        GameInfoStateData.FoodBoolClear[0][0] = true;
        LoadingStaticData.LevelId = 1;
    }

    // Starts the level with the spawn timer stopped, every look at the given
    // patience and tip, and the dish priced.
    GameScene* startQuietLevel(float patience = 20, int tip = 7) {
        GameScene* scene = startLevel();
        if (scene == nullptr) return nullptr;
        scene->unschedule(kPeopleSpawnKey);
        for (int look = 0; look < PeopleData::kLookCount; ++look) {
            PeopleSaveLook.GameWaitTime[look] = patience;
            PeopleSaveLook.GameAddMoney[look] = tip;
        }
        GameScaneData.FoodPrice[kDish] = kDishPrice;
        return scene;
    }

    // Brings a customer of `look` into `slot` at `seat`, coming in from the
    // right (or the left), and steps until it has reached its seat and its
    // bubble with an order of `dishes` is up (null when it never comes).
    GamePeople* seat(GameScene* scene, int slot, int seat, int look, bool fromRight = true,
                     int dishes = 1) {
        scene->PeopleNeedNum[scene->PeopleNeedIndex] = dishes;
        random->queue({look, fromRight ? 1 : 0});
        GamePeople* people = scene->PeopleNode[slot];
        if (!people->CreatePeopleEnter(slot, seat)) return nullptr;
        for (int frame = 0; frame < 6 * 60 && bubble(scene, slot) == nullptr; ++frame) h.step();
        return bubble(scene, slot) != nullptr ? people : nullptr;
    }

    // Seats a customer and steps until its dishes have popped in.
    GamePeopleNeedFood* seatOpen(GameScene* scene, int slot, int seat, int look, int dishes = 1) {
        if (this->seat(scene, slot, seat, look, true, dishes) == nullptr) return nullptr;
        h.advance(0.8);
        return bubble(scene, slot);
    }

    void TearDown() override {
        LevelTest::TearDown();
        random.reset();
    }

    static GamePeopleNeedFood* bubble(GameScene* scene, int slot) {
        return scene->PeopleNeedFoodNode[slot];
    }

    // The animation the figure's timeline plays (or rests on), by its range.
    static std::string animationOf(const GamePeople* people) {
        return people ? sbtest::PlayedAnimation(people->PeopleActNode) : "";
    }

    std::unique_ptr<QueuedRandom> random;
};

}  // namespace sbtest
