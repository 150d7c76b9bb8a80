// One of the four reusable customer slots of a level. For each customer it
// picks a look that no other slot shows, builds the animated figure on a
// carrier sprite, lets a GamePeopleMove walk it to its seat, plays its mood
// animations in a loop of 220 frames while it waits, its happy reaction when
// it is served, the pet overlay in the snowfield venue, and finally hands
// the slot back. The order bubble above it sets its mood.
//
// Implementation files: GamePeople.cpp (arrival, figure file, pet overlay,
// emptying) and GamePeopleMood.cpp (the mood loop and the happy reaction).
#pragma once

#include <memory>
#include <string>

#include "data/DataReadGame.h"
#include "data/PeopleData.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"

namespace engine {
class Node;
class Sprite;
struct EditorDescription;
}  // namespace engine

class GameScene;
class GamePeopleMove;

class GamePeople : public engine::Layer, public DataReadGame, public PeopleData {
public:
    // Moods; 4, 6 and 7 are final and lead the customer out.
    enum MoodId : int {
        MoodIdNormal = 0,
        MoodIdImpatient = 2,
        MoodIdAngry = 3,
        MoodIdLeaveAngry = 4,
        MoodIdLeaveHappy = 6,
        MoodIdSentAway = 7,
    };

    static constexpr float kHappySeconds = 2.8333333f;
    static constexpr float kAfterHappySeconds = 0.5f;
    static constexpr int kFigureZ = 2;
    static constexpr int kPetZ = 10;

    static GamePeople* create(GameScene* scene);
    using engine::Layer::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "GamePeople"; }

    // Brings a customer into this slot and walks it to the seat; false when
    // the slot is in use or no more customers may come.
    bool CreatePeopleEnter(int slot, int seat);
    // Sets the mood unless the current one is final.
    void SetPeopleActMoodId(int mood);
    // Plays the current mood and keeps the loop going.
    void SetPeopleNormalMood();
    // Asks for the happy reaction: now when the figure rests, else at its
    // next rest and every rest after it.
    void PeopleEatPlayHappyAct();
    // Shows (true) or hides the pet overlay on the figure.
    void PeoplePlayPetAct(bool on);
    // Empties the slot; the level scene keeps the look it showed.
    void DeletePeople();
    // The figure file of the current look and its worn outfit.
    std::string GetPeopleActPath() const;

    static bool IsFinalMood(int mood) {
        return mood == MoodIdLeaveAngry || mood == MoodIdLeaveHappy || mood == MoodIdSentAway;
    }

    GameScene* GameSceneThis = nullptr;
    int PeopleLookId = 0;
    engine::Sprite* PeopleBody = nullptr;
    int PeoplePost = 0;
    int PeopleIndex = 0;
    engine::Node* PeopleActNode = nullptr;
    GamePeopleMove* PeopleMove = nullptr;
    engine::Size VisibleSize;
    bool BoolPeopleFree = true;
    bool BoolPeopleSit = false;
    int PeopleMoodId = 0;
    bool BoolActRest = false;
    bool BoolActRun = false;
    bool BoolHappyFree = true;
    bool BoolHappyWait = false;
    engine::Node* PetDebuffNode = nullptr;
    bool BoolPetDebuff = false;

private:
    // A look that none of the four slots shows now (this one's old look included).
    int pickLook() const;
    // The figure file to build: the outfit's, or the look's plain figure
    // when the outfit names no usable file; `built` gets the outfit's
    // figure when it is the one, and FigureDescription its description.
    std::string figureFile(engine::Node*& built);
    void playFigure(const char* animation);
    void leaveNow();
    void restCheck();
    void restHalf(int half);
    void afterRestHalf(int half);
    float restHalfSeconds() const;
    void happyEnded();
    void afterHappy();

    std::string FigureFile;  // the figure file the current customer was built from
    // Its description, when the figure was built from it (the outfit's).
    std::shared_ptr<const engine::EditorDescription> FigureDescription;
};
