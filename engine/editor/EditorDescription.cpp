/*
 * Turns description XML into plain structs in one pass. parseEditorDescription loads the text,
 * readDocument checks the root and sends each child element either to the timeline reader or to
 * TreeReader, and TreeReader recurses through the nodes, matching attributes by kind first and
 * then by the common set. The first problem stops the pass: its message travels up through the
 * error strings and is logged once, and the half-filled structs are dropped.
 */
#include "engine/editor/EditorDescription.h"

#include <cstring>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/editor/EditorTimelineRead.h"
#include "engine/editor/EditorValues.h"

namespace engine {
namespace {

using namespace editor_values;

// Deeper trees than this are taken as a corrupt file rather than recursed into.
constexpr int kMaxDepth = 64;

// Matches the exact, case-sensitive element name; `out` stays untouched when nothing matches.
bool kindNamed(std::string_view name, EditorNodeKind& out) {
    static constexpr std::pair<std::string_view, EditorNodeKind> kNames[] = {
        {"node", EditorNodeKind::Node},
        {"sprite", EditorNodeKind::Sprite},
        {"label", EditorNodeKind::Label},
        {"particle", EditorNodeKind::Particle},
    };
    for (const auto& [n, k] : kNames) {
        if (n == name) {
            out = k;
            return true;
        }
    }
    return false;
}

// Unknown is kept apart from Bad so that the reader can say whether the attribute's name or its
// value was wrong.
enum class AttrResult { Ok, Bad, Unknown };

// A Bad result may leave a value already stored in `d`. That does no harm because the caller then
// rejects the whole description.
AttrResult commonAttribute(std::string_view name, const char* value, EditorNodeDesc& d) {
    bool ok = true;
    if (name == "tag") {
        ok = parseInt(value, d.tag);
    } else if (name == "name") {
        d.name = value;
    } else if (name == "z") {
        ok = parseInt(value, d.z);
    } else if (name == "position") {
        ok = parseVec2(value, d.position);
    } else if (name == "anchor") {
        // Parsed into a local because the field is optional: it must stay unset when the attribute
        // is absent, so that the node keeps its kind's default.
        Vec2 a;
        ok = parseVec2(value, a);
        d.anchor = a;
    } else if (name == "size") {
        Vec2 s;
        // Zero is allowed, negative is not: "0,0" passes and "-1,5" is Bad.
        ok = parseVec2(value, s) && s.x >= 0 && s.y >= 0;
        d.size = Size(s.x, s.y);
    } else if (name == "scale") {
        ok = parseScale(value, d.scale);
    } else if (name == "rotation") {
        ok = parseFloat(value, d.rotation);
    } else if (name == "visible") {
        ok = parseBool(value, d.visible);
    } else if (name == "opacity") {
        ok = parseByte(value, d.opacity);
    } else if (name == "color") {
        ok = parseColor(value, d.color);
    } else {
        return AttrResult::Unknown;
    }
    return ok ? AttrResult::Ok : AttrResult::Bad;
}

// Any text is accepted, even an empty one, which the sprite loader treats like an absent
// attribute.
AttrResult text(std::string& field, const char* value) {
    field = value;
    return AttrResult::Ok;
}

// Needs `d.kind` to be set already. Names that the kind does not claim fall through to the common
// set, so "frame" on a label ends up Unknown.
AttrResult kindAttribute(std::string_view name, const char* value, EditorNodeDesc& d) {
    switch (d.kind) {
        case EditorNodeKind::Sprite:
            if (name == "frame") return text(d.frame, value);
            if (name == "file") return text(d.file, value);
            break;
        case EditorNodeKind::Label:
            if (name == "text") return text(d.text, value);
            if (name == "font") return text(d.font, value);
            if (name == "fontSize") {
                const bool ok = parseFloat(value, d.fontSize) && d.fontSize > 0;
                return ok ? AttrResult::Ok : AttrResult::Bad;
            }
            break;
        case EditorNodeKind::Particle:
            if (name == "file") return text(d.file, value);
            break;
        case EditorNodeKind::Node: break;
    }
    return commonAttribute(name, value, d);
}

// Holds the message of the failure that ended the read. Each level returns as soon as a child
// fails, so the innermost message reaches the top unchanged.
class TreeReader {
public:
    bool read(const pugi::xml_node& el, EditorNodeDesc& out, int depth);
    std::string error;

private:
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }
};

bool TreeReader::read(const pugi::xml_node& el, EditorNodeDesc& out, int depth) {
    // The root is depth 0, so depth 64 is still read and depth 65 fails.
    if (depth > kMaxDepth) return fail("the node tree is deeper than " + std::to_string(kMaxDepth));
    // The kind must be known before the attributes are read, since kindAttribute switches on it.
    if (!kindNamed(el.name(), out.kind)) {
        return fail("unknown node element <" + std::string(el.name()) + ">");
    }
    for (const pugi::xml_attribute& a : el.attributes()) {
        const AttrResult r = kindAttribute(a.name(), a.value(), out);
        if (r == AttrResult::Unknown) {
            return fail("unknown attribute \"" + std::string(a.name()) + "\" on <" + el.name() +
                        ">");
        }
        if (r == AttrResult::Bad) {
            return fail("bad " + std::string(a.name()) + " \"" + a.value() + "\" on <" + el.name() +
                        ">");
        }
    }
    for (const pugi::xml_node& child : el.children()) {
        const editor_read::ChildKind kind = editor_read::classify(child);
        if (kind == editor_read::ChildKind::Skip) continue;
        if (kind == editor_read::ChildKind::Text) {
            return fail("unexpected text in <" + std::string(el.name()) + ">");
        }
        // The child is filled in place. The reference to it stays valid because the recursive call
        // grows only the child's own list, not this one.
        out.children.emplace_back();
        if (!read(child, out.children.back(), depth + 1)) return false;
    }
    return true;
}

bool readDocument(const pugi::xml_node& top, EditorDescription& out, EditorTimelineDesc& timeline,
                  std::string& error) {
    // Attributes on the root element are refused as strictly as unknown ones further down.
    if (std::strcmp(top.name(), "editor-node") != 0 || top.first_attribute()) {
        error = "the root element must be a bare <editor-node>";
        return false;
    }
    int trees = 0, timelines = 0;
    TreeReader tree;
    for (const pugi::xml_node& child : top.children()) {
        const editor_read::ChildKind kind = editor_read::classify(child);
        if (kind == editor_read::ChildKind::Skip) continue;
        if (kind == editor_read::ChildKind::Text) {
            error = "unexpected text in <editor-node>";
            return false;
        }
        const bool isTimeline = std::strcmp(child.name(), "timeline") == 0;
        // The conditional picks which counter to raise. The first element of its sort makes it 1
        // and passes; a second makes it 2 and is refused before being parsed. The two sorts may
        // come in either order.
        if (++(isTimeline ? timelines : trees) > 1) {
            error = isTimeline ? "a second <timeline>" : "more than one root node";
            return false;
        }
        if (isTimeline && !editor_read::readTimeline(child, timeline, error)) return false;
        if (!isTimeline && !tree.read(child, out.root, 0)) {
            error = tree.error;
            return false;
        }
    }
    // The timeline may be missing, the node tree may not.
    if (trees == 0) {
        error = "no root node";
        return false;
    }
    return true;
}

}  // namespace

// A linear search in which the first of several equal names wins. The pointer leads into
// `animations`, so it lasts only as long as this description.
const EditorAnimation* EditorTimelineDesc::findAnimation(std::string_view name) const {
    for (const EditorAnimation& a : animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

std::string editorDescriptionPath(const std::string& csbFile) {
    return csbFile + ".xml";
}

std::shared_ptr<const EditorDescription> parseEditorDescription(std::string_view xml,
                                                                const std::string& source) {
    pugi::xml_document doc;
    // The length is passed along, so the text needs no terminating null.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        log("EditorNode: %s is not well-formed XML (%s at offset %td)", source.c_str(),
            parsed.description(), parsed.offset);
        return nullptr;
    }
    auto description = std::make_shared<EditorDescription>();
    // Allocated even when the file has no timeline element, which keeps the pointer non-null.
    // Being a separate shared object, it can outlive the description while a running timeline
    // holds it.
    auto timeline = std::make_shared<EditorTimelineDesc>();
    std::string error;
    if (!readDocument(doc.document_element(), *description, *timeline, error)) {
        log("EditorNode: %s: %s", source.c_str(), error.c_str());
        return nullptr;
    }
    description->timeline = std::move(timeline);
    return description;
}

}  // namespace engine
