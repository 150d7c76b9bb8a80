/*
 * Feeds short XML texts to the description parser and checks the node tree and timeline that come
 * back, or the error that is logged. A good text gives a description whose timeline is never null,
 * even when the text has no timeline element. A broken text gives null and a single log line that
 * holds the name passed as second argument. Most texts go through a helper that adds the outer
 * element, so a case shows just the part it is about.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/editor/EditorDescription.h"

namespace engine {
namespace {

// Pastes the body in unchecked, so faulty markup reaches the parser as written, and an empty body
// gives an outer element with no root node.
std::string wrap(const std::string& body) {
    return "<editor-node>" + body + "</editor-node>";
}

TEST(EditorDescription, ReadsEveryNodeAttribute) {
    const auto d = parseEditorDescription(
        wrap(R"(<node tag="7" name="root" z="3" position="1.5,-2" anchor="0,1" size="40,20"
                      scale="2" rotation="-30" visible="false" opacity="128" color="10,20,30">
                  <sprite frame="A/b.png" scale="0.5,0.25"/>
                  <sprite file="c.png"/>
                  <label text="hi" font="F.ttf" fontSize="18"/>
                  <particle file="Plist/p.plist"/>
                </node>)"),
        "test");
    ASSERT_NE(d, nullptr);
    const EditorNodeDesc& r = d->root;
    EXPECT_EQ(r.kind, EditorNodeKind::Node);
    EXPECT_EQ(r.tag, 7);
    EXPECT_EQ(r.name, "root");
    EXPECT_EQ(r.z, 3);
    EXPECT_EQ(r.position, Vec2(1.5f, -2.f));
    // The anchor is an optional value, so this comparison also fails when it is unset.
    EXPECT_EQ(r.anchor, Vec2(0.f, 1.f));
    EXPECT_EQ(r.size, Size(40.f, 20.f));
    // A single number sets both axes: "2" becomes (2, 2). The first sprite below gives a pair,
    // "0.5,0.25", and gets one value for each axis.
    EXPECT_EQ(r.scale, Vec2(2.f, 2.f));
    EXPECT_FLOAT_EQ(r.rotation, -30.f);
    EXPECT_FALSE(r.visible);
    EXPECT_EQ(r.opacity, 128);
    EXPECT_EQ(r.color, Color3B(10, 20, 30));
    // Children keep the order of the text, which the indexes below rely on.
    ASSERT_EQ(r.children.size(), 4u);
    EXPECT_EQ(r.children[0].kind, EditorNodeKind::Sprite);
    EXPECT_EQ(r.children[0].frame, "A/b.png");
    EXPECT_EQ(r.children[0].scale, Vec2(0.5f, 0.25f));
    // An anchor that the text leaves out stays unset, which differs from an explicit "0,0".
    EXPECT_FALSE(r.children[0].anchor.has_value());
    EXPECT_EQ(r.children[1].file, "c.png");
    EXPECT_EQ(r.children[2].kind, EditorNodeKind::Label);
    EXPECT_EQ(r.children[2].text, "hi");
    EXPECT_EQ(r.children[2].font, "F.ttf");
    EXPECT_FLOAT_EQ(r.children[2].fontSize, 18.f);
    EXPECT_EQ(r.children[3].kind, EditorNodeKind::Particle);
    EXPECT_EQ(r.children[3].file, "Plist/p.plist");
    // No timeline element: an empty timeline, never a null one.
    ASSERT_NE(d->timeline, nullptr);
    EXPECT_EQ(d->timeline->frameCount, 0);
}

TEST(EditorDescription, ReadsTimelineAnimationsAndTracks) {
    const auto d = parseEditorDescription(wrap(R"(<node/>
        <timeline frames="90">
          <animation name="show" start="0" end="45"/>
          <animation name="hold" start="45" end="45"/>
          <track tag="3" property="opacity"><key frame="0" value="0"/><key frame="9" value="255"/></track>
          <track name="arm" property="visible"><key frame="4" value="true"/></track>
          <track property="frame"><key frame="0" value="A/b.png"/></track>
        </timeline>)"),
                                          "test");
    ASSERT_NE(d, nullptr);
    const EditorTimelineDesc& t = *d->timeline;
    EXPECT_EQ(t.frameCount, 90);
    ASSERT_NE(t.findAnimation("hold"), nullptr);
    // This animation starts and ends on frame 45, which is also the last frame of "show". Both a
    // length of one frame and a shared frame are accepted.
    EXPECT_EQ(t.findAnimation("hold")->start, 45);
    EXPECT_EQ(t.findAnimation("show")->end, 45);
    EXPECT_EQ(t.findAnimation("missing"), nullptr);
    ASSERT_EQ(t.tracks.size(), 3u);
    EXPECT_EQ(t.tracks[0].targetTag, 3);
    // A plain number is stored in the x part of the key's value.
    EXPECT_EQ(t.tracks[0].keys[1].value.x, 255.f);
    // A track that gives no tag has -1 here and is matched by its name instead.
    EXPECT_EQ(t.tracks[1].targetTag, -1);
    EXPECT_EQ(t.tracks[1].targetName, "arm");
    EXPECT_TRUE(t.tracks[1].keys[0].visible);
    // This track gives neither tag nor name and is still accepted. Its value is text and lands in
    // the key's name, where an opacity goes to the value and a visibility to its own flag.
    EXPECT_EQ(t.tracks[2].property, EditorProperty::Frame);
    EXPECT_EQ(t.tracks[2].keys[0].name, "A/b.png");
}

// Each broken description is rejected as a whole with one log line that
// names the problem.
TEST(EditorDescription, RejectsMalformedTextWithOneLogLine) {
    // Seventy nested nodes, all properly closed: the text is well-formed, so the depth limit is
    // what rejects it.
    const std::string deep = [] {
        std::string s;
        for (int i = 0; i < 70; ++i) s += "<node>";
        for (int i = 0; i < 70; ++i) s += "</node>";
        return s;
    }();
    // Each row pairs a text with a piece of the log line it must cause. Several lie just past what
    // is allowed: opacity 256, an animation from 5 to 4 where 45 to 45 passes above, and two keys
    // on the same frame 5. Others use a valid word in the wrong place, such as "frame" on a plain
    // node, which a sprite accepts. The rows without the helper test the outer element itself. A
    // new row should hold a single fault, since exactly one log line is expected.
    const struct {
        std::string xml;
        std::string logged;
    } cases[] = {
        {"<editor-node><node>", "not well-formed"},
        {"", "not well-formed"},
        {"<scene><node/></scene>", "bare <editor-node>"},
        {wrap(""), "no root node"},
        {wrap("<node/><node/>"), "more than one root node"},
        {wrap("<group/>"), "unknown node element <group>"},
        {wrap("<node postion=\"1,2\"/>"), "unknown attribute \"postion\""},
        {wrap("<node frame=\"a.png\"/>"), "unknown attribute \"frame\""},
        {wrap("<node tag=\"seven\"/>"), "bad tag"},
        {wrap("<node position=\"1\"/>"), "bad position"},
        {wrap("<node position=\"1,2,3\"/>"), "bad position"},
        {wrap("<node opacity=\"256\"/>"), "bad opacity"},
        {wrap("<node color=\"1,2\"/>"), "bad color"},
        {wrap("<node visible=\"yes\"/>"), "bad visible"},
        {wrap("<node size=\"-1,2\"/>"), "bad size"},
        {wrap("<label fontSize=\"0\"/>"), "bad fontSize"},
        {wrap("<node>hello</node>"), "unexpected text"},
        {wrap(deep), "deeper than"},
        {wrap("<node/><timeline frames=\"-1\"/>"), "bad frame count"},
        {wrap("<node/><timeline/><timeline/>"), "a second <timeline>"},
        {wrap("<node/><timeline><animation name=\"a\" start=\"5\" end=\"4\"/></timeline>"),
         "bad animation"},
        {wrap("<node/><timeline><animation start=\"0\" end=\"4\"/></timeline>"), "bad animation"},
        {wrap("<node/><timeline><animation name=\"a\" start=\"0\" end=\"4\"/>"
              "<animation name=\"a\" start=\"1\" end=\"2\"/></timeline>"),
         "twice"},
        {wrap("<node/><timeline><track property=\"size\"><key frame=\"0\" value=\"1\"/>"
              "</track></timeline>"),
         "bad track property"},
        {wrap("<node/><timeline><track property=\"scale\"/></timeline>"), "at least one key"},
        {wrap("<node/><timeline><track property=\"rotation\"><key frame=\"5\" value=\"1\"/>"
              "<key frame=\"5\" value=\"2\"/></track></timeline>"),
         "key frames must increase"},
        {wrap("<node/><timeline><track property=\"rotation\"><key frame=\"-1\" value=\"1\"/>"
              "</track></timeline>"),
         "bad key frame"},
        {wrap("<node/><timeline><track property=\"visible\"><key frame=\"0\" value=\"maybe\"/>"
              "</track></timeline>"),
         "bad key value"},
        {wrap("<node/><timeline><track property=\"opacity\"><key frame=\"0\"/></track>"
              "</timeline>"),
         "needs a frame and a value"},
        {wrap("<node/><timeline><event frame=\"3\"/></timeline>"), "unexpected <event>"},
    };
    for (const auto& c : cases) {
        // Cut to 120 characters because the deeply nested case is over 900 long.
        SCOPED_TRACE(c.xml.substr(0, 120));
        // Created anew for each case, so the count starts at zero.
        LogCapture logs;
        EXPECT_EQ(parseEditorDescription(c.xml, "broken.csb.xml"), nullptr);
        // Stops here when nothing was logged, since the failure messages below read the first
        // line.
        ASSERT_EQ(logs.count(), 1u);
        EXPECT_TRUE(logs.contains("broken.csb.xml")) << logs.lines()[0];
        EXPECT_TRUE(logs.contains(c.logged)) << logs.lines()[0];
    }
}

TEST(EditorDescription, AcceptsCommentsAndSpacesAroundNumbers) {
    LogCapture logs;
    // The comments stand beside and inside the node, and neither counts as stray text the way
    // "hello" does above. The leading plus of "+4" is accepted as well, which std::from_chars
    // alone would refuse.
    const auto d = parseEditorDescription(
        wrap("<!-- exported --><node position=\" 3 , +4 \"><!-- body --></node>"), "test");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->root.position, Vec2(3.f, 4.f));
    EXPECT_EQ(logs.count(), 0u);
}

}  // namespace
}  // namespace engine
