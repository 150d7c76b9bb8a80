// Text dictionaries: our reader against a bare pugixml parse of the same
// bytes, the physical limit of a reader built on pugixml.
//
// The fixture is made here: a property-list dict of 2,000 keys in the
// game's key style ("Scene_%d_Food_Name_%d_Lang_%d") with texts of mixed
// scripts and lengths, about what the largest dictionary holds.
//
// BM_TextDictionary: TextDictionary::parse (XML parse + a map of key to text)
// BM_BarePugixml:    pugixml's parse of the same bytes, nothing kept
// BM_PugixmlWalk:    that parse plus one visit of every entry's text, the
//                    least any reader on pugixml's tree must do
// BM_PugixmlPairs:   that parse plus reading every element's name and text
//                    with their lengths, what any reader of key-text pairs
//                    must read
// BM_PugixmlStdMap:  those pairs put in a std::unordered_map (the document
//                    kept for its texts), the plain way to look keys up
//
// Each runs with repetitions; the program prints the medians, the ratios of
// ours to the bare parse and to the walk, and what the rest of ours buys:
// reading the pairs off the tree, then the key index.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include <pugixml.hpp>

#include "bench/MedianReporter.h"
#include "engine/resources/TextDictionary.h"

namespace {

constexpr int kKeys = 2000;
// The options the dictionary parses with.
constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

const std::string& fixture() {
    static const std::string bytes = [] {
        const char* texts[] = {
            "Level %d", "ด่านที่ %d ผ่านแล้ว", "关卡 %d", "레벨 %d 클리어",
            "Serve the customers before their patience runs out &amp; earn tips"};
        std::string out =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD "
            "PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist "
            "version=\"1.0\">\n<dict>\n";
        for (int i = 0; i < kKeys; ++i) {
            out += "    <key>Scene_" + std::to_string(i / 100) + "_Food_Name_" + std::to_string(i) +
                   "_Lang_" + std::to_string(i % 5) + "</key>\n";
            out += "    <string>" + std::string(texts[i % 5]) + "</string>\n";
        }
        out += "</dict>\n</plist>\n";
        return out;
    }();
    return bytes;
}

void BM_TextDictionary(benchmark::State& state) {
    const std::string& bytes = fixture();
    for (auto _ : state) {
        engine::TextDictionary d = engine::TextDictionary::parse(bytes);
        benchmark::DoNotOptimize(d);
        if (d.size() != kKeys) state.SkipWithError("wrong key count");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}

void BM_BarePugixml(benchmark::State& state) {
    const std::string& bytes = fixture();
    for (auto _ : state) {
        pugi::xml_document doc;
        const pugi::xml_parse_result r = doc.load_buffer(bytes.data(), bytes.size(), kOptions);
        benchmark::DoNotOptimize(r);
        if (!r) state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}

void BM_PugixmlWalk(benchmark::State& state) {
    const std::string& bytes = fixture();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(bytes.data(), bytes.size(), kOptions);
        size_t total = 0;
        for (pugi::xml_node n = doc.document_element().child("dict").first_child(); n;
             n = n.next_sibling()) {
            total += std::char_traits<char>::length(n.text().get());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}

// Every element's name and text off the tree of a parsed document.
template <typename Pair>
void ReadPairs(const pugi::xml_document& doc, Pair&& pair) {
    std::string_view key;
    for (pugi::xml_node n = doc.document_element().child("dict").first_child(); n;
         n = n.next_sibling()) {
        const std::string_view name = n.name();
        const std::string_view text = n.text().get();
        if (name == "key") {
            key = text;
        } else {
            pair(key, text);
        }
    }
}

void BM_PugixmlPairs(benchmark::State& state) {
    const std::string& bytes = fixture();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(bytes.data(), bytes.size(), kOptions);
        size_t total = 0;
        ReadPairs(doc,
                  [&](std::string_view k, std::string_view t) { total += k.size() + t.size(); });
        benchmark::DoNotOptimize(total);
    }
}

void BM_PugixmlStdMap(benchmark::State& state) {
    const std::string& bytes = fixture();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(bytes.data(), bytes.size(), kOptions);
        std::unordered_map<std::string_view, std::string_view> map;
        map.reserve(kKeys);
        ReadPairs(doc, [&](std::string_view k, std::string_view t) { map[k] = t; });
        benchmark::DoNotOptimize(map);
        if (map.size() != kKeys) state.SkipWithError("wrong key count");
    }
}

BENCHMARK(BM_TextDictionary)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BarePugixml)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PugixmlWalk)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PugixmlPairs)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PugixmlStdMap)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::MedianReporter reporter(bench::MedianReporter::Clock::Real);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto median = [&](const char* name) {
        const auto it = reporter.medians.find(name);
        return it == reporter.medians.end() ? 0.0 : it->second;
    };
    const double ours = median("BM_TextDictionary");
    const double bare = median("BM_BarePugixml");
    const double walk = median("BM_PugixmlWalk");
    if (ours > 0 && bare > 0 && walk > 0) {
        std::printf(
            "\n%d keys, %zu bytes: TextDictionary median %.1f us, bare pugixml median %.1f us, "
            "ratio %.2f; "
            "parse + walk median %.1f us, ratio %.2f\n",
            kKeys, fixture().size(), ours, bare, ours / bare, walk, ours / walk);
    }
    const double pairs = median("BM_PugixmlPairs");
    const double stdMap = median("BM_PugixmlStdMap");
    if (ours > 0 && bare > 0 && pairs > 0 && stdMap > 0) {
        std::printf(
            "what ours costs above the bare parse: reading the key-text pairs off the tree %.1f us "
            "(%.2f of the bare parse), our key index and its buffer %.1f us (%.2f); "
            "a std::unordered_map instead of our index: %.1f us in all (%.2f)\n",
            pairs - bare, (pairs - bare) / bare, ours - pairs, (ours - pairs) / bare, stdMap,
            stdMap / bare);
    }
    return 0;
}
