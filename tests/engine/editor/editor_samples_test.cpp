// The sample editor files and particle files of the asset pack load cleanly,
// with the children and animations the game looks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/editor/EditorLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Asset names below `folder` of the asset pack that end with `suffix`.
std::vector<std::string> samples(const std::string& folder, const std::string& suffix) {
    const std::filesystem::path root(SB_ASSET_DIR);
    std::vector<std::string> names;
    // The iterator throws when the folder is missing, which fails the calling test. Its order is
    // unspecified, so callers must not rely on it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        // The path relative to the root is the form the loaders take, such as "Plist/p.plist".
        const std::string name = entry.path().lexically_relative(root).string();
        if (name.size() > suffix.size() && name.ends_with(suffix)) names.push_back(name);
    }
    return names;
}

// Points the asset root at the asset pack for each test and resets FileUtils afterwards, so that
// the setting does not reach other suites.
class SampleAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::instance().setAssetRoot(SB_ASSET_DIR); }
    void TearDown() override { FileUtils::instance().reset(); }
    testing::Harness h;
};

TEST_F(SampleAssetsTest, EditorFilesLoadWithoutComplaint) {
    const auto files = samples("GameAction", ".csb.xml");
    // With an empty list the loop below would pass without checking anything.
    EXPECT_FALSE(files.empty());
    for (const std::string& xml : files) {
        // Cuts the four characters of ".xml", so "a.csb.xml" becomes "a.csb". The loader adds the
        // ending again itself.
        const std::string csb = xml.substr(0, xml.size() - 4);
        SCOPED_TRACE(csb);
        LogCapture logs;
        EXPECT_NE(EditorLoader::loadDescription(csb), nullptr);
        // A broken file gives an empty node rather than null, so this check says little alone. The
        // log count below is what catches a failed load.
        EXPECT_NE(EditorLoader::createNode(csb), nullptr);
        EXPECT_EQ(logs.count(), 0u) << (logs.count() ? logs.lines()[0] : "");
    }
}

TEST_F(SampleAssetsTest, EditorFilesHaveWhatTheGameUses) {
    // An empty list means that nothing is asked of the file in that respect, not that the file has
    // no such children or animations.
    const struct {
        const char* file;
        std::vector<int> childTags;
        std::vector<const char*> animations;
    } cases[] = {
        {"GameAction/HomeSceneAction/HomeActNode.csb", {50}, {}},
        {"GameAction/GameSceneAct/TableMoneyNode.csb", {1, 2, 3, 4, 5}, {"show"}},
        {"GameAction/TeachAction/FingerNode.csb", {}, {"one", "double"}},
        {"GameAction/GameSceneAct/Scene_7_Act/NiuRouNode.csb", {1, 2, 3, 4}, {"1", "2", "3"}},
        {"GameAction/GameSceneAct/Scene_7_Act/SteakNode.csb",
         {1, 2, 3, 4, 5},
         {"1", "2", "3", "4", "5"}},
        {"GameAction/GameSceneAct/Scene_7_Act/RedWineNode.csb", {1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Node* node = EditorLoader::createNode(c.file);
        for (int tag : c.childTags) EXPECT_NE(node->getChildByTag(tag), nullptr) << tag;
        // Just the description is looked at, so the timeline is not run on the node.
        EditorTimeline* timeline = EditorLoader::createTimeline(c.file);
        for (const char* name : c.animations) {
            EXPECT_NE(timeline->getDescription().findAnimation(name), nullptr) << name;
        }
    }
}

// Each page of the welcome story, played to its end, rests on itself at full
// opacity with the other pages hidden: no animation ends on the next one's
// first frame.
TEST_F(SampleAssetsTest, EveryWelcomePageRestsOnItselfWhenItsAnimationEnds) {
    constexpr const char* kWelcome = "GameAction/WelcomeCg/WelcomeNode.csb";
    Node* root = EditorLoader::createNode(kWelcome);
    h.scene()->addChild(root);
    EditorTimeline* timeline = EditorLoader::runTimeline(kWelcome, root);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        // The page number serves both as the animation's name and as the tag of the page's node.
        ASSERT_TRUE(timeline->play(std::to_string(page), false));
        // 600 frames are ten seconds at sixty frames a second. A longer animation would fail the
        // next check instead of being judged halfway through.
        h.frames(600);
        ASSERT_FALSE(timeline->isPlaying());
        // All three pages are checked, so one left visible by the previous animation is noticed.
        for (int tag = 1; tag <= 3; ++tag) {
            EXPECT_EQ(root->getChildByTag(tag)->isVisible(), tag == page) << tag;
        }
        EXPECT_EQ(root->getChildByTag(page)->getOpacity(), 255);
    }
}

TEST_F(SampleAssetsTest, ParticleFilesLoadWithoutComplaint) {
    const auto files = samples("Plist", ".plist");
    EXPECT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        LogCapture logs;
        // The system is not added to a scene, so the smart pointer holds it for the checks.
        Ptr<ParticleSystem> system = ParticleSystem::create(file);
        EXPECT_TRUE(system->isLoaded());
        // A file can load and still emit nothing, so the rate is checked separately.
        EXPECT_GT(system->getEmissionRate(), 0.f);
        // The texture named in the particle file has to exist in the pack as well.
        EXPECT_TRUE(FileUtils::instance().isFileExist(system->getConfig().texturePath));
        EXPECT_EQ(logs.count(), 0u);
    }
}

}  // namespace
}  // namespace engine
