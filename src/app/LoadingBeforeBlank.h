// The first of the two layers between the map and a level: it fades the
// current screen to black (with the interstitial cadence when a level is
// left or a map loads) and then replaces the scene by the loading screen.
// The caller writes LoadingStaticData first and adds the layer at z 100.
#pragma once

#include "data/DataGame.h"
#include "toolkit/TouchParentLayer.h"

class LoadingBeforeBlank : public TouchParentLayer, public DataGame {
public:
    static constexpr float kFadeSeconds = 0.4f;

    static LoadingBeforeBlank* create();
    ~LoadingBeforeBlank() override;
    bool init() override;
    const char* typeName() const override { return "LoadingBeforeBlank"; }

private:
    void insertLogic();
};
