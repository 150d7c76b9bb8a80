// The level-end popup (on the running scene at z 13, tag 4). So far what the
// level scene and a watched rewarded video rely on: it decides the win or
// the loss by itself, stops the music and, for a win, gives back the
// stamina point the level took unless infinite stamina runs.
#pragma once

#include "toolkit/ShadowLayer.h"

class GameScene;

class GameOverLayer : public ShadowLayer {
public:
    static GameOverLayer* create(GameScene* scene);
    using ShadowLayer::init;
    bool init(GameScene* scene);
    const char* typeName() const override { return "GameOverLayer"; }

    // Doubles the coins of the won level. So far only the next interstitial
    // is skipped: this popup counts no coins yet.
    virtual void AdsDoubleMoney();

    // The target was met and no rescue was declined.
    bool IsWin() const { return BoolWin; }

protected:
    GameScene* GameSceneThis = nullptr;
    bool BoolWin = false;
};
