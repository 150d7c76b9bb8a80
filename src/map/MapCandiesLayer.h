// The candy machine, opened from the map's candy button (and by the candy
// tutorial): it stores candies up to a capacity that grows with its level
// (1-5, raised with gems), and once per countdown of the map's candy
// button it fills the store for free. CandiesMaxLayer is the notice over it
// when the store is not empty: a top-up offer, or the word that it is full.
#pragma once

#include "data/DataGame.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapCandiesLayer : public ShadowLayer, public DataGame {
public:
    static constexpr int kNoticeZ = 10;
    static constexpr int kLevelBarTag = 413;
    // The shop's origin when the upgrade lacks gems (the shop's BreakCandies).
    static constexpr int kShopOrigin = 2;

    static MapCandiesLayer* create(SceneLevelMap* map);
    using ShadowLayer::init;
    virtual bool init(SceneLevelMap* map);
    ~MapCandiesLayer() override;
    const char* typeName() const override { return "MapCandiesLayer"; }

    // Every touch is taken: nothing under the popup reacts.
    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    void CreateInitUI();
    // Redraws the board from the saved level, candies and refill flag.
    void UpDataLevelInfo();
    // The upgrade button's release: with the gems, pays and raises the
    // level; short of them, the board fades and the shop opens over the map.
    void UpLevelButtonFunc();
    // One level up (nothing at the top level).
    void UpLevelActFunc();
    // The free refill: an empty store fills at once; a part-filled or full
    // store opens the notice.
    void FreeGetButtonFunc();
    void FreeGrayButtonFunc();
    // Fills the store to its capacity (a store above it keeps what it holds),
    // flies the candies added to the map's candy button, restarts the
    // countdown and closes the popup. The number added.
    int GetCandiesFunc();
    void ClearButtonFunc();
    // The shop opened by the upgrade has closed: the board, redrawn, opens again.
    void ShowCandiesBoard();

    SceneLevelMap* MapScene = nullptr;
    const engine::Vec2 LevelMarkPost[6] = {{0, 0},     {213, 390}, {253, 390},
                                           {297, 390}, {344, 390}, {388, 390}};
    const int UpLevelPrice[5] = {0, 70, 140, 350, 800};
    engine::Sprite* BoardBg = nullptr;
    engine::Sprite* LevelMark = nullptr;
    engine::Sprite* CandiesBg = nullptr;
    engine::ProgressTimer* LevelProBar = nullptr;
    engine::Label* NowMaxLabel = nullptr;
    engine::Label* NextMaxLabel = nullptr;
    engine::Label* PriceLabel = nullptr;
    engine::Label* UpLevelText = nullptr;
    engine::Label* HaveNumLabel = nullptr;
    engine::Button* UpLevelBtn = nullptr;
    engine::Button* FreeGetBtn = nullptr;
    engine::Button* FreeGrayBtn = nullptr;
    engine::Button* CloseBtn = nullptr;
    int CandiesLevel = 1;
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;

private:
    void buildLevelPanel();
    void buildCapacityPanel();
    void buildUpgradeButton();
    void buildFreeButtons();
    void showTopLevel();
    void closeMachine();
};

class CandiesMaxLayer : public ShadowLayer, public DataGame {
public:
    static CandiesMaxLayer* create();
    ~CandiesMaxLayer() override;
    const char* typeName() const override { return "CandiesMaxLayer"; }

    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    // Builds the notice over the machine popup: the top-up offer (its get
    // button fills the store and closes both) or, when full, the OK notice.
    void CreateMaxCandiesLayer(MapCandiesLayer* parent, bool full);
    void GetButtonFunc();
    void OkButtonFunc();
    void ClearButtonFunc();

    engine::Sprite* BoardBg = nullptr;
    MapCandiesLayer* ParentCandiesLayer = nullptr;
    engine::Button* ActButton = nullptr;
    engine::Button* CloseBtn = nullptr;
    engine::Label* MessageLabel = nullptr;
    engine::Label* CountLabel = nullptr;
    bool BoolFull = false;
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;

private:
    void closeNotice();
};

// Lets the map open the machine and its tutorial, and bring the machine
// back after the shop (the application calls it at launch).
void RegisterMapCandiesPopups();
