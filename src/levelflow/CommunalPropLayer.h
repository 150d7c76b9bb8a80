// The prop popups shown inside a running level: the buy-prop offer and the
// rescue offer. So far what a watched rewarded video calls on them and the
// two answers of the rescue offer.
#pragma once

#include "toolkit/ShadowLayer.h"

class GameScene;

class CommunalPropLayer : public ShadowLayer {
public:
    // The buy-prop offer (the running scene's child tagged 2): one of the
    // offered prop is added and the popup closes.
    virtual void PlayAdsVideoSucceed() = 0;
    // The rescue offer after a lost level (tagged 3): the prop is applied free.
    virtual void PlayAdsVideoLostSucceed() = 0;

    // The rescue offer's answers. Taken: the level scene applies the rescue
    // of the offered kind, "Game_Now_Scene_Id" is 2 again, the popup closes
    // and the running scene resumes. Declined: the level scene is told and
    // the popup closes. Nothing while no rescue is offered.
    void TrueUsePropButton();
    void ClearUsePropButton();

protected:
    // Applies the offered rescue, closes and resumes; the button path also
    // saves the scene id.
    void UseOfferedProp(bool fromButton);

    GameScene* GameSceneThis = nullptr;
    int OverPropKind = -1;  // the event kind of the offered rescue; -1 none
};
