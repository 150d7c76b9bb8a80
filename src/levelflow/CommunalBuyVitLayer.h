// The board shared by the two stamina popups: refill to five points for 50
// gems, or one point for a rewarded video. It builds the board in the
// level-end or the map look with the close button and the two buttons; the
// popups wire the buttons.
#pragma once

#include <functional>

#include "data/DataGame.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class EventListenerTouchOneByOne;
class Sprite;
}  // namespace engine

class CommunalBuyVitLayer : public ShadowLayer, public DataGame {
public:
    static constexpr int kRefillPrice = 50;
    static constexpr int kRefillPoints = 5;
    static constexpr int kVideoAdsKind = 4;

    // Starts the rewarded video of an award id; the application sets it at
    // launch. Without it a video button plays nothing (and logs).
    static std::function<void(int awardId)> VideoPlayer;

    ~CommunalBuyVitLayer() override;

    // Builds the board: the map look (true) or the level-end look.
    void CreateInitBuyVitLayer(bool mapLook);
    // Closes: the backdrop fades and the popup leaves after its exit.
    void DeleteBuyVitLayer();
    void ClearButtonFunc();

    engine::Sprite* Board = nullptr;
    int VitGemsPrice = kRefillPrice;
    engine::Button* BuyButton = nullptr;
    engine::Button* MovieButton = nullptr;
    engine::Node* BuyCaption = nullptr;
    engine::Node* MovieCaption = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::EventListenerTouchOneByOne* TouchListener = nullptr;

protected:
    // Lays the two buttons out: with a video left today both at 0.75 (the
    // refill at `refillX`, the video at `videoX` with its badge), else the
    // refill alone at 0.8; they show after 0.4 s. True with the video.
    bool layOutButtons(float refillX, float videoX);
    // The colour-button press pattern; `released` runs on a release inside.
    static void bindColourButton(engine::Button* button, engine::Node* caption,
                                 std::function<void()> released);
    static void playVideo(int awardId);

private:
    void buildRefillCaption();
    void buildMovieCaption();
};
