// A scene tree as text, one line per node, for failure messages, debugging
// and the runner: type, tag, z, position, scale, opacity, visibility, name
// and the node's own description (a frame, a text), indented by depth.
#pragma once

#include <string>

namespace engine {

class Node;

std::string dumpTree(const Node* root);

}  // namespace engine
