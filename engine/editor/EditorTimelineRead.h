// The <timeline> part of an editor description (the schema is documented in
// EditorDescription.h). Internal to the reader.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "engine/editor/EditorDescription.h"

namespace engine::editor_read {

// Element children are read, comments and processing instructions skipped;
// text content has no place in a description.
enum class ChildKind { Element, Skip, Text };
inline ChildKind classify(const pugi::xml_node& node) {
    switch (node.type()) {
        case pugi::node_element: return ChildKind::Element;
        case pugi::node_pcdata:
        case pugi::node_cdata: return ChildKind::Text;
        default: return ChildKind::Skip;
    }
}

// Fills `out` from a <timeline> element; false with `error` set when the
// element does not follow the schema.
bool readTimeline(const pugi::xml_node& element, EditorTimelineDesc& out, std::string& error);

}  // namespace engine::editor_read
