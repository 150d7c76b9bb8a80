// The effect names play the files they are named for: a name is an index
// into the effect table, so a name off by one plays another sound.
#include "data/SoundEffects.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/McAudio.h"

namespace {

// Each name is looked up in the table and the text found there compared with the expected file, so
// a shifted entry shows up as a wrong file name.
TEST(SoundEffects, EachNameIndexesItsFile) {
    struct Case {
        int effect;
        const char* file;
    };
    const Case cases[] = {
        {sound_effects::kLayerShow, "LayerShow"},
        {sound_effects::kCookStart, "KaoRouStart"},
        {sound_effects::kCookDone, "KaoRouOk"},
        {sound_effects::kCookBurnt, "KaoRouBad"},
        {sound_effects::kCombo0, "Combo_0"},
        {sound_effects::kCombo2, "Combo_2"},
        {sound_effects::kClick, "ButtonSound"},
        {sound_effects::kSelect, "BtnLevel"},
        {sound_effects::kUpLevel, "UpLevel"},
        {sound_effects::kStoryQuestion, "Cg_Question"},
        {sound_effects::kStoryBoxOpen, "Cg_BoxOpen"},
        {sound_effects::kCocoaMachine, "Kitchen_Coffee"},
        {sound_effects::kIceMachine, "Kitchen_Ice"},
        {sound_effects::kDessertMachine, "Kitchen_Open"},
        {sound_effects::kChop, "QieCai"},
        {sound_effects::kBell, "Lingdang"},
        {sound_effects::kSlice, "QiePai"},
        {sound_effects::kChopShort, "QieCaiDuan"},
        {sound_effects::kChopSwish, "QieCaiXiu"},
        {sound_effects::kPetAngry, "PetAngry"},
    };
    for (const Case& c : cases) {
        // These two are assertions, not expectations: a bad index must end the test before it is
        // used to read the table below.
        ASSERT_GE(c.effect, 0);
        ASSERT_LT(c.effect, sound_effects::kCount);
        EXPECT_EQ(std::string(McAudio::SUOND_PATH[c.effect]), c.file) << c.effect;
    }
    // Ties the table's length to kCount, the limit used in the loop. An entry added to one without
    // the other fails here even if no listed name has moved.
    EXPECT_EQ(McAudio::SUOND_PATH.size(), static_cast<size_t>(sound_effects::kCount));
}

}  // namespace
