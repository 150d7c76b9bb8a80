// Node trees and timelines from editor files ("GameAction/TeachAction/
// FingerNode.csb"), read from their descriptions (see EditorDescription.h)
// through FileUtils.
//
// Each description is read and parsed once per run and then kept in
// `descriptionCache()` by its resolved path (see FileCache.h).
//
// A missing or malformed description gives an empty node (a plain node
// without children) or an empty timeline (no frames, no animations, no
// tracks), with a log line each time it is read. A sprite whose frame or
// image is missing becomes an empty sprite, so the tree keeps its shape and
// its tags; a label keeps its text with estimated metrics when its font is
// missing; a particle with a broken file is an empty system.
#pragma once

#include <memory>
#include <string>

#include "engine/editor/EditorDescription.h"
#include "engine/editor/EditorTimeline.h"
#include "engine/resources/FileCache.h"

namespace engine {

class Node;

class EditorLoader {
public:
    // The parsed description of an editor file; null (one log line) when it
    // is missing or malformed, and then read again on the next call.
    static std::shared_ptr<const EditorDescription> loadDescription(const std::string& csbFile);
    // The parsed descriptions, bounded by their file sizes.
    static FileCache<EditorDescription>& descriptionCache();
    static constexpr size_t kCacheBytes = 8u << 20;

    // The file's node tree, autoreleased and not added anywhere; never null.
    static Node* createNode(const std::string& csbFile);
    static Node* createNode(const EditorDescription& description);

    // A new timeline of the file, not running and not playing; never null.
    static EditorTimeline* createTimeline(const std::string& csbFile);

    // Creates the file's timeline and runs it on `node` (other actions of the
    // node keep running). Null, with a log line, for a null node.
    static EditorTimeline* runTimeline(const std::string& csbFile, Node* node);
    // The same from a description already at hand (the file's name is kept
    // for the timeline's log lines).
    static EditorTimeline* runTimeline(const EditorDescription& description,
                                       const std::string& csbFile, Node* node);
};

}  // namespace engine
