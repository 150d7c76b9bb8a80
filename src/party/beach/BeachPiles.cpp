// The piles: taking a piece, the empty pile's bobbing marker, the refill
// over the kitchen's MakeTime and the strawberry pile's fill top.
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "party/PartySandbeach.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace beach;

// Keeps the stock of each pile and refills it over time. RefillState carries the cycle: -1 means a
// refill may start, 0 that one is running and 1 that the pile was filled. A pile that runs empty
// either refills at once, with the refill prop on, or shows its marker and waits for a tap. The
// timer on the pile's hit node ends in refillDone.
bool PartySandbeachLevel::pileHit(int p, engine::Vec2 pos) const {
    return p >= 0 && p < kPiles && Pile[p].built && GameControl::BoolRectTouch(Pile[p].hit, pos);
}

bool PartySandbeachLevel::ClickIceTouchFoods(int p, int /*sameJudge*/, engine::Vec2 pos) {
    if (p < kPileCone || p > kToppings || !pileHit(p, pos)) return false;
    McAudio::playEffect(sound_effects::kClickFood);
    // Only a pile with stock accepts the press. A tap on an empty one starts its refill and
    // returns false, so no piece is taken.
    if (Pile[p].stock > 0) return true;
    AutoReplenishmentFoods(p, p);
    return false;
}

void PartySandbeachLevel::TakePiece(int p) {
    if (p < 0 || p >= kPiles || !Pile[p].built || Pile[p].stock <= 0) return;
    BeachPile& pile = Pile[p];
    --pile.stock;
    // Pieces disappear from the last to the first: going from 5 to 4 hides pieces[4]. Stock must
    // therefore not exceed the number of piece places.
    if (pile.pieces[pile.stock]) pile.pieces[pile.stock]->setVisible(false);
    // The cone and topping piles may refill after any take, the coconut and sausage piles only
    // when empty. This must come before AutoReplenishmentFoods, which returns unless the state is
    // -1.
    if (p <= kToppings || pile.stock == 0) pile.RefillState = -1;
    if (pile.stock == 0) {
        if (PropOn(kPropRefill))
            AutoReplenishmentFoods(p, p);
        else
            ReplenishFoods(p, true);
    }
    updateFillTop(p, false);
}

void PartySandbeachLevel::DeleteCocoFoods() {
    TakePiece(kPileCoconut);
}

void PartySandbeachLevel::ReplenishFoods(int marker, bool show) {
    if (marker < 0 || marker >= kPiles || !RefillMarker[marker]) return;
    engine::Sprite* node = RefillMarker[marker];
    node->stopAllActions();
    // Stopping a bob halfway leaves the marker off its place, so it is put back before a new bob
    // starts. Otherwise it would drift with each restart.
    node->setPosition(kPileLooks[marker].at + kMarkerOffset);
    node->setVisible(show);
    if (!show) return;
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kMarkerBobSeconds, {0, kMarkerBob}),
                                 engine::MoveBy::create(kMarkerBobSeconds, {0, -kMarkerBob}))));
}

void PartySandbeachLevel::AutoReplenishmentFoods(int marker, int p) {
    // While a refill runs the state is 0, so more taps on the pile neither restart the timer nor
    // add a second one.
    if (p < 0 || p >= kPiles || !Pile[p].built || Pile[p].RefillState != -1) return;
    BeachPile& pile = Pile[p];
    pile.RefillState = 0;
    ReplenishFoods(marker, false);
    ClearBar(pile.bar);
    CreateProgressTimer(kBarGreen, pile.bar, pile.makeTime, kBarScale);
    pile.hit->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(pile.makeTime)),
        engine::DelayTime::create(kReadyDelay), engine::CallFunc::create([this, p] {
            if (p == kPileCoconut)
                CocoReplenishmentFoods();
            else if (p == kPileSausage)
                SausageReplenishmentFoods();
            else
                IceReplenishmentFoods(PileKitchen(p), p);
        })));
}

void PartySandbeachLevel::IceReplenishmentFoods(int /*kitchen*/, int p) {
    refillDone(p);
}

void PartySandbeachLevel::CocoReplenishmentFoods() {
    refillDone(kPileCoconut);
}

void PartySandbeachLevel::refillDone(int p) {
    BeachPile& pile = Pile[p];
    McAudio::playEffect(sound_effects::kGetKey);
    ClearBar(pile.bar);
    pile.RefillState = 1;
    // The stock is set before showPieces, which shows as many pieces as the stock says.
    pile.stock = pile.num;
    showPieces(p);
    updateFillTop(p, true);
    McAnimation::PutInVesselAct(pile.art, kPileLooks[p].at, 1);
}

void PartySandbeachLevel::showPieces(int p) {
    for (int i = 0; i < kPieces; ++i)
        if (Pile[p].pieces[i]) Pile[p].pieces[i]->setVisible(i < Pile[p].stock);
}

void PartySandbeachLevel::updateFillTop(int p, bool refilled) {
    engine::Sprite* top = p == kPileStrawberry ? Pile[p].fillTop : nullptr;
    if (!top) return;
    const int stock = Pile[p].stock;
    // A fall from 3 to 2 picks kFillTops[2], and 0 has no frame, so the top is hidden. At 4 the
    // top is left alone. After a refill the fullest frame in the table returns, whatever the
    // stock.
    const char* frame = refilled ? kFillTops[3] : stock < 4 ? kFillTops[stock] : nullptr;
    if (refilled || stock < 4) top->setVisible(frame != nullptr);
    if (frame) top->setSpriteFrame(std::string(kIceDir) + frame);
}
