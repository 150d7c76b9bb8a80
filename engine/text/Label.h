// Text labels, headless: the text, its looks and the line layout that a
// renderer would draw, with the content size measured from the font.
//
// Two kinds:
// - TTF labels from a font file ("GameFonts/Fonts_Sea.ttf") and a size in
//   points (one point = one pixel). Advances, kerning and line height come
//   from FreeType when the font file exists; otherwise they are estimated:
//   an advance of 0.5 x size for narrow characters and 1.0 x size for wide
//   ones (CJK, Hangul, full-width forms), 0 for combining marks, and a line
//   height of 1.25 x size (rounded). A missing font is logged once per file.
// - Character-map labels: fixed cells of an image strip (item width and
//   height), characters mapped from a start character; every character is
//   one cell wide, lines are one cell high.
//
// Layout: the text breaks at '\n'; with a maximum line width (or a
// dimensions width) lines also wrap at spaces, between any two characters of
// scripts written without spaces (CJK; Thai too, which never splits a
// character from its combining marks), and between any characters when
// `setLineBreakWithoutSpace(true)`. A word longer than the line breaks
// between characters. The content size is the widest line by the line count
// times the line height, plus twice the outline width on each axis while an
// outline is on; fixed dimensions replace the measured width and/or height
// (0 keeps the measured one). Shadows do not change the size.
//
// Anchor (0.5, 0.5); `describe()` gives the text.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    enum class Kind { TTF, CharMap };

    // One laid-out line: its text, its width and the x of its left edge and
    // the y of its baseline box bottom inside the content box.
    struct Line {
        std::string text;
        float width = 0;
        float x = 0;
        float y = 0;
    };

    // Never null: a missing font measures by the estimate.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, Size dimensions = {},
                                TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    // Never null: the size is the cells'; a missing image is logged.
    static Label* createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                                    int startChar);

    const char* typeName() const override { return "Label"; }
    std::string describe() const override { return text_; }

    Kind getKind() const { return kind_; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    // True when a TTF label measures with FreeType (the font file loaded).
    bool hasFontMetrics() const;

    // ---- looks -------------------------------------------------------------
    // The glyph colour; the node colour (setColor) tints on top of it.
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    // Width in pixels; 0 or less turns the outline off.
    void enableOutline(Color4B color, int width);
    void disableOutline();
    bool isOutlineEnabled() const { return outlineWidth_ > 0; }
    Color4B getOutlineColor() const { return outlineColor_; }
    int getOutlineWidth() const { return outlineWidth_; }
    void enableShadow(Color4B color = {0, 0, 0, 255}, Size offset = {2, -2}, int blur = 0);
    void disableShadow() { shadow_ = false; }
    bool isShadowEnabled() const { return shadow_; }
    Color4B getShadowColor() const { return shadowColor_; }
    Size getShadowOffset() const { return shadowOffset_; }
    int getShadowBlur() const { return shadowBlur_; }
    // Outline and shadow off.
    void disableEffects();

    // ---- layout ------------------------------------------------------------
    // 0: no wrapping (unless the dimensions have a width).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    // 0 restores the font's own line height.
    void setLineHeight(float height);
    float getLineHeight() const;
    // Extra space between characters (may be negative).
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return kerning_; }
    void setLineBreakWithoutSpace(bool on);
    bool isLineBreakWithoutSpace() const { return breakWithoutSpace_; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }

    const std::vector<Line>& getLines() const { return lines_; }
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }

    // ---- character maps ----------------------------------------------------
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartChar() const { return startChar_; }
    // The strip image (null when it could not be loaded).
    Texture2D* getTexture() const { return texture_.get(); }
    // The cell index of a character (-1 when outside the map).
    int cellIndexOf(char32_t c) const {
        return c >= static_cast<char32_t>(startChar_) ? static_cast<int>(c) - startChar_ : -1;
    }

    Label();

private:
    void relayout();

    Kind kind_ = Kind::TTF;
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineWidth_ = 0;
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_{2, -2};
    int shadowBlur_ = 0;
    float maxLineWidth_ = 0;
    float lineHeight_ = 0;
    float kerning_ = 0;
    bool breakWithoutSpace_ = false;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Size dimensions_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int startChar_ = 0;
    std::vector<Line> lines_;
    Ptr<Texture2D> texture_;
};

}  // namespace engine
