// Building the snowfield's stations in their order: main-food piles, flavour
// piles, the side order with its vessels and the stone-table places, the
// match piles and vessel, the ovens, the magic piles, the stone-table dish,
// the plates and the pet. A station every food of a group shares (the
// ovens, the slab, the match vessel) is built with the first unlocked food
// of its group.
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "party/PartySnowfield.h"
#include "toolkit/GameControl.h"

using namespace snow;

namespace {

// Builds the snowfield's table once, from the unlocked foods and the kitchen counts.
// CreateTableGoodsInit reads the counts first, since they bound the later loops, and then runs the
// build steps, which hang their pictures on TableSprite. Where a station takes touches, an unseen
// hit sprite lies at its place, apart from the picture. Locked foods are skipped and their slots
// left untouched, so code using a pile or station must allow for one that was not built.
std::string InDir(const std::string& file) {
    return std::string(kDir) + file;
}

// Joins folder, name and number: "MainFoods/Pile_Foods_" with 2 gives kDir +
// "MainFoods/Pile_Foods_2.png".
std::string Numbered(const char* pattern, int n) {
    return InDir(pattern + std::to_string(n) + ".png");
}

engine::Sprite* Picture(const std::string& frame, engine::Node* parent, int z, engine::Vec2 at,
                        float scale = 1) {
    return GameControl::CreateSpriteWith(frame, parent, z, at, scale, {0.5f, 0.5f});
}

}  // namespace

// Stretches the touch picture by the given scale to set the size of the touch area. It is hidden
// because only its place and size matter, and the result is null if the sprite could not be made.
engine::Sprite* PartySnowfieldLevel::addHit(engine::Vec2 at, HitScale scale) {
    engine::Sprite* s = GameControl::CreateSprite(kTouchFile, TableSprite, kZTouch, at,
                                                  engine::Size{scale.x, scale.y}, {0.5f, 0.5f});
    if (s) s->setVisible(false);
    return s;
}

// Must run before any build step. Counts are held to the sizes of the arrays they index, and a
// locked kitchen counts as 0. The times are read whether or not their kitchen is unlocked.
void PartySnowfieldLevel::readKnobs() {
    auto num = [this](int kitchen, const char* what, int limit) {
        return KitchenBoolClear[kitchen] ? ClampCount(what, KitchenInfo[kitchen][SlotNum], limit)
                                         : 0;
    };
    OvenNum = num(kKitchenOvens, "snowfield ovens", kOvens);
    OvenMakeTime = ClampSeconds("snowfield cutting", KitchenInfo[kKitchenOvens][SlotMakeTime]);
    OvenBadTime = ClampSeconds("snowfield spoiling", KitchenInfo[kKitchenOvens][SlotBadTime]);
    PlateNum = num(kKitchenPlates, "snowfield plates", kPlates);
    SideMakeTime =
        ClampSeconds("snowfield side cutting", KitchenInfo[kKitchenSideOrder][SlotMakeTime]);
    SideBadTime =
        ClampSeconds("snowfield side spoiling", KitchenInfo[kKitchenSideOrder][SlotBadTime]);
    for (int k = 0; k < kSides; ++k)
        SideVesselFull[k] = num(kKitchenVessel + k, "snowfield side vessel", kPortions);
}

void PartySnowfieldLevel::CreateTableGoodsInit(TeachScene_1_Party* teach) {
    TeachObject = teach;
    // Without a table nothing is built and the counts are not read; only TeachObject has been set
    // by then.
    if (!TableSprite) {
        engine::log("PartySnowfield: no table to build on");
        return;
    }
    readKnobs();
    buildMainPiles();
    buildFlavourPiles();
    buildSideOrder();
    buildMatch();
    buildOvens();
    buildMagic();
    buildTableDish();
    buildPlates();
    buildPet();
}

void PartySnowfieldLevel::buildMainPiles() {
    for (int k = 0; k < kGroup; ++k) {
        if (!FoodBoolClear[kFoodMain + k]) continue;
        MainPile[k] =
            Picture(Numbered("MainFoods/Pile_Foods_", k), TableSprite, kZPile, kMainPiles[k]);
        MainPileHit[k] = addHit(kMainPiles[k], kMainPileHit);
        // Of the main piles only number 2 gets the particle, while every unlocked match pile gets
        // one.
        if (k == 2) ClearGoodsParticle(MainPile[k], 2, engine::Size{});
    }
}

void PartySnowfieldLevel::buildFlavourPiles() {
    for (int k = 0; k < kGroup; ++k) {
        if (!FoodBoolClear[kFoodFlavour + k]) continue;
        FlavourPile[k] = Picture(Numbered("FlavourFoods/Flavour_Pile_", k), TableSprite, kZPile,
                                 kFlavourPiles[k]);
        FlavourPileHit[k] = addHit(kFlavourPiles[k], kFlavourHit);
    }
}

// Everything for the side order hangs on this one food: while it is locked, the bars, vessels,
// stone-table places and knife are not made either.
void PartySnowfieldLevel::buildSideOrder() {
    if (!FoodBoolClear[kFoodSide]) return;
    SidePile = Picture(InDir(kSidePileFrame), TableSprite, kZPile, kSidePile);
    SidePileHit = addHit(kSidePile, kSidePileHit);
    SideTimingBar =
        Picture(InDir("SideOrder/Side_ProBar.png"), TableSprite, kZStation + 2, kSideTimingBar);
    SideTimingBar->setVisible(false);
    // A child of the timing bar, so its position is in the bar's own space and hiding the bar
    // hides the marker too.
    SideMarker =
        Picture(InDir("SideOrder/Side_ProBar_Logo.png"), SideTimingBar, 1, {kMarkerLeft, kMarkerY});
    SideBar = engine::Node::create();
    SideBar->setPosition(kSideBar);
    TableSprite->addChild(SideBar, kZBar);
    for (int k = 0; k < kSides; ++k) VesselHit[k] = addHit(kVessels[k], kVesselHits[k]);
    // The side order has its own station number for the elf, next to the ovens, which pass their
    // index.
    UsePropIceAct(PropUseStart, kElfSideOrder);
    for (int k = 0; k < kSides; ++k) {
        TablePlaceHit[k] = addHit(kTablePlaces[k], {kTablePlaceHit, kTablePlaceHit});
        // Portion 0 stands on the table with the vessel's place and scale; the later ones are its
        // children, centred on it and stacked by j. With a count of 3, portions 1 and 2 sit inside
        // portion 0 at z 1 and 2. They therefore take on its scale and can't be seen while it is
        // hidden.
        for (int j = 0; j < SideVesselFull[k]; ++j) {
            const std::string frame =
                InDir("SideOrder/Vessel_" + std::to_string(k) + "_" + std::to_string(j) + ".png");
            // Only meaningful from j = 1 on; portion 0 is stored at the end of the first pass, so
            // the loop must start at 0.
            engine::Sprite* base = VesselPortion[k][0];
            engine::Sprite* portion =
                j == 0 ? Picture(frame, TableSprite, kZStation, kVessels[k], kVesselScales[k])
                       : Picture(
                             frame, base, j,
                             {base->getContentSize().width / 2, base->getContentSize().height / 2});
            portion->setVisible(false);
            VesselPortion[k][j] = portion;
        }
    }
    SideKnife = GameControl::ReturnStudioNode(kKnifeNodeFile, kSideKnife);
    // One above the portions and one below the timing bar, which shares the same parent.
    TableSprite->addChild(SideKnife, kZStation + 1);
    SideKnife->setVisible(false);
}

void PartySnowfieldLevel::buildMatch() {
    bool vessel = false;
    for (int k = 0; k < kGroup; ++k) {
        if (!FoodBoolClear[kFoodMatch + k]) continue;
        MatchPile[k] =
            Picture(Numbered("MatchFoods/Match_Pile_", k), TableSprite, kZPile, kMatchPiles[k]);
        MatchPileHit[k] = addHit(kMatchPiles[k], kMatchPileHit);
        ClearGoodsParticle(MatchPile[k], kFoodMatch + k, engine::Size{});
        vessel = true;
    }
    // The vessel is shared, so any one unlocked match food is enough to build it, and with none it
    // is left out.
    if (!vessel) return;
    MatchVessel =
        Picture(InDir("MatchFoods/Match_Vessel.png"), TableSprite, kZStation, kMatchVessel);
    MatchVesselHit = addHit(kMatchVessel, kMatchVesselHit);
}

void PartySnowfieldLevel::buildOvens() {
    bool anyMain = false;
    for (int k = 0; k < kGroup; ++k) anyMain = anyMain || FoodBoolClear[kFoodMain + k];
    if (!anyMain) {
        // Zeroed so that later loops over OvenNum find no ovens, whatever count the kitchen gave.
        // The return also leaves out the pictures for unused slots.
        OvenNum = 0;
        return;
    }
    for (int i = 0; i < OvenNum; ++i) {
        SnowOven& oven = Oven[i];
        // An empty holder at the oven's bar place, put on the bar layer of the table.
        oven.bar = engine::Node::create();
        oven.bar->setPosition(kOvenPlaces[i].bar);
        TableSprite->addChild(oven.bar, kZBar);
        oven.hit = addHit(kOvenPlaces[i].at, kOvenHit);
        UsePropIceAct(PropUseStart, i);
        oven.knife = GameControl::ReturnStudioNode(kKnifeBoardFile, kOvenPlaces[i].at);
        TableSprite->addChild(oven.knife, kZStation);
        oven.knife->setVisible(false);
    }
    for (int slot = OvenNum; slot < kOvens; ++slot)
        Picture(Numbered("Clear_Knife_", slot), TableSprite, kZStation, kOvenPlaces[slot].at);
}

void PartySnowfieldLevel::buildMagic() {
    for (int k = 0; k < kGroup; ++k) {
        if (!FoodBoolClear[kFoodMagic + k]) continue;
        MagicPileHit[k] = addHit(kMagicPiles[k], kMagicHit);
        MagicPile[k] =
            Picture(Numbered("MagicFoods/Magic_Id_", k), TableSprite, kZPile, kMagicPiles[k]);
        // Magic pile 0 is the one without the particle.
        if (k > 0) ClearGoodsParticle(MagicPile[k], kFoodMagic + k, engine::Size{});
    }
}

// The stone-table dish serves all the magic foods, so one unlocked is enough. Its stone starts
// hidden, one layer below kZDish so that a dish drawn there covers it.
void PartySnowfieldLevel::buildTableDish() {
    bool anyMagic = false;
    for (int k = 0; k < kGroup; ++k) anyMagic = anyMagic || FoodBoolClear[kFoodMagic + k];
    if (!anyMagic) return;
    TableDishHit = addHit(kTableDish, kTableDishHit);
    TableStone = Picture(InDir("Table_Stone.png"), TableSprite, kZDish - 1, kTableDish);
    TableStone->setVisible(false);
}

// Plates depend only on their kitchen's count, not on any food. Usable plates get just a hit area
// here; the remaining slots get just a picture and so take no touches.
void PartySnowfieldLevel::buildPlates() {
    for (int j = 0; j < PlateNum; ++j) PlateHit[j] = addHit(kPlatePlaces[j], kPlateHit);
    for (int slot = PlateNum; slot < kPlates; ++slot)
        Picture(Numbered("Clear_Table_", slot), TableSprite, kZStation, kPlatePlaces[slot]);
}
