// The application: statics read all over the game.
#pragma once

#include "data/DataStaticGlobal.h"

class GameApplication {
public:
    // Developer and test switches from the setting table.
    static DataStaticSttingStruct DataStaticStting;
    // Music and sound-effect switches, set from the saved settings at start.
    static bool enableBGM;
    static bool enableSoundEffectt;
};
