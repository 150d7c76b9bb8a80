/*
 * Keeps up to three image sprites and a title label as children and makes at most one image
 * visible. Loading an image fills its slot, centres the children and runs updateLook(), which
 * derives the look from the widget's enabled and highlighted state; setEnabled() and highlight
 * changes run it too. The normal image also sets the content size on which the children are
 * centred. The title label is made by the first call that needs it.
 */
#include "engine/ui/Button.h"

#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr int kImageZ = -1;  // under the title and whatever callers add
constexpr int kTitleZ = 1;
const char* const kLookNames[] = {"normal", "pressed", "disabled"};

}  // namespace

Button* Button::create() {
    return createObject<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, ImageSource source) {
    return createObject<Button>(normal, pressed, disabled, source);
}

bool Button::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled, ImageSource source) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled, source);
    return true;
}

std::string Button::describe() const {
    // Indexed by the value of Look, so kLookNames must keep the enum's order; the slots of images_
    // rely on the same order.
    std::string out = kLookNames[static_cast<int>(look_)];
    if (const Sprite* shown = getShownImage()) out += " " + shown->getSourceName();
    if (title_) out += " \"" + title_->getString() + "\"";
    return out;
}

// ---- images -----------------------------------------------------------------

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, ImageSource source) {
    loadTextureNormal(normal, source);
    loadTexturePressed(pressed, source);
    loadTextureDisabled(disabled, source);
}

void Button::loadTextureNormal(const std::string& name, ImageSource source) {
    loadImage(0, name, source);
    setContentSize(images_[0] ? images_[0]->getContentSize() : Size{});
    // loadImage() centred the children on the old size; with a new 100 x 40 image they must move
    // to (50, 20).
    centreChildren();
}

void Button::loadTexturePressed(const std::string& name, ImageSource source) {
    loadImage(1, name, source);
}

void Button::loadTextureDisabled(const std::string& name, ImageSource source) {
    loadImage(2, name, source);
}

void Button::loadImage(int slot, const std::string& name, ImageSource source) {
    Sprite*& image = images_[slot];
    // The slot is overwritten on the next line, so no pointer to the removed sprite stays behind
    // if the tree held its last reference.
    if (image) image->removeFromParent();
    image = name.empty() ? nullptr : loadUiSprite(name, source);
    if (image) Node::addChild(image, kImageZ);
    centreChildren();
    updateLook();
}

void Button::centreChildren() {
    const Size s = getContentSize();
    for (Sprite* image : images_) {
        if (image) image->setPosition(s.width / 2, s.height / 2);
    }
    if (title_) title_->setPosition(s.width / 2, s.height / 2);
}

Sprite* Button::getShownImage() const {
    Sprite* wanted = images_[static_cast<int>(look_)];
    return wanted ? wanted : images_[0];
}

void Button::updateLook() {
    // Disabled wins over a highlight, so a button disabled under a finger shows its disabled look.
    look_ = !isEnabled() ? Look::Disabled : isHighlighted() ? Look::Pressed : Look::Normal;
    Sprite* shown = getShownImage();
    for (Sprite* image : images_) {
        // With neither an image for the look nor a normal one, shown is null and the others are
        // hidden: a button given only a disabled image shows none while enabled.
        if (image) image->setVisible(image == shown);
    }
}

void Button::setEnabled(bool on) {
    Widget::setEnabled(on);
    updateLook();
}

// ---- title ------------------------------------------------------------------

Label* Button::titleLabel() {
    if (!title_) {
        title_ = Label::createWithTTF("", titleFont_, titleSize_);
        Node::addChild(title_, kTitleZ);
        centreChildren();
    }
    return title_;
}

void Button::setTitleText(const std::string& text) {
    titleLabel()->setString(text);
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : std::string{};
}

void Button::setTitleFontName(const std::string& fontFile) {
    titleFont_ = fontFile;
    if (!title_) return;
    // A label keeps its font for life: make a new one with the same looks.
    const std::string text = title_->getString();
    const Color3B color = title_->getColor();
    title_->removeFromParent();
    // titleLabel() builds a label only when title_ is null, so this reset brings in the new font.
    // Text and colour are read before the removal, which may free the old label.
    title_ = nullptr;
    titleLabel()->setString(text);
    title_->setColor(color);
}

void Button::setTitleFontSize(float size) {
    titleSize_ = size;
    if (title_) title_->setFontSize(size);
}

void Button::setTitleColor(Color3B color) {
    titleLabel()->setColor(color);
}

}  // namespace engine
