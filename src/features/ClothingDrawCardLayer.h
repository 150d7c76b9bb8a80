// A card draw of the outfit popup: 3 or 10 cards are rolled, every piece
// is credited and saved at once, and then the cards are dealt face down on
// a full-screen layer. The player turns them one by one or all at once and
// closes the layer with the tap after the last turn. The quick show (a
// saved switch, flipped by tapping its text) deals all cards at once and
// lets any tap turn them all.
#pragma once

#include "data/DataGame.h"
#include "engine/base/Types.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Label;
class Layer;
class Node;
}  // namespace engine

class ClothingDrawCardLayer : public TouchParentLayer, public DataGame {
public:
    static constexpr int kMaxCards = 10;
    static constexpr engine::Size kLayerSize{1560, 720};
    static constexpr engine::Vec2 kThreeCards[3] = {{780, 476}, {680, 347}, {880, 347}};
    static constexpr engine::Vec2 kTenCards[kMaxCards] = {
        {660, 522}, {780, 522}, {900, 522}, {600, 397}, {720, 397},
        {840, 397}, {960, 397}, {660, 272}, {780, 272}, {900, 272}};
    static constexpr engine::Vec2 kOneKeyAt{780, 125};
    static constexpr engine::Vec2 kQuickTextAt{700, 40};

    static ClothingDrawCardLayer* create();
    bool init() override;
    const char* typeName() const override { return "ClothingDrawCardLayer"; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Rolls, credits and deals a draw of kind 0-2 (3, 10, 10 cards).
    void CraeteDrawCar(int kind, bool free);
    // The rolls alone, into the card fields (no crediting).
    void RollCards(int kind, bool free);
    // Turns one card (no sound).
    void PlayCrystalAct(int card);
    // A face-down card's click: effect 28 and the turn.
    void OpenCarButton(int card);
    // The open-all button's release: it goes off and every card turns.
    void OneKeyButtonFunc();
    // Turns every unopened card, one effect 28 when any turned.
    void AllButtonOpen();
    // Fades out and leaves.
    void ClearAllLayer();
    // Crystal 0 below 6 pieces, 1 for 6-9, 2 for 10-499, 3 for 500.
    static int CrystalTier(int amount);

    int CardNum = 0;
    int OpenNum = 0;
    int DrawKind = 0;
    bool BoolReady = false;
    bool BoolQuickDealt = false;
    int Amount[kMaxCards] = {};
    bool Special[kMaxCards] = {};
    int Tier[kMaxCards] = {};
    bool Opened[kMaxCards] = {};
    bool Dealt[kMaxCards] = {};
    engine::Node* Cards[kMaxCards] = {};
    engine::Button* CardButtons[kMaxCards] = {};
    engine::Layer* CardLayer = nullptr;
    engine::Label* QuickText = nullptr;
    engine::Label* QuickMark = nullptr;
    engine::Button* OneKeyButton = nullptr;

private:
    void credit();
    void deal();
    void dealCard(int card);
    engine::Vec2 cardCentre(int card) const;
    bool turnAll();

    bool closed_ = false;
};
