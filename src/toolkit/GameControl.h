// The game's toolkit of static helpers. Each concern lives in its own
// implementation file (GameControlSavedValues.cpp, ...).
#pragma once

class GameControl {
public:
    // ---- saved values ------------------------------------------------------
    // An int or bool in the engine's key-value store under a key built from
    // `format`: every "%d" in it is replaced, in order, by the decimal text of
    // the next argument. -1 means "no argument"; the given arguments must be
    // exactly the first n, n being the number of "%d" in the format (at most
    // three). On a mismatch the format and n are logged, reads give 0 or
    // false (not the default) and writes store nothing. Every call goes to
    // the store; nothing is cached.
    static int GetIntDataInfoValue(const char* format, int defaultValue, int k1, int k2, int k3);
    static void SetIntDataInfoValue(const char* format, int value, int k1, int k2, int k3);
    static bool GetBoolDataInfoValue(const char* format, bool defaultValue, int k1, int k2, int k3);
    static void SetBoolDataInfoValue(const char* format, bool value, int k1, int k2, int k3);
    // Adds `delta` to the int under the key (a missing key counts as 0); the
    // sum saturates at the int range instead of wrapping. Two arguments at most.
    static void SetAddIntDataInfoValue(const char* format, int delta, int k1, int k2);
    // Assigns through the reference (for callbacks that reset a member).
    static void SetVariableValue(int& target, int value);
};
