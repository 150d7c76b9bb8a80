// The station base: the fryer elves of the ovens and the ice elves of the
// ice maker, placed after a delay and shown while their prop is on.
#include <algorithm>
#include <iterator>

#include "data/CSVFile.h"
#include "data/GlobalRecords.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "level/stations/GoodsParentLayer.h"
#include "toolkit/GameControl.h"

namespace {

constexpr const char* kFryerFile = "GameAction/GameSceneAct/CommonAct/ElfFryer.csb";
constexpr const char* kIceFile = "GameAction/GameSceneAct/CommonAct/ElfIce.csb";
constexpr const char* kIcePlaces = "DataCsv/SceneInfo/Prop_Ice_Post.csv";
// loopElf repeats frames 80 to 215 of either elf file. The Set…Act methods play the named
// animations "normal" and "work" instead.
constexpr int kLoopFrom = 80;
constexpr int kLoopTo = 215;
constexpr int kIceZ = 10;
constexpr double kIceDelay = 1;
constexpr double kShowDelay = 0.5;

// Where the ovens of houses 1 to 3 put their fryer elves, slot by slot.
constexpr int kFryerPlaces = 3;
// One row per house and variant. With eitherVariant set, the row fits both values of the variant
// flag and its own `variant` is not looked at. The z order and the scale are shared by all three
// slots of the row.
struct FryerLayout {
    int house;
    bool variant;
    bool eitherVariant;
    engine::Vec2 slots[kFryerPlaces];
    int z;
    engine::Size scale;
};
// A negative width in the scale mirrors the elf, as for house 1 without the variant, whose ovens
// stand at x 1310 and beyond.
constexpr FryerLayout kFryerLayouts[] = {
    {1, true, false, {{255, 90}, {252, 192}, {244, 294}}, 20, {0.9f, 0.9f}},
    {1, false, false, {{1310, 91}, {1314, 194}, {1320, 297}}, 20, {-0.9f, 0.9f}},
    {2, true, true, {{263, 405}, {394, 405}, {522, 405}}, 10, {0.9f, 0.9f}},
    {3, true, false, {{1224, 147}, {1186, 249}, {1153, 346}}, 25, {0.9f, 0.9f}},
    {3, false, false, {{1060, 147}, {1037, 249}, {1013, 346}}, 25, {0.9f, 0.9f}},
};

// The first fitting row wins. House 3 without the variant passes over its own variant row and
// takes the one starting at {1060, 147}; house 2 gets the same row for both flags. A house with no
// row, such as 0, gives null, which buildFryerElves turns into a log line and no elves.
const FryerLayout* fryerLayout(int house, bool variant) {
    for (const FryerLayout& layout : kFryerLayouts) {
        if (layout.house == house && (layout.eitherVariant || layout.variant == variant))
            return &layout;
    }
    return nullptr;
}

bool propOn(int prop) {
    return GameInfoStateData.PropBoolUse[prop];
}

void loopElf(const char* file, engine::Node* elf) {
    GameControl::StudioNodePlay(file, elf, kLoopFrom, kLoopTo, true);
}

// An ice elf's place and scales: row slot + 2, the house's block of six
// columns from column house x 6 + 1. False when the table lacks a cell.
struct IcePlace {
    engine::Vec2 position;
    engine::Size scale;
};
// House 2, slot 1 reads row 3, columns 13 to 16: x, y, width scale and height scale. The other two
// columns of the block are not read.
bool readIcePlace(int house, int slot, IcePlace& place) {
    const int row = slot + 2;
    const int column = house * 6 + 1;
    CSVFile table(",");
    if (!table.openFor(kIcePlaces, {row, row, column + 3}, "no ice elf")) return false;
    // All four cells are checked before any is converted, so an empty cell is reported instead of
    // passing for a number, and `place` stays untouched when the result is false.
    for (int c = column; c < column + 4; ++c) {
        if (*table.getData(row, c) == '\0') {
            engine::logAt(engine::LogLevel::Warn,
                          "GoodsParentLayer: %s has no cell %d of row %d; no ice elf", kIcePlaces,
                          c, row);
            return false;
        }
    }
    place.position = {static_cast<float>(CsvCellToInt(table.getData(row, column))),
                      static_cast<float>(CsvCellToInt(table.getData(row, column + 1)))};
    place.scale = {CsvCellToFloat(table.getData(row, column + 2)),
                   CsvCellToFloat(table.getData(row, column + 3))};
    return true;
}

}  // namespace

// The elves are built when the delay has run out, not during this call, so FryerElfNode is not
// filled on return. The Ptr holds a reference to the parent, which keeps it alive until the
// callback has used it.
void GoodsParentLayer::GoodsParentPropFryerAct(float delay, engine::Node* parent, bool variant) {
    if (!parentOk(__func__, parent)) return;
    const engine::Ptr<engine::Node> keptParent(parent);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this, keptParent, variant] {
                                           buildFryerElves(keptParent.get(), variant);
                                       })));
}

// Runs from the delayed callback, so the slot count, the house and the prop's switch are those at
// the end of the delay.
void GoodsParentLayer::buildFryerElves(engine::Node* parent, bool variant) {
    const int count = slotCount();
    if (count < 1) return;
    const FryerLayout* layout = fryerLayout(HouseId, variant);
    if (!layout) {
        engine::log("GoodsParentLayer: house %d has no fryer elves", HouseId);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // A layout has three places, so this bound keeps the index inside `slots`. The first
        // refused slot ends the loop. The public method's name is passed because __func__ would
        // name this helper.
        if (!slotOk("GoodsParentPropFryerAct", i, kFryerPlaces)) break;
        engine::Node* elf = GameControl::ReturnStudioNode(kFryerFile, layout->slots[i]);
        FryerElfNode[i] = elf;
        parent->addChild(elf, layout->z);
        elf->setScale(layout->scale.width, layout->scale.height);
        loopElf(kFryerFile, elf);
        // The elf is built even while the prop is off and merely hidden, so that
        // GoodsParentPropFryerShow has a node to reveal later.
        elf->setVisible(propOn(kFryerProp));
    }
}

// The slot is checked here, before the delay, and buildIceElf relies on that when it indexes
// IceElfNode. As with the fryer elves, the Ptr keeps the parent alive for the wait of 1 s.
void GoodsParentLayer::GoodsParentPropIceAct(engine::Node* parent, int slot) {
    if (!parentOk(__func__, parent) || !slotOk(__func__, slot, kElfSlots)) return;
    const engine::Ptr<engine::Node> keptParent(parent);
    runAction(engine::Sequence::create(engine::DelayTime::create(kIceDelay),
                                       engine::CallFunc::create([this, keptParent, slot] {
                                           buildIceElf(keptParent.get(), slot);
                                       })));
}

void GoodsParentLayer::buildIceElf(engine::Node* parent, int slot) {
    // The house number selects the table column, so it is checked before readIcePlace multiplies
    // it.
    if (HouseId < 0 || HouseId >= kHouseCount) {
        engine::log("GoodsParentLayer: house %d has no ice elf places", HouseId);
        return;
    }
    IcePlace place;
    // A missing place leaves IceElfNode[slot] as it was; the show and set methods test that entry
    // before using it.
    if (!readIcePlace(HouseId, slot, place)) return;
    engine::Node* elf = GameControl::ReturnStudioNode(kIceFile, place.position);
    IceElfNode[slot] = elf;
    parent->addChild(elf, kIceZ);
    elf->setScale(place.scale.width, place.scale.height);
    loopElf(kIceFile, elf);
    elf->setVisible(propOn(kIceProp));
}

// Does not look at the prop's switch; calling it is what reveals the elves. The slots are walked
// when the callback runs, so elves built within the half second are included. One built later
// takes its visibility from the switch instead.
void GoodsParentLayer::GoodsParentPropFryerShow() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay),
                                       engine::CallFunc::create([this] {
                                           // The smaller of the two counts keeps the index within
                                           // the elf array even if the station has more slots.
                                           const int count = std::min(slotCount(), kElfSlots);
                                           for (int i = 0; i < count; ++i) {
                                               if (!FryerElfNode[i]) continue;
                                               FryerElfNode[i]->setVisible(true);
                                               loopElf(kFryerFile, FryerElfNode[i]);
                                           }
                                       })));
}

void GoodsParentLayer::GoodsParentPropIceShow(int slot) {
    if (!slotOk(__func__, slot, kElfSlots)) return;
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay),
                                       engine::CallFunc::create([this, slot] {
                                           // Tested here and not before the delay because the elf
                                           // may appear in between: it is built 1 s after its
                                           // placing call, so a show called 0.6 s after that call
                                           // fires at about 1.1 s and finds it.
                                           if (!IceElfNode[slot]) return;
                                           IceElfNode[slot]->setVisible(true);
                                           loopElf(kIceFile, IceElfNode[slot]);
                                       })));
}

// Does nothing while the prop is off. The order of the tests matters: the slot must pass slotOk
// before it indexes FryerElfNode. `normal` picks the "normal" animation, otherwise "work", and
// either one loops.
void GoodsParentLayer::GoodsParentSetFryerAct(int slot, bool normal) {
    if (!propOn(kFryerProp) || !slotOk(__func__, slot, kElfSlots) || !FryerElfNode[slot]) return;
    FryerElfNode[slot]->setVisible(true);
    GameControl::StudioNodePlay(kFryerFile, FryerElfNode[slot], normal ? "normal" : "work", true);
}

// The ice counterpart of GoodsParentSetFryerAct, with the same order of tests and the ice prop's
// own switch.
void GoodsParentLayer::GoodsParentSetIceAct(int slot, bool normal) {
    if (!propOn(kIceProp) || !slotOk(__func__, slot, kElfSlots) || !IceElfNode[slot]) return;
    IceElfNode[slot]->setVisible(true);
    GameControl::StudioNodePlay(kIceFile, IceElfNode[slot], normal ? "normal" : "work", true);
}
