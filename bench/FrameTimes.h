// Per-frame times of the frame benchmarks. Google Benchmark reports the mean
// of an iteration, which a few slow frames pull up; a frame benchmark times
// each frame's step on its own and reports the median and the 99th
// percentile of its frames as the counters "frame_med_us" and "frame_p99_us"
// (per repetition; the aggregate rows give their median over repetitions).
//
// SB_FRAME_BENCHMARK_MAIN() runs the program's benchmarks and ends with one
// line per benchmark: its frames' median and p99 next to the mean.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The value below which a share `q` of the samples fall (q in [0, 1]).
inline double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
    return v[i];
}

class FrameTimes {
public:
    explicit FrameTimes(benchmark::State& state) : state_(state) {
        us_.reserve(static_cast<size_t>(state.max_iterations));
    }
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    ~FrameTimes() {
        state_.counters["frame_med_us"] = Quantile(us_, 0.5);
        state_.counters["frame_p99_us"] = Quantile(us_, 0.99);
    }

    // Runs one frame's `step` and keeps how long it took.
    template <typename Step>
    void time(Step&& step) {
        const auto t0 = std::chrono::steady_clock::now();
        std::forward<Step>(step)();
        us_.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    }

private:
    benchmark::State& state_;
    std::vector<double> us_;
};

// The console report, then a summary line for each benchmark from its
// median row.
class FrameReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            const auto med = run.counters.find("frame_med_us");
            const auto p99 = run.counters.find("frame_p99_us");
            if (med == run.counters.end() || p99 == run.counters.end()) continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            char line[256];
            std::snprintf(
                line, sizeof line, "%-36s per frame: median %6.2f us, p99 %6.2f us (mean %6.2f us)",
                name.c_str(), med->second.value, p99->second.value, run.GetAdjustedCPUTime());
            summary_.emplace_back(line);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n");
        for (const std::string& line : summary_) std::printf("%s\n", line.c_str());
    }

private:
    std::vector<std::string> summary_;
};

inline int RunFrameBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench

#define SB_FRAME_BENCHMARK_MAIN()                     \
    int main(int argc, char** argv) {                 \
        return bench::RunFrameBenchmarks(argc, argv); \
    }
