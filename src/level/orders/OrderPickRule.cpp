// The reader of the picker tables and the guarded draw from a menu list.
#include "level/orders/OrderPickRule.h"

#include <algorithm>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"

namespace orderpick {
namespace {

// Counts outside the known kinds come back as 0, so callers can treat a bad kind as an empty one.
// The cap keeps a draw's entry index below kMenuFoodMax.
int listCount(int kind) {
    if (kind < 0 || kind >= kMenuKindCount) return 0;
    return std::min(GameInfoStateData.MenuKindNum[kind], kMenuFoodMax);
}

int lowestFilledKind() {
    for (int k = 0; k < kMenuKindCount; ++k) {
        if (listCount(k) > 0) return k;
    }
    return -1;
}

void apply(const Step& step) {
    switch (step.kind) {
        case StepKind::None: break;
        case StepKind::Take: GlobalDataSave::SetAddMenuShowNum(step.menuKind); break;
        case StepKind::Ease: GlobalDataSave::MenuShowClearNum(step.menuKind, true); break;
        case StepKind::Clear: GlobalDataSave::MenuShowClearNum(step.menuKind, false); break;
        case StepKind::ClearByParity: {
            // This draws a new random value instead of reusing the clause's roll: 7 clears
            // menuKind, 4 clears other.
            const bool odd = engine::random() % 2 == 1;
            GlobalDataSave::MenuShowClearNum(odd ? step.menuKind : step.other, false);
            break;
        }
    }
}

void applyAll(const Step (&steps)[kMaxSteps]) {
    for (const Step& step : steps) apply(step);
}

bool passes(const Clause& clause, int roll) {
    // The bound is inclusive. With a modulus of 10, maxRoll 2 passes on 0, 1 and 2, so three rolls
    // in ten.
    if (roll > clause.maxRoll) return false;
    return clause.testKind < 0 || GlobalDataSave::BoolMenuShow(clause.testKind, clause.limit);
}

int give(const char* picker, const Result& result) {
    return result.fixedFood ? result.value : DrawFromKind(picker, result.value);
}

const Rule& ruleFor(const Picker& picker) {
    const int open = GameInfoStateData.MenuKindSum;
    for (const CountRule& row : picker.rules) {
        if (row.openKinds == open) return row.rule;
    }
    return picker.fallback;
}

}  // namespace

int DrawFromKind(const char* picker, int kind) {
    int from = kind;
    if (listCount(from) <= 0) {
        from = lowestFilledKind();
        if (from < 0) {
            engine::log("%s: every menu list is empty; no dish", picker);
            return -1;
        }
        engine::log("%s: menu kind %d is empty; drawing from kind %d", picker, kind, from);
    }
    // The count is above zero here, as an empty kind was replaced or has already returned, so the
    // modulo never divides by zero.
    const int entry = engine::random() % listCount(from);
    return GameInfoStateData.MenuKindFoodId[from][entry];
}

int RunPicker(const Picker& picker) {
    const Rule& rule = ruleFor(picker);
    for (;;) {
        // One roll serves the whole pass, so later clauses test the same number. Counter changes
        // from fail steps stay in force when the list starts again.
        const int roll = rule.rollModulus > 0 ? engine::random() % rule.rollModulus : 0;
        for (const Clause& clause : rule.clauses) {
            if (passes(clause, roll)) {
                applyAll(clause.pass);
                return give(picker.name, clause.result);
            }
            applyAll(clause.fail);
        }
        // A list without a roll gets a single pass; returning here keeps it from looping forever
        // when its clauses keep failing.
        if (rule.rollModulus <= 0) {
            engine::log("%s: no clause of the rule passed; no dish", picker.name);
            return -1;
        }
    }
}

}  // namespace orderpick
