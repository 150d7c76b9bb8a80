// Building the beach's stations: the makers with their elves, the bell and
// its marker, the piles with their stock, the left table, the sausage
// station, sauces and drink station (beach/BeachSausage.cpp,
// beach/BeachDrinks.cpp) and the refill markers, in that order.
#include <string>

#include "data/DataHouseGoodsInfo.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "party/PartySandbeach.h"
#include "toolkit/GameControl.h"

using namespace beach;

namespace {

// Builds the beach's table and fills the Maker and Pile records that describe its stations.
// CreateTableGoodsInit leads: it reads the maker settings, then builds station after station, so
// later steps can rely on what earlier ones made. Makers come before the lesson's ice cream and
// the bell, since both use a maker's record or nodes. Makers and piles get their art, a sprite for
// touches and an empty node for the bar. A closed pile is left unbuilt, and a missing maker is
// logged.
std::string InDir(const std::string& file) {
    return std::string(kDir) + file;
}

bool FullMeltStage(int stage) {
    for (int s : kFullMeltStages)
        if (s == stage) return true;
    return false;
}

}  // namespace

void PartySandbeachLevel::readMakerKnobs() {
    const int* knobs = KitchenInfo[kKitchenMakers];
    // With the makers' kitchen closed the count is 0, so no maker is built and the steps that need
    // maker 0 or 1 log and return.
    MakerNum =
        KitchenBoolClear[kKitchenMakers] ? ClampCount("beach makers", knobs[SlotNum], kMakers) : 0;
    MakeTime = ClampSeconds("beach freezing", knobs[SlotMakeTime]);
    BadTime = ClampSeconds("beach melting", knobs[SlotBadTime]);
}

void PartySandbeachLevel::CreateTableGoodsInit(bool teach) {
    // Has to come first: MakerNum steers the loop and the lesson's ice cream, and BadTime is the
    // value the melting cut starts from.
    readMakerKnobs();
    for (int m = 0; m < MakerNum; ++m) buildMaker(m);
    if (teach) prefillTeachIceCream();
    // The cut applies to stages not listed in kFullMeltStages. It can push a short time below 0,
    // so the result is clamped a second time.
    if (!FullMeltStage(DataHouseGoodsInfo::PartyLevelStage()))
        BadTime = ClampSeconds("beach melting", BadTime - kMeltCut);
    buildBell();
    for (int pile = kPileCone; pile <= kPileCoconut; ++pile) buildPile(pile);
    TableLeft = GameControl::CreateSpriteWith(kTableLeft, TableSprite, kZPile - 1, kTableLeftPlace,
                                              1, {0.5f, 0.5f});
    buildSausageStation();
    buildSauces();
    buildDrinkStation();
    buildMarkers();
}

void PartySandbeachLevel::buildMaker(int m) {
    BeachMaker& maker = Maker[m];
    const MakerPlace& place = kMakerPlaces[m];
    maker.glowworm = GameControl::ReturnStudioNode(kGlowwormFile, place.glowworm);
    TableSprite->addChild(maker.glowworm, kZGlowworm);
    GameControl::CreateSpriteWith(InDir("SceneGoods/Pile_Vessel_Ice.png"), TableSprite, kZStand,
                                  place.iceCream + kStandOffset, 1, {0.5f, 0.5f});
    GameControl::CreateSpriteWith(InDir("SceneGoods/Kitchen_Ice_" + std::to_string(m) + ".png"),
                                  TableSprite, kZMaker, place.iceCream, 1, {0.5f, 0.5f});
    maker.bar = engine::Node::create();
    maker.bar->setPosition(place.bar);
    TableSprite->addChild(maker.bar, kZBar);
    maker.hit = GameControl::CreateSprite(InDir("GoodsTouch/Pile_Ice.png"), TableSprite, kZHit,
                                          place.iceCream, 1, {0.5f, 0.5f});
    maker.hit->setVisible(false);
    UsePropIceAct(PropUseStart, m);
}

void PartySandbeachLevel::prefillTeachIceCream() {
    // The lesson's second customer takes the ice cream of maker 1.
    if (MakerNum < 2) {
        engine::log("PartySandbeach: %d maker(s), the lesson's ice cream has no maker", MakerNum);
        return;
    }
    BeachMaker& maker = Maker[1];
    const ComponentLook& cone = kComponentLooks[0];
    maker.cone = GameControl::CreateSpriteWith(std::string(kIceDir) + cone.frame, TableSprite,
                                               cone.z, kMakerPlaces[1].iceCream, 1, {0.5f, 0.5f});
    // A child of the cone rather than of the table, so the cream goes wherever the cone goes.
    GameControl::CreateSpriteWith(std::string(kIceDir) + kCreamLook.frame, maker.cone, kCreamLook.z,
                                  engine::Vec2{}, 1, {0, 0});
    // No freezing runs here, so the part and the finished state are entered by hand; the sprites
    // alone would leave the maker's record without them.
    maker.parts[0] = true;
    maker.state = kFoodGood;
}

void PartySandbeachLevel::buildBell() {
    BellNode = GameControl::ReturnStudioNode(kBellFile, kBellPlace);
    TableSprite->addChild(BellNode, kZBell);
    GameControl::StudioNodePlay(kBellFile, BellNode, "2", true);
    BellHit = GameControl::CreateSprite(InDir("GoodsTouch/Pile_IceBell.png"), TableSprite, kZHit,
                                        kBellPlace, 1, {0.5f, 0.5f});
    BellHit->setVisible(false);
    BellMakerId = 0;
    BoolBellReady = true;
    // The bell itself is complete by now; only the marker needs a maker, because it plays on maker
    // 0's glowworm node.
    if (!makerOk(0)) {
        engine::log("PartySandbeach: no maker 0 for the bell marker");
        return;
    }
    GameControl::StudioNodePlay(kGlowwormFile, Maker[0].glowworm, "2", true);
}

void PartySandbeachLevel::buildPile(int p) {
    // Both the food and its kitchen have to be open. Otherwise the entry is left as it was, with
    // no sprites made here.
    if (!FoodBoolClear[p] || !KitchenBoolClear[PileKitchen(p)]) return;
    const PileLook& look = kPileLooks[p];
    const int* knobs = KitchenInfo[PileKitchen(p)];
    BeachPile& pile = Pile[p];
    pile.built = true;
    pile.num = ClampCount("beach pile", knobs[SlotNum], kPieces);
    pile.makeTime = ClampSeconds("beach refill", knobs[SlotMakeTime]);
    pile.stock = pile.num;
    pile.RefillState = -1;
    pile.art = GameControl::CreateSpriteWith(InDir(look.art), TableSprite, kZPile, look.at, 1,
                                             {0.5f, 0.5f});
    if (look.bowlFill)
        GameControl::CreateSpriteWith(std::string(kIceDir) + look.bowlFill, pile.art, 1,
                                      engine::Vec2{pile.art->getContentSize().width / 2,
                                                   pile.art->getContentSize().height / 2},
                                      1, {0.5f, 0.5f});
    // All kPieces sprites are made even if num is smaller, so each entry of pieces has a sprite;
    // showPieces is called once they exist.
    for (int i = 0; i < kPieces; ++i) {
        // With a second picture the pieces alternate: 0 and 2 take pieceA, 1 and 3 take pieceB.
        // Without one, all take pieceA.
        const char* name = look.pieceB && i % 2 ? look.pieceB : look.pieceA;
        pile.pieces[i] =
            GameControl::CreateSpriteWith(std::string(look.pieceDir) + name, TableSprite,
                                          kZPiece + i, look.at + look.pieces[i], 1, {0.5f, 0.5f});
    }
    if (p == kPileStrawberry)
        pile.fillTop = GameControl::CreateSpriteWith(std::string(kIceDir) + kFillTops[3],
                                                     TableSprite, kZPiece + kPieces,
                                                     look.at + kFillTopOffset, 1, {0.5f, 0.5f});
    if (look.touch) {
        pile.hit = GameControl::CreateSprite(InDir(look.touch), TableSprite, kZHit, look.at, 1,
                                             {0.5f, 0.5f});
        pile.hit->setVisible(false);
    } else {
        // Here the touch sprite is the visible art itself, so hiding hit would hide the pile.
        pile.hit = pile.art;
    }
    pile.bar = engine::Node::create();
    pile.bar->setPosition(look.at + look.bar);
    TableSprite->addChild(pile.bar, kZBar);
    showPieces(p);
    if (p >= 2) ClearGoodsParticle(pile.art, p, engine::Size{});
}

void PartySandbeachLevel::buildMarkers() {
    // Markers are placed from the look table, not from the Pile records, so closed piles get one
    // too and no pile has to exist.
    for (int p = 0; p < kPiles; ++p) {
        engine::Sprite* marker =
            GameControl::CreateSpriteWith(InDir(kMarkerFrame), TableSprite, kZMarker,
                                          kPileLooks[p].at + kMarkerOffset, 1, {0.5f, 0.5f});
        const std::string logo = "SceneGoods/ReplenFoods/Re_Logo_" + std::to_string(p) + ".png";
        GameControl::CreateSpriteWith(
            InDir(logo), marker, 1,
            engine::Vec2{marker->getContentSize().width / 2, marker->getContentSize().height / 2},
            1, {0.5f, 0.5f});
        marker->setVisible(false);
        RefillMarker[p] = marker;
    }
}
