// Rules that depend on the player's language, and the interstitial cadence.
#pragma once

class LanguageAdaptiveClass {
public:
    // The value for the current language, in the order Chinese, English,
    // Korean, Thai; any id but 2, 3 and 4 takes the first.
    static int GetLangTextFontsScale(int first, int second, int third, int fourth);
    // Asked before every interstitial.
    static bool BoolPlayInsert();
    // Counts one level end and asks for an interstitial once `every` have
    // been counted (at every end for 1 or less), starting the count again.
    static void PlayInsertLogic(int every);
};
