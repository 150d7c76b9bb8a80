// What the host asks of the saved values.
#include <vector>

#include "app/AdAndAnalysis.h"
#include "app/BackupImport.h"
#include "app/StartupRecords.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "toolkit/GameControl.h"

namespace {}  // namespace

// The entries go to the store as they are (their keys are plain keys, not
// formats), then every record is read again in start-up order, so that no
// record keeps an old value that a later setter would write back.
void AdAndAnalysis::DownSaveData(const std::string& text) {
    if (text.empty()) return;
    const std::vector<BackupEntry> entries = BackupImport::Scan(text);
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    for (const BackupEntry& entry : entries) {
        if (entry.boolean) {
            store.setBool(entry.key, entry.value != 0);
        } else {
            store.setInt(entry.key, entry.value);
        }
    }
    engine::log("AdAndAnalysis: a backup of %zu bytes gave %zu saved values", text.size(),
                entries.size());
    if (!entries.empty()) StartupRecords::ReloadAll();
}

// Answered on the host's thread: the path is fixed once the store exists, and
// the store's writer brings its file up to date after every frame with
// changes (the file always holds one complete state).
std::string AdAndAnalysis::SaveDataLocation() {
    return engine::KeyValueStore::shared().filePath();
}

void AdAndAnalysis::SetGameTimeLimitKind(int kind) {
    GameControl::SetIntDataInfoValue(saved_keys::kScreenTimeKind, kind, -1, -1, -1);
}
