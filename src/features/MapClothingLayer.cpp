/*
 * Runs the map's wardrobe: choosing a hero, looking at outfits, wearing, unlocking and levelling
 * them, and drawing cards on a second tab. CreateClothingInit builds the board and shows hero 0;
 * later choices pass through UpHeroClothFunc, which records the outfit on view in Shown and
 * refreshes the panel. The buttons act on Shown and on ShownAction, which says which action fits
 * that outfit. What is looked at is kept apart from what is worn: only equipShown, and the
 * tutorial's start, change the latter. Levels belong to a map and hero, not to an outfit.
 */
#include "features/MapClothingLayer.h"

#include <vector>

#include "data/DataTimeControl.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "features/ClothingDrawCardLayer.h"
#include "features/ClothingHintLayer.h"
#include "features/GameShopLayer.h"
#include "features/MapClothingNeedUp.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using SV = SavedValues;

constexpr int kNo = -1;
constexpr int kPopupZ = 10;
constexpr int kDrawZ = 2;
constexpr int kParticleZ = 50;
// Table columns (PeopleSaveLook.ClothTable).
constexpr int kWaitColumn[2] = {0, 1};
constexpr int kMoneyColumn[2] = {2, 3};
constexpr int kPriceColumn[2] = {4, 5};
// The level popup follows the tutorial while level 6 of house 0 is open
// and not yet won.
constexpr int kFirstHouse = 0;
constexpr int kQueuedLevel = 6;

// Both ends are valid: level 0 is the start and kTopLevel the last table row.
bool levelOk(int level) {
    return level >= 0 && level <= MapClothingLayer::kTopLevel;
}

}  // namespace

MapClothingLayer* MapClothingLayer::create() {
    return engine::createObject<MapClothingLayer>();
}

bool MapClothingLayer::init() {
    if (!TouchParentLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

// Gives an index that fits the per-map arrays: an id outside 0 to kMaps - 1 becomes 0.
int MapClothingLayer::mapId() const {
    const int map = DataStaticMap.MapId;
    return map >= 0 && map < kMaps ? map : 0;
}

void MapClothingLayer::CreateClothingInit(SceneLevelMap* map, bool openedByTutorial) {
    LevelMap = map;
    BoolTeach = openedByTutorial;
    // The tutorial starts with hero 0 in normal outfit 0. This comes before the lists are built,
    // because they and the figure follow the outfit that is worn.
    if (BoolTeach) GlobalDataSave::ConstSetClothEuip(false, 0, 0);
    KeyNum = GC::GetIntDataInfoValue(saved_keys::kMapKeyCount, 0, mapId(), kNo, kNo);
    CreateShadowLayer(this, false);
    SelectHero = 0;
    buildBoard();
    buildHeroList();
    CreateNewPeopleAct(false);
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
}

void MapClothingLayer::ShowClothLayer() {
    if (!Board) return;
    Board->setVisible(true);
    McAnimation::CreateOpenShowLayerMain(Board, false);
}

// Special outfits are unlocked per hero for all maps, normal ones per map and hero. Normal outfit
// 0 is open from the start; special outfits other than 0 and normal ones above 1 count as locked.
bool MapClothingLayer::BoolClothClear(bool special, int hero, int outfit) const {
    if (hero < 0 || hero >= kHeroes) return false;
    if (special) return outfit == 0 && PeopleSaveLook.BoolSpecialClear[hero];
    if (outfit == 0) return true;
    return outfit == 1 && PeopleSaveLook.BoolNormalClear[mapId()][hero][1];
}

int MapClothingLayer::GetNowClothClearNum(int hero) const {
    return DataTimeControl::ClothClearKeyNum(hero);
}

MapClothingLayer::ClothInfo MapClothingLayer::ReadClothInfo(bool special, int hero) {
    ClothInfo info;
    const int map = DataStaticMap.MapId;
    // The raw map id is tested here instead of mapId(), so an unknown map yields an empty record
    // and not the values of map 0.
    if (map < 0 || map >= kMaps || hero < 0 || hero >= kHeroes) return info;
    const int level = PeopleSaveLook.PublicLevel[map][hero];
    if (!levelOk(level)) {
        engine::log("MapClothingLayer: hero %d has level %d saved; no values shown", hero, level);
        return info;
    }
    const auto& table = PeopleSaveLook.ClothTable;
    // Picks the column of each pair. A special outfit at level 3 takes its wait from column 1,
    // money from column 3 and price from column 5, all in row 3, and its next values from row 4.
    const int kind = special ? 1 : 0;
    info.level = level;
    info.waitNow = table[kWaitColumn[kind]][level];
    info.moneyNow = table[kMoneyColumn[kind]][level];
    // Row level + 1 does not exist at the top, so the next values and the price keep their
    // defaults.
    if (level == kTopLevel) return info;
    info.waitNext = table[kWaitColumn[kind]][level + 1];
    info.moneyNext = table[kMoneyColumn[kind]][level + 1];
    info.price = table[kPriceColumn[kind]][level];
    return info;
}

// ---- heroes and outfits --------------------------------------------------

void MapClothingLayer::CreateNewPeopleAct(bool arrive) {
    // The list is rebuilt before WornListIndex is read and before the selection frame is placed on
    // one of its buttons.
    buildClothList();
    const int map = mapId();
    const bool special = PeopleSaveLook.BoolClothSpecial[map][SelectHero];
    UpHeroClothFunc(special, PeopleSaveLook.ClothId[map][SelectHero], WornListIndex, arrive);
}

void MapClothingLayer::SetHeroScaleNode(int hero) {
    if (hero < 0 || hero >= kHeroes) return;
    // The old frame shrinks before SelectHero changes, or its index would be lost. For the hero
    // already selected the frame is shrunk and enlarged again, ending at 0.95.
    if (HeroFrames[SelectHero]) HeroFrames[SelectHero]->setScale(0.85f);
    SelectHero = hero;
    if (HeroFrames[hero]) HeroFrames[hero]->setScale(0.95f);
    if (HeroLight && HeroFrames[hero]) {
        HeroLight->setPosition(HeroFrames[hero]->getPosition() + engine::Vec2{0, 6});
    }
}

void MapClothingLayer::SetShowClearRedHint(bool show) {
    if (ClothDot) ClothDot->setVisible(show);
}

void MapClothingLayer::SetSelectClothing(int listIndex) {
    // The cast keeps the comparison signed. An index outside the list leaves the frame where it
    // was.
    if (!SelectFrame || listIndex < 0 || listIndex >= static_cast<int>(ClothButtons.size())) {
        return;
    }
    SelectFrame->setPosition(ClothButtons[listIndex]->getPosition());
}

void MapClothingLayer::UpHeroClothFunc(bool special, int outfit, int listIndex, bool arrive) {
    // Recorded first, so the refresh below and the later button clicks work on the same outfit.
    // Looking at an outfit does not put it on.
    Shown = {special, SelectHero, outfit, listIndex};
    showFigure(arrive);
    SetSelectClothing(listIndex);
    UpDataClothInfo(special, outfit);
    fillButtonArea();
}

void MapClothingLayer::SelectHeroButton(int hero) {
    if (hero == SelectHero || hero < 0 || hero >= kHeroes) return;
    McAudio::playEffect(sound_effects::kClick);
    SetHeroScaleNode(hero);
    CreateNewPeopleAct(true);
}

void MapClothingLayer::UpHeroClothButton(bool special, int outfit, int listIndex) {
    const ShownCloth asked{special, SelectHero, outfit, listIndex};
    // Compares kind, hero, outfit and list place, so a tap on the outfit already shown makes no
    // sound and rebuilds nothing.
    if (asked == Shown) return;
    McAudio::playEffect(sound_effects::kClick);
    UpHeroClothFunc(special, outfit, listIndex, false);
}

// The one way a button puts on the shown outfit: it notes the list place for later rebuilds,
// passes the choice on and updates the text. Callers must have checked that it is unlocked.
void MapClothingLayer::equipShown() {
    WornListIndex = Shown.listIndex;
    GlobalDataSave::ConstSetClothEuip(Shown.special, Shown.hero, Shown.outfit);
    ShowEquippedText();
}

void MapClothingLayer::ClothEuipButton() {
    if (ShownAction != ActionEquip) return;
    McAudio::playEffect(sound_effects::kClick);
    equipShown();
}

void MapClothingLayer::ClearClothButton() {
    // The action is tested first because the handler works on whatever is shown, and that may be
    // an outfit that needs no keys.
    if (ShownAction != ActionUnlockKeys) return;
    if (!DataTimeControl::BoolClearPeopleId(KeyNum, Shown.hero)) {
        McAudio::playEffect(sound_effects::kClick);
        return;
    }
    McAudio::playEffect(sound_effects::kGetKey);
    // Unlocked before it is put on, so the hero never wears a locked outfit. KeyNum, read when the
    // popup opened, is compared but not lowered here.
    GlobalDataSave::CountSetClothBoolClear(false, Shown.hero, Shown.outfit);
    equipShown();
    UpDataClothInfo(Shown.special, Shown.outfit);
    refreshHeroDot(Shown.hero);
    SetShowClearRedHint(false);
}

void MapClothingLayer::ClearSpecialButton() {
    if (ShownAction != ActionBuySpecial) return;
    // Holding exactly the price is enough. With too few pieces only the click sounds, and nothing
    // is spent or unlocked.
    if (PeopleSaveLook.SpecialDebrisNum < SpecialClothPrice) {
        McAudio::playEffect(sound_effects::kClick);
        return;
    }
    McAudio::playEffect(sound_effects::kGetKey);
    // A negative amount spends pieces; the same call with a positive amount adds them.
    GlobalDataSave::CountExpenseClothSpecialPrice(-SpecialClothPrice);
    GlobalDataSave::CountSetClothBoolClear(true, Shown.hero, Shown.outfit);
    equipShown();
    UpDataClothInfo(Shown.special, Shown.outfit);
}

void MapClothingLayer::UnLockButton() {
    McAudio::playEffect(sound_effects::kClick);
}

// ---- level-ups -------------------------------------------------------------

void MapClothingLayer::UpLevelClothButton() {
    // A negative price means there is no level-up to buy for the values shown.
    if (ShownInfo.price < 0) return;
    BuyClothFunc(Shown.special, Shown.outfit, ShownInfo.price);
}

// Pays in one of three ways. With a price of 100, 120 map pieces pay directly; 60 map pieces and
// 50 special ones reach 110 and open the top-up popup; 60 and 30 reach only 90 and bring a hint
// text.
void MapClothingLayer::BuyClothFunc(bool special, int outfit, int price) {
    const int map = mapId();
    const int level = PeopleSaveLook.PublicLevel[map][SelectHero];
    if (level < 0 || level >= kTopLevel) {
        // Nothing is paid for a level-up that cannot be applied.
        engine::log("MapClothingLayer: hero %d at level %d cannot level up", SelectHero, level);
        return;
    }
    const int pieces = PeopleSaveLook.DebrisNum[map];
    const int specials = PeopleSaveLook.SpecialDebrisNum;
    if (pieces >= price) {
        GlobalDataSave::CountExpenseClothPrice(-price);
        UpClothLevel(special, outfit);
        return;
    }
    // Added in a wider type, so two large counts cannot overflow and turn negative.
    if (static_cast<long long>(pieces) + specials >= price) {
        MapClothingNeedUp* topUp = MapClothingNeedUp::create();
        if (!topUp) return;
        addChild(topUp, kPopupZ);
        // Nothing is deducted yet; the popup gets this layer and the price to carry on with.
        topUp->CreateNeedUi(this, special, outfit, price);
        return;
    }
    McAudio::playEffect(sound_effects::kClick);
    GC::AddShowHintText(HINT_INFO_TYPE_ID{});
}

// Applies a level-up without taking payment, so callers pay first. The two unnamed parameters have
// no influence: the level is shared by the hero's outfits on this map.
void MapClothingLayer::UpClothLevel(bool /*special*/, int /*outfit*/) {
    const int map = mapId();
    const int hero = SelectHero;
    const int level = PeopleSaveLook.PublicLevel[map][hero];
    if (level < 0 || level >= kTopLevel) {
        engine::log("MapClothingLayer: hero %d at level %d is not levelled up", hero, level);
        return;
    }
    McAudio::playEffect(sound_effects::kUpLevel);
    if (ClothPanel && Figure) {
        GC::CreateParticle("cloth_upleve", ClothPanel, kParticleZ, Figure->getPosition());
    }
    const int next = level + 1;
    // Memory and save are changed together, so the level survives a restart.
    PeopleSaveLook.PublicLevel[map][hero] = next;
    SV::SetIntDataInfoValue(saved_keys::kPublicLevel, next, map, hero, kNo);
    // The cached values come from the new row: going from 4 to 5 reads row 5 of columns 0 and 2.
    // The call with the worn kind follows, once they are in place.
    PeopleSaveLook.PublicWaitTime[map][hero] =
        static_cast<float>(PeopleSaveLook.ClothTable[kWaitColumn[0]][next]);
    PeopleSaveLook.PublicAddMoney[map][hero] = PeopleSaveLook.ClothTable[kMoneyColumn[0]][next];
    GlobalDataSave::ConstSetClothInfo(PeopleSaveLook.BoolClothSpecial[map][hero], hero);
    // The panel is refreshed only if the levelled hero is the one on view.
    if (hero == Shown.hero) UpDataClothInfo(Shown.special, Shown.outfit);
}

// ---- tabs, help, draws -----------------------------------------------------

void MapClothingLayer::SelectOptionFunc(int tab) {
    if (tab == SelectTab || tab < 0 || tab > 1) return;
    McAudio::playEffect(sound_effects::kSelect);
    SelectTab = tab;
    if (TabLight && TabButtons[tab]) TabLight->setPosition(TabButtons[tab]->getPosition());
    for (engine::Button* add : AddButtons) {
        if (add) add->setVisible(tab == 0);
    }
    if (ClothPanel) ClothPanel->setVisible(tab == 0);
    if (DrawPanel) DrawPanel->setVisible(tab == 1);
    // Returning to the outfits rebuilds the list and shows the worn outfit again, not the one last
    // looked at.
    if (tab == 0) CreateNewPeopleAct(false);
}

// Goes straight to the draw tab with the same switches as SelectOptionFunc(1); already being there
// makes it silent.
void MapClothingLayer::AddBtnDebrisLayer() {
    if (SelectTab == 1) return;
    McAudio::playEffect(sound_effects::kSelect);
    SelectTab = 1;
    if (TabLight && TabButtons[1]) TabLight->setPosition(TabButtons[1]->getPosition());
    for (engine::Button* add : AddButtons) {
        if (add) add->setVisible(false);
    }
    if (ClothPanel) ClothPanel->setVisible(false);
    if (DrawPanel) DrawPanel->setVisible(true);
}

void MapClothingLayer::HintButton(bool outfits) {
    CreateHintShow(outfits);
}

void MapClothingLayer::CreateHintShow(bool outfits) {
    McAudio::playEffect(sound_effects::kClick);
    ClothingHintLayer* hint = ClothingHintLayer::create();
    if (!hint) return;
    addChild(hint, kPopupZ);
    hint->CreateHintUI(outfits);
}

void MapClothingLayer::DrawCardButton(int kind) {
    McAudio::playEffect(sound_effects::kClick);
    // The price is taken by the test itself, so a draw follows only after a successful payment.
    if (BoolCountCarPrice(kind)) ClickCardNodeId(kind, false);
}

// Charges as well as checks: true means the price is already gone, so it must be called once per
// draw. Kind 2 costs gems, the others money of the current map.
bool MapClothingLayer::BoolCountCarPrice(int kind) {
    if (kind < 0 || kind >= kDrawKinds) return false;
    const int price = DrawCardPrice[kind];
    MapStatusBarLayer* bar = LevelMap ? LevelMap->MapStatusBar : nullptr;
    if (kind == 2) {
        if (GC::BoolGameGemsNumTagNum(price)) {
            // With a status bar the change goes through its label; without one the saved amount is
            // changed directly.
            if (bar) {
                bar->UpDataGemsLabel(-price, false);
            } else {
                GC::SetAddIntDataInfoValue(saved_keys::kGems, -price, kNo, kNo);
            }
            return true;
        }
        // Too few gems fade the board and lead to the shop. Too little money merely returns false.
        if (Board) McAnimation::CreateExitWinFadeOut(Board, false);
        if (LevelMap) LevelMap->BuyPropNoGemsShowLayer(BreakClothing, ShopProp);
        return false;
    }
    if (GlobalDataSave::GetNowMapMoneySum() < price) return false;
    if (bar) {
        bar->UpDataMoneyLabel(-price, false, false);
    } else {
        GC::SetAddIntDataInfoValue(saved_keys::kMapMoney, -price, mapId(), kNo);
    }
    return true;
}

void MapClothingLayer::ClickCardNodeId(int kind, bool free) {
    if (kind < 0 || kind >= kDrawKinds) return;
    ClothingDrawCardLayer* draw = ClothingDrawCardLayer::create();
    if (!draw) return;
    addChild(draw, kDrawZ);
    DrawLayer = draw;
    draw->CraeteDrawCar(kind, free);
    // Refreshed only while the outfit panel is visible; on the draw tab it waits for
    // SelectOptionFunc.
    if (ClothPanel && ClothPanel->isVisible()) UpDataClothInfo(Shown.special, Shown.outfit);
}

// ---- the tutorial's end and closing ----------------------------------------

void MapClothingLayer::TeachInitEnd() {
    BoolTeach = false;
    if (FreeCover) FreeCover->setVisible(false);
    if (!LevelMap) return;
    const int star =
        GC::GetIntDataInfoValue(saved_keys::kLevelStarState, -1, kFirstHouse, kQueuedLevel, kNo);
    // Only a saved 0 queues the level popup. The fallback of -1 for a level without an entry, and
    // any other value, hand over an empty list.
    if (star == 0) {
        LevelMap->SaveNextLayerData({ShowLevelHouse});
    } else {
        LevelMap->SaveNextLayerData(std::vector<int>{});
    }
}

void MapClothingLayer::ClearThisLayer() {
    // Later calls end here, so the map's queue advances once even if closing is asked for again
    // during the animation.
    if (closing_) return;
    closing_ = true;
    McAudio::playEffect(sound_effects::kClick);
    if (LevelMap) {
        LevelMap->BoolPopHintRedShow(BtnClothing);
        LevelMap->NextShowLayer(1);
    }
    DeleteShadowLayer();
    if (Board) {
        McAnimation::CreateExitWin(Board, this, false);
    } else {
        // Without a board there is nothing to animate, so the layer leaves directly.
        removeFromParent();
    }
}
