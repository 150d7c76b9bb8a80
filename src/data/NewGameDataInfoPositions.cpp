// Screen numbers per restaurant: the customers' row, the order bubbles'
// shift and the station slots that the rescue tutorials point at.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/NewGameDataInfoClass.h"

namespace {

using engine::Size;
using engine::Vec2;

// Slots drawn at one highlight scale.
struct SlotGroup {
    // Applies to every point of the group, so stations that need another highlight size go into a
    // group of their own.
    Size scale;
    // A point's slot number is its place here plus the sizes of the groups before it. Inserting or
    // moving a point renumbers the slots after it, so their hints and flag bits have to move
    // along.
    std::vector<Vec2> points;
};

// One tutorial kind of one house or venue: its slots in order, one hint
// position per slot, and bit s set when slot s's hint goes to the other side.
struct SlotList {
    bool party;
    int owner;
    int kind;
    std::vector<SlotGroup> groups;
    // Runs on across the borders of the groups: it is indexed by the slot number in the whole
    // list, not by the place within a group.
    std::vector<Vec2> hints;
    // Has room for slots 0 to 31; findSlot reports false for higher ones.
    uint32_t otherSide;
};

constexpr uint32_t kNone = 0;
// Also sets bits beyond a list's last slot, which has no effect because findSlot reads a bit only
// after it has found the slot's point.
constexpr uint32_t kAll = ~uint32_t{0};

// Both ends are included: range(4, 7) is binary 11110000, or 240. With `to` below `from` the loop
// doesn't run and the result is 0. The ends must lie in 0-31, since shifting a 32-bit value by 32
// or more is undefined.
constexpr uint32_t range(int from, int to) {
    uint32_t bits = 0;
    for (int s = from; s <= to; ++s) bits |= uint32_t{1} << s;
    return bits;
}

// Order and duplicates don't matter because the bits are or-ed: slots({1, 3}) is 2 | 8 = 10.
// Combined as kAll & ~slots(...), it names the slots whose flag stays clear. The numbers must lie
// in 0-31.
constexpr uint32_t slots(std::initializer_list<int> list) {
    uint32_t bits = 0;
    for (const int s : list) bits |= uint32_t{1} << s;
    return bits;
}

// Hint `p` for `n` slots in a row.
std::vector<Vec2> same(Vec2 p, int n) {
    // The parentheses select the vector constructor that takes a count and a value.
    return std::vector<Vec2>(n, p);
}

// Keeps the order of the parts, so hints must be listed in slot order: same({690, 300}, 4)
// followed by same({920, 116}, 2) covers slots 0-3 and then 4-5.
std::vector<Vec2> join(std::initializer_list<std::vector<Vec2>> parts) {
    std::vector<Vec2> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

SlotList slotList(bool party, int owner, int kind, std::vector<SlotGroup> groups,
                  std::vector<Vec2> hints, uint32_t otherSide) {
    return {party, owner, kind, std::move(groups), std::move(hints), otherSide};
}

// Declared ahead because findSlot needs the tables, whose long definitions come after it.
const std::vector<SlotList>& houseSlotLists();
const std::vector<SlotList>& partySlotLists();

// What one slot of a list holds.
struct SlotEntry {
    Vec2 point;
    Size scale;
    Vec2 hint;
    bool otherSide;
};

// Walks the groups of the list that matches owner and kind, with `first` as the slot number of the
// current group's first point. House 0, kind 2, slot 5: the first group holds slots 0-3, so
// `first` becomes 4; the second holds 4-5 and gives its point 5 - 4 = 1, (881, 273) at 0.9 x 0.75.
// The hint is looked up with the full 5, giving (920, 116), and bit 5 of range(4, 7) sets the
// flag. When the result is false, `out` is untouched.
bool findSlot(bool party, int owner, int kind, int slot, SlotEntry& out) {
    // A negative slot would pass the test against the first group below and index before its
    // points.
    if (slot < 0) return false;
    // Both accessors return const references to the same type, so the choice is a reference too
    // and the table isn't copied.
    for (const SlotList& list : party ? partySlotLists() : houseSlotLists()) {
        if (list.owner != owner || list.kind != kind) continue;
        int first = 0;
        for (const SlotGroup& group : list.groups) {
            const int count = static_cast<int>(group.points.size());
            // Earlier groups have already taken the slots below `first`, so slot - first can't be
            // negative here.
            if (slot < first + count) {
                out.point = group.points[slot - first];
                out.scale = group.scale;
                // A list with fewer hints than points still yields the point; the hint is then (0,
                // 0) and the flag false.
                const bool hinted = slot < static_cast<int>(list.hints.size());
                out.hint = hinted ? list.hints[slot] : Vec2{};
                out.otherSide = hinted && slot < 32 && ((list.otherSide >> slot) & 1u) != 0;
                return true;
            }
            first += count;
        }
        // Owner and kind matched, but the slot lies past the last group. Later lists aren't tried,
        // so each pair of owner and kind may have just one list per table.
        return false;
    }
    return false;
}

// Writes `scale` on both paths, so the caller needn't preset it: a miss gives 1 x 1, which leaves
// a highlight at its natural size instead of shrinking it to nothing.
Vec2 slotPoint(bool party, int owner, int kind, int slot, Size& scale) {
    SlotEntry entry{};
    if (!findSlot(party, owner, kind, slot, entry)) {
        scale = Size{1, 1};
        return Vec2{};
    }
    scale = entry.scale;
    return entry.point;
}

Vec2 slotHint(bool party, int owner, int kind, int slot, bool& otherSide) {
    SlotEntry entry{};
    const bool found = findSlot(party, owner, kind, slot, entry);
    // Written on a miss as well, so a value left in the caller's variable from an earlier slot
    // doesn't survive.
    otherSide = found && entry.otherSide;
    return found ? entry.hint : Vec2{};
}

// In each list the group sizes must add up to the number of hints, and the flags use the same
// numbering. House 5, kind 2 has 4 + 6 + 1 + 3 = 14 points and 4 + 3 + 3 + 1 + 3 = 14 hints;
// range(10, 13) flags the point (403, 232) and the last group of three. A station that serves
// several kinds is entered again under each, so moving it means changing every entry.
const std::vector<SlotList>& houseSlotLists() {
    // Built on the first call and kept, so the returned reference stays valid. House 6 shows how a
    // slot in front moves the flags: kind 1 sets bits 0 and 1, while kind 2 starts with the extra
    // point (806, 356) and sets bits 1 and 2 for the two after it.
    static const std::vector<SlotList> lists = {
        slotList(false, 0, 1, {{{1, 1}, {{1100, 239}, {1237, 239}, {1070, 338}, {1200, 338}}}},
                 same({658, 200}, 4), kNone),
        slotList(false, 0, 2,
                 {{{0.9f, 0.9f}, {{1090, 239}, {1227, 239}, {1060, 338}, {1190, 338}}},
                  {{0.9f, 0.75f}, {{659, 273}, {881, 273}}},
                  {{0.8f, 0.67f}, {{680, 390}, {862, 390}}}},
                 join({same({690, 300}, 4), same({920, 116}, 2), same({920, 200}, 2)}),
                 range(4, 7)),
        slotList(
            false, 1, 1,
            {{{1, 1}, {{346, 115}, {347, 219}, {347, 322}, {1220, 117}, {1225, 221}, {1222, 331}}}},
            join({same({812, 270}, 3), same({787, 270}, 3)}), range(0, 2)),
        slotList(false, 1, 2,
                 {{{1, 0.8f},
                   {{346, 115}, {347, 219}, {347, 322}, {1220, 117}, {1225, 221}, {1222, 331}}},
                  {{0.8f, 0.7f},
                   {{697, 214}, {702, 300}, {707, 375}, {874, 214}, {867, 300}, {860, 375}}}},
                 join({same({812, 270}, 3), same({787, 270}, 3), same({1050, 220}, 3),
                       same({530, 220}, 3)}),
                 range(0, 2) | range(6, 8)),
        slotList(false, 2, 1, {{{1, 1}, {{306, 360}, {438, 360}, {573, 360}}}}, same({905, 217}, 3),
                 kAll),
        slotList(false, 2, 2,
                 {{{1, 1}, {{388, 216}}},
                  {{0.8f, 0.8f}, {{306, 360}, {438, 360}, {573, 360}}},
                  {{0.9f, 0.9f}, {{735, 208}, {905, 208}}},
                  {{0.8f, 0.8f}, {{745, 329}, {895, 329}, {1110, 215}, {1085, 298}, {1058, 405}}}},
                 join({{{768, 220}},
                       same({833, 180}, 3),
                       same({618, 380}, 2),
                       same({618, 163}, 2),
                       same({731, 240}, 3)}),
                 range(0, 3)),
        slotList(false, 3, 1,
                 {{{1, 1},
                   {{1112, 174}, {1082, 272}, {1054, 366}, {1268, 175}, {1228, 273}, {1190, 367}}}},
                 same({702, 290}, 6), kNone),
        slotList(false, 3, 2,
                 {{{0.8f, 0.7f},
                   {{1112, 174},
                    {1082, 272},
                    {1054, 366},
                    {1268, 175},
                    {1228, 273},
                    {1190, 367},
                    {632, 189},
                    {640, 288},
                    {645, 381},
                    {785, 189},
                    {781, 288},
                    {780, 381}}}},
                 join({same({702, 290}, 6), same({1015, 290}, 3), same({450, 290}, 3)}),
                 range(6, 8)),
        slotList(false, 4, 2,
                 {{{0.7f, 0.7f}, {{1135, 196}, {1114, 277}, {1090, 355}}},
                  {{1, 1}, {{810, 250}}},
                  {{0.7f, 0.7f}, {{660, 390}, {806, 390}, {953, 390}}},
                  {{0.9f, 0.9f}, {{335, 248}}}},
                 join({same({765, 282}, 3), {{1020, 96}}, same({933, 225}, 3), {{880, 286}}}),
                 range(3, 7)),
        slotList(false, 4, 3, {{{0.7f, 0.7f}, {{1135, 196}, {1114, 277}, {1090, 355}}}},
                 same({765, 282}, 3), kNone),
        slotList(false, 5, 1, {{{1, 1}, {{1180, 250}, {1290, 250}, {1150, 351}, {1250, 351}}}},
                 same({812, 290}, 4), kNone),
        slotList(false, 5, 2,
                 {{{0.9f, 0.9f}, {{1180, 250}, {1290, 250}, {1150, 351}, {1250, 351}}},
                  {{0.7f, 0.7f},
                   {{653, 141}, {786, 141}, {918, 141}, {668, 303}, {785, 303}, {904, 303}}},
                  {{0.9f, 0.9f}, {{403, 232}}},
                  {{0.7f, 0.6f}, {{260, 305}, {298, 391}, {425, 391}}}},
                 join({same({812, 290}, 4),
                       same({801, 325}, 3),
                       same({697, 143}, 3),
                       {{755, 265}},
                       same({770, 240}, 3)}),
                 range(10, 13)),
        slotList(false, 5, 3, {{{0.7f, 0.6f}, {{260, 305}, {298, 391}, {425, 391}}}},
                 same({770, 240}, 3), kAll),
        slotList(false, 6, 1, {{{1, 1}, {{562, 194}, {724, 194}, {899, 194}, {1073, 194}}}},
                 join({same({1045, 360}, 2), same({560, 360}, 2)}), range(0, 1)),
        slotList(
            false, 6, 2,
            {{{1, 1}, {{806, 356}}},
             {{0.8f, 0.7f},
              {{556, 194},
               {718, 194},
               {894, 194},
               {1065, 194},
               {402, 228},
               {434, 318},
               {464, 407}}}},
            join({{{560, 155}}, same({1045, 360}, 2), same({560, 360}, 2), same({808, 300}, 3)}),
            slots({1, 2}) | range(5, 7)),
        slotList(
            false, 7, 1, {{{1, 1}, {{635, 187}, {970, 183}, {645, 280}, {954, 278}, {438, 73}}}},
            {{990, 230}, {625, 230}, {990, 230}, {625, 230}, {785, 210}}, kAll & ~slots({1, 3})),
        slotList(false, 7, 2,
                 {{{0.9f, 0.9f},
                   {{635, 187},
                    {970, 183},
                    {645, 280},
                    {954, 278},
                    {800, 240},
                    {650, 370},
                    {795, 370},
                    {935, 370},
                    {438, 73},
                    {480, 336}}}},
                 join({{{990, 230}, {625, 230}, {990, 230}, {625, 230}, {970, 420}},
                       same({930, 190}, 3),
                       {{785, 210}, {805, 210}}}),
                 kAll & ~slots({1, 3})),
        slotList(false, 8, 1, {{{0.8f, 0.8f}, {{270, 332}, {413, 332}, {560, 332}}}},
                 {{786, 186}, {786, 186}, {890, 186}}, kAll),
        slotList(false, 8, 2,
                 {{{0.8f, 0.8f},
                   {{270, 332}, {413, 332}, {560, 332}, {305, 220}, {745, 256}, {1062, 342}}}},
                 {{786, 186}, {786, 186}, {890, 186}, {786, 186}, {650, 96}, {710, 180}},
                 kAll & ~slots({4, 5})),
    };
    return lists;
}

// Numbered by party, independently of the houses: owner 0, kind 2 is in both tables with different
// points. Party 0, kind 2 has 3 + 3 + 1 = 7 slots, and slots({0}) | range(3, 5) flags 0, 3, 4 and
// 5. Parties 0 and 1 have entries for kinds 2 and 3; anything else is a miss in findSlot.
const std::vector<SlotList>& partySlotLists() {
    static const std::vector<SlotList> lists = {
        slotList(true, 0, 2,
                 {{{0.9f, 0.9f}, {{640, 220}, {785, 220}, {930, 220}}},
                  {{0.6f, 0.6f}, {{360, 207}, {376, 284}, {395, 353}}},
                  {{1, 1}, {{1145, 356}}}},
                 join({{{1004, 300}, {486, 135}, {583, 135}}, same({755, 240}, 3), {{790, 245}}}),
                 slots({0}) | range(3, 5)),
        slotList(true, 0, 3, {{{0.9f, 0.9f}, {{640, 220}, {785, 220}, {930, 220}}}},
                 {{1004, 135}, {486, 135}, {583, 135}}, slots({0})),
        slotList(true, 1, 2,
                 {{{0.9f, 0.9f},
                   {{1045, 236},
                    {1176, 236},
                    {1307, 236},
                    {395, 118},
                    {589, 85},
                    {609, 225},
                    {625, 349},
                    {467, 347},
                    {914, 162},
                    {834, 276},
                    {753, 162},
                    {834, 222},
                    {730, 363},
                    {827, 408},
                    {925, 363}}}},
                 join({same({730, 120}, 3),
                       {{870, 175}},
                       same({960, 160}, 3),
                       {{820, 190}},
                       same({480, 120}, 4),
                       same({560, 160}, 3)}),
                 range(3, 7)),
        slotList(true, 1, 3, {{{0.9f, 0.9f}, {{1045, 236}, {1176, 236}, {1307, 236}, {395, 118}}}},
                 join({same({730, 120}, 3), {{870, 175}}}), slots({3})),
    };
    return lists;
}

}  // namespace

// The same number means a house or a party depending on BoolParty, so the flag has to be right
// before the call.
float NewGameDataInfoClass::InitPeoplePostY(int house) {
    const HouseProfile* profile = HouseProfiles::Profile(LoadingStaticData.BoolParty, house);
    return profile ? profile->peopleRowY : 0;
}

float NewGameDataInfoClass::GetNeedMenuPostY(int house) {
    // Returns before the lookup, which asks for a house's profile and would take a party's number
    // for a house's.
    if (LoadingStaticData.BoolParty) return 0;
    const HouseProfile* profile = HouseProfiles::Profile(false, house);
    return profile ? profile->bubbleShiftY : 0;
}

// The fixed `false` selects the house table whatever LoadingStaticData.BoolParty says, unlike the
// two methods above, so the caller has to choose between this and the party variant.
Vec2 NewGameDataInfoClass::GameOverPropId(int house, int kind, int slot, Size& scale) {
    return slotPoint(false, house, kind, slot, scale);
}

Vec2 NewGameDataInfoClass::GameOverPropIdParty(int party, int kind, int slot, Size& scale) {
    return slotPoint(true, party, kind, slot, scale);
}

// Uses the same slot numbers as GameOverPropId, so one slot value fetches a station and its hint.
Vec2 NewGameDataInfoClass::GameOverTeachHintPost(int house, int kind, int slot, bool& otherSide) {
    return slotHint(false, house, kind, slot, otherSide);
}

Vec2 NewGameDataInfoClass::GameOverTeachHintPostParty(int party, int kind, int slot,
                                                      bool& otherSide) {
    return slotHint(true, party, kind, slot, otherSide);
}
