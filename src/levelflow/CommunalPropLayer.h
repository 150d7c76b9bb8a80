// The prop popups shown inside a running level, on one board: the rescue
// offer (GamePropNeedLayer, tag 3) offers the prop that undoes a loss, used
// from an owned piece, paid with its one-piece gem price or earned by a
// rewarded video; the purchase offer (ShowBuyPropLayer, tag 2) sells three
// pieces for the three-piece price or gives one for a video, and selects
// the prop's slot on the popup below. Each popup closes at once (its tag
// goes with it, so a video reward arriving later finds nothing).
#pragma once

#include "data/DataReadGame.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class CommunalUseProp;
class GameScene;

class CommunalPropLayer : public ShadowLayer, public DataReadGame {
public:
    // What the main button does.
    enum PayMode : int { PayUseOwned = 0, PayGems = 1, PayGemsShort = 2 };
    static constexpr int kRescueAward = 3;
    static constexpr int kPurchaseAward = 2;
    static constexpr int kRescueDayKind = 2;
    static constexpr int kPurchaseDayKind = 1;

    // The prop the rescue offer offers for a failure kind (0-5); -1 outside.
    static int RescuePropFor(int kind);

    // Builds the rescue offer for the level and the failure kind.
    void CreateInitUI(GameScene* scene, int kind);
    // Builds the purchase offer of the prop for the slots below.
    void CreateBuyPropUI(CommunalUseProp* slots, int prop);

    // The buy-prop offer's video was watched: one piece, the slot selected.
    virtual void PlayAdsVideoSucceed();
    // The rescue offer's video was watched: the rescue, free.
    virtual void PlayAdsVideoLostSucceed();

    // The rescue offer's answers. Taken (pay mode 0 or 1): "Game_Now_Scene_Id"
    // 2, the piece or the gems paid, the level scene applies the rescue, the
    // popup closes and the running scene resumes; in pay mode 2 nothing.
    // Declined: the level scene is told and the popup closes.
    void TrueUsePropButton();
    void ClearUsePropButton();
    void MovieGetPropButton();
    // The purchase offer's answers: three for gems (pay mode 1), close, video.
    void TruePropButton();
    void ClearPropButton();
    void MovieGetButton();

    int GetOfferPropId() const { return PropId; }
    int GetPayMode() const { return PayModeNow; }

    engine::Sprite* Board = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Button* MainButton = nullptr;
    engine::Button* MovieButton = nullptr;
    engine::Label* CountLabel = nullptr;  // "x%d" of the owned counter; null without one
    engine::Sprite* CountCounter = nullptr;
    engine::Sprite* GemsCounter = nullptr;
    engine::Label* TitleLabel = nullptr;
    engine::Label* InfoLabel = nullptr;  // null when the purchase offer's prop is owned
    // The purchase offer's bubbles over its two buttons when the video is
    // offered: "x3" for gems, "x1" by video.
    engine::Sprite* MainVideoBubble = nullptr;
    engine::Sprite* MovieVideoBubble = nullptr;

protected:
    // Applies the offered rescue, closes and resumes.
    void UseOfferedProp();
    void CreateCommonBoard();
    // Places the board's title and info texts in their looks.
    void PlaceTitle(engine::Label* label);
    void PlaceInfo(engine::Label* label);
    void CreateGemsCounter();
    void CreateVideoBubbles();
    void CreateMainButton(bool withPrice, int price);
    void CreateMovieButton(int dayKind, bool rescue);
    void ClosePopup();

    GameScene* GameSceneThis = nullptr;
    engine::WeakPtr<CommunalUseProp> PropSlots;  // the purchase offer's slots
    int OverPropKind = -1;                       // the failure kind of the offered rescue; -1 none
    int PropId = -1;
    int PayModeNow = PayUseOwned;
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
