/*
 * Builds the text in one depth-first walk, parents before their children, appending to a single
 * string; a null root gives an empty string.
 */
#include "engine/core/TreeDump.h"

#include <cstdio>

#include "engine/core/Node.h"

namespace engine {
namespace {

void dumpNode(const Node* n, int depth, std::string& out) {
    char buf[256];
    // The "%*s" with an empty string pads to the indent: depth 3 gives six spaces. Output beyond
    // the buffer is cut, so the name and description are appended to the string separately.
    std::snprintf(buf, sizeof buf, "%*s%s tag=%d z=%d pos=(%.1f,%.1f) scale=(%.2f,%.2f) op=%d%s",
                  depth * 2, "", n->typeName(), n->getTag(), n->getLocalZOrder(),
                  static_cast<double>(n->getPositionX()), static_cast<double>(n->getPositionY()),
                  static_cast<double>(n->getScaleX()), static_cast<double>(n->getScaleY()),
                  n->getOpacity(), n->isVisible() ? "" : " hidden");
    out += buf;
    if (!n->getName().empty()) out += " name=\"" + n->getName() + "\"";
    const std::string extra = n->describe();
    if (!extra.empty()) out += " " + extra;
    out += '\n';
    for (const Node* c : n->getChildren()) dumpNode(c, depth + 1, out);
}

}  // namespace

std::string dumpTree(const Node* root) {
    std::string out;
    if (root) dumpNode(root, 0, out);
    return out;
}

}  // namespace engine
