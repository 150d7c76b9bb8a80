// Removing a subtree of 100 animated nodes (each with a running action and a
// timer) from a tree whose other targets also run an action and a timer.
//
// BM_RemoveSubtree/N:      the engine's action manager and scheduler, with N
//                          other targets
// BM_RemoveSubtreeLinear/N: the same bookkeeping done by scanning everything,
//                          as before it was indexed by target: every stop
//                          tidies every target's action list, and every
//                          node's unschedule walks every timer (a model of
//                          that code, kept here to compare in one run)
//
// The program prints the medians and the ratios at 1,000 and 10,000 others.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

constexpr int kSubtree = 100;

void animate(Node* n, int& calls) {
    n->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {-10, 0}))));
    n->schedule([&calls](float) { ++calls; }, 0.25f, "tick");
}

void BM_RemoveSubtree(benchmark::State& state) {
    engine::testing::Harness h;
    int calls = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        Node* n = Node::create();
        h.scene()->addChild(n);
        animate(n, calls);
    }
    h.frames(2);
    for (auto _ : state) {
        state.PauseTiming();
        Node* root = Node::create();
        for (int i = 0; i < kSubtree; ++i) {
            Node* n = Node::create();
            root->addChild(n);
            animate(n, calls);
        }
        h.scene()->addChild(root);
        state.ResumeTiming();
        root->removeFromParent();
        state.PauseTiming();
        h.step();  // tidies and frees what went
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(calls);
}

// ---- the scan-everything bookkeeping ------------------------------------------

struct LinearBookkeeping {
    struct Element {
        const void* target;
        std::vector<int*> actions;
        bool dead = false;
    };
    struct Timer {
        const void* target;
        std::string key;
        bool cancelled = false;
    };
    std::vector<std::unique_ptr<Element>> elements;
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<int> slots;

    void add(const void* target) {
        elements.push_back(std::make_unique<Element>(Element{target, {&slots.emplace_back()}}));
        timers.push_back(std::make_unique<Timer>(Timer{target, "tick"}));
    }
    void compact() {
        for (auto& e : elements) {
            std::erase(e->actions, nullptr);
            if (e->actions.empty()) e->dead = true;
        }
        std::erase_if(elements, [](const auto& e) { return e->dead; });
    }
    // What a node's clean-up cost: stop its actions, then unschedule its timers.
    void cleanup(const void* target) {
        for (auto& e : elements) {
            if (e->target == target) {
                for (int*& a : e->actions) a = nullptr;
                break;  // the old index found the element at once
            }
        }
        compact();
        for (auto& t : timers) {
            if (!t->cancelled && t->target == target) t->cancelled = true;
        }
    }
};

void BM_RemoveSubtreeLinear(benchmark::State& state) {
    LinearBookkeeping book;
    book.slots.reserve(static_cast<size_t>(state.range(0)) + kSubtree * 2);
    std::vector<char> targets(static_cast<size_t>(state.range(0)) + kSubtree);
    for (int64_t i = 0; i < state.range(0); ++i) book.add(&targets[static_cast<size_t>(i)]);
    for (auto _ : state) {
        state.PauseTiming();
        const size_t first = static_cast<size_t>(state.range(0));
        for (int i = 0; i < kSubtree; ++i) book.add(&targets[first + static_cast<size_t>(i)]);
        state.ResumeTiming();
        for (int i = 0; i < kSubtree; ++i) book.cleanup(&targets[first + static_cast<size_t>(i)]);
        state.PauseTiming();
        std::erase_if(book.timers, [](const auto& t) { return t->cancelled; });
        book.slots.resize(first);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_RemoveSubtree)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RemoveSubtreeLinear)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::MedianReporter reporter(bench::MedianReporter::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char* others : {"1000", "10000"}) {
        const double indexed = reporter.medians[std::string("BM_RemoveSubtree/") + others];
        const double linear = reporter.medians[std::string("BM_RemoveSubtreeLinear/") + others];
        if (indexed > 0 && linear > 0)
            std::printf("%s other targets: indexed %.1f us, linear scan %.1f us: %.0fx cheaper\n",
                        others, indexed, linear, linear / indexed);
    }
    return 0;
}
