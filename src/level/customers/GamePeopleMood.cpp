// The mood loop of a seated customer: one mood animation, then a rest in two
// halves, 220 frames in all for the waiting moods; a final mood leads out
// once no happy reaction plays or waits. Every delay runs on the carrier
// sprite, so emptying the slot ends the loop.
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/customers/GamePeople.h"
#include "level/scene/GameScene.h"
#include "toolkit/McAudio.h"

namespace {

constexpr float kOtherMoodSeconds = 1.f;
constexpr float kOtherRestSeconds = 0.5f;

// The row of the frame table of a waiting mood; -1 for the others.
int moodRow(int mood) {
    switch (mood) {
        case GamePeople::MoodIdNormal: return PeopleData::MoodNormal;
        case GamePeople::MoodIdImpatient: return PeopleData::MoodImpatient;
        case GamePeople::MoodIdAngry: return PeopleData::MoodAngry;
        default: return -1;
    }
}

// Indexed by the row moodRow returns, so the order must stay that of the frame table.
constexpr const char* kMoodAnimation[] = {"normal", "impatient", "angry"};

void after(engine::Node* node, float seconds, std::function<void()> fn) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(fn))));
}

}  // namespace

// One pass of the loop. The order bubble makes the first call; later ones come from the end of a
// rest or of a happy reaction.
void GamePeople::SetPeopleNormalMood() {
    if (BoolPeopleFree || PeopleBody == nullptr) return;
    BoolPeopleSit = true;
    if (IsFinalMood(PeopleMoodId)) {
        if (PeopleMoodId == MoodIdLeaveAngry) engine::log("Anger --------  %d", PeopleLookId);
        if (PeopleMoodId == MoodIdLeaveHappy) engine::log("Happy --------  %d", PeopleLookId);
        leaveNow();
        return;
    }
    // A mood that is neither final nor in the table, such as 1, plays no new animation and waits
    // this long.
    float seconds = kOtherMoodSeconds;
    const int row = moodRow(PeopleMoodId);
    if (row >= 0) {
        playFigure(kMoodAnimation[row]);
        if (row == MoodAngry && GameSceneThis->GetPlayPeopleSound()) {
            McAudio::playPeopleEffect(PeopleLookId, false);
        }
        seconds = MoodFrames[row][PeopleLookId] / FramesPerSecond;
    }
    if (BoolActRun) after(PeopleBody, seconds, [this] { restCheck(); });
}

void GamePeople::leaveNow() {
    // Cleared before the scene is told, so that callbacks still pending return at their own check
    // and do not report the leaving again.
    BoolActRun = false;
    GameSceneThis->GamePeopleLeave(PeopleIndex);
}

void GamePeople::restCheck() {
    if (!BoolActRun) return;
    if (!IsFinalMood(PeopleMoodId)) {
        BoolActRest = true;
        // A reaction can start while a mood animation is still being timed; afterHappy then
        // carries on.
        if (!BoolHappyFree) return;  // the reaction's end goes on with the loop
    } else if (BoolHappyFree && !BoolHappyWait) {
        leaveNow();
        return;
    } else {
        // A final mood with a reaction waiting plays the reaction first; afterHappy then sends the
        // customer out.
        BoolActRest = true;
        if (!BoolHappyFree) return;
    }
    if (BoolHappyWait) {
        PeopleEatPlayHappyAct();
        return;
    }
    restHalf(1);
}

float GamePeople::restHalfSeconds() const {
    const int row = moodRow(PeopleMoodId);
    if (row < 0) return kOtherRestSeconds;
    // Half of what the animation leaves of the loop: with 220 loop frames and a 100-frame mood,
    // each half lasts 60 frames.
    return (MoodLoopFrames - MoodFrames[row][PeopleLookId]) / (2 * FramesPerSecond);
}

// Splitting the rest lets a waiting reaction or a final mood be noticed midway instead of only at
// the end.
void GamePeople::restHalf(int half) {
    after(PeopleBody, restHalfSeconds(), [this, half] { afterRestHalf(half); });
}

void GamePeople::afterRestHalf(int half) {
    if (!BoolActRun || !BoolHappyFree) return;
    if (IsFinalMood(PeopleMoodId) && !BoolHappyWait) {
        leaveNow();
    } else if (BoolHappyWait) {
        PeopleEatPlayHappyAct();
    } else if (half == 1) {
        restHalf(2);
    } else {
        // From here a happy request is kept for the next rest instead of cutting into the mood
        // animation.
        BoolActRest = false;
        SetPeopleNormalMood();
    }
}

// A request that comes too early is only noted in BoolHappyWait. The flag is not cleared when the
// reaction plays, so later rests play it again until a new customer enters.
void GamePeople::PeopleEatPlayHappyAct() {
    if (BoolPeopleFree || PeopleBody == nullptr) return;
    if (!BoolActRest || !BoolHappyFree || !BoolActRun) {
        BoolHappyWait = true;
        return;
    }
    BoolHappyFree = false;
    playFigure("happy");
    if (GameSceneThis->GetPlayPeopleSound()) McAudio::playPeopleEffect(PeopleLookId, true);
    // happyEnded runs after about 2.83 s and afterHappy half a second later, at about 3.33 s.
    PeopleBody->runAction(
        engine::Sequence::create(engine::DelayTime::create(kHappySeconds),
                                 engine::CallFunc::create([this] { happyEnded(); }),
                                 engine::DelayTime::create(kAfterHappySeconds),
                                 engine::CallFunc::create([this] { afterHappy(); })));
}

void GamePeople::happyEnded() {
    BoolHappyFree = true;
    // With no order bubble left in the slot the customer goes at once; otherwise afterHappy sends
    // it out after the extra half second.
    if (BoolActRun && IsFinalMood(PeopleMoodId) &&
        GameSceneThis->PeopleNeedFoodNode[PeopleIndex] == nullptr) {
        leaveNow();
    }
}

void GamePeople::afterHappy() {
    // BoolActRun is already false when happyEnded has sent the customer out.
    if (!BoolActRun || !BoolHappyFree) return;
    if (IsFinalMood(PeopleMoodId)) {
        leaveNow();
    } else if (BoolHappyWait) {
        PeopleEatPlayHappyAct();
    } else {
        SetPeopleNormalMood();
    }
}
