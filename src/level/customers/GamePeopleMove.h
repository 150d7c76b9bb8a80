// The walk of one customer: in from a random side to its seat with a
// bobbing gait, out to a random side when it leaves, or back the way it came
// when the time runs out while it is still walking in. The carrier sprite
// walks, the figure on it bobs. All x are game-layer coordinates.
#pragma once

#include "data/DataGame.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"

namespace engine {
class Action;
class Node;
class Sprite;
}  // namespace engine

class GameScene;
class GamePeople;

class GamePeopleMove : public engine::Layer, public DataGame {
public:
    enum MoveStateId : int {
        MoveNone = 0,
        MoveLeave = 1,
        MoveFromRight = 2,
        MoveFromLeft = 3,
        MoveTurnBack = 4,
    };

    struct SeatWalk {
        float seatX;
        float leftStartX;
        float leftSeconds;
        float rightStartX;
        float rightSeconds;
    };
    static constexpr SeatWalk kSeatWalk[4] = {
        {467, -248, 2.42f, 1702, 4.19f},
        {743, -128, 2.95f, 1802, 3.59f},
        {1019, -198, 4.13f, 1702, 2.32f},
        {1295, -128, 4.82f, 1802, 1.72f},
    };
    // Walking out and turning back: ends and pace.
    static constexpr float kLeaveRightX = 1700;
    static constexpr float kLeaveLeftX = -200;
    static constexpr float kLeaveLeftLead = 230;
    static constexpr float kBackRightX = 1650;
    static constexpr float kBackLeftX = -180;
    static constexpr float kPace = 295;  // game-layer units per second
    static constexpr int kBobTag = 7301;

    static GamePeopleMove* create();
    bool init() override;
    const char* typeName() const override { return "GamePeopleMove"; }

    // Starts the walk in of the slot's customer to its seat.
    void PeopleMovePostId(GameScene* scene, int slot, GamePeople* people);
    // Walks the customer out; ignored once it leaves or turned back.
    void PeopleMoveLeave();
    // Turns a customer back; ignored once it leaves or turned back.
    void StopAllActLeave();
    // One bobbing cycle of the figure, repeated until the walk stops.
    void RunPeopleMoveAct();

    engine::Size VisibleSize;
    GameScene* GameSceneThis = nullptr;
    GamePeople* PeopleThis = nullptr;
    engine::Node* PeopleActNode = nullptr;
    engine::Sprite* PeopleBody = nullptr;
    int PeopleIndex = 0;
    int PeoplePost = 0;
    float PeoplePostY = 0;
    bool BoolMoveStop = false;
    int MoveState = MoveNone;

private:
    void arrived();
    // Walks the carrier to x and empties the slot when it gets there.
    void walkOff(float x, float seconds);
    void walkedOff();
    void startBobbing();

    // The bobbing of this walk, kept once built: walking out runs it again
    // (a restarted action starts afresh) instead of building another, and
    // the figure's mood stopping it only drops the figure's reference.
    engine::Ptr<engine::Action> bobbing_;
};
