// The video roulette's award layer: empty (letting touches through to the
// roulette) until a spin ends, then the drawn prize under a light with two
// buttons: collect, or a video to triple it; after tripling, collect or a
// video that collects and spins again. Each prize is paid once: the buttons
// stop acting the moment a screen starts closing.
#pragma once

#include "engine/base/Types.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class MapFreeMovieLayer;
class SceneLevelMap;

class FreeMovieAwardLayer : public TouchParentLayer {
public:
    enum class Screen { Empty, First, Tripled };
    static constexpr int kTripleAward = 11;
    static constexpr int kAgainAward = 12;
    static constexpr int kVideoKind = 8;
    static constexpr float kLightY = 467;

    static FreeMovieAwardLayer* create(SceneLevelMap* map, MapFreeMovieLayer* roulette);
    using ShadowLayer::init;
    virtual bool init(SceneLevelMap* map, MapFreeMovieLayer* roulette);
    const char* typeName() const override { return "FreeMovieAwardLayer"; }

    // The first screen: the prize and its amount.
    void CreateAwardInit(int kind, int num);
    // The second screen: the amount tripled.
    void ThreeAwardFunc();
    engine::Sprite* CreateGoodsLogo(engine::Sprite* light, int kind);
    // The picture of a ring prize, added to the parent.
    static engine::Sprite* PrizeSprite(int kind, engine::Node* parent, int z, engine::Vec2 at);
    // The buttons' releases.
    void GetThreeButton();
    void TrueButton();
    void AgainPlayButton();
    // Pays AwardNum of AwardKind.
    void GetAwardFunc();
    // Closes the screen; with `again` pays first and spins again once empty.
    void ClearLayerFunc(bool again);

    bool Empty() const { return ShownScreen == Screen::Empty; }
    bool WaitsForTriple() const { return BoolAwardTouch && ShownScreen == Screen::First; }
    bool WaitsForAgain() const { return BoolAwardTouch && ShownScreen == Screen::Tripled; }

    SceneLevelMap* LevelMap = nullptr;
    MapFreeMovieLayer* Roulette = nullptr;
    int AwardKind = 0;
    int AwardNum = 0;
    bool BoolAwardTouch = false;
    Screen ShownScreen = Screen::Empty;
    engine::Sprite* Light = nullptr;
    engine::Button* VideoButton = nullptr;  // triple, or spin again
    engine::Button* CollectButton = nullptr;

private:
    void showScreen(int amountSize, bool tripled);
    void emptied(bool again);
};
