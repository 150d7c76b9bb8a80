/*
 * Checks the bookkeeping of the audio engine: which effects and which music are active, how they
 * age with the frames, and what the call record and the log say. The engine is a single shared
 * instance, so each test starts and ends with a reset. Most tests use a fixture that answers file
 * lookups from a set of names, so they need no files on disk, and the harness clock decides when
 * sounds end. The last test does without the fixture and looks up a real file through the search
 * paths.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;
using Lines = std::vector<std::string>;

namespace {

// A fresh engine whose files are the names in `files`.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come first, since a reset also turns recording off.
        audio.reset();
        audio.setRecording(true);
        // Reads the set at each lookup, so a test can add or remove names while it runs.
        audio.setFileProbe([this](const std::string& f) { return files.count(f) != 0; });
    }
    // The engine outlives the fixture while the probe points into it, so nothing may be left
    // running for the next test.
    void TearDown() override { audio.reset(); }

    Harness h;
    AudioEngine& audio = AudioEngine::instance();
    std::set<std::string> files{"a.ogg", "b.ogg", "m1.mp3", "m2.mp3"};
};

}  // namespace

TEST_F(AudioTest, EffectsKeepTheirStateAndRecordEveryCall) {
    const auto a = audio.playEffect("a.ogg");
    const auto b = audio.playEffect("b.ogg", true, 1.5f, -0.5f, 0.25f);
    // The same file may play twice at once, each time under its own id.
    const auto a2 = audio.playEffect("a.ogg");
    EXPECT_NE(a, AudioEngine::kInvalidId);
    EXPECT_NE(a, b);
    EXPECT_NE(a, a2);
    EXPECT_EQ(audio.activeEffects(), (std::vector<AudioEngine::Id>{a, b, a2}));
    const AudioEngine::Effect* eb = audio.findEffect(b);
    ASSERT_NE(eb, nullptr);
    EXPECT_EQ(eb->file, "b.ogg");
    EXPECT_TRUE(eb->loop);
    EXPECT_FLOAT_EQ(eb->pitch, 1.5f);
    EXPECT_FLOAT_EQ(eb->pan, -0.5f);
    EXPECT_FLOAT_EQ(eb->gain, 0.25f);

    audio.pauseEffect(b);
    EXPECT_TRUE(audio.isEffectPaused(b));
    EXPECT_FALSE(audio.isEffectPlaying(b));
    audio.resumeEffect(b);
    EXPECT_TRUE(audio.isEffectPlaying(b));
    audio.stopEffect(a);
    EXPECT_FALSE(audio.isEffectActive(a));
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(b) && audio.isEffectPaused(a2));
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(b) && audio.isEffectPlaying(a2));
    audio.unloadEffect("a.ogg");  // stops the file's other instance too
    EXPECT_EQ(audio.activeEffects(), (std::vector<AudioEngine::Id>{b}));
    audio.stopAllEffects();
    EXPECT_TRUE(audio.activeEffects().empty());

    // Only calls that act leave a line; the queries above leave none. A call for all effects is
    // one line however many it touches. The number after the arrow is the id handed out, counting
    // from 1 after a reset.
    EXPECT_EQ(audio.calls(), (Lines{
                                 "playEffect a.ogg loop=0 pitch=1 pan=0 gain=1 -> 1",
                                 "playEffect b.ogg loop=1 pitch=1.5 pan=-0.5 gain=0.25 -> 2",
                                 "playEffect a.ogg loop=0 pitch=1 pan=0 gain=1 -> 3",
                                 "pauseEffect 2",
                                 "resumeEffect 2",
                                 "stopEffect 1",
                                 "pauseAllEffects",
                                 "resumeAllEffects",
                                 "unloadEffect a.ogg",
                                 "stopAllEffects",
                             }));
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
}

TEST_F(AudioTest, MissingFilesLogAndPlayNothing) {
    LogCapture logs;
    EXPECT_EQ(audio.playEffect("nope.ogg"), AudioEngine::kInvalidId);
    EXPECT_EQ(audio.playEffect(""), AudioEngine::kInvalidId);
    audio.preloadEffect("nope.ogg");
    EXPECT_FALSE(audio.isPreloaded("nope.ogg"));
    audio.playMusic("m1.mp3");
    // The lookup has to fail before the old track is stopped, or the music would fall silent here.
    audio.playMusic("nope.mp3");  // the current track goes on
    EXPECT_EQ(audio.currentMusic(), "m1.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());
    // Two effects, one preload and one track. The calls on unknown ids further down come after
    // this count.
    EXPECT_EQ(logs.count(), 4u);
    EXPECT_TRUE(logs.contains("nope.mp3"));
    EXPECT_TRUE(audio.activeEffects().empty());
    // Calls on ids that do not play change nothing.
    audio.stopEffect(AudioEngine::kInvalidId);
    // An id that was never handed out.
    audio.pauseEffect(42);
    EXPECT_FALSE(audio.isEffectActive(42));
    // A failed play is recorded too, with the invalid id, 0, as its result.
    EXPECT_EQ(audio.calls().front(), "playEffect nope.ogg loop=0 pitch=1 pan=0 gain=1 -> 0");
}

// Each file is asked of the probe once, found or missing; the answer holds
// until the asset caches are emptied, the probe is replaced or the search
// paths change. A missing effect still logs at every play.
TEST_F(AudioTest, EachFileIsProbedOnceUntilTheAnswersAreForgotten) {
    std::vector<std::string> asked;
    const auto countingProbe = [&](const std::string& f) {
        asked.push_back(f);
        return files.count(f) != 0;
    };
    // Replaces the fixture's probe and starts with no answers kept.
    audio.setFileProbe(countingProbe);
    LogCapture logs;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(audio.playEffect("a.ogg"), AudioEngine::kInvalidId);
        EXPECT_EQ(audio.playEffect("c.ogg"), AudioEngine::kInvalidId);
    }
    audio.playMusic("m1.mp3");
    audio.playMusic("m1.mp3");
    // Eight plays but three lookups, in the order of first use. The missing name is remembered as
    // well.
    EXPECT_EQ(asked, (Lines{"a.ogg", "c.ogg", "m1.mp3"}));
    EXPECT_EQ(logs.count(), 3u) << "each play of the missing effect logs";

    // Swaps which of the two exists. The old answers must hold until the caches are cleared, and
    // turn round after that.
    files.erase("a.ogg");
    files.insert("c.ogg");
    EXPECT_NE(audio.playEffect("a.ogg"), AudioEngine::kInvalidId) << "not looked at again";
    EXPECT_EQ(audio.playEffect("c.ogg"), AudioEngine::kInvalidId);

    clearAssetCaches();
    EXPECT_EQ(audio.playEffect("a.ogg"), AudioEngine::kInvalidId);
    EXPECT_NE(audio.playEffect("c.ogg"), AudioEngine::kInvalidId);
    // The three lookups from before plus one for each of the two effects.
    EXPECT_EQ(asked.size(), 5u);

    // The sixth lookup comes from the changed paths, the seventh from setting the probe again,
    // even though it is the same one.
    FileUtils::instance().addSearchPath("elsewhere");
    audio.playEffect("c.ogg");
    audio.setFileProbe(countingProbe);
    audio.playEffect("c.ogg");
    EXPECT_EQ(asked.size(), 7u) << "asked again after each change";
    // Also shared by all tests, so the added path would otherwise stay for the next one.
    FileUtils::instance().reset();
}

TEST_F(AudioTest, EffectsEndAfterTheirLengthInFrames) {
    audio.setLength("b.ogg", 0.5);
    const auto plain = audio.playEffect("a.ogg");           // default length, 1 s
    const auto fast = audio.playEffect("a.ogg", false, 2);  // pitch 2: 0.5 s
    const auto shortOne = audio.playEffect("b.ogg");        // 0.5 s
    const auto looped = audio.playEffect("b.ogg", true);
    const auto held = audio.playEffect("a.ogg");
    audio.pauseEffect(held);

    // Stops one frame short, at frame 29 of 30, so the single step below shows the exact frame in
    // which the two effects end.
    h.advance(0.5 - Harness::kFrame);
    EXPECT_TRUE(audio.isEffectPlaying(fast));
    EXPECT_TRUE(audio.isEffectPlaying(shortOne));
    h.step();
    EXPECT_FALSE(audio.isEffectActive(fast));
    EXPECT_FALSE(audio.isEffectActive(shortOne));
    EXPECT_TRUE(audio.isEffectPlaying(plain));
    // Brings the clock to 1 s, the default length.
    h.advance(0.5);
    EXPECT_FALSE(audio.isEffectActive(plain));
    h.advance(10);
    EXPECT_TRUE(audio.isEffectPlaying(looped));
    EXPECT_TRUE(audio.isEffectPaused(held));  // paused effects do not age
    audio.resumeEffect(held);
    // The effect was paused before its first frame, so its whole second is still to come, although
    // about 11 s have passed.
    h.advance(1);
    EXPECT_FALSE(audio.isEffectActive(held));
    EXPECT_EQ(audio.activeEffects(), (std::vector<AudioEngine::Id>{looped}));
}

TEST_F(AudioTest, MusicReplacesPausesAndEnds) {
    audio.playMusic("m1.mp3");
    audio.playMusic("m2.mp3");
    EXPECT_EQ(audio.currentMusic(), "m2.mp3");
    // Looping is the default for music, unlike for effects.
    EXPECT_TRUE(audio.isMusicLooped());
    h.advance(5);
    EXPECT_TRUE(audio.isMusicPlaying());  // looped music never ends
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.isMusicPaused());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");

    audio.setLength("m1.mp3", 2);
    audio.playMusic("m1.mp3", false);
    h.advance(1);
    // One of the two seconds has been played. The 5 s of pause must not count, so the track ends 1
    // s after it resumes.
    audio.pauseMusic();
    h.advance(5);
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    h.advance(1);
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.setMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.4f);
    audio.setMusicVolume(3.f);
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 1.f);
    // The record shows the volume after clamping, not the 3 that was passed in.
    EXPECT_EQ(audio.calls().back(), "setMusicVolume 1");
}

TEST_F(AudioTest, EndStopsEverythingAndTheEngineStaysUsable) {
    audio.preloadEffect("a.ogg");
    EXPECT_TRUE(audio.isPreloaded("a.ogg"));
    const auto looped = audio.playEffect("a.ogg", true);
    audio.playMusic("m1.mp3");
    audio.end();
    EXPECT_FALSE(audio.isEffectActive(looped));
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_FALSE(audio.isPreloaded("a.ogg"));
    // Unlike a reset, ending leaves recording on and the earlier lines in place.
    EXPECT_EQ(audio.calls().back(), "end");

    // A new effect after the end ages with the frames again.
    const auto again = audio.playEffect("a.ogg");
    // Ids are not used again after the end, so an old id cannot reach a new effect.
    EXPECT_NE(again, looped);
    h.advance(1);
    EXPECT_FALSE(audio.isEffectActive(again));
}

TEST_F(AudioTest, TheRecordIsKeptOnlyWhenAskedForAndStaysBounded) {
    audio.reset();
    EXPECT_FALSE(audio.isRecording());
    audio.setFileProbe([this](const std::string& f) { return files.count(f) != 0; });
    const auto id = audio.playEffect("a.ogg");
    audio.stopEffect(id);
    audio.playMusic("m1.mp3");
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_TRUE(audio.isMusicPlaying()) << "the state is kept all the same";
    audio.setRecording(true);
    // Stopping an effect that is not playing still adds a line, which makes this a cheap way past
    // the limit.
    for (size_t i = 0; i < AudioEngine::kRecordLimit + 10; ++i) audio.stopEffect(1);
    audio.stopMusic();
    EXPECT_LE(audio.calls().size(), AudioEngine::kRecordLimit);
    // The bounds leave open how many old lines go at a time, as long as at least half the limit
    // stays.
    EXPECT_GE(audio.calls().size(), AudioEngine::kRecordLimit / 2);
    EXPECT_EQ(audio.calls().back(), "stopMusic") << "the newest calls stay";
}

TEST(AudioFiles, AssetNamesResolveThroughTheSearchPaths) {
    Harness h;
    AudioEngine& audio = AudioEngine::instance();
    // No fixture here: the reset has to leave the engine looking for real files instead of asking
    // a test's probe.
    audio.reset();
    const auto root = std::filesystem::path(::testing::TempDir()) / "audio_files_test";
    std::filesystem::create_directories(root / "sfx");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is looked up. Its text is no audio, yet the play below succeeds, as the test needs only a
    // file that exists.
    std::ofstream(root / "sfx" / "click.ogg") << "not really sound";
    FileUtils::instance().setSearchPaths({root.string()});

    LogCapture logs;
    EXPECT_NE(audio.playEffect("sfx/click.ogg"), AudioEngine::kInvalidId);
    EXPECT_EQ(audio.playEffect("sfx/none.ogg"), AudioEngine::kInvalidId);
    EXPECT_EQ(logs.count(), 1u);

    // Both shared instances are put back by hand before the folder goes, so no later test searches
    // a path that is gone.
    FileUtils::instance().reset();
    audio.reset();
    std::filesystem::remove_all(root);
}
