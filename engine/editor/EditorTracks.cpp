/*
 * Computes what a track says at a whole frame and writes it to a node. findTarget picks the node;
 * apply then chooses the setter by property, taking blended values from valueAt and stepped ones
 * straight from keyAt. Both lookups need at least one key and rising frames, which the timeline
 * reader enforces. No playback state is kept here, so frames can be applied in any order.
 */
#include "engine/editor/EditorTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace engine::editor_tracks {
namespace {

// `node` must not be null; findTarget checks the root before calling.
Node* findByTag(Node* node, int tag) {
    if (node->getTag() == tag) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
}

Node* findByName(Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

// The key in force at `frame`: the last one at or before it (the first key
// before the track starts); `next` is the key after it, or null.
const EditorKey& keyAt(const EditorTrack& track, int frame, const EditorKey*& next) {
    const auto& keys = track.keys;
    // Finds the first key strictly after `frame`. With keys at 0, 10 and 20, frame 10 finds 20, so
    // the key at 10 is in force; frame 25 finds the end, so 20 holds and `next` is null.
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](int f, const EditorKey& k) { return f < k.frame; });
    // Leaving `next` null makes valueAt hold the first key's value instead of blending towards it.
    if (after == keys.begin()) {
        next = nullptr;
        return keys.front();
    }
    next = after == keys.end() ? nullptr : &*after;
    return *(after - 1);
}

// Linear blend: x of 100 at frame 0 and 200 at frame 10 gives t = 0.5 and x = 150 at frame 5.
Vec2 valueAt(const EditorTrack& track, int frame) {
    const EditorKey* next = nullptr;
    const EditorKey& at = keyAt(track, frame, next);
    if (!next || frame <= at.frame) return at.value;
    // The casts come before the division, as integer division would give 0 between keys. The
    // divisor is positive because next->frame lies after `frame`, which is past at.frame here.
    const float t =
        static_cast<float>(frame - at.frame) / static_cast<float>(next->frame - at.frame);
    return at.value + (next->value - at.value) * t;
}

// Declared ahead because apply() calls it before its definition further down.
void applySpriteFrame(Node& node, const std::string& frameName);

}  // namespace

Node* findTarget(Node* root, const EditorTrack& track) {
    if (!root) return nullptr;
    // -1 stands for no tag. Once a tag is set, a failed search returns null and does not fall back
    // to the name.
    if (track.targetTag != -1) return findByTag(root, track.targetTag);
    if (!track.targetName.empty()) return findByName(root, track.targetName);
    return root;
}

void apply(const EditorTrack& track, int frame, Node& node) {
    const EditorKey* next = nullptr;
    switch (track.property) {
        case EditorProperty::Position: node.setPosition(valueAt(track, frame)); break;
        case EditorProperty::Scale: {
            const Vec2 s = valueAt(track, frame);
            node.setScale(s.x, s.y);
            break;
        }
        case EditorProperty::Rotation: node.setRotation(valueAt(track, frame).x); break;
        case EditorProperty::Opacity: {
            // Rounding turns 127.6 into 128 where the cast alone would give 127. The clamp must
            // precede the cast, since converting an out-of-range float to uint8_t is undefined.
            const float o = std::clamp(std::round(valueAt(track, frame).x), 0.f, 255.f);
            node.setOpacity(static_cast<uint8_t>(o));
            break;
        }
        // Visibility and frame names cannot be blended, so each holds until the following key;
        // `next` just satisfies keyAt's signature.
        case EditorProperty::Visible: node.setVisible(keyAt(track, frame, next).visible); break;
        case EditorProperty::Frame: applySpriteFrame(node, keyAt(track, frame, next).name); break;
    }
}

namespace {

// Frame keys drive sprites only; a key naming an unknown frame leaves the
// sprite as it is (the sprite logs it).
void applySpriteFrame(Node& node, const std::string& frameName) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setSpriteFrame(frameName);
}

}  // namespace

}  // namespace engine::editor_tracks
