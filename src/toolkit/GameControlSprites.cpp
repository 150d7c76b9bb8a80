// Sprites with the "bai.png" fallback, progress bars, per-map icons, name
// planks and the recommended badge.
#include <string>

#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "toolkit/GameControl.h"
#include "toolkit/GameControlText.h"
#include "toolkit/LabelLooks.h"
#include "toolkit/McAnimation.h"
#include "toolkit/TextFormat.h"

namespace {

constexpr const char* kFallbackImage = "bai.png";
// Has to equal the anchor a new sprite starts with, because setAnchorUnlessDefault skips the call
// for this value.
constexpr engine::Vec2 kDefaultAnchor{0.5f, 0.5f};
constexpr int kAbsent = -1;

constexpr toolkit::LabelLook kPlankCaption{
    {252, 192, 66}, toolkit::LabelLook::Effect::Outline, {69, 32, 0, 255}};

// A board frame with the place of its caption, in the board's own coordinates. The height is
// stored twice because the English caption sits slightly higher than the others: 60 against 59 on
// the name plank, 78 against 76 on the big one.
struct PlankLayout {
    const char* frame;
    float x;
    float englishY;
    float otherY;
};
constexpr PlankLayout kNamePlank{"GameUI/GameBoardUI/Name_Plank.png", 174, 60, 59};
constexpr PlankLayout kBigPlank{"GameUI/GameBoardUI/Shop_Name_Bg.png", 263, 78, 76};

// The fallback, or an empty sprite when even that cannot be had.
engine::Sprite* fallbackSprite() {
    if (engine::Sprite* sprite = engine::Sprite::create(kFallbackImage)) return sprite;
    // Logged because an empty sprite shows nothing on screen and the missing image would otherwise
    // go unnoticed.
    engine::log("GameControl: the fallback image %s is missing; an empty sprite", kFallbackImage);
    return engine::Sprite::create();
}

// Loads a picture from a file and replaces a failed load with the fallback, so the creation calls
// below can use the result without a null test.
engine::Sprite* fileSprite(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : fallbackSprite();
}

// Does the same for a sprite frame, which is looked up by its frame name and not loaded as a file
// of its own.
engine::Sprite* frameSprite(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : fallbackSprite();
}

void setAnchorUnlessDefault(engine::Node* node, engine::Vec2 anchor) {
    if (!(anchor == kDefaultAnchor)) node->setAnchorPoint(anchor);
}

// Shared by both file-based CreateSprite overloads, which add only the scale. A missing parent is
// logged but is no failure: the sprite is still set up and returned, and the caller has to attach
// it.
engine::Sprite* addedFileSprite(const std::string& file, engine::Node* parent, int z,
                                engine::Vec2 position, engine::Vec2 anchor) {
    engine::Sprite* sprite = fileSprite(file);
    if (parent) {
        parent->addChild(sprite, z);
    } else {
        engine::log("GameControl: CreateSprite of %s without a parent", file.c_str());
    }
    setAnchorUnlessDefault(sprite, anchor);
    sprite->setPosition(position);
    return sprite;
}

// The frame-based counterpart of addedFileSprite. A missing parent is accepted here without a log
// entry.
engine::Sprite* placedFrameSprite(const std::string& frame, engine::Node* parent, int z,
                                  engine::Vec2 position, engine::Vec2 anchor) {
    engine::Sprite* sprite = frameSprite(frame);
    if (parent) {
        // An order of 0 goes through the addChild form without an order, so the sprite's own order
        // applies.
        if (z == 0) {
            parent->addChild(sprite);
        } else {
            parent->addChild(sprite, z);
        }
    }
    sprite->setPosition(position);
    setAnchorUnlessDefault(sprite, anchor);
    return sprite;
}

// Puts the current map's id into the path: with MapId 3, "GameUI/Money_Map_%d.png" becomes
// "GameUI/Money_Map_3.png". If the filling fails, the format itself is returned as the path, with
// its placeholder still in it.
std::string mapPath(const char* format) {
    const TextValue map[] = {TextValue::Int(DataStaticMap.MapId)};
    return FillText(format, map, TextFill::Exact, "map icon").value_or(format);
}

// Builds the board and hangs the caption on it as a child, so the caption moves and scales with
// the board and its font size is multiplied by the board's scale on screen. The callers differ
// only in layout and dictionary.
engine::Sprite* plank(const PlankLayout& layout, const char* dictionary, const char* keyFormat,
                      engine::Node* parent, int z, engine::Vec2 position, float scale, int size) {
    engine::Sprite* board =
        GameControl::CreateSpriteWith(layout.frame, parent, z, position, scale, kDefaultAnchor);
    engine::Label* caption =
        toolkit::DictionaryLabel(dictionary, size, keyFormat, kAbsent, kAbsent, kAbsent);
    toolkit::ApplyLook(caption, kPlankCaption);
    // Language id 2 selects the English height; every other id shares otherY.
    const bool english = toolkit::LanguageId() == 2;
    caption->setPosition(layout.x, english ? layout.englishY : layout.otherY);
    board->addChild(caption, 2);
    return board;
}

}  // namespace

// Scales both axes alike; the overload taking a Size scales them separately.
engine::Sprite* GameControl::CreateSprite(const std::string& file, engine::Node* parent, int z,
                                          engine::Vec2 position, float scale, engine::Vec2 anchor) {
    engine::Sprite* sprite = addedFileSprite(file, parent, z, position, anchor);
    sprite->setScale(scale);
    return sprite;
}

// The Size holds scale factors and not a size in pixels: {2, 0.5} doubles the width and halves the
// height.
engine::Sprite* GameControl::CreateSprite(const std::string& file, engine::Node* parent, int z,
                                          engine::Vec2 position, engine::Size scale,
                                          engine::Vec2 anchor) {
    engine::Sprite* sprite = addedFileSprite(file, parent, z, position, anchor);
    sprite->setScale(scale.width, scale.height);
    return sprite;
}

// Takes the name of a sprite frame where CreateSprite takes a file. A name of the wrong sort leads
// to the fallback image and not to a null result.
engine::Sprite* GameControl::CreateSpriteWith(const std::string& frame, engine::Node* parent, int z,
                                              engine::Vec2 position, float scale,
                                              engine::Vec2 anchor) {
    engine::Sprite* sprite = placedFrameSprite(frame, parent, z, position, anchor);
    sprite->setScale(scale);
    return sprite;
}

// As with CreateSprite, the Size holds one factor for each axis.
engine::Sprite* GameControl::CreateSpriteWith(const std::string& frame, engine::Node* parent, int z,
                                              engine::Vec2 position, engine::Size scale,
                                              engine::Vec2 anchor) {
    engine::Sprite* sprite = placedFrameSprite(frame, parent, z, position, anchor);
    sprite->setScale(scale.width, scale.height);
    return sprite;
}

// fromFile decides whether the image is a file or a sprite frame; either way a missing one becomes
// the fallback. The timer is returned without a parent, and its percentage is left for the caller
// to set.
engine::ProgressTimer* GameControl::CreateProgressTimer(const std::string& image,
                                                        engine::ProgressTimer::Type type,
                                                        engine::Vec2 position, bool fromFile) {
    engine::Sprite* sprite = fromFile ? fileSprite(image) : frameSprite(image);
    engine::ProgressTimer* timer = engine::ProgressTimer::create(sprite);
    timer->setType(type);
    // A midpoint at the left edge and a change rate along x only make the bar grow from left to
    // right at full height. Other types keep their own midpoint.
    if (type == engine::ProgressTimer::Type::Bar) {
        timer->setMidpoint({0, 0});
        timer->setBarChangeRate({1, 0});
    }
    timer->setPosition(position);
    return timer;
}

// Plays a short bounce that ends exactly at the given scale. With a scale of 1 it goes to 1.03,
// 0.6, 1.03 and back to 1 in 0.525 seconds. The steps are fixed amounts and not proportions, so a
// scale of 0.5 dips to 0.1. Pass the node's resting scale, not its current one, or calls made
// during a bounce shift its size.
void GameControl::GameRunProBarChangeState(float scale, engine::Node* node) {
    if (!node) return;
    using engine::ScaleTo;
    node->runAction(engine::EaseOut::create(
        engine::Sequence::create(ScaleTo::create(0.075, scale + 0.03f),
                                 ScaleTo::create(0.1, scale - 0.4f),
                                 ScaleTo::create(0.2, scale + 0.03f), ScaleTo::create(0.15, scale)),
        1.0));
}

// The path follows the map that is current at the time of the call, so ask again after a map
// change instead of keeping the string.
std::string GameControl::GetMapMoneyStrPath() {
    return mapPath("GameUI/Money_Map_%d.png");
}

// Coin picture from the table money folder, chosen by the same map id.
std::string GameControl::GetMapMoneyStrPathLit() {
    return mapPath("GameAction/GameSceneAct/TableMoneyRes/MoneyCoin_%d.png");
}

// Clothing picture, also chosen by the current map id.
std::string GameControl::GetMapClothStrPath() {
    return mapPath("SceneMap/Clothing/Cloth_Map_%d.png");
}

// The small plank, with its caption taken from the default dictionary. The scale applies to board
// and caption together, while size is the font size before scaling.
engine::Sprite* GameControl::CreatePlankNameNode(const char* keyFormat, engine::Node* parent, int z,
                                                 engine::Vec2 position, float scale, int size) {
    return plank(kNamePlank, toolkit::kDefaultDictionary, keyFormat, parent, z, position, scale,
                 size);
}

// The big plank with a caption from the default dictionary.
engine::Sprite* GameControl::CreateBigPlankNameNode(const char* keyFormat, engine::Node* parent,
                                                    int z, engine::Vec2 position, float scale,
                                                    int size) {
    return plank(kBigPlank, toolkit::kDefaultDictionary, keyFormat, parent, z, position, scale,
                 size);
}

// Here the dictionary comes first and the key second. Both are plain strings, so swapping them
// still compiles.
engine::Sprite* GameControl::CreateBigPlankNameNode(const char* dictionary, const char* keyFormat,
                                                    engine::Node* parent, int z,
                                                    engine::Vec2 position, float scale, int size) {
    return plank(kBigPlank, dictionary, keyFormat, parent, z, position, scale, size);
}

engine::Sprite* GameControl::CreateRecommendLogo(engine::Node* parent, engine::Vec2 position,
                                                 bool video) {
    // Creation and breathing share this value so that the animation works around the scale the
    // badge was made with. Changing it in one place only would make the badge jump when the
    // breathing starts.
    constexpr float kScale = 0.9f;
    engine::Sprite* badge =
        CreateSprite(video ? "GameUI/Recommend_Movie.png" : "GameUI/Recommend_Purple.png", parent,
                     10, position, kScale, {0.72f, 0.2f});
    McAnimation::ActNodeBreatheAct(badge, kScale, 0.05f);
    // The video badge has a fixed font size of 24; for the other one the language picks among the
    // four sizes.
    const int size = video ? 24 : LanguageAdaptiveClass::GetLangTextFontsScale(24, 15, 24, 20);
    engine::Label* text = toolkit::DictionaryLabel(
        toolkit::kDefaultDictionary, size, video ? "Free_Info_Lang_%d" : "Recommend_Prop_Lang_%d",
        kAbsent, kAbsent, kAbsent);
    text->setColor({255, 246, 231});
    // Measured within the badge, so the text follows its position and its breathing.
    text->setPosition(40, 42);
    badge->addChild(text, 2);
    return badge;
}
