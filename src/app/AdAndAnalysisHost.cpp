// What the host asks of the saved values.
#include "app/AdAndAnalysis.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "toolkit/GameControl.h"

namespace {

constexpr const char* kScreenTimeKind = "ScreenTime_Int_Set_People_Kind";

}  // namespace

// The import of a backup comes with the cloud save; until then a backup is
// logged (its size only, never its text) and nothing is stored.
void AdAndAnalysis::DownSaveData(const std::string& text) {
    if (text.empty()) return;
    engine::log("AdAndAnalysis: a backup of %zu bytes arrived; backups are not imported yet",
                text.size());
}

// Answered on the host's thread: the path is fixed once the store exists, and
// the store writes its file at the end of every frame with changes.
std::string AdAndAnalysis::SaveDataLocation() {
    return engine::KeyValueStore::shared().filePath();
}

void AdAndAnalysis::SetGameTimeLimitKind(int kind) {
    GameControl::SetIntDataInfoValue(kScreenTimeKind, kind, -1, -1, -1);
}
