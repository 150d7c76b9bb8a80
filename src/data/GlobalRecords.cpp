/*
 * Defines the single shared instance of each global record, zeroed except where a field declares
 * its own default.
 */
#include "data/GlobalRecords.h"

GameInfoStateDataStruct GameInfoStateData{};
LoadingStaticDataStruct LoadingStaticData{};
DataStaticMapStruct DataStaticMap{};
GameInfoComDataStruct GameComData{};
MapBtnBoolClearStruct MapBtnBoolClear{};
AchievementDataStruct AchievementData{};
PeopleSaveLookStruct PeopleSaveLook{};
ServerDataStruct ServerData{};
