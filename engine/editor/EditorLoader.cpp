/*
 * Turns parsed descriptions into live nodes and timelines. The calls that take a file name go
 * through loadDescription and its cache, then share the path of those given a description:
 * buildTree creates a node, applies its looks and adds its children recursively. A failed load
 * falls back to an empty node or timeline, so callers need no null check on those results.
 */
#include "engine/editor/EditorLoader.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

// A sprite of the frame or image; an empty sprite when neither can be had
// (the sprite creators log why).
Sprite* makeSprite(const EditorNodeDesc& d) {
    // The frame wins when both a frame and a file are given.
    Sprite* sprite = nullptr;
    if (!d.frame.empty()) {
        sprite = Sprite::createWithSpriteFrameName(d.frame);
    } else if (!d.file.empty()) {
        sprite = Sprite::create(d.file);
    }
    return sprite ? sprite : Sprite::create();
}

Node* makeNode(const EditorNodeDesc& d) {
    switch (d.kind) {
        case EditorNodeKind::Sprite: return makeSprite(d);
        case EditorNodeKind::Label: return Label::createWithTTF(d.text, d.font, d.fontSize);
        case EditorNodeKind::Particle: return ParticleSystem::create(d.file);
        case EditorNodeKind::Node: break;
    }
    return Node::create();
}

// Anchor and size are set only when the description has them, so the defaults from the node's
// creator survive otherwise. The z order is not set here; buildTree passes it to addChild.
void applyLooks(const EditorNodeDesc& d, Node& node) {
    node.setTag(d.tag);
    if (!d.name.empty()) node.setName(d.name);
    if (d.anchor) node.setAnchorPoint(*d.anchor);
    if (d.size) node.setContentSize(*d.size);
    node.setPosition(d.position);
    node.setScale(d.scale.x, d.scale.y);
    node.setRotation(d.rotation);
    node.setVisible(d.visible);
    node.setOpacity(d.opacity);
    node.setColor(d.color);
}

Node* buildTree(const EditorNodeDesc& d) {
    Node* node = makeNode(d);
    applyLooks(d, *node);
    for (const EditorNodeDesc& child : d.children) node->addChild(buildTree(child), child.z);
    return node;
}

}  // namespace

std::shared_ptr<const EditorDescription> EditorLoader::loadDescription(const std::string& csbFile) {
    const std::string path = editorDescriptionPath(csbFile);
    return descriptionCache().fetch(path, [&path]() -> FileCache<EditorDescription>::Loaded {
        std::string text;
        if (!FileUtils::instance().getContents(path, text)) {
            log("EditorNode: no description %s", path.c_str());
            return {};
        }
        // The text's length goes along as the entry's size, counted against kCacheBytes: 8 << 20
        // is 8,388,608 bytes.
        return {parseEditorDescription(text, path), text.size()};
    });
}

FileCache<EditorDescription>& EditorLoader::descriptionCache() {
    // One cache for the whole program, built on the first call.
    static FileCache<EditorDescription> descriptions(kCacheBytes);
    return descriptions;
}

Node* EditorLoader::createNode(const std::string& csbFile) {
    const auto description = loadDescription(csbFile);
    return description ? createNode(*description) : Node::create();
}

Node* EditorLoader::createNode(const EditorDescription& description) {
    return buildTree(description.root);
}

EditorTimeline* EditorLoader::createTimeline(const std::string& csbFile) {
    const auto description = loadDescription(csbFile);
    // With a null description EditorTimeline::init puts an empty one in its place, and the file
    // name is still kept for log lines.
    return EditorTimeline::create(description ? description->timeline : nullptr, csbFile);
}

EditorTimeline* EditorLoader::runTimeline(const std::string& csbFile, Node* node) {
    // Checked first, so a null node costs no file read.
    if (!node) {
        log("EditorNode: no node to run the timeline of %s on", csbFile.c_str());
        return nullptr;
    }
    EditorTimeline* timeline = createTimeline(csbFile);
    // This only attaches the timeline; its frames do not advance until one of the play calls is
    // made.
    node->runAction(timeline);
    return timeline;
}

EditorTimeline* EditorLoader::runTimeline(const EditorDescription& description,
                                          const std::string& csbFile, Node* node) {
    if (!node) {
        log("EditorNode: no node to run the timeline of %s on", csbFile.c_str());
        return nullptr;
    }
    // Uses the given description directly, without a cache lookup; the timeline shares ownership
    // of its data.
    EditorTimeline* timeline = EditorTimeline::create(description.timeline, csbFile);
    node->runAction(timeline);
    return timeline;
}

}  // namespace engine
