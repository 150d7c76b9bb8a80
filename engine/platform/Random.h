// The one place random numbers are drawn, in two streams. The game's: by
// default the process-wide generator of the C library (rand/srand). The
// effects': draws that change nothing of the game (particle lives), from a
// generator of their own with a fixed seed, so the game's draws never depend
// on how many effects ran. A test installs a RandomSource on either stream to
// script its draws.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A value in [0, RAND_MAX], as rand() gives.
    virtual int next() = 0;
    virtual void seed(unsigned seed) = 0;
};

// What rand() would return, through the installed source.
int random();
// What srand() does, through the installed source.
void seedRandom(unsigned seed);

// Installs `source` (null: the C library's generator again).
void setRandomSource(RandomSource* source);

// A draw for an effect, in [0, RAND_MAX] as random() gives, from the effects'
// own stream.
int effectRandom();
// Installs `source` on the effects' stream (null: its own generator again).
void setEffectRandomSource(RandomSource* source);

enum class RandomStream { Game, Effects };

// Gives the scripted values in order, from the start again after the last,
// and records seeds; installed on its stream for as long as it lives.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<int> values, RandomStream stream = RandomStream::Game);
    explicit ScriptedRandom(std::vector<int> values, RandomStream stream = RandomStream::Game);
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    int next() override;
    void seed(unsigned seed) override { seeds_.push_back(seed); }

    size_t draws() const { return draws_; }
    const std::vector<unsigned>& seeds() const { return seeds_; }

private:
    std::vector<int> values_;
    RandomStream stream_;
    size_t draws_ = 0;
    std::vector<unsigned> seeds_;
};

}  // namespace engine
