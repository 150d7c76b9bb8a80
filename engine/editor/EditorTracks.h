// Applying the key-frame tracks of an editor timeline to a node tree.
#pragma once

#include "engine/editor/EditorDescription.h"

namespace engine {
class Node;
}

namespace engine::editor_tracks {

// The node a track drives below `root`: `root` itself when the track names
// no target, else the first node in depth-first order (root included) with
// the track's tag, or with its name when it has no tag. Null when none.
Node* findTarget(Node* root, const EditorTrack& track);

// Sets the track's value at a whole `frame` on `node`.
void apply(const EditorTrack& track, int frame, Node& node);

}  // namespace engine::editor_tracks
