// Captions and counts drawn on buttons in the colours of their type.
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/LanguageAdaptiveClass.h"
#include "engine/text/Label.h"
#include "toolkit/GameControl.h"
#include "toolkit/GameControlText.h"

namespace {

using engine::Color3B;
using engine::Color4B;

// Fills the number places of a dictionary call when the text takes no number.
constexpr int kAbsent = -1;
constexpr int kCaptionZ = 2;
constexpr float kCaptionY = 56;
constexpr float kWideCaptionX = 125;
constexpr int kWideCaptionSize = 48;
constexpr engine::Size kCaptionShadowOffset{0, 2};
// Used by colourButtonCaption, whose shadow falls to the side as well, unlike the one set by
// styled.
constexpr engine::Size kColourButtonShadowOffset{2, -2};

struct CaptionColours {
    Color3B text;
    Color4B shadow;
};
// Serves as rows 0, 3 and 11 of the table and as the fallback for a type that an operation's set
// leaves out.
constexpr CaptionColours kDefaultCaption{{255, 254, 195}, {26, 121, 8, 255}};

// The caption colours of each button colour type.
constexpr std::array<CaptionColours, 13> kCaptionColours = {{
    kDefaultCaption,                                                       // 0 green
    {{255, 254, 195}, {143, 97, 0, 255}},                                  // 1 brak game
    {{241, 246, 255}, {2, 35, 98, 255}},                                   // 2 consume
    kDefaultCaption,                                                       // 3 highlight
    {{236, 236, 236}, {67, 67, 67, 255}},                                  // 4 gray
    {{255, 254, 195}, {121, 17, 8, 255}},                                  // 5 dark red
    {{253, 255, 254}, {2, 35, 98, 255}},                                   // 6 cyan
    {GameControl::ConstClorGreenText, GameControl::ConstClorGreenShadow},  // 7 count green
    {GameControl::ConstClorRedText, GameControl::ConstClorRedShadow},      // 8 count red
    {GameControl::ConstClorBlueText, GameControl::ConstClorBlueShadow},    // 9 count blue
    {{241, 246, 255}, {2, 35, 98, 255}},   // 10 login consume, as consume
    kDefaultCaption,                       // 11 party exchange
    {{228, 233, 186}, {54, 104, 0, 255}},  // 12 green gray
}};

// The types whose own colours a caption operation knows.
using TypeSet = uint32_t;
// Packs types into bits: {0, 2} becomes binary 101. A type must lie between 0 and 31, and since
// the sets below are constants, a larger shift is refused at compile time.
constexpr TypeSet typesOf(std::initializer_list<int> types) {
    TypeSet set = 0;
    for (int t : types) set |= TypeSet{1} << t;
    return set;
}
// A type missing from an operation's set gets the default colours even though it has a row in the
// table. Cyan, type 6, keeps its own colours in CreateButtonTextNode with a key, but not with a
// number. Members must also be below 13, because the set is the only guard before the table is
// indexed.
constexpr TypeSet kTextNodeTypes = typesOf({0, 1, 2, 4, 5, 6, 10});
constexpr TypeSet kNumberNodeTypes = typesOf({0, 1, 2, 4, 5});
constexpr TypeSet kTrueTextTypes = typesOf({0, 1, 2, 4, 5, 12});
constexpr TypeSet kTrueTextNewTypes = typesOf({0, 1, 2, 4, 5});
constexpr TypeSet kColourNumberTypes = typesOf({0, 2});
constexpr TypeSet kColourTextTypes = typesOf({0, 2, 4});
// With this set, styled gives the default colours whatever the type.
constexpr TypeSet kNoTypes = 0;

bool inSet(TypeSet set, int type) {
    // The range is tested first because shifting a 32-bit value by a negative amount or by 32 or
    // more is undefined. For the set 101, type 2 shifts down to 1 and is a member, while type 1
    // shifts to 10 and is not.
    return type >= 0 && type < 32 && (set >> type & 1u) != 0;
}

// The reference stays valid after the call, since both possible results are constants that live as
// long as the program.
const CaptionColours& coloursOf(int type, TypeSet own) {
    return inSet(own, type) ? kCaptionColours[static_cast<size_t>(type)] : kDefaultCaption;
}

// The common look: the text colour and a drop shadow of (0, 2) without blur.
engine::Label* styled(engine::Label* label, int type, TypeSet own, engine::Vec2 position) {
    const CaptionColours& colours = coloursOf(type, own);
    label->setColor(colours.text);
    label->enableShadow(colours.shadow, kCaptionShadowOffset, 0);
    label->setPosition(position);
    return label;
}

// A new container on the holder at z 2 with the label in it at z 2.
engine::Node* contained(engine::Node* holder, engine::Label* label) {
    // The container is given no position of its own, so the label's coordinates still read as the
    // holder's. ButtonChangeColourTextPost can then shift the container when pressed and return it
    // to 0 without losing the label's height. With a null holder the container comes back
    // unattached.
    engine::Node* container = engine::Node::create();
    container->addChild(label, kCaptionZ);
    if (holder) holder->addChild(container, kCaptionZ);
    return container;
}

// The label sits directly on the holder and is itself returned, so a caller can change its text
// later. A null holder leaves it unattached.
engine::Label* onHolder(engine::Node* holder, engine::Label* label) {
    if (holder) holder->addChild(label, kCaptionZ);
    return label;
}

std::string decimal(int value) {
    // Sixteen characters hold any 32-bit int with its sign, so the result code needs no check. The
    // end comes from result.ptr because no terminating zero is written.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

engine::Label* keyLabel(const char* keyFormat, int size) {
    return toolkit::DictionaryLabel(toolkit::kDefaultDictionary, size, keyFormat, kAbsent, kAbsent,
                                    kAbsent);
}

engine::Label* seaLabel(const std::string& text, int size) {
    return toolkit::MakeLabel(text, toolkit::FontFile("Fonts_Sea"), size);
}

// The caption of a colour button: the own colours with a (2, -2) shadow, or
// plain white for the other types.
engine::Node* colourButtonCaption(engine::Label* label, int type, TypeSet own, engine::Node* parent,
                                  float x) {
    // Unlike styled, this has no default colours to fall back on: a type outside the set skips
    // both calls, and the label keeps the colour and shadow it was made with.
    if (inSet(own, type)) {
        const CaptionColours& colours = kCaptionColours[static_cast<size_t>(type)];
        label->setColor(colours.text);
        label->enableShadow(colours.shadow, kColourButtonShadowOffset, 0);
    }
    label->setPosition(x, kCaptionY);
    return contained(parent, label);
}

// Asked for anew with each caption, so a later language change affects new captions and leaves
// those already built at their old height.
float englishRaisedY() {
    return static_cast<float>(LanguageAdaptiveClass::GetLangTextFontsScale(56, 58, 56, 56));
}

}  // namespace

engine::Node* GameControl::CreateButtonTextNode(engine::Node* button, int type,
                                                const char* keyFormat, float x, int size) {
    // The label is coloured and placed first, then wrapped, and the wrapper is what the caller
    // gets. To change the text later, the label must be reached through it.
    return contained(button,
                     styled(keyLabel(keyFormat, size), type, kTextNodeTypes, {x, kCaptionY}));
}

engine::Node* GameControl::CreateButtonTextNode(engine::Node* button, int type, int number, float x,
                                                int size) {
    // The number is drawn as plain digits in the Fonts_Sea font, so no dictionary is involved,
    // unlike the key overload.
    return contained(
        button, styled(seaLabel(decimal(number), size), type, kNumberNodeTypes, {x, kCaptionY}));
}

engine::Label* GameControl::AddTrueButtonText(engine::Node* button, int type, const char* keyFormat,
                                              float x, int size) {
    // Takes the language's correction off the requested size: where it is 4, a size of 48 is drawn
    // at 44, and where it is 0 the size stays.
    const int shown = size - LanguageAdaptiveClass::GetLangTextFontsScale(0, 0, 4, 0);
    return onHolder(
        button, styled(keyLabel(keyFormat, shown), type, kTrueTextTypes, {x, englishRaisedY()}));
}

engine::Node* GameControl::AddTrueButtonTextNew(engine::Node* button, int type,
                                                const char* keyFormat, float x, int size) {
    // Differs from AddTrueButtonText in three ways: the size is used as given, type 12 falls back
    // to the default colours, and the label is wrapped in a container.
    return contained(
        button, styled(keyLabel(keyFormat, size), type, kTrueTextNewTypes, {x, englishRaisedY()}));
}

engine::Node* GameControl::AddTrueButtonTextNew(engine::Node* button, int type,
                                                const char* dictionary, const char* keyFormat,
                                                int number) {
    // The number becomes part of the dictionary text, so this goes through GetLabelUtilsNameNum.
    // Size, x and height are fixed here and do not follow the language.
    engine::Label* label =
        GetLabelUtilsNameNum(dictionary, kWideCaptionSize, keyFormat, number, kAbsent);
    return contained(button, styled(label, type, kTrueTextNewTypes, {kWideCaptionX, kCaptionY}));
}

engine::Node* GameControl::AddTrueButtonTextNew(engine::Node* button, int type,
                                                const char* dictionary, const char* keyFormat) {
    // With no size or x parameter, the size and height are both picked for the language here,
    // while x stays at 125.
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(48, 48, 44, 48);
    const float y =
        static_cast<float>(LanguageAdaptiveClass::GetLangTextFontsScale(56, 60, 56, 58));
    engine::Label* label =
        toolkit::DictionaryLabel(dictionary, size, keyFormat, kAbsent, kAbsent, kAbsent);
    return contained(button, styled(label, type, kTrueTextNewTypes, {kWideCaptionX, y}));
}

engine::Label* GameControl::AddTrueNumButtonText(engine::Node* button, int type,
                                                 const std::string& text, float x, int size) {
    engine::Label* label = toolkit::MakeLabel(text, toolkit::FontFile("fonts_cn"), size);
    // The empty set means the type does not alter the colours. The text is drawn as passed,
    // without a dictionary lookup.
    return onHolder(button, styled(label, type, kNoTypes, {x, kCaptionY}));
}

engine::Label* GameControl::AddButtonInfoLabel(const char* keyFormat, engine::Node* button,
                                               int /*kind*/) {
    return onHolder(button, styled(keyLabel(keyFormat, kWideCaptionSize), DataGame::Green, kNoTypes,
                                   {kWideCaptionX, kCaptionY}));
}

engine::Node* GameControl::CreateLabelAddColourButton(int number, int type, engine::Node* parent,
                                                      float x, int size) {
    // Numbers have their own colours for types 0 and 2; the text overload also knows type 4. Other
    // types stay as seaLabel made them.
    return colourButtonCaption(seaLabel(decimal(number), size), type, kColourNumberTypes, parent,
                               x);
}

engine::Node* GameControl::CreateLabelAddColourButton(const std::string& text, int type,
                                                      engine::Node* parent, float x, int size,
                                                      float anchorX) {
    engine::Label* label = seaLabel(text, size);
    // Sets which part of the text lies at x: 0 is its left edge, 0.5 its centre and 1 its right
    // edge. Vertically the text stays centred on the caption height.
    label->setAnchorPoint({anchorX, 0.5f});
    return colourButtonCaption(label, type, kColourTextTypes, parent, x);
}
