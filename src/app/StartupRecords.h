// The global records that start-up fills from the saved values, in the
// order start-up fills them: the logo scene's settings, the data-loading
// scene's first records, then those it loads before the first screen.
#pragma once

class StartupRecords {
public:
    // GameComData.LanguageId from "Game_Language_String" (0-4, else English).
    static void LoadLanguage();
    // The music and sound-effect switches of GameApplication.
    static void LoadSoundSwitches();
    // DataStaticMap.MapId from "Game_Map_Select_Goto_Id" (0 when absent); a
    // saved map that does not exist gives the nearest one, with a log line.
    static void LoadMapId();
    // The map counters, ad counters and trash taps, then the current map.
    static void LoadLoadingRecords();
    // Achievements, customer looks, map buttons, props, the current map's
    // stars and the map-button repair.
    static void LoadFirstScreenRecords();
    // All of the above, in start-up order: after the saved values changed
    // under the records (an imported backup), so that no setter writes an
    // old value back.
    static void ReloadAll();
};
