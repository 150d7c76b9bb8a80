// Descriptions of editor-exported animation nodes.
//
// The animation editor exports binary ".csb" files that we do not read.
// Beside each one lives our own description, an XML file named after it with
// ".xml" appended ("GameAction/PeopleAct/PeopleNode_0_0.csb.xml"):
//
//   <editor-node>
//     <node tag="1" name="body" position="0,0">          exactly one root element:
//       <sprite tag="50" frame="People/head.png"/>        node, sprite, label or particle
//       <sprite file="GameUI/bai.png" anchor="0,0"/>      children nest inside their parent
//       <label text="+5" font="GameFonts/Fonts_Sea.ttf" fontSize="24"/>
//       <particle file="Plist/game_money.plist"/>
//     </node>
//     <timeline frames="60">                              optional; frames at 60 per second
//       <animation name="show" start="0" end="60"/>       0 <= start <= end
//       <track tag="50" property="position">              target by tag or name; none: the root
//         <key frame="0" value="0,0"/>                    frames >= 0, strictly increasing
//         <key frame="30" value="10,20"/>
//       </track>
//     </timeline>
//   </editor-node>
//
// Node attributes, all optional:
//   tag="int"  name="text"  z="int"  position="x,y"  anchor="x,y"  size="w,h"
//   scale="s" or "sx,sy"  rotation="degrees"  visible="true|false"
//   opacity="0..255"  color="r,g,b"
// and by element: sprite frame="atlas frame" or file="image file";
//   label text="..." font="file.ttf" fontSize="points";  particle file="plist".
// Without anchor or size a node keeps the defaults of its kind (a sprite's
// size is its frame's).
//
// Track properties and their key values (interpolated linearly between key
// frames on whole frames; visible and frame are stepped: a key holds until
// the next one). Before its first key a track shows the first value, after
// its last key the last one.
//   position "x,y"   scale "s" or "sx,sy"   rotation "degrees"
//   opacity "0..255"   visible "true|false"   frame "atlas frame name"
//
// The reader is strict: an unknown element or attribute, a value that does
// not parse or out-of-order keys reject the whole file with one log line
// naming the problem, so that a broken export is noticed rather than half
// played.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

enum class EditorNodeKind { Node, Sprite, Label, Particle };

struct EditorNodeDesc {
    EditorNodeKind kind = EditorNodeKind::Node;
    int tag = -1;
    std::string name;
    int z = 0;
    Vec2 position;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    Vec2 scale{1.f, 1.f};
    float rotation = 0.f;
    bool visible = true;
    uint8_t opacity = 255;
    Color3B color;

    std::string frame;  // sprite: atlas frame name
    std::string file;   // sprite: image file; particle: property-list file
    std::string text;   // label
    std::string font;   // label: TTF file
    float fontSize = 20.f;

    std::vector<EditorNodeDesc> children;
};

enum class EditorProperty { Position, Scale, Rotation, Opacity, Visible, Frame };

struct EditorKey {
    int frame = 0;
    Vec2 value;           // position, scale; rotation and opacity in x
    bool visible = true;  // visible
    std::string name;     // frame
};

struct EditorTrack {
    int targetTag = -1;  // -1 with an empty name: the root itself
    std::string targetName;
    EditorProperty property = EditorProperty::Position;
    std::vector<EditorKey> keys;  // sorted by frame, at least one
};

struct EditorAnimation {
    std::string name;
    int start = 0;
    int end = 0;
};

struct EditorTimelineDesc {
    static constexpr int kFramesPerSecond = 60;

    int frameCount = 0;
    std::vector<EditorAnimation> animations;
    std::vector<EditorTrack> tracks;

    const EditorAnimation* findAnimation(std::string_view name) const;
};

struct EditorDescription {
    EditorNodeDesc root;
    std::shared_ptr<const EditorTimelineDesc> timeline;  // never null
};

// Parses a description's text; `source` names it in the log line. Null (and
// one log line) when the text is malformed.
std::shared_ptr<const EditorDescription> parseEditorDescription(std::string_view xml,
                                                                const std::string& source);

// The file name of the description of an editor file: "<csbFile>.xml".
std::string editorDescriptionPath(const std::string& csbFile);

}  // namespace engine
