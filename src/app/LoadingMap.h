// The loading screen between the map and a level: it frees the atlases of
// the screen being left, loads those of the screen to come behind a bar and
// fades into the world map or the level scene. What it does comes from
// LoadingStaticData.LoadKind: 0 a map, 1 the map to a level, 2 a level back
// to the map.
#pragma once

#include <memory>
#include <span>

#include "data/DataGame.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Label;
class Node;
class ProgressTimer;
class Scene;
class Sprite;
class Texture2D;
}  // namespace engine

class LoadingMap : public TouchParentLayer, public DataGame {
public:
    static constexpr float kFadeOutSeconds = 0.4f;
    static constexpr float kLoadDelaySeconds = 0.5f;
    static constexpr float kSceneFadeSeconds = 0.5f;
    static constexpr float kBarWidth = 1058.f;
    static constexpr float kHeadStartX = -75.f;

    static engine::Scene* scene();
    static LoadingMap* create();
    ~LoadingMap() override;
    bool init() override;
    const char* typeName() const override { return "LoadingMap"; }

    engine::Sprite* BarBackground = nullptr;
    engine::Label* PercentLabel = nullptr;
    engine::Node* BarHead = nullptr;
    engine::ProgressTimer* ProgressBar = nullptr;
    int AtlasTotal = 0;
    int AtlasCount = 0;

private:
    void createBar();
    void freeAtlases();
    void startLoading();
    void loadMap();
    void loadRestaurant();
    // Requests every atlas of the table; `done` runs once all completed.
    void loadAtlases(std::span<const char* const> atlases, void (LoadingMap::*done)());
    void atlasLoaded(const char* base, engine::Texture2D* texture, void (LoadingMap::*done)());
    void updateBar();
    void mapLoaded();
    void restaurantLoaded();

    // Completions check it, so that a load finishing after the screen went
    // touches nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
