// The no-stamina popup after a lost level (the running scene's child tagged
// 6): five points for 50 gems or one for a rewarded video, then the level
// starts again.
#pragma once

#include "engine/base/Ref.h"
#include "levelflow/CommunalBuyVitLayer.h"
#include "levelflow/CommunalUseProp.h"

class GameScene;

class GameOverBuyVitLayer : public CommunalBuyVitLayer {
public:
    static constexpr int kTag = 6;
    static constexpr int kZ = 15;
    static constexpr int kAwardId = 6;

    static GameOverBuyVitLayer* create(GameScene* scene);
    virtual bool init(GameScene* scene);

    void BuyVitButtonFunc();
    void MovieButtonFunc();
    // The video was watched: one point, and the level starts again.
    virtual void PlayAdsVideoSucceed();

    GameScene* OwnerScene = nullptr;
    // The retry popup below, whose ticked props the restart applies.
    engine::WeakPtr<CommunalUseProp> RetrySlots;

private:
    // The level starts again through a 0.5 s fade and the popup closes.
    void restartLevel();
};
