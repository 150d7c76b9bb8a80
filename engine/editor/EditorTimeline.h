// The timeline of an editor file, run as an action on the root of the node
// tree built from the same file.
//
// Time: frames run at 60 per second times the time speed. A play from frame
// S to frame E lasts (E - S) / 60 s at speed 1: frame f shows (f - S) / 60 s
// after the start, and a play that does not loop ends on frame E. A looped
// play jumps from E back to S, so its period is (E - S) / 60 s; a range with
// S == E shows one still frame. Tracks are applied on whole frames, whenever
// the shown frame changes; a large step gives the same state as many small
// ones.
//
// The timeline never finishes by itself: after a play that does not loop it
// rests on its end frame (not playing) until another play or until it is
// stopped with its node's actions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/actions/Action.h"
#include "engine/editor/EditorDescription.h"

namespace engine {

class EditorTimeline : public Action {
public:
    using EndCallback = std::function<void()>;

    // `source` names the file in log lines.
    static EditorTimeline* create(std::shared_ptr<const EditorTimelineDesc> desc,
                                  std::string source = {});
    bool init(std::shared_ptr<const EditorTimelineDesc> desc, std::string source);

    const EditorTimelineDesc& getDescription() const { return *desc_; }
    int getFrameCount() const { return desc_->frameCount; }

    // The whole timeline, frame 0 to the frame count.
    void play(bool loop);
    // A named animation; an unknown name logs and changes nothing (false).
    bool play(std::string_view animation, bool loop);
    // Frames start to end, from start.
    bool playRange(int start, int end, bool loop);
    // Frames start to end, beginning at `current`: from a frame before the
    // range it plays on to the end (then loops within the range); a frame
    // below 0 or past the end begins at start. A bad range (start below 0,
    // end before start) logs and changes nothing (false).
    bool playRange(int start, int end, int current, bool loop);

    // Holds the timeline on its frame; a new play resumes it too.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // Between a play and its end, and not paused.
    bool isPlaying() const { return playing_ && !paused_; }

    // Multiplies the frame rate (negative counts as 0); takes effect from the next step.
    void setTimeSpeed(float speed);
    float getTimeSpeed() const { return speed_; }

    int getCurrentFrame() const;
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    bool isLooping() const { return loop_; }

    // Called, in the step that reaches it, when a play that does not loop
    // ends. It may stop this timeline, replay it or remove the node.
    void setEndCallback(EndCallback callback) { onEnd_ = std::move(callback); }

    // A copy of the description and speed, not playing.
    EditorTimeline* clone() const override;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return false; }
    double step(double dt) override;

private:
    void begin(int start, int end, int current, bool loop);
    void wrapIntoRange();
    void showFrame(int frame, bool force);

    std::shared_ptr<const EditorTimelineDesc> desc_;
    std::string source_;
    int start_ = 0;
    int end_ = 0;
    bool loop_ = false;
    bool played_ = false;  // a play has set the frame at least once
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;  // in frames, fractional
    float speed_ = 1.f;
    int shownFrame_ = -1;
    EndCallback onEnd_;
};

}  // namespace engine
