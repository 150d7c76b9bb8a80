// Features a store channel may switch off.
#include "data/SavedKeys.h"
#include "toolkit/GameControl.h"

namespace {

constexpr int kAlwaysOff = 0;
constexpr int kAlwaysOn = 1;

}  // namespace

// Nothing in the game writes the channel or its flags: unset they read as
// channel 0 with every function on.
bool GameControl::GetChannelSetFunction(int function) {
    if (function == kAlwaysOff) return false;
    if (function == kAlwaysOn) return true;
    const int channel = GetIntDataInfoValue(saved_keys::kChannelId, 0, -1, -1, -1);
    return GetBoolDataInfoValue(saved_keys::kChannelFunction, true, channel, function, -1);
}
