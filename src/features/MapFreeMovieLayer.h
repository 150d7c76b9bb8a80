// The map's video roulette, reached through the map screen (the map holds
// it). So far what a watched rewarded video calls on it, and its closing:
// the button-3 red dot is recomputed and the map's queue continues (1 s).
#pragma once

#include "toolkit/ShadowLayer.h"

class SceneLevelMap;

class MapFreeMovieLayer : public ShadowLayer {
public:
    static MapFreeMovieLayer* create(SceneLevelMap* map);
    using ShadowLayer::init;
    virtual bool init(SceneLevelMap* map);
    const char* typeName() const override { return "MapFreeMovieLayer"; }

    virtual void RunLuckActFunc();     // draws a prize and runs the selector
    virtual void PlayMovieEndThree();  // triples the won prize
    virtual void PlayAgainLuck();      // grants the prize and spins again
    void ClearThisLayer();

    SceneLevelMap* LevelMap = nullptr;
};
