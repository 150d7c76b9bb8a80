/*
 * Picks a seat by tossing between the two of a pair, and deals dishes to customers evenly before
 * shuffling them; the two methods share only the random source.
 */
#include "data/GameLevelConfiguration.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Random.h"

namespace {

// A random index below n (n >= 1), also for a scripted negative draw.
int randomBelow(int n) {
    const int r = engine::random() % n;
    return r < 0 ? r + n : r;
}

}  // namespace

int GameLevelConfiguration::BreakPeoplePost() {
    const bool* taken = PeopleBoolPost;
    int first = 1;
    int second = 2;
    if (taken[1] && taken[2]) {
        if (taken[0] && taken[3]) return -1;
        first = 0;
        second = 3;
    }
    if (engine::random() % 2 != 0) std::swap(first, second);
    // The toss matters only when both seats are free; otherwise the free one is returned whichever
    // came first.
    return taken[first] ? second : first;
}

void GameLevelConfiguration::DataPeopleNeedNumCount(int total, int n) {
    if (n < 1) return;
    if (n > kMaxCustomers) {
        engine::log("GameLevelConfiguration: %d customers; order counts kept for %d", n,
                    kMaxCustomers);
        n = kMaxCustomers;
    }
    const int dishes = static_cast<int>(std::clamp<int64_t>(total, n, int64_t{3} * n));
    // With 8 dishes for 5 customers, everyone gets 1, then the first 3 are overwritten with 2,
    // which adds up to 8.
    std::fill_n(PeopleNeedNum, n, dishes / n);
    std::fill_n(PeopleNeedNum, dishes % n, dishes / n + 1);
    for (int i = 0; i < n; ++i) {
        const int j = randomBelow(n);
        if (j != i) std::swap(PeopleNeedNum[i], PeopleNeedNum[j]);
    }
}
