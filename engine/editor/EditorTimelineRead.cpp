/*
 * Turns a timeline element into an EditorTimelineDesc and stops at the first problem, with a
 * message in `error`. readTimeline reads the element's own attributes, then passes its children in
 * document order to readAnimation or readTrack. A track's attributes are read before its keys,
 * because its property decides how a key value is parsed. Animations and tracks are built in
 * locals and appended once complete, so after a failure `out` still holds those read earlier.
 */
#include "engine/editor/EditorTimelineRead.h"

#include <algorithm>
#include <cstring>

#include "engine/editor/EditorValues.h"

namespace engine::editor_read {
namespace {

using namespace editor_values;

// Returns false so that a caller can set the message and leave in one statement. `error` is left
// alone on success.
bool fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

// The match is exact and case-sensitive, and `out` keeps its old value when nothing matches.
bool propertyNamed(std::string_view name, EditorProperty& out) {
    static constexpr std::pair<std::string_view, EditorProperty> kNames[] = {
        {"position", EditorProperty::Position}, {"scale", EditorProperty::Scale},
        {"rotation", EditorProperty::Rotation}, {"opacity", EditorProperty::Opacity},
        {"visible", EditorProperty::Visible},   {"frame", EditorProperty::Frame},
    };
    for (const auto& [n, p] : kNames) {
        if (n == name) {
            out = p;
            return true;
        }
    }
    return false;
}

// The property selects both the parser and the EditorKey field that is filled: `value` for
// vectors, `value.x` alone for rotation and opacity, `visible` or `name` for the others. apply()
// in EditorTracks.cpp reads the same fields, so the two switches must agree.
bool readKeyValue(EditorProperty property, std::string_view text, EditorKey& key) {
    switch (property) {
        case EditorProperty::Position: return parseVec2(text, key.value);
        case EditorProperty::Scale: return parseScale(text, key.value);
        case EditorProperty::Rotation: return parseFloat(text, key.value.x);
        // Parsing as a byte refuses "256" and "0.5" here, while storing a float lets valueAt blend
        // between keys.
        case EditorProperty::Opacity: {
            uint8_t o = 0;
            if (!parseByte(text, o)) return false;
            key.value.x = o;
            return true;
        }
        case EditorProperty::Visible: return parseBool(text, key.visible);
        // The frame name is taken untrimmed; empty text is refused.
        case EditorProperty::Frame: key.name = std::string(text); return !key.name.empty();
    }
    return false;
}

// Needs track.property to be set already. The two attributes may come in either order.
bool readKey(const pugi::xml_node& el, EditorTrack& track, std::string& error) {
    EditorKey key;
    bool hasFrame = false, hasValue = false;
    for (const pugi::xml_attribute& a : el.attributes()) {
        const std::string_view name = a.name();
        if (name == "frame") {
            hasFrame = parseInt(a.value(), key.frame) && key.frame >= 0;
            if (!hasFrame) return fail(error, std::string("bad key frame \"") + a.value() + "\"");
        } else if (name == "value") {
            hasValue = readKeyValue(track.property, a.value(), key);
            if (!hasValue) return fail(error, std::string("bad key value \"") + a.value() + "\"");
        } else {
            return fail(error, "unknown key attribute \"" + std::string(name) + "\"");
        }
    }
    // A malformed attribute has already returned above, so this catches an absent one.
    if (!hasFrame || !hasValue) return fail(error, "a key needs a frame and a value");
    // keyAt finds keys by binary search, which needs them sorted. After a key at frame 10, another
    // at 10 or at 8 is refused, while 11 is accepted.
    if (!track.keys.empty() && key.frame <= track.keys.back().frame) {
        return fail(error, "key frames must increase");
    }
    track.keys.push_back(std::move(key));
    return true;
}

// Tag and name are both optional and may appear together; findTarget then looks at the tag first.
bool readTrackAttributes(const pugi::xml_node& el, EditorTrack& track, std::string& error) {
    bool hasProperty = false;
    for (const pugi::xml_attribute& a : el.attributes()) {
        const std::string_view name = a.name();
        bool ok = true;
        if (name == "tag") {
            ok = parseInt(a.value(), track.targetTag);
        } else if (name == "name") {
            track.targetName = a.value();
        } else if (name == "property") {
            // An unknown property clears both flags, but `ok` is tested first, so the message
            // quotes the bad text instead of saying that the property is missing.
            ok = hasProperty = propertyNamed(a.value(), track.property);
        } else {
            return fail(error, "unknown track attribute \"" + std::string(name) + "\"");
        }
        if (!ok) return fail(error, "bad track " + std::string(name) + " \"" + a.value() + "\"");
    }
    if (!hasProperty) return fail(error, "a track needs a property");
    return true;
}

bool readTrack(const pugi::xml_node& el, EditorTimelineDesc& out, std::string& error) {
    EditorTrack track;
    if (!readTrackAttributes(el, track, error)) return false;
    for (const pugi::xml_node& child : el.children()) {
        const ChildKind kind = classify(child);
        if (kind == ChildKind::Skip) continue;
        if (kind == ChildKind::Text || std::strcmp(child.name(), "key") != 0) {
            return fail(error, "unexpected <" + std::string(child.name()) + "> in a track");
        }
        if (!readKey(child, track, error)) return false;
    }
    // keyAt calls front() on the keys without a check, so an empty track must not get past this
    // point.
    if (track.keys.empty()) return fail(error, "a track needs at least one key");
    out.tracks.push_back(std::move(track));
    return true;
}

bool readAnimation(const pugi::xml_node& el, EditorTimelineDesc& out, std::string& error) {
    EditorAnimation anim;
    // A missing attribute yields a null handle whose value() is empty text. parseInt refuses that,
    // so absence needs no test of its own.
    const pugi::xml_attribute start = el.attribute("start"), end = el.attribute("end");
    anim.name = el.attribute("name").value();
    for (const pugi::xml_attribute& a : el.attributes()) {
        const std::string_view name = a.name();
        if (name != "name" && name != "start" && name != "end") {
            return fail(error, "unknown animation attribute \"" + std::string(name) + "\"");
        }
    }
    // The order matters: both numbers are parsed before the range tests read them. Start 5 with
    // end 5 is accepted, start 5 with end 4 is not.
    if (anim.name.empty() || !parseInt(start.value(), anim.start) ||
        !parseInt(end.value(), anim.end) || anim.start < 0 || anim.end < anim.start) {
        return fail(error, "bad animation \"" + anim.name + "\"");
    }
    // The new animation is not in `out` yet, so it is compared with the earlier ones and the
    // second of two equal names is refused.
    if (out.findAnimation(anim.name)) return fail(error, "animation \"" + anim.name + "\" twice");
    out.animations.push_back(std::move(anim));
    return true;
}

}  // namespace

bool readTimeline(const pugi::xml_node& element, EditorTimelineDesc& out, std::string& error) {
    for (const pugi::xml_attribute& a : element.attributes()) {
        if (std::strcmp(a.name(), "frames") != 0) {
            return fail(error, "unknown timeline attribute \"" + std::string(a.name()) + "\"");
        }
        // The attribute is optional; without it out.frameCount keeps the value the caller passed
        // in. Zero is accepted.
        if (!parseInt(a.value(), out.frameCount) || out.frameCount < 0) {
            return fail(error, std::string("bad frame count \"") + a.value() + "\"");
        }
    }
    for (const pugi::xml_node& child : element.children()) {
        const ChildKind kind = classify(child);
        if (kind == ChildKind::Skip) continue;
        // Tested before the name is read, since a text node has no name to put in the message.
        if (kind == ChildKind::Text) return fail(error, "unexpected text in the timeline");
        const std::string_view name = child.name();
        bool ok = false;
        if (name == "animation") {
            ok = readAnimation(child, out, error);
        } else if (name == "track") {
            ok = readTrack(child, out, error);
        } else {
            return fail(error, "unexpected <" + std::string(name) + "> in the timeline");
        }
        // The helper has already filled `error`.
        if (!ok) return false;
    }
    return true;
}

}  // namespace engine::editor_read
