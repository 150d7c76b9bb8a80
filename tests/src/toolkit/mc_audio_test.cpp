/*
 * Checks the sound helpers against a recording audio engine: which file an index or person plays,
 * what the on/off switches block and what happens outside the tables. A play request goes through
 * the switch and the table lookup before it reaches the engine, so an empty call log shows that it
 * was stopped on the way. Tests that count calls clear the log first where earlier steps may have
 * written to it.
 */
#include "toolkit/McAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "data/SoundEffects.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "tests/src/toolkit/ToolkitFixture.h"

namespace {

class McAudioTest : public sbtest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        useShippedAssets();
    }
    engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }
};

// A nonzero id means the effect started, and it is the key for finding the playing effect in the
// engine.
TEST_F(McAudioTest, EffectsPlayTheirTableFileOnceAtUnitPitchPanAndGain) {
    const unsigned id = McAudio::playEffect(sound_effects::kClick);
    ASSERT_NE(id, 0u);
    const engine::AudioEngine::Effect* effect = audio().findEffect(id);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->file, "sfx/GameSound/SoundOgg/ButtonSound.ogg");
    EXPECT_FALSE(effect->loop);
    EXPECT_EQ(effect->pitch, 1.f);
    EXPECT_EQ(effect->pan, 0.f);
    EXPECT_EQ(effect->gain, 1.f);

    McAudio::playPeopleEffect(3, true);
    McAudio::playPeopleEffect(3, false);
    // Three effects are active, in starting order: the click at 0, then the two voices. The flag
    // picks the file prefix, kx for true and sq for false, with the same number 3.
    const std::vector<engine::AudioEngine::Id> ids = audio().activeEffects();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(audio().findEffect(ids[1])->file, "sfx/PeopleSond/SoundOgg/kx_id_3.ogg");
    EXPECT_EQ(audio().findEffect(ids[2])->file, "sfx/PeopleSond/SoundOgg/sq_id_3.ogg");
}

// The loops take their bounds from the tables, so a new entry is checked without changing the
// test. The log capture must exist before the first sound for the zero count to cover them all.
TEST_F(McAudioTest, EveryTableEntryHasItsShippedFile) {
    engine::LogCapture log;
    for (int i = 0; i < static_cast<int>(McAudio::SUOND_PATH.size()); ++i) {
        EXPECT_NE(McAudio::playEffect(i), 0u) << i;
    }
    for (int i = 0; i < static_cast<int>(McAudio::BGM_PATH.size()); ++i) {
        McAudio::playBGM(i);
        EXPECT_EQ(audio().currentMusic(), std::string("sfx/BGM/") + McAudio::BGM_PATH[i] + ".mp3");
        EXPECT_TRUE(audio().isMusicLooped());
    }
    EXPECT_EQ(log.count(), 0u);
    // Callers pass plain indexes, so inserting or moving an entry would silently change their
    // sounds; the first, a middle and the last position are pinned here. The string comparison
    // looks at the text, not at the pointers.
    EXPECT_STREQ(McAudio::SUOND_PATH[0], "LayerShow");
    EXPECT_STREQ(McAudio::SUOND_PATH[29], "UpLevel");
    EXPECT_STREQ(McAudio::SUOND_PATH[56], "PetAngry");
}

// Resuming is blocked like playing, because it would make music audible again. Pausing and
// stopping only silence things, so they stay available while the switches are off.
TEST_F(McAudioTest, SwitchedOffNothingReachesTheEngine) {
    GameApplication::enableSoundEffectt = false;
    GameApplication::enableBGM = false;
    audio().clearCalls();
    EXPECT_EQ(McAudio::playEffect(sound_effects::kClick), 0u);
    McAudio::playPeopleEffect(1, true);
    McAudio::playBGM(0);
    McAudio::resumeBGM();
    EXPECT_TRUE(audio().calls().empty());

    // Pausing and stopping still reach the engine.
    McAudio::pauseBGM();
    McAudio::stopBGM();
    McAudio::stopAllEffect();
    EXPECT_EQ(audio().calls().size(), 3u);
}

// The same resume call is made twice, and only the switch differs: the first leaves the music
// paused, the second starts it again.
TEST_F(McAudioTest, SwitchingMusicOffLeavesTheTrackButBlocksResume) {
    McAudio::playBGM(1);
    McAudio::pauseBGM();
    GameApplication::enableBGM = false;
    McAudio::resumeBGM();
    EXPECT_TRUE(audio().isMusicPaused());
    GameApplication::enableBGM = true;
    McAudio::resumeBGM();
    EXPECT_TRUE(McAudio::isBGMPlaying());
    McAudio::stopBGM();
    EXPECT_FALSE(McAudio::isBGMPlaying());
}

// The effect table ends at 56 and the music table at 3, so 57 and 4 are the first indexes past the
// end. A refused index must also leave the current track playing.
TEST_F(McAudioTest, IndexesOutsideTheTablesPlayNothingWithALogLine) {
    McAudio::playBGM(0);
    audio().clearCalls();
    for (int index : {-1, 57, 1 << 30}) {
        // A new capture for each index keeps the count at one line instead of adding up over the
        // loop.
        engine::LogCapture log;
        EXPECT_EQ(McAudio::playEffect(index), 0u);
        EXPECT_EQ(log.count(), 1u) << index;
    }
    for (int index : {-1, 4}) {
        engine::LogCapture log;
        McAudio::playBGM(index);
        EXPECT_EQ(log.count(), 1u) << index;
    }
    EXPECT_TRUE(audio().calls().empty());
    EXPECT_EQ(audio().currentMusic(), "sfx/BGM/Bgm_Map.mp3");
}

TEST_F(McAudioTest, PreloadsEveryEffectInTableOrder) {
    McAudio::preloadAllEffect();
    // One call per entry, with the first and last entries at the two ends of the log.
    ASSERT_EQ(audio().calls().size(), McAudio::SUOND_PATH.size());
    EXPECT_NE(audio().calls().front().find("sfx/GameSound/SoundOgg/LayerShow.ogg"),
              std::string::npos);
    EXPECT_NE(audio().calls().back().find("sfx/GameSound/SoundOgg/PetAngry.ogg"),
              std::string::npos);
    EXPECT_TRUE(audio().isPreloaded("sfx/GameSound/SoundOgg/Map_Train.ogg"));
}

}  // namespace
