// The saved-value calls: the data layer's store does the work.
#include "data/SavedValues.h"
#include "toolkit/GameControl.h"

// Passes the saved-value calls on to SavedValues with their arguments unchanged and in the same
// order, so key formatting, defaults and storage are decided there.
int GameControl::GetIntDataInfoValue(const char* format, int defaultValue, int k1, int k2, int k3) {
    return SavedValues::GetIntDataInfoValue(format, defaultValue, k1, k2, k3);
}

void GameControl::SetIntDataInfoValue(const char* format, int value, int k1, int k2, int k3) {
    SavedValues::SetIntDataInfoValue(format, value, k1, k2, k3);
}

bool GameControl::GetBoolDataInfoValue(const char* format, bool defaultValue, int k1, int k2,
                                       int k3) {
    return SavedValues::GetBoolDataInfoValue(format, defaultValue, k1, k2, k3);
}

void GameControl::SetBoolDataInfoValue(const char* format, bool value, int k1, int k2, int k3) {
    SavedValues::SetBoolDataInfoValue(format, value, k1, k2, k3);
}

// Takes two key numbers where the get and set calls take three.
void GameControl::SetAddIntDataInfoValue(const char* format, int delta, int k1, int k2) {
    SavedValues::SetAddIntDataInfoValue(format, delta, k1, k2);
}

// Writes only to the caller's variable; nothing reaches the saved values.
void GameControl::SetVariableValue(int& target, int value) {
    target = value;
}
