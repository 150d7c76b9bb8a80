// The data-loading scene, second of every start: it writes the values of a
// first start, fills the global records, shows the animated home screen and
// loads the current map's atlases and the shared ones behind a bar (the
// sound effects are preloaded on the way), then opens the first screen: the
// welcome story on the first start, the first level while the first house's
// tutorial is pending, else the world map.
//
// Every requested atlas completes, a missing or bad image too (its frames
// are then not registered), so the bar always reaches 100 %.
#pragma once

#include <span>

#include "data/DataReadGame.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Lifetime.h"

namespace engine {
class Label;
class Node;
class ProgressTimer;
class Sprite;
class Texture2D;
}  // namespace engine

class SceneLoadingData : public engine::Layer, public DataReadGame {
public:
    static constexpr float kLoadDelaySeconds = 2.5f;
    static constexpr float kSceneFadeSeconds = 1.5f;
    static constexpr int kEffectsPercent = 80;
    static constexpr float kBarWidth = 1058.f;
    static constexpr float kHeadStartX = -75.f;
    static constexpr float kHeadY = 20.f;
    static constexpr int kZBlank = 100;
    // Tutorial ids of the welcome story and of the first house.
    static constexpr int kTeachWelcome = 29;
    static constexpr int kTeachFirstHouse = 0;

    static engine::Scene* scene();
    static SceneLoadingData* create();
    ~SceneLoadingData() override;
    bool init() override;
    const char* typeName() const override { return "SceneLoadingData"; }

    // Once per install ("Cooking_Save_Data" unset): the first-start values.
    static void InitFirstStartData();
    // At every start, by the setting table's test switches.
    static void ApplyTestPresets();

    engine::Size VisibleSize;
    int AtlasTotal = 0;
    int AtlasCount = 0;
    bool BoolEffectsPreloaded = false;
    engine::ProgressTimer* ProgressBar = nullptr;
    engine::Label* PercentLabel = nullptr;
    engine::Node* BarHead = nullptr;
    engine::Sprite* BarBackground = nullptr;

private:
    void buildHome();
    void buildBar();
    void startLoading();
    void requestAtlases(std::span<const char* const> atlases);
    void atlasLoaded(const char* base, engine::Texture2D* texture);
    void updateBar();
    void openFirstScreen();

    engine::Lifetime lifetime_;
};
