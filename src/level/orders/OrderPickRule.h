// The order pickers as data: each picker is a table of decision lists, one
// per count of open menu kinds, read by RunPicker.
//
// A decision list is tried clause by clause. A clause passes when the pass's
// roll is at most its `maxRoll` and, if it names a kind, that kind's run
// counter is below its limit; a passing clause applies its `pass` steps and
// gives its result, a failing one applies its `fail` steps and hands on to
// the next clause. A list with a roll modulus rolls a fresh value on every
// pass and starts again when no clause passed.
#pragma once

#include <climits>
#include <span>

namespace orderpick {

enum class StepKind : unsigned char {
    None,
    Take,           // counter + 1
    Ease,           // counter - 1, not below 0
    Clear,          // counter = 0
    ClearByParity,  // a fresh random value: odd clears `kind`, even clears `other`
};

struct Step {
    StepKind kind = StepKind::None;
    int menuKind = -1;
    int other = -1;
};

constexpr Step take(int k) {
    return {StepKind::Take, k};
}
constexpr Step ease(int k) {
    return {StepKind::Ease, k};
}
constexpr Step clear(int k) {
    return {StepKind::Clear, k};
}
constexpr Step clearByParity(int odd, int even) {
    return {StepKind::ClearByParity, odd, even};
}

// What a passing clause gives: a draw from a kind's list, or a fixed food id.
struct Result {
    bool fixedFood = false;
    int value = 0;
};

constexpr Result draw(int k) {
    return {false, k};
}
constexpr Result food(int id) {
    return {true, id};
}

constexpr int kMaxSteps = 4;
constexpr int kAnyRoll = INT_MAX;

struct Clause {
    int maxRoll = kAnyRoll;
    int testKind = -1;  // -1: no counter test
    int limit = 0;
    Step pass[kMaxSteps] = {};
    Step fail[kMaxSteps] = {};
    Result result = {};
};

struct Rule {
    int rollModulus = 0;  // 0: no roll, the list ends in a clause that always passes
    std::span<const Clause> clauses;
};

struct CountRule {
    int openKinds;
    Rule rule;
};

struct Picker {
    const char* name;
    std::span<const CountRule> rules;
    Rule fallback;  // for a count no rule names
};

// The food id of one dish, or -1 (logged) when every menu list is empty.
int RunPicker(const Picker& picker);

// Entry (random value mod count) of kind k's list; an empty or unknown kind
// draws from the lowest non-empty kind instead, and -1 means none is left.
int DrawFromKind(const char* picker, int kind);

}  // namespace orderpick
