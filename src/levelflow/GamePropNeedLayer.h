// The rescue offer of a level (on the running scene at z 11, tag 3): it
// saves "Game_Now_Scene_Id" 3, pauses the running scene when asked, stops
// the sound effects and shows the offer of CommunalPropLayer for the
// failure kind.
#pragma once

#include "levelflow/CommunalPropLayer.h"

class GamePropNeedLayer : public CommunalPropLayer {
public:
    static GamePropNeedLayer* create(GameScene* scene);
    using ShadowLayer::init;
    bool init(GameScene* scene);
    const char* typeName() const override { return "GamePropNeedLayer"; }

    // Shows the offer for the failure kind (0-5); pauses the running scene
    // when `pause`. A kind outside 0-5 is logged and offers nothing.
    void GameOverPropNeedShow(int kind, bool pause);

    // That award belongs to the purchase offer: ignored here.
    void PlayAdsVideoSucceed() override;

private:
    GameScene* OwnerScene = nullptr;
};
