// A dictionary label (`toolkit::DictionaryLabel`, what every translated text
// of the game is made with) from a dictionary of 2,000 keys, about the
// largest the game ships.
//
// BM_LabelFirstUse:  the dictionary is read and parsed for the label, as
//                    every label was made before dictionaries were kept
//                    (the cache is emptied before each label)
// BM_LabelSecondUse: the dictionary was used before and is kept
//
// The program prints the medians and their ratio. A build without the
// dictionary cache runs BM_LabelFirstUse for every label.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/MedianReporter.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextDictionary.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "toolkit/GameControlText.h"

#if __has_include("engine/resources/FileCache.h")
#define SB_HAVE_DICTIONARY_CACHE 1
#endif

namespace {

constexpr int kKeys = 2000;

std::string dictionaryBytes() {
    const char* texts[] = {"Level %d", "ด่านที่ %d ผ่านแล้ว", "关卡 %d", "레벨 %d 클리어",
                           "Serve the customers before their patience runs out &amp; earn tips"};
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (int i = 0; i < kKeys; ++i) {
        out += "    <key>Scene_" + std::to_string(i / 100) + "_Food_Name_" + std::to_string(i) +
               "_Lang_" + std::to_string(i % 5) + "</key>\n";
        out += "    <string>" + std::string(texts[i % 5]) + "</string>\n";
    }
    return out + "</dict>\n</plist>\n";
}

// An asset root holding "GameFonts/Bench.xml", searched before the sample pack.
class Root {
public:
    Root() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sb-label-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        std::filesystem::create_directories(path_ / "GameFonts");
        std::ofstream(path_ / "GameFonts/Bench.xml") << dictionaryBytes();
    }
    ~Root() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

void makeLabels(benchmark::State& state, bool keep) {
    Root root;
    engine::FileUtils::instance().setSearchPaths({root.path(), SB_ASSET_DIR});
    engine::testing::Harness h;
    GameComData.LanguageId = 2;
    int made = 0;
    // "Scene_0_Food_Name_7_Lang_2" and its neighbours of the same language.
    const auto label = [&made] {
        engine::Label* l = toolkit::DictionaryLabel("Bench", 24, "Scene_0_Food_Name_%d_Lang_%d",
                                                    7 + 5 * (made++ % 19), -1, -1);
        benchmark::DoNotOptimize(l);
        return l;
    };
    if (label()->getString().empty()) state.SkipWithError("the key is not in the dictionary");
    for (auto _ : state) {
#ifdef SB_HAVE_DICTIONARY_CACHE
        if (!keep) engine::TextDictionary::cache().clear();
#else
        (void)keep;
#endif
        label();
        if (made % 256 == 0) {
            state.PauseTiming();
            h.step();  // frees the autoreleased labels
            state.ResumeTiming();
        }
    }
    engine::FileUtils::instance().reset();
}

void BM_LabelFirstUse(benchmark::State& state) {
    makeLabels(state, false);
}
void BM_LabelSecondUse(benchmark::State& state) {
    makeLabels(state, true);
}

BENCHMARK(BM_LabelFirstUse)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LabelSecondUse)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    bench::MedianReporter reporter(bench::MedianReporter::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double first = reporter.medians["BM_LabelFirstUse"];
    const double second = reporter.medians["BM_LabelSecondUse"];
    if (first > 0 && second > 0) {
        std::printf(
            "\n%d-key dictionary: a label on first use %.2f us, on second use %.2f us: %.0fx "
            "cheaper\n",
            kKeys, first, second, first / second);
    }
    return 0;
}
