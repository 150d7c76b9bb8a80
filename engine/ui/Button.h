// A button: a normal, a pressed and a disabled image and an optional title.
//
// The button measures as its normal image (anchor (0.5, 0.5)); the images
// and the title sit centred on it. It shows the pressed image while a touch
// it took stays inside, the disabled image while disabled, and the normal
// image otherwise. A pressed or disabled image that was not given (an empty
// name) or could not be loaded shows the normal one instead; a normal image
// that cannot be loaded leaves the button empty, of size 0 (the loader logs).
// Colour and opacity cascade to the images and the title.
//
// Touches as for every widget (see Widget.h).
#pragma once

#include <string>

#include "engine/ui/UiImage.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;

class Button : public Widget {
public:
    enum class Look { Normal, Pressed, Disabled };

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", ImageSource source = ImageSource::File);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              ImageSource source);
    const char* typeName() const override { return "Button"; }
    std::string describe() const override;

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, ImageSource source = ImageSource::File);
    void loadTextureNormal(const std::string& name, ImageSource source = ImageSource::File);
    void loadTexturePressed(const std::string& name, ImageSource source = ImageSource::File);
    void loadTextureDisabled(const std::string& name, ImageSource source = ImageSource::File);

    // The look shown now, and the image node showing it (null when empty).
    Look getLook() const { return look_; }
    Sprite* getShownImage() const;
    Sprite* getNormalImage() const { return images_[0]; }
    Sprite* getPressedImage() const { return images_[1]; }
    Sprite* getDisabledImage() const { return images_[2]; }

    void setEnabled(bool on) override;

    // ---- title ---------------------------------------------------------------
    // The title label is made on first use with the current font and size.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontFile);
    void setTitleFontSize(float size);
    void setTitleColor(Color3B color);
    // Null until a title is set.
    Label* getTitleLabel() const { return title_; }

    Button() = default;

protected:
    void onHighlightChanged() override { updateLook(); }

private:
    void loadImage(int slot, const std::string& name, ImageSource source);
    void updateLook();
    void centreChildren();
    Label* titleLabel();

    Sprite* images_[3] = {nullptr, nullptr, nullptr};  // children, owned by the tree
    Label* title_ = nullptr;
    std::string titleFont_;
    float titleSize_ = 14.f;
    Look look_ = Look::Normal;
};

}  // namespace engine
