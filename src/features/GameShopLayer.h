// The prop shop: the nine props in packs of three for gems, each card with
// its owned count; a pack is bought from its price tag at once, or through
// the confirmation opened from its picture. Every pack price shown, tested
// and paid is DataReadGame::PropPackPrice. Where the shop was opened from
// decides what closing it does.
#pragma once

#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

class SceneLevelMap;

// Where the shop was opened from.
enum EnumShopBreakId : int {
    BreakMap = 0,
    BreakLevelInfo = 1,
    BreakCandies = 2,
    BreakClothing = 3,
};

class GameShopLayer : public ShadowLayer, public DataReadGame {
public:
    static constexpr int kPropKinds = 9;
    static constexpr int kPackPieces = 3;
    static constexpr int kCardSlots = 20;

    static GameShopLayer* create();
    bool init() override;
    const char* typeName() const override { return "GameShopLayer"; }

    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    // Opens the shop for the map; the tab the caller names changes nothing
    // (the prop panel shows).
    void CreateShopShowLayer(SceneLevelMap* map, int breakId, int option);
    void CreateShopUINode();
    void CreateShopPropLayer();
    void InitPropData();
    void SelectOptionButtonAct(bool bounce);
    // The price tag's release: with the gems one pack is bought, short of
    // them the rising hint shows. True when a pack was bought.
    bool SelectBuyPropButton(int slot, int prop);
    // The picture's release: the confirmation opens over the shop.
    void SelectBuyPropLogoButton(int slot, int prop);
    // A confirmed purchase of one pack; refused (logged) when the gems no
    // longer cover it.
    bool BuyPropSucceed(int slot, int prop);
    bool BoolBuyPropFunc(int prop) const;
    void SetUpDataPropNumLableColor();
    void UpDataPropNumShopShow();
    void GetPropGoodsMoveAct(int slot, int prop);
    void PropShowGetTextNum(int slot);
    void AddBuyPropNum(int slot);
    // The close button: the shop leaves and ClearButtonBreakId runs.
    void ClearButtonFunc();
    void ClearButtonBreakId();

    SceneLevelMap* LevelMap = nullptr;
    int BreakId = BreakMap;
    int SelectOption = DataGame::ShopProp;
    int PropKindNum = kPropKinds;
    engine::Sprite* Board = nullptr;
    engine::Node* PropPanel = nullptr;
    engine::ScrollView* PropList = nullptr;
    engine::Sprite* TabLogo = nullptr;
    engine::Sprite* SelectLight = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Sprite* PropCard[kCardSlots] = {};
    engine::Sprite* PropLogo[kCardSlots] = {};
    engine::Label* PropNumLabel[kCardSlots] = {};
    engine::Label* PropPriceLabel[kCardSlots] = {};
    bool PriceShownCovered[kCardSlots] = {};
    int PropShowNum[kCardSlots] = {};

private:
    void buildCard(int slot);
    void flyCopy(int slot, float delay);
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
