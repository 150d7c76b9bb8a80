// Features a store channel may switch off.
#include "toolkit/GameControl.h"

namespace {

constexpr const char* kChannelId = "Android_Channel_Get_Id";
constexpr const char* kChannelFunction = "Android_Bool_Channel_%d_Set_Function_%d";
constexpr int kAlwaysOff = 0;
constexpr int kAlwaysOn = 1;

}  // namespace

// Nothing in the game writes the channel or its flags: unset they read as
// channel 0 with every function on.
bool GameControl::GetChannelSetFunction(int function) {
    if (function == kAlwaysOff) return false;
    if (function == kAlwaysOn) return true;
    const int channel = GetIntDataInfoValue(kChannelId, 0, -1, -1, -1);
    return GetBoolDataInfoValue(kChannelFunction, true, channel, function, -1);
}
