#include "engine/platform/Random.h"

#include <cstdlib>

namespace engine {
namespace {

RandomSource* g_source = nullptr;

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

ScriptedRandom::ScriptedRandom(std::initializer_list<int> values)
    : ScriptedRandom(std::vector<int>(values)) {}

ScriptedRandom::ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {
    if (values_.empty()) values_.push_back(0);
    setRandomSource(this);
}

ScriptedRandom::~ScriptedRandom() {
    if (g_source == this) setRandomSource(nullptr);
}

int ScriptedRandom::next() {
    return values_[draws_++ % values_.size()];
}

}  // namespace engine
