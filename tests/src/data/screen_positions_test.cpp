/*
 * Checks the fixed screen coordinates that NewGameDataInfoClass returns for the customer row, the
 * order bubble and the game-over slots with their teaching hints. For the row and the bubble, the
 * global party flag decides whether the index means a house or a party. Slots have separate house
 * and party functions instead, and each case in the table runs one slot through both the position
 * call and the hint call.
 */
#include <string>

#include "data/GlobalRecords.h"
#include "data/NewGameDataInfoClass.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using engine::Size;
using engine::Vec2;
using sbtest::GameStateFixture;

class ScreenPositionsTest : public GameStateFixture {};

// Houses 0 to 8 have entries. An index outside them must give 0 rather than a neighbour's value; 9
// is tried on the row and -1 on the shift.
TEST_F(ScreenPositionsTest, CustomerRowAndBubbleShiftByHouse) {
    const float rows[] = {400, 388, 388, 400, 400, 400, 400, 390, 390};
    const float shifts[] = {0, -20, -15, -10, -8, 0, 0, -5, -5};
    for (int h = 0; h < 9; ++h) {
        EXPECT_FLOAT_EQ(NewGameDataInfoClass::InitPeoplePostY(h), rows[h]) << h;
        EXPECT_FLOAT_EQ(NewGameDataInfoClass::GetNeedMenuPostY(h), shifts[h]) << h;
    }
    EXPECT_FLOAT_EQ(NewGameDataInfoClass::InitPeoplePostY(9), 0);
    EXPECT_FLOAT_EQ(NewGameDataInfoClass::GetNeedMenuPostY(-1), 0);
}

// With the flag set, index 1 gives 400 where house 1 gives 388, so the house table is not
// consulted. Index 2 has no venue row and gives 0.
TEST_F(ScreenPositionsTest, PartyLevelsUseTheVenueRowAndNoShift) {
    LoadingStaticData.BoolParty = true;
    EXPECT_FLOAT_EQ(NewGameDataInfoClass::InitPeoplePostY(0), 400);
    EXPECT_FLOAT_EQ(NewGameDataInfoClass::InitPeoplePostY(1), 400);
    EXPECT_FLOAT_EQ(NewGameDataInfoClass::InitPeoplePostY(2), 0);
    EXPECT_FLOAT_EQ(NewGameDataInfoClass::GetNeedMenuPostY(1), 0);
    EXPECT_FLOAT_EQ(NewGameDataInfoClass::GetNeedMenuPostY(2), 0);  // house 2 would shift
}

// One slot lookup and its expected results. `owner` is a house or a party depending on `party`,
// `kind` is 1 for burnt, 2 for trash and 3 for thaw, and `slot` counts from 0 within that owner
// and kind.
struct SlotCase {
    const char* name;
    bool party;
    int owner;
    int kind;
    int slot;
    Vec2 point;
    Size scale;
    Vec2 hint;
    // For the slots that exist, this is true exactly when the hint lies to the right of the point:
    // x 862 with the hint at 920 is true, x 1200 with the hint at 658 is false.
    bool otherSide;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << c.name;
}

class RescueSlots : public ScreenPositionsTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(RescueSlots, PositionScaleAndHint) {
    const SlotCase& c = GetParam();
    // Both output arguments start with values that differ from the expected ones, so a call that
    // leaves one unwritten fails. This matters for missing slots, which must still set scale 1 x 1
    // and side false.
    Size scale{-5, -5};
    bool side = !c.otherSide;
    // The case's own flag picks the function; LoadingStaticData.BoolParty is not set by this test.
    const Vec2 point =
        c.party ? NewGameDataInfoClass::GameOverPropIdParty(c.owner, c.kind, c.slot, scale)
                : NewGameDataInfoClass::GameOverPropId(c.owner, c.kind, c.slot, scale);
    const Vec2 hint =
        c.party ? NewGameDataInfoClass::GameOverTeachHintPostParty(c.owner, c.kind, c.slot, side)
                : NewGameDataInfoClass::GameOverTeachHintPost(c.owner, c.kind, c.slot, side);
    EXPECT_EQ(point, c.point);
    EXPECT_EQ(scale, c.scale);
    EXPECT_EQ(hint, c.hint);
    EXPECT_EQ(side, c.otherSide);
}

const Size kOne{1, 1};

// A lookup without a slot gives a default point and hint, as for slot -1, house 9, or slot 4 of
// party 1's thaw list, which ends at 3. House 3 has trash slots and party 3 has none, so the two
// sets of lists must stay separate. Slot 3 of party 1 has the same position and hint for trash and
// for thaw.
INSTANTIATE_TEST_SUITE_P(
    Table, RescueSlots,
    ::testing::Values(
        SlotCase{"House0Burnt", false, 0, 1, 3, {1200, 338}, kOne, {658, 200}, false},
        SlotCase{
            "House0TrashLastGroup", false, 0, 2, 7, {862, 390}, {0.8f, 0.67f}, {920, 200}, true},
        SlotCase{
            "House0TrashFirstGroup", false, 0, 2, 3, {1190, 338}, {0.9f, 0.9f}, {690, 300}, false},
        SlotCase{"House0ThawHasNoSlots", false, 0, 3, 0, {}, kOne, {}, false},
        SlotCase{
            "House1TrashSecondGroup", false, 1, 2, 8, {707, 375}, {0.8f, 0.7f}, {1050, 220}, true},
        SlotCase{
            "House1TrashNotOtherSide", false, 1, 2, 9, {874, 214}, {0.8f, 0.7f}, {530, 220}, false},
        SlotCase{"House2TrashSingleSlot", false, 2, 2, 0, {388, 216}, kOne, {768, 220}, true},
        SlotCase{"House2TrashLast", false, 2, 2, 10, {1058, 405}, {0.8f, 0.8f}, {731, 240}, false},
        SlotCase{"House3TrashFirst", false, 3, 2, 0, {1112, 174}, {0.8f, 0.7f}, {702, 290}, false},
        SlotCase{"House3TrashLast", false, 3, 2, 11, {780, 381}, {0.8f, 0.7f}, {450, 290}, false},
        SlotCase{"House3TrashMiddle", false, 3, 2, 6, {632, 189}, {0.8f, 0.7f}, {1015, 290}, true},
        SlotCase{"House4TrashElf", false, 4, 2, 7, {335, 248}, {0.9f, 0.9f}, {880, 286}, true},
        SlotCase{"House4Thaw", false, 4, 3, 2, {1090, 355}, {0.7f, 0.7f}, {765, 282}, false},
        SlotCase{"House5TrashSalad", false, 5, 2, 13, {425, 391}, {0.7f, 0.6f}, {770, 240}, true},
        SlotCase{"House5TrashStove", false, 5, 2, 10, {403, 232}, {0.9f, 0.9f}, {755, 265}, true},
        SlotCase{"House5Thaw", false, 5, 3, 1, {298, 391}, {0.7f, 0.6f}, {770, 240}, true},
        SlotCase{"House6BurntSecond", false, 6, 1, 1, {724, 194}, kOne, {1045, 360}, true},
        SlotCase{"House6BurntThird", false, 6, 1, 2, {899, 194}, kOne, {560, 360}, false},
        SlotCase{"House6TrashFirst", false, 6, 2, 0, {806, 356}, kOne, {560, 155}, false},
        SlotCase{"House7BurntFirst", false, 7, 1, 0, {635, 187}, kOne, {990, 230}, true},
        SlotCase{"House7BurntSecond", false, 7, 1, 1, {970, 183}, kOne, {625, 230}, false},
        SlotCase{"House7BurntThird", false, 7, 1, 2, {645, 280}, kOne, {990, 230}, true},
        SlotCase{"House7TrashLast", false, 7, 2, 9, {480, 336}, {0.9f, 0.9f}, {805, 210}, true},
        SlotCase{"House8BurntThird", false, 8, 1, 2, {560, 332}, {0.8f, 0.8f}, {890, 186}, true},
        SlotCase{"House8TrashPlate", false, 8, 2, 4, {745, 256}, {0.8f, 0.8f}, {650, 96}, false},
        SlotCase{"SlotPastTheList", false, 8, 2, 6, {}, kOne, {}, false},
        SlotCase{"NegativeSlot", false, 2, 1, -1, {}, kOne, {}, false},
        SlotCase{"UnknownHouse", false, 9, 1, 0, {}, kOne, {}, false},
        SlotCase{"Party0Trash", true, 0, 2, 6, {1145, 356}, kOne, {790, 245}, false},
        SlotCase{"Party0TrashSmall", true, 0, 2, 4, {376, 284}, {0.6f, 0.6f}, {755, 240}, true},
        SlotCase{"Party0Thaw", true, 0, 3, 0, {640, 220}, {0.9f, 0.9f}, {1004, 135}, true},
        SlotCase{"Party1TrashLast", true, 1, 2, 14, {925, 363}, {0.9f, 0.9f}, {560, 160}, false},
        SlotCase{"Party1TrashFourth", true, 1, 2, 3, {395, 118}, {0.9f, 0.9f}, {870, 175}, true},
        SlotCase{"Party1Thaw", true, 1, 3, 3, {395, 118}, {0.9f, 0.9f}, {870, 175}, true},
        SlotCase{"Party1ThawPastTheList", true, 1, 3, 4, {}, kOne, {}, false},
        SlotCase{"Party1BurntHasNoSlots", true, 1, 1, 0, {}, kOne, {}, false},
        SlotCase{"HouseListsAreNotPartyLists", true, 3, 2, 0, {}, kOne, {}, false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
