// The base of the game's popups: it owns the dimming backdrop a popup puts
// behind its board. It takes no touches itself.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"

class ShadowLayer : public engine::Layer {
public:
    static constexpr uint8_t kShadowOpacity = 180;
    static constexpr int kShadowZ = -10;

    ~ShadowLayer() override;
    bool init() override;
    const char* typeName() const override { return "ShadowLayer"; }

    // Adds a black backdrop of the visible size (1560 by 720 while the
    // visible width is below 1560) to `target` at z -10: at opacity 180, or
    // from 0 fading to 180 over 0.4 s. It replaces the backdrop kept so far
    // (which stays where it was added).
    void CreateShadowLayer(engine::Node* target, bool fadeIn);
    // Fades the backdrop out over 5/12 s; it stays in place. Nothing without one.
    void DeleteShadowLayer();
    // Fades the backdrop to 180 or to 0 over 5/12 s. Nothing without one.
    void SetShowShadowLayer(bool show);

    engine::LayerColor* GetShadowLayer() const { return ShadowColorLayer.get(); }

protected:
    engine::Size VisibleSize;
    engine::Ptr<engine::LayerColor> ShadowColorLayer;
};
