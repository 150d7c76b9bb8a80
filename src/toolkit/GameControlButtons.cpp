// Button factories, the press look, price and count colours, and the gem
// price of a coin shortage.
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "toolkit/GameControl.h"
#include "toolkit/GameControlText.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::ImageSource;

// The two images of each button colour type; empty names for the types
// that serve captions and counts only.
struct ColourImages {
    // An empty string, never null, marks a type without images; CreateButtonColour tests the first
    // character to find out.
    const char* normal;
    const char* pressed;
    // Belongs to both names of the row, because Button::create takes one source for all its
    // images. Rows 10 to 12 use File, the earlier ones Frame.
    ImageSource source;
};
// The row number is the value of the colour type, so rows cannot be reordered or dropped. Rows 5,
// 7, 8 and 9 have no images. kCaptionColours in GameControlCaptions.cpp is indexed by the same
// values, so a new type needs a row in both tables.
constexpr std::array<ColourImages, 13> kColourImages = {{
    {"GameUI/Btn_Green_0.png", "GameUI/Btn_Green_1.png", ImageSource::Frame},
    {"GameUI/Btn_Brak_Game_0.png", "GameUI/Btn_Brak_Game_1.png", ImageSource::Frame},
    {"GameUI/Btn_Consume_0.png", "GameUI/Btn_Consume_1.png", ImageSource::Frame},
    {"GameUI/Btn_HighLight_0.png", "GameUI/Btn_HighLight_1.png", ImageSource::Frame},
    {"GameUI/Btn_Gray_0.png", "GameUI/Btn_Gray_1.png", ImageSource::Frame},
    {"", "", ImageSource::Frame},
    {"GameUI/Btn_Cyan_0.png", "GameUI/Btn_Cyan_1.png", ImageSource::Frame},
    {"", "", ImageSource::Frame},
    {"", "", ImageSource::Frame},
    {"", "", ImageSource::Frame},
    {"GameUI/Btn_Login_Consume_0.png", "GameUI/Btn_Login_Consume_1.png", ImageSource::File},
    {"GameUI/Party/Exchange_Btn_0.png", "GameUI/Party/Exchange_Btn_1.png", ImageSource::File},
    {"GameUI/Btn_Green_Gray_0.png", "GameUI/Btn_Green_Gray_1.png", ImageSource::File},
}};

constexpr int kCountFontSize = 48;
constexpr float kCountY = 55;
constexpr engine::Size kCountShadowOffset{2, -2};
constexpr int kCountOutlineWidth = 1;
// Red and blue are the ids tested by countLabel, and they match rows 8 and 9 of the caption
// colours. An id that is neither, 7 included, gets the green look there.
constexpr int kCountRed = 8;
constexpr int kCountBlue = 9;

constexpr float kPressedCaptionY = -4;
constexpr Color3B kPriceText{255, 254, 195};
constexpr Color4B kPriceEnough{26, 121, 8, 255};
constexpr Color4B kPriceShort{165, 64, 60, 255};
constexpr engine::Size kPriceShadowOffset{0, 2};

// Gems for a coin shortage, by band: up to `upTo` coins short, one gem per
// `coinsPerGem` coins begun, or a fixed `gems` where coinsPerGem is 0.
struct GemBand {
    // Inclusive, and the rows must rise by this value, because MoneyGoodsReturnGemNum takes the
    // first band that fits.
    int64_t upTo;
    // Zero selects the fixed price, and the test for it also keeps the division from ever seeing a
    // zero divisor.
    int coinsPerGem;
    int gems;
};
// No shortage costs 0 gems, 1 to 6000 coins cost 1 to 300 gems, and anything larger costs a flat
// 300. The flat price equals 6000 / 20, so the price does not jump at the border. The last limit
// is the largest int64_t, so some band fits every shortage.
constexpr std::array<GemBand, 3> kGemBands = {{
    {0, 0, 0},
    {6000, 20, 0},
    {std::numeric_limits<int64_t>::max(), 0, 300},
}};

ImageSource sourceOf(bool fromFile) {
    return fromFile ? ImageSource::File : ImageSource::Frame;
}

// With a null parent the button is placed but left unattached, z is ignored, and the caller has to
// add it to a node.
engine::Button* placed(engine::Button* button, engine::Node* parent, int z, engine::Vec2 position) {
    if (parent) parent->addChild(button, z);
    button->setPosition(position);
    return button;
}

// One colour serves both the shadow and the outline, so a count look is fully described by two
// colours.
void countLook(engine::Label* label, Color3B text, Color4B shadow) {
    label->setColor(text);
    label->enableShadow(shadow, kCountShadowOffset, 0);
    label->enableOutline(shadow, kCountOutlineWidth);
}

// Both GetButtonNumLabel overloads end here, so a number and a ready text get the same font,
// height and colours. A null parent leaves the label for the caller to attach.
engine::Label* countLabel(const std::string& text, engine::Node* parent, int colourId, float x) {
    engine::Label* label = toolkit::MakeLabel(text, toolkit::FontFile("Fonts_Sea"), kCountFontSize);
    if (colourId == kCountRed) {
        countLook(label, GameControl::ConstClorRedText, GameControl::ConstClorRedShadow);
    } else if (colourId == kCountBlue) {
        countLook(label, GameControl::ConstClorBlueText, GameControl::ConstClorBlueShadow);
    } else {
        countLook(label, GameControl::ConstClorGreenText, GameControl::ConstClorGreenShadow);
    }
    if (parent) parent->addChild(label, 2);
    label->setPosition(x, kCountY);
    return label;
}

}  // namespace

engine::Button* GameControl::AddGeneralButton(const std::string& image, engine::Node* parent, int z,
                                              engine::Vec2 position, bool fromFile) {
    // One image fills all three places, so pressing does not swap the picture.
    // ButtonChangeColourTextPost can give such a button a pressed look by tinting it.
    engine::Button* button = engine::Button::create(image, image, image, sourceOf(fromFile));
    return placed(button, parent, z, position);
}

engine::Button* GameControl::AddGeneralButton(const std::string& image, engine::Node* parent, int z,
                                              engine::Vec2 position, float scale, bool fromFile) {
    engine::Button* button = AddGeneralButton(image, parent, z, position, fromFile);
    button->setScale(scale);
    return button;
}

engine::Button* GameControl::AddGeneralButton(const std::string& imageFile, engine::Node* parent,
                                              int z, engine::Vec2 position, engine::Size scale) {
    // The fixed true makes this overload read from a file, where the other two let the caller
    // choose. It also scales width and height separately.
    engine::Button* button = AddGeneralButton(imageFile, parent, z, position, true);
    button->setScale(scale.width, scale.height);
    return button;
}

engine::Button* GameControl::AddGeneralButtonCom(const std::string& normal,
                                                 const std::string& pressed, engine::Node* parent,
                                                 int z, engine::Vec2 position, engine::Size scale,
                                                 bool fromFile) {
    // The third image repeats the normal one, so only the second place differs from the
    // single-image factories.
    engine::Button* button = engine::Button::create(normal, pressed, normal, sourceOf(fromFile));
    placed(button, parent, z, position);
    button->setScale(scale.width, scale.height);
    return button;
}

// The button comes back without a parent; the caller adds it to a node.
engine::Button* GameControl::CreateButtonColour(DataGame::BtnColorType type, engine::Vec2 position,
                                                float scale) {
    // The range is tested before the table is indexed. A type of -1 or 13 leaves images null and
    // takes the same path as a type whose row is blank.
    const bool known = type >= 0 && type < static_cast<int>(kColourImages.size());
    const ColourImages* images = known ? &kColourImages[static_cast<size_t>(type)] : nullptr;
    engine::Button* button = nullptr;
    if (images && images->normal[0] != '\0') {
        button =
            engine::Button::create(images->normal, images->pressed, images->normal, images->source);
    } else {
        engine::log("GameControl: button colour type %d has no images; an empty button",
                    static_cast<int>(type));
        // The empty button still gets the position and scale below, so a caller can go on using it
        // as with the other types.
        button = engine::Button::create();
    }
    button->setPosition(position);
    button->setScale(scale);
    return button;
}

engine::Button* GameControl::CreateButtonCommonTexture(const std::string& frame,
                                                       engine::Vec2 position, float scale) {
    // The explicit false selects the longer overload and makes the name a frame.
    return CreateButtonCommonTexture(frame, position, false, scale);
}

engine::Button* GameControl::CreateButtonCommonTexture(const std::string& image,
                                                       engine::Vec2 position, bool fromFile,
                                                       float scale) {
    engine::Button* button = engine::Button::create(image, image, image, sourceOf(fromFile));
    button->setPosition(position);
    button->setScale(scale);
    return button;
}

engine::Label* GameControl::GetButtonNumLabel(const std::string& text, engine::Node* parent,
                                              int colourId, float x) {
    return countLabel(text, parent, colourId, x);
}

engine::Label* GameControl::GetButtonNumLabel(int number, engine::Node* parent, int colourId,
                                              float x) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room. to_chars writes no terminating zero, which is why the string is built up to
    // result.ptr.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    return countLabel(std::string(digits, result.ptr), parent, colourId, x);
}

// Recolours an existing label and leaves its text, parent and position alone. Ids other than red
// give green.
void GameControl::LabelSetButtonNumColorId(engine::Label* label, int colourId) {
    if (!label) return;
    if (colourId == kCountRed) {
        countLook(label, ConstClorRedText, ConstClorRedShadow);
    } else {
        countLook(label, ConstClorGreenText, ConstClorGreenShadow);
    }
}

void GameControl::ButtonChangeColourTextPost(bool pressed, engine::Node* button,
                                             engine::Node* caption) {
    // The shorter overload tints the button and accepts null, so a caption can be handled without
    // a button.
    ButtonChangeColourTextPost(pressed, button);
    if (!caption) return;
    // A caption may be a container with the label inside, as CreateButtonTextNode returns. Without
    // cascading, the tint would stay on the container and the label would keep its look.
    caption->setCascadeColorEnabled(true);
    caption->setColor(pressed ? Color3B::gray() : Color3B::white());
    // The height is set outright, not moved by an offset, so repeated presses do not add up. It
    // suits a container resting at 0; a label placed directly on the button at its own height
    // would be pulled to 0 on release.
    caption->setPositionY(pressed ? kPressedCaptionY : 0);
}

void GameControl::ButtonChangeColourTextPost(bool pressed, engine::Node* button) {
    if (button) button->setColor(pressed ? Color3B::gray() : Color3B::white());
}

// The text colour is the same in both cases; only the shadow tells whether there is enough.
void GameControl::SetAddLabelColour(engine::Label* label, bool enough) {
    if (!label) return;
    label->setColor(kPriceText);
    label->enableShadow(enough ? kPriceEnough : kPriceShort, kPriceShadowOffset, 0);
}

int GameControl::MoneyGoodsReturnGemNum(int cost, int coins) {
    // Widened before subtracting, so a large cost with a negative balance does not overflow int.
    // Having more coins than the cost gives a negative shortage, which falls in the first band and
    // costs 0.
    const int64_t shortage = int64_t{cost} - coins;
    for (const GemBand& band : kGemBands) {
        if (shortage > band.upTo) continue;
        if (band.coinsPerGem == 0) return band.gems;
        // Rounds up, so a started group of coins costs a whole gem: 20 short gives 39 / 20 = 1, 21
        // short gives 40 / 20 = 2. The result is at most 300 and fits an int.
        return static_cast<int>((shortage + band.coinsPerGem - 1) / band.coinsPerGem);
    }
    return kGemBands.back().gems;
}
