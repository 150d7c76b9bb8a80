/*
 * Picks values by the current language and counts level ends in the store, so the count towards
 * the next interstitial survives a restart.
 */
#include "data/LanguageAdaptiveClass.h"

#include "data/AnalyticsHooks.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"

namespace {}  // namespace

int LanguageAdaptiveClass::GetLangTextFontsScale(int first, int second, int third, int fourth) {
    switch (GameComData.LanguageId) {
        case 2: return second;
        case 3: return third;
        case 4: return fourth;
        default: return first;
    }
}

bool LanguageAdaptiveClass::BoolPlayInsert() {
    return true;
}

void LanguageAdaptiveClass::PlayInsertLogic(int every) {
    SavedValues::SetAddIntDataInfoValue(saved_keys::kGameOverCount, 1, -1, -1);
    // The count already includes this level end: with `every` at 3, the first two calls return
    // here and the third asks and resets.
    if (SavedValues::GetIntDataInfoValue(saved_keys::kGameOverCount, 0, -1, -1, -1) < every) return;
    AnalyticsHooks::Insert();
    SavedValues::SetIntDataInfoValue(saved_keys::kGameOverCount, 0, -1, -1, -1);
}
