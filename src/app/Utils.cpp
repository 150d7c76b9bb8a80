/*
 * Seeds the engine's random generator from the device clock in milliseconds plus one random value,
 * and leaves it unseeded when the clock cannot be read.
 */
#include "app/Utils.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

// In 32-bit unsigned arithmetic, which wraps by definition.
void Utils::initRandomSeed() {
    const auto now = engine::deviceClock().now();
    if (!now) {
        engine::log("Utils: the clock cannot be read; the random generator is not seeded");
        return;
    }
    // Keeps the low 32 bits of the seconds; 250000 microseconds then add 250 to the milliseconds.
    const auto seconds = static_cast<uint32_t>(static_cast<uint64_t>(now->seconds));
    const auto millis = seconds * 1000u + static_cast<uint32_t>(now->microseconds / 1000);
    const auto seed = millis + static_cast<uint32_t>(engine::random());
    engine::seedRandom(seed);
}
