// The rescue-prop offer of a level (on the running scene at z 11, tag 3).
// So far what the level scene relies on: it records the offered prop for
// the event kind, saves "Game_Now_Scene_Id" 3, pauses the running scene
// when asked and stops the sound effects; its answers are those of
// CommunalPropLayer.
#pragma once

#include "levelflow/CommunalPropLayer.h"

class GamePropNeedLayer : public CommunalPropLayer {
public:
    // Props offered: 4 (second chance) for kinds 0-3, 2 (three more
    // customers) for kind 4, 3 (thirty more seconds) for kind 5.
    static constexpr int kSecondChanceProp = 4;
    static constexpr int kMoreCustomersProp = 2;
    static constexpr int kMoreSecondsProp = 3;

    static GamePropNeedLayer* create(GameScene* scene);
    using ShadowLayer::init;
    bool init(GameScene* scene);
    const char* typeName() const override { return "GamePropNeedLayer"; }

    // Shows the offer for the event kind (0-5); pauses the running scene
    // when `pause`. A kind outside 0-5 is logged and offers nothing.
    void GameOverPropNeedShow(int kind, bool pause);
    // The offered prop, -1 before the offer.
    int GetOfferPropId() const { return OfferPropId; }

    void PlayAdsVideoSucceed() override;
    void PlayAdsVideoLostSucceed() override;

private:
    int OfferPropId = -1;
};
