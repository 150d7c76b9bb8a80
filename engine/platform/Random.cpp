/*
 * Draws random numbers from two independent streams, each asking its installed source or, without
 * one, its default generator. The source pointers are process-wide and not owned, so a source must
 * outlive its installation. ScriptedRandom sees to that by installing itself when built and
 * withdrawing when destroyed.
 */
#include "engine/platform/Random.h"

#include <cstdlib>
#include <random>

namespace engine {
namespace {

RandomSource* g_source = nullptr;
RandomSource* g_effectSource = nullptr;

// The effects' own generator, from the same seed in every run.
std::minstd_rand& effectGenerator() {
    static std::minstd_rand generator(20260301u);
    return generator;
}

}  // namespace

int random() {
    return g_source ? g_source->next() : std::rand();
}

void seedRandom(unsigned seed) {
    if (g_source) {
        g_source->seed(seed);
    } else {
        std::srand(seed);
    }
}

void setRandomSource(RandomSource* source) {
    g_source = source;
}

int effectRandom() {
    if (g_effectSource) return g_effectSource->next();
    // The remainder folds the generator's range into [0, RAND_MAX]. The sum is made in unsigned
    // long, as RAND_MAX + 1 can overflow an int.
    return static_cast<int>(effectGenerator()() % (static_cast<unsigned long>(RAND_MAX) + 1));
}

void setEffectRandomSource(RandomSource* source) {
    g_effectSource = source;
}

ScriptedRandom::ScriptedRandom(std::initializer_list<int> values, RandomStream stream)
    : ScriptedRandom(std::vector<int>(values), stream) {}

ScriptedRandom::ScriptedRandom(std::vector<int> values, RandomStream stream)
    : values_(std::move(values)), stream_(stream) {
    // Keeps the divisor in next() from being zero.
    if (values_.empty()) values_.push_back(0);
    if (stream_ == RandomStream::Game) {
        setRandomSource(this);
    } else {
        setEffectRandomSource(this);
    }
}

ScriptedRandom::~ScriptedRandom() {
    // Withdraws only if still installed, so a source set later stays in place.
    if (stream_ == RandomStream::Game && g_source == this) setRandomSource(nullptr);
    if (stream_ == RandomStream::Effects && g_effectSource == this) setEffectRandomSource(nullptr);
}

int ScriptedRandom::next() {
    // With values 4 and 7, the third draw has index 2 % 2 = 0 and gives 4 again.
    return values_[draws_++ % values_.size()];
}

}  // namespace engine
