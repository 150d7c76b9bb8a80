// A slider: a bar, a progress image over its left part and a ball on top.
//
// The slider measures as its bar (anchor (0.5, 0.5)). The percent runs from
// 0 to the maximum percent (100 by default) and maps linearly onto the bar's
// width: the ball sits at that fraction of the width and the progress image
// shows that fraction of itself from the left (headless: getProgressFraction
// tells a renderer how much).
//
// A touch on the bar, or on the ball where it sticks out, moves the ball to
// the touch and follows it; each change of the percent by a touch fires
// PercentChanged. Setting the percent from code fires nothing. The ball
// shows its pressed image while held and its disabled image while disabled
// (the normal image stands in for either when not given).
#pragma once

#include <functional>
#include <string>

#include "engine/ui/UiImage.h"
#include "engine/ui/Widget.h"

namespace engine {

class Slider : public Widget {
public:
    enum class EventType { PercentChanged, SlideBallDown, SlideBallUp, SlideBallCancel };
    using EventCallback = std::function<void(Slider* sender, EventType type)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& ball,
                          ImageSource source = ImageSource::File);
    bool init() override;
    const char* typeName() const override { return "Slider"; }
    std::string describe() const override;

    void loadBarTexture(const std::string& name, ImageSource source = ImageSource::File);
    void loadProgressBarTexture(const std::string& name, ImageSource source = ImageSource::File);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "",
                              ImageSource source = ImageSource::File);

    // At least 1.
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return maxPercent_; }
    // Clamped to [0, maximum].
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    // percent / maximum: the shown part of the progress image.
    float getProgressFraction() const {
        return static_cast<float>(percent_) / static_cast<float>(maxPercent_);
    }

    void addEventListener(EventCallback callback) { callback_ = std::move(callback); }

    Sprite* getBar() const { return bar_; }
    Sprite* getProgressBar() const { return progress_; }
    // The ball image shown now (null when no ball was loaded).
    Sprite* getShownBall() const;

    void setEnabled(bool on) override;
    bool canTakeTouch(Vec2 world) const override;

    Slider() = default;

protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onHighlightChanged() override { updateBall(); }

private:
    Sprite* replace(Sprite* old, const std::string& name, ImageSource source, int z);
    void layout();
    void updateBall();
    void slideTo(Vec2 world);
    void fire(EventType type);

    Sprite* bar_ = nullptr;  // children, owned by the tree
    Sprite* progress_ = nullptr;
    Sprite* balls_[3] = {nullptr, nullptr, nullptr};
    int maxPercent_ = 100;
    int percent_ = 0;
    EventCallback callback_;
};

}  // namespace engine
