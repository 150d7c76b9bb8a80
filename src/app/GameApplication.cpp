#include "app/GameApplication.h"

DataStaticSttingStruct GameApplication::DataStaticStting{};
bool GameApplication::enableBGM = true;
bool GameApplication::enableSoundEffectt = true;
