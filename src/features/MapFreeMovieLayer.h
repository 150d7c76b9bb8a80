// The map's video roulette, reached through the map screen. So far only what
// a watched rewarded video calls on it.
#pragma once

#include "toolkit/ShadowLayer.h"

class MapFreeMovieLayer : public ShadowLayer {
public:
    virtual void RunLuckActFunc() = 0;     // draws a prize and runs the selector
    virtual void PlayMovieEndThree() = 0;  // triples the won prize
    virtual void PlayAgainLuck() = 0;      // grants the prize and spins again
};
