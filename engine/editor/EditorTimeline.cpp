/*
 * Keeps a fractional frame position and applies the tracks when the whole frame under it changes.
 * The play calls check their range and meet in begin, which sets the state and shows the first
 * frame; step then advances the position and either shows it, wraps it or ends the play. Playing
 * may start before there is a target: startWithTarget shows the pending frame.
 */
#include "engine/editor/EditorTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/editor/EditorTracks.h"

namespace engine {
namespace {

// Frame positions within this of a whole frame count as that frame, so that
// sums of frame times land on the frames they should reach.
constexpr double kFrameEpsilon = 1e-6;

// A position of 29.9999999 gives frame 30, where a plain floor would give 29.
int wholeFrame(double position) {
    return static_cast<int>(std::floor(position + kFrameEpsilon));
}

}  // namespace

EditorTimeline* EditorTimeline::create(std::shared_ptr<const EditorTimelineDesc> desc,
                                       std::string source) {
    return createObject<EditorTimeline>(std::move(desc), std::move(source));
}

bool EditorTimeline::init(std::shared_ptr<const EditorTimelineDesc> desc, std::string source) {
    // Never null from here on, so the other methods use it unchecked.
    desc_ = desc ? std::move(desc) : std::make_shared<const EditorTimelineDesc>();
    source_ = std::move(source);
    return true;
}

void EditorTimeline::play(bool loop) {
    begin(0, desc_->frameCount, 0, loop);
}

bool EditorTimeline::play(std::string_view animation, bool loop) {
    const EditorAnimation* a = desc_->findAnimation(animation);
    if (!a) {
        const std::string name(animation);
        log("EditorTimeline: %s has no animation \"%s\"", source_.c_str(), name.c_str());
        return false;
    }
    begin(a->start, a->end, a->start, loop);
    return true;
}

bool EditorTimeline::playRange(int start, int end, bool loop) {
    return playRange(start, end, start, loop);
}

bool EditorTimeline::playRange(int start, int end, int current, bool loop) {
    if (start < 0 || end < start) {
        log("EditorTimeline: %s: bad frame range %d to %d", source_.c_str(), start, end);
        return false;
    }
    // For the range 10 to 20, current 4 is kept and plays up into the range, while 25 begins at
    // 10.
    begin(start, end, current < 0 || current > end ? start : current, loop);
    return true;
}

void EditorTimeline::begin(int start, int end, int current, bool loop) {
    start_ = start;
    end_ = end;
    loop_ = loop;
    played_ = true;
    playing_ = true;
    paused_ = false;
    position_ = current;
    // Forced, so that a replay restores the nodes even if this frame was the last one shown.
    showFrame(current, true);
}

void EditorTimeline::setTimeSpeed(float speed) {
    speed_ = speed > 0.f ? speed : 0.f;
}

int EditorTimeline::getCurrentFrame() const {
    return wholeFrame(position_);
}

EditorTimeline* EditorTimeline::clone() const {
    EditorTimeline* copy = create(desc_, source_);
    // Range, loop flag and end callback are not carried over.
    copy->setTimeSpeed(speed_);
    copy->setTag(tag_);
    return copy;
}

void EditorTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (played_) showFrame(getCurrentFrame(), true);
}

double EditorTimeline::step(double dt) {
    if (!playing_ || paused_ || !target_) return 0;
    // At speed 1 a step of 0.5 s adds 30 frames.
    position_ += dt * speed_ * EditorTimelineDesc::kFramesPerSecond;
    if (position_ + kFrameEpsilon < end_) {
        showFrame(getCurrentFrame(), false);
    } else if (loop_) {
        wrapIntoRange();
        showFrame(getCurrentFrame(), false);
    } else {
        // The end state is complete before the callback runs, so a replay started there is not
        // overwritten.
        position_ = end_;
        playing_ = false;
        showFrame(end_, false);
        // A copy: the callback may replace itself or release this timeline's node.
        if (EndCallback callback = onEnd_) callback();
    }
    return 0;
}

void EditorTimeline::wrapIntoRange() {
    const double length = end_ - start_;
    // A still range would make fmod divide by zero.
    if (length <= kFrameEpsilon) {
        position_ = start_;
        return;
    }
    // For the range 10 to 20, position 33 is 13 past the end; the remainder 3 gives 13.
    position_ = start_ + std::fmod(std::max(0.0, position_ - end_), length);
    // A remainder within the epsilon of the full length would show the end frame, so it counts as
    // the start.
    if (position_ + kFrameEpsilon >= end_) position_ = start_;
}

void EditorTimeline::showFrame(int frame, bool force) {
    if (!target_ || (frame == shownFrame_ && !force)) return;
    shownFrame_ = frame;
    for (const EditorTrack& track : desc_->tracks) {
        // Tracks whose target is not found are skipped.
        if (Node* node = editor_tracks::findTarget(target_, track)) {
            editor_tracks::apply(track, frame, *node);
        }
    }
}

}  // namespace engine
