/*
 * Turns a label's text and settings into placed lines and a content size. Setters that can affect
 * the layout store their value and call relayout(), which picks a measurer, breaks the text, works
 * out the box and rebuilds `lines_` from nothing. Shadow settings are only stored, since they do
 * not enter the layout. TTF labels measure through the shared FontMetrics cache, character maps
 * through a small fixed-cell measurer.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/LineBreaker.h"

namespace engine {

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    // The fields are set directly and laid out once at the end; going through the setters would
    // lay the text out again for each one.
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

Label* Label::createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                                int startChar) {
    Label* label = createObject<Label>();
    label->kind_ = Kind::CharMap;
    // For a character map this holds the image path, so code that passes it to FontMetrics::get
    // must check `kind_` first.
    label->fontFile_ = imageFile;
    label->itemWidth_ = itemWidth;
    label->itemHeight_ = itemHeight;
    label->startChar_ = startChar;
    // The cells alone give the size; the image only has to be there to draw.
    label->texture_.reset(TextureCache::instance().addImage(imageFile));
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

void Label::enableOutline(Color4B color, int width) {
    outlineColor_ = color;
    // A width of zero or less is stored as 0, which isOutlineEnabled() reads as off. The new width
    // changes the padding, so the layout runs again.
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
    // This also runs the layout, which the shadow flag alone would not need.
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

void Label::setAdditionalKerning(float space) {
    kerning_ = space;
    relayout();
}

void Label::setLineBreakWithoutSpace(bool on) {
    breakWithoutSpace_ = on;
    relayout();
}

void Label::setAlignment(TextHAlignment h) {
    setAlignment(h, vAlign_);
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {width, height};
    relayout();
}

namespace {

// Character-map cells: every character one cell wide.
class CellMetrics final : public text::FontMetrics {
public:
    // The cell height is passed as the base class's size, and lineHeight() returns it from there.
    CellMetrics(float width, float height) : FontMetrics(height), width_(width) {}
    bool hasFont() const override { return true; }
    float advance(char32_t) override { return width_; }
    float kerning(char32_t, char32_t) override { return 0; }
    float lineHeight() const override { return size(); }

private:
    float width_;
};

}  // namespace

// relayout() repeats this order of choice (explicit height, cell height, font), so a change here
// must be made there too.
float Label::getLineHeight() const {
    if (lineHeight_ > 0) return lineHeight_;
    if (kind_ == Kind::CharMap) return static_cast<float>(itemHeight_);
    return text::FontMetrics::get(fontFile_, fontSize_)->lineHeight();
}

bool Label::hasFontMetrics() const {
    return kind_ == Kind::TTF && text::FontMetrics::get(fontFile_, fontSize_)->hasFont();
}

void Label::relayout() {
    std::shared_ptr<text::FontMetrics> metrics;
    if (kind_ == Kind::CharMap) {
        metrics = std::make_shared<CellMetrics>(static_cast<float>(itemWidth_),
                                                static_cast<float>(itemHeight_));
    } else {
        metrics = text::FontMetrics::get(fontFile_, fontSize_);
    }
    text::BreakOptions options;
    options.wrapWidth = maxLineWidth_;
    // The tighter of two positive limits wins: a maximum of 300 with a fixed width of 200 wraps at
    // 200. If neither is set, 0 turns wrapping off.
    if (dimensions_.width > 0) {
        options.wrapWidth = options.wrapWidth > 0 ? std::min(options.wrapWidth, dimensions_.width)
                                                  : dimensions_.width;
    }
    options.extraKerning = kerning_;
    options.breakAnywhere = breakWithoutSpace_;
    const std::vector<text::LineSpan> spans = text::breakLines(text_, *metrics, options);

    // getLineHeight() without a second look-up of the metrics.
    const float lineHeight = lineHeight_ > 0          ? lineHeight_
                             : kind_ == Kind::CharMap ? static_cast<float>(itemHeight_)
                                                      : metrics->lineHeight();
    // The outline adds room on both sides of TTF text, so a width of 2 makes the measured box 4
    // wider and 4 higher. Character maps get none.
    const float pad = kind_ == Kind::TTF ? static_cast<float>(outlineWidth_) : 0.f;
    float widest = 0;
    for (const text::LineSpan& span : spans) widest = std::max(widest, span.width);
    const float textHeight = lineHeight * static_cast<float>(spans.size());
    // Empty text has no lines and measures 0 by 0, even with an outline. A lone '\n' gives two
    // empty lines and so has height. Fixed dimensions then replace the whole measured side,
    // padding included.
    Size size{spans.empty() ? 0.f : widest + 2 * pad, spans.empty() ? 0.f : textHeight + 2 * pad};
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;

    const float innerWidth = size.width - 2 * pad;
    const float innerHeight = size.height - 2 * pad;
    // The gap above the first line. It turns negative when the text is taller than a fixed height:
    // centred text then spills out equally above and below, bottom-aligned text only above.
    float top = 0;
    if (vAlign_ == TextVAlignment::Center) top = (innerHeight - textHeight) / 2;
    if (vAlign_ == TextVAlignment::Bottom) top = innerHeight - textHeight;
    lines_.clear();
    for (size_t k = 0; k < spans.size(); ++k) {
        const text::LineSpan& span = spans[k];
        float x = 0;
        if (hAlign_ == TextHAlignment::Center) x = (innerWidth - span.width) / 2;
        if (hAlign_ == TextHAlignment::Right) x = innerWidth - span.width;
        // y grows upwards and marks the bottom of the line, hence k + 1. Three lines of 20 in an
        // inner height of 60 with no gap get 40, 20 and 0.
        const float y = innerHeight - top - lineHeight * static_cast<float>(k + 1);
        lines_.push_back(
            {text_.substr(span.begin, span.end - span.begin), span.width, pad + x, pad + y});
    }
    setContentSize(size);
}

}  // namespace engine
