// The save-format upgrade steps of the logo scene.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/SceneLoading.h"
#include "data/DataTable.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;

constexpr const char* kKeyTable = "DataCsv/LevelInfo/Scene_%d_Level_Key.csv";

// The position is the house id. The levels add up to 15 + 30 + 40 + 40 + 40 = 165, the most keys
// the recount can give, as a level yields one at most.
constexpr int kFirstMapLevels[] = {15, 30, 40, 40, 40};
constexpr int kOutfitMaps = 2;
// Used as the default when stars are read, so a level never saved differs from one played with 0
// stars.
constexpr int kNeverPlayed = -1;

enum Language : int { LangChinese = 1, LangEnglish = 2, LangKorean = 3, LangThai = 4 };

// Thai is recognized by its code "th"; any language other than these three falls back to English.
int languageOfDevice() {
    const engine::DeviceLanguage device = engine::currentDeviceLanguage();
    if (device.language == engine::Language::Chinese) return LangChinese;
    if (device.language == engine::Language::Korean) return LangKorean;
    return device.code == "th" ? LangThai : LangEnglish;
}

// The keys a house's stars hold, walking its levels until one never played.
int countHouseKeys(int house, int levels) {
    char table[64];
    std::snprintf(table, sizeof table, kKeyTable, house);
    const DataTable thresholds(table, {1, levels, 1}, "the levels it lacks read threshold 0");
    int keys = 0;
    for (int level = 0; level < levels; ++level) {
        // Levels count from 0 but their rows from 1, so level 0 is read from row 1.
        const int threshold = thresholds.integer(level + 1, 1);
        const int stars =
            GC::GetIntDataInfoValue(saved_keys::kLevelStarState, kNeverPlayed, house, level, -1);
        // The stars must exceed the threshold: with threshold 1, two stars give a key and one star
        // does not. A played level without a key does not end the walk; the first unplayed one
        // does.
        if (threshold < stars) {
            ++keys;
            GC::SetBoolDataInfoValue(saved_keys::kKeyGot, false, house, level, -1);
        } else if (stars == kNeverPlayed) {
            break;
        }
    }
    return keys;
}

struct Step {
    int from;
    void (*run)();
};

// Kept in ascending order, because UpgradeSaveFormat goes through the table once and each step
// leads to the version the next one starts from.
constexpr Step kSteps[] = {
    {0, SaveFormatUpgrade::PickDeviceLanguage},
    {1, SaveFormatUpgrade::RecountFirstMapKeys},
    {2, SaveFormatUpgrade::MergeOutfitLevels},
};

}  // namespace

// Sets both the record in memory and the saved value, so the later LoadLanguage reads the same
// choice back.
void SaveFormatUpgrade::PickDeviceLanguage() {
    GameComData.LanguageId = languageOfDevice();
    GC::SetIntDataInfoValue(saved_keys::kLanguage, GameComData.LanguageId, -1, -1, -1);
}

void SaveFormatUpgrade::RecountFirstMapKeys() {
    int keys = 0;
    for (int house = 0; house < static_cast<int>(std::size(kFirstMapLevels)); ++house) {
        keys += countHouseKeys(house, kFirstMapLevels[house]);
    }
    // The new total replaces the old count of map 0 and is not added to it, so a repeated run
    // gives the same result.
    GC::SetIntDataInfoValue(saved_keys::kMapKeyCount, keys, 0, -1, -1);
    engine::log("Key Sum ==== %d", keys);
}

void SaveFormatUpgrade::MergeOutfitLevels() {
    engine::log("UpData ==== 2");
    for (int map = 0; map < kOutfitMaps; ++map) {
        for (int hero = 0; hero < kHeroCount; ++hero) {
            // Takes the maximum over two outfits and both kinds of level: normal 2 and 0 with
            // special 1 and 3 give 3. Levels never saved read as 0, and the old values are left in
            // place.
            int level = 0;
            for (int outfit = 0; outfit < 2; ++outfit) {
                level = std::max(level, GC::GetIntDataInfoValue(saved_keys::kClothNormalLevel, 0,
                                                                map, hero, outfit));
                level = std::max(level, GC::GetIntDataInfoValue(saved_keys::kClothSpecialLevel, 0,
                                                                map, hero, outfit));
            }
            GC::SetIntDataInfoValue(saved_keys::kPublicLevel, level, map, hero, -1);
            engine::log("Map:%d Hero Id:%d Colth Level:%d", map, hero + 1, level);
        }
    }
}

void SceneLoading::UpgradeSaveFormat() {
    for (const Step& step : kSteps) {
        // The version is read anew for each step, so a save at 0 runs all three in one start,
        // while one at 2 runs only the last and ends at 3.
        if (GC::GetIntDataInfoValue(saved_keys::kSaveVersion, 0, -1, -1, -1) != step.from) continue;
        step.run();
        // Saved only after the step has run. A start broken off in between repeats that step, so
        // every step must bear being run twice.
        GC::SetIntDataInfoValue(saved_keys::kSaveVersion, step.from + 1, -1, -1, -1);
    }
}
