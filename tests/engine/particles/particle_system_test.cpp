/*
 * Checks how particle files are read into a ParticleConfig and how a ParticleSystem emits, ends
 * and removes itself as the harness moves time on. The fixture points FileUtils at the test data
 * and puts systems into the harness scene; the tests then step frames and compare particle counts,
 * flags and the parent. With one_second.plist and frames of 1/60 s, a particle is born every 3
 * frames and lives for 30, so the last is born at frame 60 and the system ends at frame 90.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PropertyList.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

// particles/one_second.plist: duration 1 s, 10 particles of 0.5 s, no
// variance; the rate of 10 / 0.5 s emits every 0.05 s, the last at 1 s.
constexpr const char* kOneSecond = "particles/one_second.plist";

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::instance().setAssetRoot(SB_TEST_DATA_DIR); }
    void TearDown() override { FileUtils::instance().reset(); }

    // The scene holds the system and the returned pointer is plain. With auto-remove on, a test
    // that looks at the system after its end must keep a Ptr to it.
    ParticleSystem* addSystem(const char* file, bool autoRemove = true) {
        ParticleSystem* system = ParticleSystem::create(file);
        system->setAutoRemoveOnFinish(autoRemove);
        h.scene()->addChild(system);
        return system;
    }

    testing::Harness h;
};

TEST_F(ParticleSystemTest, KeepsTheCommonKeysOfItsFile) {
    Ptr<ParticleSystem> system = ParticleSystem::create(kOneSecond);
    ASSERT_TRUE(system->isLoaded());
    const ParticleConfig& c = system->getConfig();
    EXPECT_FLOAT_EQ(c.duration, 1.f);
    EXPECT_EQ(c.maxParticles, 10);
    EXPECT_FLOAT_EQ(c.life, 0.5f);
    EXPECT_FLOAT_EQ(c.emissionRate, 20.f);  // maxParticles / life
    EXPECT_EQ(c.positionType, ParticlePositionType::Relative);
    EXPECT_EQ(c.emitterType, ParticleEmitterType::Gravity);
    EXPECT_EQ(c.sourcePosition, Vec2(12, -4));
    EXPECT_EQ(system->getPosVar(), Vec2(600, 70));
    EXPECT_FLOAT_EQ(c.angle, 90.f);
    EXPECT_FLOAT_EQ(c.angleVariance, 15.f);
    EXPECT_FLOAT_EQ(c.speed, 120.f);
    EXPECT_EQ(c.gravity, Vec2(0, -300));
    EXPECT_EQ(c.startColor, (ParticleColor{1.f, 0.5f, 0.25f, 1.f}));
    EXPECT_FLOAT_EQ(c.finishColor.a, 0.f);
    EXPECT_FLOAT_EQ(c.startSize, 32.f);
    EXPECT_FLOAT_EQ(c.finishSize, -1.f);
    EXPECT_FLOAT_EQ(c.rotationEnd, 180.f);
    EXPECT_EQ(c.textureFileName, "spark.png");
    // A bare texture name is taken from the folder of the plist, here particles/.
    EXPECT_EQ(c.texturePath, "particles/spark.png");
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::additive());
}

TEST_F(ParticleSystemTest, ReadsAnExplicitRateAndFlagsUnknownBlendConstants) {
    const PlistValue dict = parsePropertyList(
        "<dict><key>maxParticles</key><integer>50</integer><key>particleLifespan</key>"
        "<real>2</real><key>emissionRate</key><real>7</real><key>blendFuncSource</key>"
        "<integer>99</integer><key>positionType</key><integer>2</integer>"
        "<key>textureFileName</key><string>GameUI/spark.png</string></dict>");
    ParticleConfig c;
    std::string error;
    LogCapture logs;
    ASSERT_TRUE(readParticleConfig(dict, "Plist/x.plist", c, error));
    // The rate given in the file wins over maxParticles / life, which would be 50 / 2 = 25.
    EXPECT_FLOAT_EQ(c.emissionRate, 7.f);
    // The file has no duration key, and a system without one emits for ever.
    EXPECT_FLOAT_EQ(c.duration, ParticleConfig::kDurationInfinity);
    EXPECT_EQ(c.positionType, ParticlePositionType::Grouped);
    // The unknown source constant 99 leaves the default blend function and accounts for the one
    // log line.
    EXPECT_EQ(c.blendFunc, BlendFunc());
    EXPECT_EQ(logs.count(), 1u);
    EXPECT_EQ(c.texturePath, "GameUI/spark.png");  // a name with a folder is an asset name
}

// Duration 1 s and life 0.5 s: the system removes itself at 1.5 s exactly,
// whatever the frame size.
TEST_F(ParticleSystemTest, RemovesItselfWhenTheLastLifeEnds) {
    for (double frame : {1.0 / 60.0, 0.25, 0.1, 0.5, 1.5}) {
        SCOPED_TRACE(frame);
        Ptr<ParticleSystem> system = addSystem(kOneSecond);
        // Adding 0.5 rounds to the nearest whole count, as 1.5 / (1.0 / 60.0) may come out just
        // under 90 and would be cut to 89. For the frame of 1.5 s the count is 1, so the loop
        // below does nothing and a single step covers the whole life.
        const int steps = static_cast<int>(1.5 / frame + 0.5);
        for (int i = 1; i < steps; ++i) h.step(frame);
        EXPECT_EQ(system->getParent(), h.scene());
        h.step(frame);
        EXPECT_EQ(system->getParent(), nullptr);
        EXPECT_TRUE(system->isFinished());
        EXPECT_EQ(system->getParticleCount(), 0u);
    }
}

TEST_F(ParticleSystemTest, CountsTheParticlesAliveUpToItsMaximum) {
    ParticleSystem* system = addSystem(kOneSecond);
    // Births fall on frames 3, 6, up to 60, and each particle goes 30 frames after its own. At
    // frame 33 the first goes as the eleventh comes, so the count stays at 10. At 72 those born at
    // 45 to 60 are left, which makes 6, and at 89 only the one from frame 60. The table stops
    // there because at frame 90 the system would remove itself.
    const struct {
        int frame;  // 1/60 s each, from the start
        size_t alive;
        bool emitting;
    } cases[] = {
        {2, 0, true},    {3, 1, true},   {30, 10, true}, {33, 10, true},
        {60, 10, false}, {72, 6, false}, {89, 1, false},
    };
    int at = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        h.frames(c.frame - at);
        at = c.frame;
        EXPECT_EQ(system->getParticleCount(), c.alive);
        EXPECT_EQ(system->isActive(), c.emitting);
    }

    system->resetSystem();
    // In its first 30 frames the system reached 10 particles; the new maximum holds it at 4.
    system->setTotalParticles(4);
    h.frames(30);
    EXPECT_EQ(system->getParticleCount(), 4u);
}

// A file asking for a billion particles (at a rate of a billion a second)
// is held at the limit, so a frame's work stays bounded.
TEST_F(ParticleSystemTest, HugeParticleCountsAreHeldAtTheLimit) {
    const PlistValue file = parsePropertyList(
        "<plist><dict><key>maxParticles</key><integer>1150120804</integer>"
        "<key>particleLifespan</key><real>1</real><key>duration</key><real>1.5</real></dict></"
        "plist>");
    ParticleConfig config;
    std::string error;
    LogCapture logs;
    ASSERT_TRUE(readParticleConfig(file, "Plist/huge.plist", config, error));
    EXPECT_EQ(config.maxParticles, ParticleConfig::kMaxParticlesLimit);
    EXPECT_EQ(logs.count(), 1u);
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    h.scene()->addChild(system);
    h.advance(1.0);
    EXPECT_EQ(system->getParticleCount(), static_cast<size_t>(ParticleConfig::kMaxParticlesLimit));
    // The setter applies the same limit as the reader of the file.
    system->setTotalParticles(1 << 30);
    EXPECT_EQ(system->getTotalParticles(), ParticleConfig::kMaxParticlesLimit);
    // That makes 2.6 s in all, past the 1.5 s of emission and the last life of 1 s.
    h.advance(1.6);
    EXPECT_TRUE(system->isFinished());
}

// A system that emits for ever, told after 5 s to last 1 s, stops emitting
// at once and goes when its last particle's life is over.
TEST_F(ParticleSystemTest, ShorterDurationStopsARunningEmitter) {
    ParticleSystem* system = addSystem(kOneSecond);
    system->setDuration(ParticleSystem::kDurationInfinity);
    Ptr<ParticleSystem> keep(system);
    h.advance(5.0);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 10u);
    // The 5 s already run count against the new duration, so emission is over at the next step.
    // The last particle was born at frame 300 and lives until frame 330: one step, 28 frames and
    // one more step.
    system->setDuration(1.f);
    h.step();
    EXPECT_FALSE(system->isActive());
    h.frames(28);
    EXPECT_EQ(system->getParent(), h.scene());
    h.step();
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveAndResetStartsOver) {
    ParticleSystem* system = addSystem(kOneSecond, false);
    h.frames(18);  // 0.3 s: six particles, the last born now
    system->stopSystem();
    EXPECT_EQ(system->getParticleCount(), 6u);
    // The particle born at frame 18 lives until frame 48, and this stops at 47.
    h.frames(29);
    EXPECT_FALSE(system->isFinished());
    h.step();  // 0.8 s
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->getParent(), h.scene());  // auto-remove is off

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // The emission clock starts again from zero, so the first birth comes 3 frames after the
    // reset.
    h.frames(3);
    EXPECT_EQ(system->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, EmissionRateChangesCountFromTheChange) {
    ParticleSystem* system = addSystem(kOneSecond);
    system->setDuration(ParticleSystem::kDurationInfinity);
    // Lives of 100 s and room for 1000 particles mean that none dies and the maximum is not
    // reached, so the count equals the births.
    system->setLife(100.f);
    system->setTotalParticles(1000);
    system->setEmissionRate(2.f);
    h.advance(2.0);
    EXPECT_EQ(system->getParticleCount(), 4u);
    system->setEmissionRate(4.f);
    h.advance(1.0);
    // Four from the first 2 s and four from the last one. Applying the new rate to all 3 s would
    // give 12.
    EXPECT_EQ(system->getParticleCount(), 8u);
}

// Lives vary by a draw of the effects' own stream, and only when a variance
// is set; the game's stream is never drawn.
TEST_F(ParticleSystemTest, LifeVarianceDrawsFromTheEffectsStreamOnly) {
    ParticleConfig config;
    config.duration = 0.1f;
    config.maxParticles = 10;
    config.life = 0.5f;
    config.lifeVariance = 0.2f;
    config.emissionRate = 20.f;  // particles at 0.05 s and 0.1 s
    {
        // Scripts both streams, so that a draw from the wrong one shows in its count. The effects'
        // stream gives one draw to each of the two particles: 0 takes the whole variance off the
        // life and RAND_MAX adds it.
        ScriptedRandom game{0};
        ScriptedRandom draws({0, RAND_MAX}, RandomStream::Effects);  // lives 0.3 s and 0.7 s
        ParticleSystem* system = ParticleSystem::createWithConfig(config);
        system->setAutoRemoveOnFinish(true);
        h.scene()->addChild(system);
        Ptr<ParticleSystem> keep(system);
        h.frames(21);  // 0.35 s: the first has gone
        EXPECT_EQ(system->getParticleCount(), 1u);
        h.frames(26);
        EXPECT_EQ(system->getParent(), h.scene());
        h.step();  // 0.8 s
        EXPECT_EQ(system->getParent(), nullptr);
        EXPECT_EQ(draws.draws(), 2u);
        EXPECT_EQ(game.draws(), 0u);
    }
    // The scripts above ended with their block. The file used here has an angle and a position
    // variance but none for life, and still nothing is drawn.
    ScriptedRandom draws({0}, RandomStream::Effects);
    addSystem(kOneSecond);
    h.advance(2.0);
    EXPECT_EQ(draws.draws(), 0u);
}

TEST_F(ParticleSystemTest, PausedSystemHoldsItsTime) {
    ParticleSystem* system = addSystem(kOneSecond);
    Ptr<ParticleSystem> keep(system);
    h.frames(30);
    system->pause();
    h.advance(3.0);
    EXPECT_EQ(system->getParticleCount(), 10u);
    system->resume();
    // 30 frames before the pause and 59 after it make 89, one short of the end; the 3 s in between
    // do not count.
    h.frames(59);
    EXPECT_EQ(system->getParent(), h.scene());
    h.step();
    EXPECT_EQ(system->getParent(), nullptr);
}

// The game keeps a pointer to a system and removes it later, after it may
// have removed itself; actions run on it like on any node.
TEST_F(ParticleSystemTest, RemovingAfterItRemovedItselfIsHarmless) {
    Ptr<ParticleSystem> system = addSystem(kOneSecond);
    // A second child, so that a removal that hit the wrong node would show in the count.
    Node* other = Node::create();
    h.scene()->addChild(other);
    h.advance(2.0);
    ASSERT_EQ(system->getParent(), nullptr);
    system->removeFromParent();
    h.scene()->removeChild(system.get());
    EXPECT_EQ(h.scene()->getChildrenCount(), 1u);

    Ptr<ParticleSystem> early = addSystem(kOneSecond);
    // The action removes the system at frame 15, long before its own end at frame 90.
    early->runAction(Sequence::create(DelayTime::create(0.25), RemoveSelf::create()));
    h.frames(15);
    EXPECT_EQ(early->getParent(), nullptr);
    h.advance(2.0);
    early->removeFromParent();
    EXPECT_EQ(h.scene()->getChildrenCount(), 1u);
}

// Broken files give a system that emits nothing, one log line, and (with
// auto-remove) goes at its first frame.
TEST_F(ParticleSystemTest, MissingOrMalformedFileGivesAnEmptySystem) {
    for (const char* file : {"particles/none.plist", "particles/truncated.plist",
                             "particles/not_particles.plist", "particles/array_root.plist"}) {
        SCOPED_TRACE(file);
        LogCapture logs;
        // A Ptr is needed, since the system has left the scene by the time its count and parent
        // are read.
        Ptr<ParticleSystem> system = addSystem(file);
        EXPECT_FALSE(system->isLoaded());
        EXPECT_EQ(logs.count(), 1u);
        EXPECT_TRUE(logs.contains(file));
        h.step();
        EXPECT_EQ(system->getParticleCount(), 0u);
        EXPECT_EQ(system->getParent(), nullptr);
    }
}

TEST_F(ParticleSystemTest, EachFileIsReadOnceAndABrokenOneAgain) {
    Ptr<ParticleSystem> first = ParticleSystem::create(kOneSecond);
    const size_t reads = FileUtils::instance().readCount();
    Ptr<ParticleSystem> second = ParticleSystem::create(kOneSecond);
    // The second system gets its config from the cache without touching the file.
    EXPECT_EQ(FileUtils::instance().readCount(), reads);
    EXPECT_TRUE(second->isLoaded());
    EXPECT_EQ(second->getConfig().maxParticles, first->getConfig().maxParticles);

    engine::testing::TempDir dir;
    FileUtils::instance().addSearchPath(dir.path(), true);
    LogCapture logs;
    // The same name is tried while the file is missing, then truncated, then whole. A failure is
    // not cached, so each try reads again; the first two log a line each and the third loads.
    EXPECT_FALSE(ParticleSystem::create("late.plist")->isLoaded());
    dir.write("late.plist",
              engine::testing::readWholeFile(SB_TEST_DATA_DIR "/particles/truncated.plist"));
    EXPECT_FALSE(ParticleSystem::create("late.plist")->isLoaded());
    EXPECT_EQ(logs.count(), 2u);
    dir.write("late.plist",
              engine::testing::readWholeFile(SB_TEST_DATA_DIR "/particles/one_second.plist"));
    EXPECT_TRUE(ParticleSystem::create("late.plist")->isLoaded());
    // Only one_second.plist and late.plist have loaded. The count holds only if the cache was
    // empty when the test began.
    EXPECT_EQ(ParticleSystem::configCache().size(), 2u);
}

}  // namespace
}  // namespace engine
