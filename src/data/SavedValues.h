// The saved-value store of the game's rules: ints and bools in the engine's
// key-value store under keys built from a format. GameControl's saved-value
// calls forward here.
#pragma once

#include <string>

class SavedValues {
public:
    // An int or bool under a key built from `format`: every "%d" in it is
    // replaced, in order, by the decimal text of the next argument. -1 means
    // "no argument"; the given arguments must be exactly the first n, n being
    // the number of "%d" in the format (at most three). On a mismatch the
    // format and n are logged, reads give 0 or false (not the default) and
    // writes store nothing. Every call goes to the store; nothing is cached.
    static int GetIntDataInfoValue(const char* format, int defaultValue, int k1, int k2, int k3);
    static void SetIntDataInfoValue(const char* format, int value, int k1, int k2, int k3);
    static bool GetBoolDataInfoValue(const char* format, bool defaultValue, int k1, int k2, int k3);
    static void SetBoolDataInfoValue(const char* format, bool value, int k1, int k2, int k3);
    // Adds `delta` to the int under the key (a missing key counts as 0); the
    // sum saturates at the int range instead of wrapping. Two arguments at most.
    static void SetAddIntDataInfoValue(const char* format, int delta, int k1, int k2);
    // The key the calls above build from `format` and the arguments, for a
    // caller that reads one key again and again; empty (the mismatch logged
    // as above) where they do not fit.
    static std::string DataInfoKey(const char* format, int k1, int k2, int k3);
    // The bool under a key DataInfoKey built, from the store at each call;
    // false for an empty key, as GetBoolDataInfoValue gives on a mismatch.
    static bool GetBoolDataInfoKey(const std::string& key, bool defaultValue);
};
