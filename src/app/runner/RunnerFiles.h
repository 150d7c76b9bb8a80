// The folders a headless run reads and writes: the asset pack it finds and
// checks, and the save folder it picks and proves. Each answer is a folder
// or an error that names what is wrong.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace runner {

// Where a program looks for the sample pack when no --assets is given: the
// pack installed beside it ("<prefix>/share/saucebridge/assets" for
// "<prefix>/bin/saucebridge"); a program inside `buildDir` (the build tree it
// was built in) also looks at `sourceAssets`.
std::vector<std::string> assetCandidates(const std::string& exe, const std::string& buildDir,
                                         const std::string& sourceAssets);

// The first candidate that is a folder; else false, the error listing every
// place looked at.
bool findAssetRoot(const std::vector<std::string>& candidates, std::string& root,
                   std::string& error);

// The files a run needs first: the setting table and the atlases of the
// first map and of every screen. False with the error naming what is missing.
bool checkAssetPack(const std::string& root, std::string& error);

using EnvLookup = std::function<const char*(const char*)>;

// The save folder when no --save is given: $SAUCEBRIDGE_DATA_DIR, else
// $HOME/.local/share/saucebridge, else $XDG_DATA_HOME/saucebridge; false
// with an error when none of them is set.
bool defaultSaveDir(const EnvLookup& env, std::string& dir, std::string& error);

// Makes the folder when missing. False with an error when it is not, or
// cannot be made, a folder. That it takes a file shows at the launch's save
// (takeLaunchSave).
bool prepareSaveDir(const std::string& dir, std::string& error);

// Proves the folder can take a file: a probe is created, written, synced,
// renamed and removed. False with an error otherwise, which says what the
// system said ("No space left on device").
bool probeSaveDir(const std::string& dir, std::string& error);
// The probe's path in `dir`.
std::string saveDirProbe(const std::string& dir);

// The launch's save, which also proves the folder takes a file: what the
// launch changed is written now. When that write fails, or nothing was
// written (the launch changed nothing, or the store writes nothing), the
// probe answers: false with its error when the folder takes no file; true
// when it does (the store's own trouble is the store's to log and retry).
bool takeLaunchSave(engine::KeyValueStore& store, const std::string& dir, std::string& error);

}  // namespace runner
