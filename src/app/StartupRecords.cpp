/*
 * Groups the calls that copy saved values into global records, so that the start-up scenes and a
 * full reload share them. The functions keep no state of their own; the order of the calls is what
 * matters.
 */
#include "app/StartupRecords.h"

#include "app/GameApplication.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "toolkit/GameControl.h"

void StartupRecords::LoadLanguage() {
    GlobalDataSave::ReadLanguageId();
}

void StartupRecords::LoadSoundSwitches() {
    GameApplication::enableBGM =
        GameControl::GetBoolDataInfoValue(saved_keys::kMusicOn, true, -1, -1, -1);
    GameApplication::enableSoundEffectt =
        GameControl::GetBoolDataInfoValue(saved_keys::kSoundOn, true, -1, -1, -1);
}

void StartupRecords::LoadMapId() {
    GlobalDataSave::ReadMapInfoId();
}

// At start-up these two calls are made apart, by the data-loading scene's init and its
// startLoading; here they run together for ReloadAll.
void StartupRecords::LoadLoadingRecords() {
    GlobalDataSave::InitGameData();
    LoadMapId();
}

void StartupRecords::LoadFirstScreenRecords() {
    GlobalDataSave::InitAchievementData();
    GlobalDataSave::InitPeopleLookSaveId();
    GlobalDataSave::InitReadMapBtnClear();
    GlobalDataSave::InitPropData();
    GlobalDataSave::InitNowMapLevelInfo();
    GlobalDataSave::RepairBugFuncInit();
}

void StartupRecords::ReloadAll() {
    LoadLanguage();
    LoadSoundSwitches();
    LoadLoadingRecords();
    LoadFirstScreenRecords();
}
