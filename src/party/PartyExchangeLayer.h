// The party's shell exchange over the party level popup. Shells won in
// party levels buy, once, the special outfit of the map's party hero (500
// shells), and 15 gems for 15 shells as often as they last. After a trade
// the level popup redraws its shell count. It dims the screen, swallows
// touches and closes on a tap outside its board.
#pragma once

#include "data/DataGame.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Label;
class Node;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine

class PartyPopupHost;

class PartyExchangeLayer : public TouchParentLayer, public DataGame {
public:
    // The two offers, as RunGetGoodsAct names them.
    enum Offer : int { OfferOutfit = 0, OfferGems = 1 };
    static constexpr int kMaps = 3;

    static PartyExchangeLayer* create();
    bool init() override;
    const char* typeName() const override { return "PartyExchangeLayer"; }

    // Builds the board; the host is the level popup, which also reaches the
    // map's top bar for the gems.
    void CreateExchangeUi(PartyPopupHost* levelInfo);

    // "1/1" when the outfit is unlocked, else "0/1".
    void UpExchangeNumData();
    // The map's party hero's special outfit is unlocked.
    bool BoolClearHeroCloth() const;
    // The map's shells are at least n.
    bool BoolShellNumPrece(int n) const;
    // Takes n shells from the map's saved count and redraws the label.
    void UpShellNum(int n);
    // Unlocks and saves the outfit and redraws its count.
    void ClearHeroClothSave();
    // The grey button in the outfit offer's place once it is taken.
    void CreateGrayBtnEnd();

    // What a release of the offers' buttons does; true when traded.
    bool BuyCloth();
    bool BuyGems();

    void BuyClothButtonFunc(engine::Widget* button, engine::TouchEventType type,
                            engine::Node* caption);
    void BuyGemsButtonFunc(engine::Widget* button, engine::TouchEventType type,
                           engine::Node* caption);
    void NoBtnButtonFunc(engine::Widget* button, engine::TouchEventType type,
                         engine::Node* caption);

    // The rising text that the shells are short.
    void ShellInsufficientShowAct();
    // The reward effect over the offer's panel.
    void RunGetGoodsAct(int offer);

    // Every touch is taken; one outside the board closes the popup.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The hero of the map's party, or -1 for a map without one.
    int PartyHero() const;

    int OutfitShellPrice = 500;
    int GemExchangeNum = 15;
    int ExchangeHeroId[kMaps] = {1, 3, 0};
    // Set once the board is up, cleared when the closing begins.
    bool BoolTouchClose = false;

    PartyPopupHost* LevelInfo = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Label* ShellLabel = nullptr;
    engine::Sprite* ClothPanel = nullptr;
    engine::Label* ClothNumLabel = nullptr;
    engine::Button* ClothButton = nullptr;
    engine::Button* GrayButton = nullptr;
    engine::Sprite* GemsPanel = nullptr;
    engine::Button* GemsButton = nullptr;
    // The last shortage text shown (kept weakly: it removes itself).
    engine::WeakPtr<engine::Node> ShortageText;

private:
    void buildShellCounter();
    void buildOutfitOffer();
    void buildGemsOffer();
};
