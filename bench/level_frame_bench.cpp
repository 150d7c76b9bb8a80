// Frames of a whole level of the test restaurant (the game tests' level
// fixture): customers come on the spawn timer, order, are served, pay and
// leave, with the bubbles, patience gauges and the status bar running.
//
// Each mode plays the level twice in one booted game (the first pass meets
// every file once), then times every frame of the second pass:
//   busy frame:    a frame with four customers seated and waiting (median, p99)
//   arrival frame: a frame in which a customer walks in or sits down and its
//                  bubble comes up (median, max)
//
// Modes, in one run:
//   cached:   the asset caches as the game runs them
//   uncached: every cache bound at 0, so each editor description, dictionary
//             and particle file is read and parsed at each use, as before the
//             caches existed
//
// A build without the caches (the tree before them) runs the uncached mode
// alone, which is then simply "today".
//
// `level_frame_bench --soak H` plays levels back to back for H hours of game
// time and prints the resident memory every ten hours; `--profile` plays the
// cached mode once, alone, for a profiler (valgrind --tool=callgrind), and
// `--profile frames` dumps callgrind's counts of each arrival frame and of
// every 50th busy frame of the measured pass, one dump a frame, so that
// `callgrind_annotate` gives a frame's instructions.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if __has_include("engine/resources/AssetCaches.h")
#include "engine/editor/EditorLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/TextDictionary.h"
#define SB_HAVE_ASSET_CACHES 1
#endif
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

#include "bench/FrameTimes.h"
#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "tests/src/level/CustomerFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Samples {
    std::vector<double> busy;     // us
    std::vector<double> arrival;  // us
    double levelMs = 0;           // CPU of the whole measured pass
    size_t reads = 0;             // file reads in the measured pass
};

using bench::Quantile;

// What an arrival frame may cost, in busy frames.
constexpr double kArrivalGoal = 6;

class LevelRun : public sbtest::CustomerTest {
public:
    void TestBody() override {}

    // `perFrame`: under callgrind, one dump per arrival frame and per 50th
    // busy frame instead of one for the whole measured pass.
    Samples run(bool cached, bool perFrame = false) {
        perFrame_ = perFrame;
        SetUp();
#ifdef SB_HAVE_ASSET_CACHES
        // The fixture's record of audio calls is for tests; the game keeps none.
        engine::AudioEngine::instance().setRecording(false);
#endif
        setCaching(cached);
        LoadingStaticData.LevelStar = 1;
        setInt("Game_Candies_Now_Save_Num", 3);
        Samples out;
        play(nullptr);         // meets every file once
        CALLGRIND_ZERO_STATS;  // under callgrind, a profile of the measured pass alone
        play(&out);
        if (!perFrame) CALLGRIND_DUMP_STATS_AT(cached ? "cached pass" : "uncached pass");
        setCaching(true);
        TearDown();
        return out;
    }

    // Plays level after level for `hours` of game time with the audio record
    // off (a tree before the switch keeps its record growing), printing the resident memory every
    // ten hours.
    void soak(double hours) {
        SetUp();
#ifdef SB_HAVE_ASSET_CACHES
        engine::AudioEngine::instance().setRecording(false);
#endif
        LoadingStaticData.LevelStar = 1;
        setInt("Game_Candies_Now_Save_Num", 3);
        const int levels = static_cast<int>(hours * 30);  // 120 s each
        std::printf("soak: %d levels of 120 s\n", levels);
        for (int i = 0; i <= levels; ++i) {
            if (i % 300 == 0) {
                std::printf("%6.1f h  rss %6ld kB  audio record %zu lines\n", i / 30.0,
                            residentKb(), engine::AudioEngine::instance().calls().size());
                std::fflush(stdout);
            }
            if (i < levels) play(nullptr);
            // The fixture's own recorders (the desktop host's call list, the
            // test restaurant's hooks) are test doubles, not the game.
            host.clearCalls();
            sbtest::TestRestaurant::record = {};
        }
        TearDown();
    }

private:
    static void dumpFrame(int frame, bool arrival, int seated, size_t& busyFrames) {
        char name[64];
        if (arrival) {
            std::snprintf(name, sizeof name, "arrival frame %d", frame);
        } else if (seated == GameScene::kPeopleSlots && busyFrames++ % 50 == 0) {
            std::snprintf(name, sizeof name, "busy frame %d", frame);
        } else {
            return;
        }
        CALLGRIND_DUMP_STATS_AT(name);
    }

    static long residentKb() {
        std::FILE* f = std::fopen("/proc/self/status", "r");
        if (f == nullptr) return -1;
        char line[256];
        long kb = -1;
        while (std::fgets(line, sizeof line, f) != nullptr) {
            if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
        }
        std::fclose(f);
        return kb;
    }

    static void setCaching(bool on) {
#ifdef SB_HAVE_ASSET_CACHES
        engine::EditorLoader::descriptionCache().setByteLimit(on ? engine::EditorLoader::kCacheBytes
                                                                 : 0);
        engine::TextDictionary::cache().setByteLimit(on ? engine::TextDictionary::kCacheBytes : 0);
        engine::ParticleSystem::configCache().setByteLimit(on ? engine::ParticleSystem::kCacheBytes
                                                              : 0);
#else
        (void)on;
#endif
    }

    static size_t readCount() {
#ifdef SB_HAVE_ASSET_CACHES
        return engine::FileUtils::instance().readCount();
#else
        return 0;
#endif
    }

    // One 120 s level: patient customers, served a little after they sit so
    // that four wait at once for a while.
    void play(Samples* out) {
        GameScene* scene = startLevel();
        if (scene == nullptr) return;
        for (int look = 0; look < PeopleData::kLookCount; ++look) {
            PeopleSaveLook.GameWaitTime[look] = 40;
            PeopleSaveLook.GameAddMoney[look] = 5;
        }
        GameScaneData.FoodPrice[sbtest::kDish] = sbtest::kDishPrice;
        GamePeopleNeedFood* seen[GameScene::kPeopleSlots] = {};
        bool free[GameScene::kPeopleSlots];
        for (int k = 0; k < GameScene::kPeopleSlots; ++k)
            free[k] = scene->PeopleNode[k]->BoolPeopleFree;
        const size_t reads = readCount();
        const auto levelStart = Clock::now();
        size_t busyFrames = 0;
        for (int f = 0; f < 120 * 60; ++f) {
            if (perFrame_ && out != nullptr) CALLGRIND_ZERO_STATS;
            const auto t0 = Clock::now();
            h.step();
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
            int seated = 0;
            bool arrival = false;
            for (int k = 0; k < GameScene::kPeopleSlots; ++k) {
                GamePeopleNeedFood* b = bubble(scene, k);
                if (b != nullptr && b != seen[k]) arrival = true;
                if (b != nullptr) ++seated;
                seen[k] = b;
                const bool nowFree = scene->PeopleNode[k]->BoolPeopleFree;
                if (free[k] && !nowFree) arrival = true;
                free[k] = nowFree;
            }
            if (out != nullptr) {
                if (arrival)
                    out->arrival.push_back(us);
                else if (seated == GameScene::kPeopleSlots)
                    out->busy.push_back(us);
                if (perFrame_) dumpFrame(f, arrival, seated, busyFrames);
            }
            // Serve only once all four seats are taken, so that full frames come often.
            if (f % 240 == 0 && seated == GameScene::kPeopleSlots) {
                while (scene->BoolPeopleNeedFood(sbtest::kDish))
                    scene->PostPeopleShortTimeFood(sbtest::kDish);
            }
        }
        if (out != nullptr) {
            out->levelMs =
                std::chrono::duration<double, std::milli>(Clock::now() - levelStart).count();
            out->reads = readCount() - reads;
        }
    }

    bool perFrame_ = false;
};

void report(const char* mode, const Samples& s) {
    std::printf(
        "%-9s busy frames %5zu: median %7.2f us, p99 %7.2f us | arrival frames %3zu: median "
        "%7.2f us, max %7.2f us | level %6.2f ms, %zu file reads\n",
        mode, s.busy.size(), Quantile(s.busy, 0.5), Quantile(s.busy, 0.99), s.arrival.size(),
        Quantile(s.arrival, 0.5), Quantile(s.arrival, 1.0), s.levelMs, s.reads);
}

}  // namespace

int main(int argc, char** argv) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});  // missing sample art
    if (argc > 2 && std::string(argv[1]) == "--soak") {
        LevelRun().soak(std::atof(argv[2]));
        return 0;
    }
#ifdef SB_HAVE_ASSET_CACHES
    if (argc > 1 && std::string(argv[1]) == "--profile") {
        report("cached", LevelRun().run(true, argc > 2 && std::string(argv[2]) == "frames"));
        return 0;
    }
#endif
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    Samples cached, uncached;
    std::string perRound;  // each round's arrival cost in busy frames (cached medians)
    for (int r = 0; r < rounds; ++r) {
        const auto append = [](Samples& into, const Samples& s) {
            into.busy.insert(into.busy.end(), s.busy.begin(), s.busy.end());
            into.arrival.insert(into.arrival.end(), s.arrival.begin(), s.arrival.end());
            into.levelMs += s.levelMs;
            into.reads += s.reads;
        };
#ifdef SB_HAVE_ASSET_CACHES
        const Samples round = LevelRun().run(true);
        const double busy = Quantile(round.busy, 0.5);
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, " %.1f",
                      busy > 0 ? Quantile(round.arrival, 0.5) / busy : 0);
        perRound += ratio;
        append(cached, round);
#endif
        append(uncached, LevelRun().run(false));
    }
    for (Samples* s : {&cached, &uncached}) {
        s->levelMs /= rounds;
        s->reads /= static_cast<size_t>(rounds);
    }
#ifdef SB_HAVE_ASSET_CACHES
    report("cached", cached);
#endif
    report("uncached", uncached);
#ifdef SB_HAVE_ASSET_CACHES
    const double arrivalOld = Quantile(uncached.arrival, 0.5);
    const double arrivalNew = Quantile(cached.arrival, 0.5);
    const double busyNew = Quantile(cached.busy, 0.5);
    std::printf(
        "arrival frame median: %.1fx cheaper; busy frame median %.2fx; level %.2fx; an arrival "
        "costs %.1f busy frames (cached medians)\n",
        arrivalNew > 0 ? arrivalOld / arrivalNew : 0,
        busyNew > 0 ? Quantile(uncached.busy, 0.5) / busyNew : 0,
        cached.levelMs > 0 ? uncached.levelMs / cached.levelMs : 0,
        busyNew > 0 ? arrivalNew / busyNew : 0);
    // The arrival against its floor, a busy frame of the same run.
    std::printf(
        "arrival against a busy frame (cached, this run): median %.2f us / %.2f us = %.1f busy "
        "frames (goal at most %.0f); by round:%s\n",
        arrivalNew, busyNew, busyNew > 0 ? arrivalNew / busyNew : 0, kArrivalGoal,
        perRound.c_str());
#endif
    return 0;
}
