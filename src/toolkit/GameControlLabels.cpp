// Styled dictionary labels, number labels, restyling, the thousands text and
// the floating hint.
#include <array>
#include <charconv>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "toolkit/GameControl.h"
#include "toolkit/GameControlText.h"
#include "toolkit/LabelLooks.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using toolkit::LabelLook;
using Effect = LabelLook::Effect;

// Fills the three number arguments of DictionaryLabel, because the labels made here have no
// numbers of their own to put into the key.
constexpr int kAbsent = -1;
// The order among the parent's children for labels attached through placed(). The GetNumLabel and
// GetNumKindLabel callers cannot choose another one.
constexpr int kNumberLabelZ = 2;

// The ten styles of CreateLabelUtilsInfo.
constexpr std::array<LabelLook, 10> kInfoStyles = {{
    {{172, 73, 11}, Effect::None, {}},
    {{255, 245, 237}, Effect::Outline, {189, 91, 0, 255}},
    {{255, 240, 225}, Effect::Shadow, {32, 32, 32, 255}},
    {{255, 227, 200}, Effect::Outline, {101, 56, 3, 255}},
    {{255, 255, 255}, Effect::None, {}},
    {{255, 233, 200}, Effect::Outline, {140, 71, 0, 255}},
    {{159, 90, 16}, Effect::None, {}},
    {{252, 192, 66}, Effect::Outline, {69, 32, 0, 255}},
    {{255, 234, 219}, Effect::Outline, {140, 71, 0, 255}},
    {{180, 105, 34}, Effect::None, {}},
}};

// The dictionary-label looks of the label kinds (white for the others).
constexpr std::array<LabelLook, 6> kKindTextLooks = {{
    {{255, 255, 255}, Effect::None, {}},
    {{158, 86, 18}, Effect::None, {}},
    {{255, 239, 227}, Effect::Outline, {161, 66, 13, 255}},
    {{255, 255, 255}, Effect::None, {}},
    {{159, 71, 2}, Effect::None, {}},
    {{186, 91, 13}, Effect::None, {}},
}};

// The number-label looks of the label kinds (white for the others).
constexpr std::array<LabelLook, 6> kKindNumberLooks = {{
    {{255, 234, 209}, Effect::Outline, {122, 74, 15, 255}},
    {{255, 255, 255}, Effect::None, {}},
    {{255, 255, 255}, Effect::None, {}},
    {{255, 249, 234}, Effect::Outline, {26, 80, 210, 255}},
    {{255, 255, 255}, Effect::None, {}},
    {{255, 255, 255}, Effect::None, {}},
}};

// Finds a look by index, or null when the index is negative or past the end, so callers skip the
// styling instead of reading outside the table. With ten entries, 9 gives the last look and 10
// gives null. The pointer refers to a table of static lifetime and may be kept.
template <size_t N>
const LabelLook* lookOf(const std::array<LabelLook, N>& table, int index) {
    return index >= 0 && index < static_cast<int>(N) ? &table[static_cast<size_t>(index)] : nullptr;
}

// Writes the number without grouping or locale. The longest int, -2147483648, takes 11 characters,
// so the 16 bytes always suffice and the error code of to_chars needs no test.
std::string decimal(int value) {
    char digits[16];
    // to_chars writes no terminating zero, so the string has to be built from the returned end
    // pointer and not from the buffer alone.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

// A null font is handed to FontFile as an empty name, so the public number-label calls accept null
// for the font.
engine::Label* numberLabel(const std::string& text, const char* font, int size) {
    return toolkit::MakeLabel(text, toolkit::FontFile(font ? font : ""), size);
}

// Attaches and positions a finished label. The parent is optional: without one the label is still
// positioned and returned, and the caller has to add it to a node itself.
engine::Label* placed(engine::Label* label, engine::Node* parent, engine::Vec2 position) {
    if (parent) parent->addChild(label, kNumberLabelZ);
    label->setPosition(position);
    return label;
}

// Groups of three digits after the leading group, for n of 1 and more.
std::string thousands(int n) {
    // Commas go in from right to left, so an insertion never shifts the places still to come. For
    // 1234567 the first goes in at 4, giving 1234,567, the next at 1, giving 1,234,567, and -2
    // ends the loop. For 123 the start is already 0 and nothing is inserted. A minus sign would be
    // counted as a digit, which is why n must be positive.
    std::string text = decimal(n);
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) {
        text.insert(static_cast<size_t>(at), 1, ',');
    }
    return text;
}

}  // namespace

// Sets the text colour and then at most one effect. Effect::None adds nothing and also takes
// nothing away, so an outline or shadow the label already has stays on it. Width and offset are
// shared by all looks; only the colours come from the look.
void toolkit::ApplyLook(engine::Label* label, const LabelLook& look) {
    label->setColor(look.text);
    if (look.effect == Effect::Outline) label->enableOutline(look.effectColor, kLookOutlineWidth);
    if (look.effect == Effect::Shadow) label->enableShadow(look.effectColor, kLookShadowOffset, 0);
}

// Builds the label from the default dictionary, styles it, attaches it and then applies the
// layout. The position is set together with the look, so a style outside 0 to 9 leaves both
// position and colour as the label was made. The parent may be null; the label then comes back
// unattached.
engine::Label* GameControl::CreateLabelUtilsInfo(const char* keyFormat, int style,
                                                 engine::Node* parent, int z, engine::Vec2 position,
                                                 int size, int maxLineWidth, int lineHeight,
                                                 engine::TextHAlignment alignment, int kerning) {
    engine::Label* label = toolkit::DictionaryLabel(toolkit::kDefaultDictionary, size, keyFormat,
                                                    kAbsent, kAbsent, kAbsent);
    if (const LabelLook* look = lookOf(kInfoStyles, style)) {
        label->setPosition(position);
        toolkit::ApplyLook(label, *look);
    }
    if (parent) parent->addChild(label, z);
    // For width, line height and kerning, 0 means that the label keeps its own setting, so 0
    // cannot be used to reset one of them.
    if (maxLineWidth != 0) label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    if (lineHeight != 0) label->setLineHeight(static_cast<float>(lineHeight));
    if (kerning != 0) label->setAdditionalKerning(static_cast<float>(kerning));
    label->setHorizontalAlignment(alignment);
    return label;
}

// Works like CreateLabelUtilsInfo but takes its look from the kind table, always centres the lines
// and has no kerning. The position is applied for every kind, also for one outside the table,
// which only goes without a look.
engine::Label* GameControl::CreateLableAddText(const char* keyFormat, DataGame::LabelKindType kind,
                                               engine::Node* parent, engine::Vec2 position,
                                               int size, int z, int maxLineWidth, int lineHeight) {
    engine::Label* label = toolkit::DictionaryLabel(toolkit::kDefaultDictionary, size, keyFormat,
                                                    kAbsent, kAbsent, kAbsent);
    if (const LabelLook* look = lookOf(kKindTextLooks, kind)) toolkit::ApplyLook(label, *look);
    // The text sits 2 units above the requested point: a position of (100, 50) puts the label at
    // (100, 52). GetNumKindLabel applies the same shift, so both sorts of label line up when given
    // equal positions.
    label->setPosition(position.x, position.y + 2);
    if (maxLineWidth != 0) label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    if (lineHeight != 0) label->setLineHeight(static_cast<float>(lineHeight));
    label->setHorizontalAlignment(engine::TextHAlignment::Center);
    if (parent) parent->addChild(label, z);
    return label;
}

// The number counterpart of CreateLableAddText: the same kinds, but looked up in the number table,
// with a fixed font. A kind can therefore look different for text and for numbers; kind 1 is brown
// as text and white as a number.
engine::Label* GameControl::GetNumKindLabel(int value, DataGame::LabelKindType kind,
                                            engine::Node* parent, engine::Vec2 position, int size) {
    engine::Label* label = numberLabel(decimal(value), "Fonts_Sea", size);
    if (const LabelLook* look = lookOf(kKindNumberLooks, kind)) toolkit::ApplyLook(label, *look);
    return placed(label, parent, {position.x, position.y + 2});
}

// The overloads taking an int only turn the value into plain decimal text and forward it, so
// styling changes belong in the string overloads.
engine::Label* GameControl::GetNumLabel(int value, const char* font, int size, Color3B color) {
    return GetNumLabel(decimal(value), font, size, color);
}

// The base of the other string overloads: it makes and colours the label but neither attaches nor
// positions it.
engine::Label* GameControl::GetNumLabel(const std::string& text, const char* font, int size,
                                        Color3B color) {
    engine::Label* label = numberLabel(text, font, size);
    label->setColor(color);
    return label;
}

// Forwards to the string overload with the outline; the digits are not grouped.
engine::Label* GameControl::GetNumLabel(int value, const char* font, int size, Color3B color,
                                        Color4B outline, int outlineWidth) {
    return GetNumLabel(decimal(value), font, size, color, outline, outlineWidth);
}

// Adds the outline to the plain coloured label. The result has no parent and no position yet.
engine::Label* GameControl::GetNumLabel(const std::string& text, const char* font, int size,
                                        Color3B color, Color4B outline, int outlineWidth) {
    engine::Label* label = GetNumLabel(text, font, size, color);
    label->enableOutline(outline, outlineWidth);
    return label;
}

// Builds the outlined label first and then lets placed() attach and position it; a null parent is
// allowed.
engine::Label* GameControl::GetNumLabel(const std::string& text, engine::Node* parent,
                                        engine::Vec2 position, const char* font, int size,
                                        Color3B color, Color4B outline, int outlineWidth) {
    return placed(GetNumLabel(text, font, size, color, outline, outlineWidth), parent, position);
}

// Differs from the outline overload only in the type of the last argument: a Size selects a shadow
// with that offset, an int an outline of that width. Passing the wrong type therefore changes the
// effect without an error.
engine::Label* GameControl::GetNumLabel(const std::string& text, engine::Node* parent,
                                        engine::Vec2 position, const char* font, int size,
                                        Color3B color, Color4B shadow, engine::Size shadowOffset) {
    engine::Label* label = GetNumLabel(text, font, size, color);
    label->enableShadow(shadow, shadowOffset, 0);
    return placed(label, parent, position);
}

// Int form of the shadow overload, chosen by the Size at the end.
engine::Label* GameControl::GetNumLabel(int value, engine::Node* parent, engine::Vec2 position,
                                        const char* font, int size, Color3B color, Color4B shadow,
                                        engine::Size shadowOffset) {
    return GetNumLabel(decimal(value), parent, position, font, size, color, shadow, shadowOffset);
}

// Int form of the outline overload, chosen by the int at the end.
engine::Label* GameControl::GetNumLabel(int value, engine::Node* parent, engine::Vec2 position,
                                        const char* font, int size, Color3B color, Color4B outline,
                                        int outlineWidth) {
    return GetNumLabel(decimal(value), parent, position, font, size, color, outline, outlineWidth);
}

// Restyles an existing label in place; a null label is ignored. Only position and colour change,
// so an outline or shadow set earlier remains.
void GameControl::SetLablePostColorShadow(engine::Label* label, engine::Vec2 position,
                                          Color3B color) {
    if (!label) return;
    label->setPosition(position);
    label->setColor(color);
}

// Needs its own null test although the shorter overload has one, because the label is used again
// after that call returns.
void GameControl::SetLablePostColorShadow(engine::Label* label, engine::Vec2 position,
                                          Color3B color, Color4B outline, int outlineWidth) {
    if (!label) return;
    SetLablePostColorShadow(label, position, color);
    label->enableOutline(outline, outlineWidth);
}

// Shadow form of the same restyling, chosen by the Size argument; an outline already on the label
// is not removed.
void GameControl::SetLablePostColorShadow(engine::Label* label, engine::Vec2 position,
                                          Color3B color, Color4B shadow,
                                          engine::Size shadowOffset) {
    if (!label) return;
    SetLablePostColorShadow(label, position, color);
    label->enableShadow(shadow, shadowOffset, 0);
}

// Zero and negative numbers are returned without commas, since the grouping would count the sign
// as a digit and turn -123 into "-,123". So 1234 gives "1,234" and -1234 stays "-1234".
std::string GameControl::GetThousandParseNum(int n) {
    return n > 0 ? thousands(n) : decimal(n);
}

// Lets the node rise by 50 units while it fades, then removes it from its parent. The caller
// should not use a plain pointer to the node after that, as the removal may release it.
void GameControl::LabelMoveHintTextVanish(engine::Node* node) {
    if (!node) return;
    // The move and the fade share one duration so that they end together; the removal follows them
    // in the sequence and thus waits for both.
    constexpr double kSeconds = 1.2;
    node->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveBy::create(kSeconds, {0, 50}),
                                                       engine::FadeOut::create(kSeconds)),
                                 engine::RemoveSelf::create(true)));
}
