#include "engine/text/Label.h"

#include <cmath>

namespace engine {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                            TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = createObject<Label>();
    label->kind_ = Kind::TTF;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlign_ = hAlign;
    label->vAlign_ = vAlign;
    label->text_ = text;
    label->relayout();
    return label;
}

Label* Label::createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int startChar) {
    Label* label = createObject<Label>();
    label->kind_ = Kind::CharMap;
    label->fontFile_ = imageFile;
    label->itemWidth_ = itemWidth;
    label->itemHeight_ = itemHeight;
    label->startChar_ = startChar;
    label->relayout();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    relayout();
}

bool Label::hasFontMetrics() const { return false; }

void Label::enableOutline(Color4B color, int width) {
    outlineColor_ = color;
    outlineWidth_ = width > 0 ? width : 0;
    relayout();
}

void Label::disableOutline() {
    outlineWidth_ = 0;
    relayout();
}

void Label::enableShadow(Color4B color, Size offset, int blur) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = blur;
}

void Label::disableEffects() {
    shadow_ = false;
    disableOutline();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    relayout();
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
    relayout();
}

float Label::getLineHeight() const { return lineHeight_ > 0 ? lineHeight_ : std::round(fontSize_ * 1.25f); }

void Label::setAdditionalKerning(float space) {
    kerning_ = space;
    relayout();
}

void Label::setLineBreakWithoutSpace(bool on) {
    breakWithoutSpace_ = on;
    relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {width, height};
    relayout();
}

void Label::relayout() {
    lines_.clear();
    if (!text_.empty()) lines_.push_back({text_, static_cast<float>(text_.size()) * fontSize_ * 0.5f, 0, 0});
    float width = lines_.empty() ? 0 : lines_[0].width;
    float height = lines_.empty() ? 0 : getLineHeight();
    setContentSize({width, height});
}

}  // namespace engine
