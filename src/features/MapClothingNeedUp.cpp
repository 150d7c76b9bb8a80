/*
 * Offers to pay for an outfit level-up partly in special pieces when the map's own pieces fall
 * short of the price. CreateNeedUi has to follow create, because it stores the owner, outfit and
 * price that UpGoodsButtonFunc uses later. The held pieces are read once to draw the figures and
 * again on confirm, so the payment follows the saved count and not the labels. Both buttons end in
 * close, and the level-up itself is left to the owner popup, which is held through a weak pointer.
 */
#include "features/MapClothingNeedUp.h"

#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "features/FeatureButtons.h"
#include "features/MapClothingLayer.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Color3B kCream{255, 234, 209};
constexpr engine::Color4B kBrown{99, 55, 0, 255};

// Pieces held for the current map. A MapId outside 0 to kMapCount - 1 gives 0, which keeps the
// array index in range and makes the whole price the shortfall.
int mapPieces() {
    const int map = DataStaticMap.MapId;
    return map >= 0 && map < kMapCount ? PeopleSaveLook.DebrisNum[map] : 0;
}

// Adds an outlined number at z 3, or nothing when there is no label or no parent.
void addNum(engine::Node* parent, const std::string& text, Vec2 at, engine::Color3B colour,
            engine::Color4B outline) {
    engine::Label* label = GC::GetNumLabel(text, "Fonts_Sea", 32, colour, outline, 2);
    if (!label || !parent) return;
    label->setPosition(at);
    parent->addChild(label, 3);
}

}  // namespace

MapClothingNeedUp* MapClothingNeedUp::create() {
    return engine::createObject<MapClothingNeedUp>();
}

bool MapClothingNeedUp::init() {
    if (!TouchParentLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

void MapClothingNeedUp::CreateNeedUi(MapClothingLayer* owner, bool special, int outfit, int price) {
    Owner = owner;
    BoolSpecial = special;
    ClothId = outfit;
    Price = price;
    const int pieces = mapPieces();
    // With a price of 100 and 60 pieces held, NeedNum is 40: the upper row shows 60/100 and the
    // lower one 60 + 40.
    NeedNum = price - pieces;
    CreateShadowLayer(this, true);
    Board = GC::CreateSpriteWith("SceneMap/LevelLayer/Food_Kitchen/need_price_bg.png", this, 2,
                                 {VisibleSize.width / 2, 360}, 1, kCentre);
    const int titleSize = GameComData.LanguageId == 2 ? 27 : 46;
    if (engine::Label* title = GC::GetLabelUtilsName("SelectLevelInfo", titleSize,
                                                     "NeedDebris_Lang_%d", kNo, kNo, kNo)) {
        title->setColor({252, 192, 66});
        title->enableOutline({69, 32, 0, 255}, 2);
        title->setPosition({270, 330});
        Board->addChild(title, 3);
    }
    CloseButton = GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 4, {520, 380}, false);
    features::BindCloseButton(CloseButton, 1, [this] { ClearButtonFunc(); });
    const std::string cloth = GC::GetMapClothStrPath();
    PiecesAgainstPrice = std::to_string(pieces) + "/" + std::to_string(price);
    PiecesPlusSpecial = std::to_string(pieces) + "+" + std::to_string(NeedNum);
    GC::CreateSpriteWith(cloth, Board, 3, {200, 250}, 0.8f, kCentre);
    addNum(Board, PiecesAgainstPrice, {300, 250}, {255, 74, 74}, {76, 15, 0, 255});
    GC::CreateSpriteWith(cloth, Board, 3, {130, 190}, 0.6f, kCentre);
    addNum(Board, std::to_string(pieces), {190, 190}, kCream, kBrown);
    addNum(Board, "+", {260, 190}, kCream, kBrown);
    GC::CreateSpriteWith("GameUI/SpClothMoney.png", Board, 3, {330, 190}, 0.6f, kCentre);
    addNum(Board, std::to_string(NeedNum), {390, 190}, kCream, kBrown);
    if (engine::Label* text =
            GC::GetLabelUtilsName("GameFoodKitchen", 30, "ClothSpecial_Lang_%d", kNo, kNo, kNo)) {
        text->setAlignment(engine::TextHAlignment::Center);
        text->setMaxLineWidth(450);
        text->setLineHeight(35);
        GC::SetLablePostColorShadow(text, {270, 125}, {255, 234, 219}, {140, 71, 0, 255},
                                    engine::Size{2, -2});
        Board->addChild(text, 3);
    }
    UpButton = GC::CreateButtonColour(Green, {270, 40}, 0.7f);
    Board->addChild(UpButton, 4);
    McAnimation::CreateBtnShowSeq(UpButton, 0.3f, 1);
    engine::Node* caption =
        GC::AddTrueButtonTextNew(UpButton, Green, "UpGoods_Text_Lang_%d", 125, 40);
    features::BindColourButton(UpButton, caption, [this] { UpGoodsButtonFunc(); });
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
}

// Works out the shortfall again from the saved pieces instead of reusing NeedNum, then either
// closes with nothing spent or books the cost before asking the owner for the level-up.
void MapClothingNeedUp::UpGoodsButtonFunc() {
    if (!UpButton || !UpButton->isEnabled()) return;
    // Disabled before anything is spent, so a second release stops at the check above and cannot
    // pay twice.
    UpButton->setEnabled(false);
    // Null once the outfit popup is gone; paying then would spend pieces on a level-up that nobody
    // applies.
    MapClothingLayer* owner = Owner.get();
    if (!owner) {
        engine::log("MapClothingNeedUp: the outfit popup is gone; nothing spent");
        close();
        return;
    }
    const int pieces = mapPieces();
    const int shortfall = Price - pieces;
    // Tested before the first booking so that a payment is not left half done: 30 special pieces
    // against a shortfall of 40 leave both counts as they were.
    if (shortfall > PeopleSaveLook.SpecialDebrisNum) {
        engine::log("MapClothingNeedUp: %d special pieces no longer cover %d; nothing spent",
                    PeopleSaveLook.SpecialDebrisNum, shortfall);
        close();
        return;
    }
    // Costs are passed as negative amounts: 60 pieces held against a price of 100 give -60 here
    // and -40 below. The shortfall is worked out beforehand because it depends on the count being
    // spent here.
    GlobalDataSave::CountExpenseClothPrice(-pieces);
    if (shortfall > 0) GlobalDataSave::CountExpenseClothSpecialPrice(-shortfall);
    owner->UpClothLevel(BoolSpecial, ClothId);
    close();
}

void MapClothingNeedUp::ClearButtonFunc() {
    if (!CloseButton || !CloseButton->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    CloseButton->setEnabled(false);
    close();
}

// Both buttons go off first, so a release during the exit animation fails the isEnabled test in
// either handler.
void MapClothingNeedUp::close() {
    if (UpButton) UpButton->setEnabled(false);
    if (CloseButton) CloseButton->setEnabled(false);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}
