// The rate prompt: "yes" asks the host to open the store's rating page and
// the prompt never comes again; "no" asks again after the next house award.
// Either answer continues the map's popup queue and, while only the first
// house is open, starts the new-restaurant tutorial.
#pragma once

#include <functional>

#include "data/DataGame.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapGoodLayer : public TouchParentLayer, public DataGame {
public:
    // Opens the store's rating page (the application sets it at launch).
    static std::function<void()> OpenRatingPage;

    static MapGoodLayer* create(SceneLevelMap* map);
    using TouchParentLayer::init;
    virtual bool init(SceneLevelMap* map);
    const char* typeName() const override { return "MapGoodLayer"; }

    void CreateInitGoodLayer();
    void BtnTrueFunc();
    void BtnClearFunc();
    void ClearNewRestaurant();

    engine::Sprite* BoardBg = nullptr;
    SceneLevelMap* MapScene = nullptr;
    engine::Button* YesButton = nullptr;
    engine::Button* NoButton = nullptr;

private:
    void answer(int delayIndex);
};

// Lets the map's queue open the prompt (the application calls it at launch).
void RegisterMapGoodPopup();
