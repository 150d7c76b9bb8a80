/*
 * Runs the daily sign-in popup: a grid of slots, each with a saved level from 1 to 3 and a saved
 * kind of reward. CreateSignUI, called after create, asks once whether a sign-in is due and shows
 * either the sign and double buttons or a close button with the stamp. Signing shuffles the slots,
 * walks a light over them and pays the slot where it stops. That slot then rises a level and draws
 * a new kind, and the popup stamps itself and closes. The saved level and kind are shared by the
 * icons and the payment, so the order of paying, raising and redrawing matters.
 */
#include "features/MapSignLayer.h"

#include <string>

#include "data/AnalyticsHooks.h"
#include "data/CSVFile.h"
#include "data/DataTimeControl.h"
#include "data/DeviceClock.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "features/FeatureButtons.h"
#include "features/MapFeatureHooks.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Vec2;

// Fills GC parameters that have nothing to pass, and also stands for "no kind saved yet", which
// works because kinds start at 0.
constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kSignScreenEvent = 4;
// Kinds a slot of level 1, 2, 3 draws from.
constexpr int kKindsOfLevel[] = {4, 9, 13};
// The pauses between the light's nine calls.
constexpr float kLightPauses[] = {0.10f, 0.11f, 0.12f, 0.13f, 0.14f, 0.15f, 0.16f, 0.17f};
// Counted from the start of signing. The light's eight pauses add up to 1.08 s, so the stamp falls
// about 0.9 s after the payment, and the closing starts at 3 s.
constexpr float kStampDelay = 2.0f;
constexpr float kCloseAfterStamp = 1.0f;
constexpr float kIconSwapDelay = 0.3f;
constexpr float kIconShrinkTime = 0.175f;
// 0.475 s after the payment: the moment the old icon has shrunk and is replaced, so the paid copy
// rises as the new icon appears.
constexpr float kPaidCopyDelay = kIconSwapDelay + kIconShrinkTime;
// Columns by slot % 3 and rows by slot / 3, used for the icons as well as the light.
constexpr float kLightX[] = {216, 364, 512};
constexpr float kLightY[] = {482, 382, 282};
constexpr Vec2 kStampAt{595, 553};
constexpr Vec2 kSignAt{290, 92};
constexpr Vec2 kDoubleAt{470, 92};
constexpr Vec2 kCloseAt{370, 92};
constexpr engine::Color3B kAmountColour{255, 245, 202};
constexpr engine::Color4B kAmountOutline{114, 46, 0, 255};
constexpr const char* kStampFile = "GameAction/MapSceneAct/DaySignAct.csb";
constexpr int kPaidCopyZ = 10;

// Turns a kind into the prop number to add, for the kinds that are props. Up to 8 the number is
// one higher, so kind 8 gives prop 9; from 9 on it starts again at 1, so kind 9 gives prop 1 and
// kind 12 gives prop 4.
int propOfKind(int kind) {
    return kind <= 8 ? kind + 1 : kind - 8;
}

using AmountRows = std::array<std::array<int, MapSignLayer::kLevels>, MapSignLayer::kKinds>;

// The table: rows 1-13 are kinds 0-12, columns 1-3 slot levels 1-3. The
// cells a damaged table lacks give 0. Its parse is kept, so an opening after
// the first reads no file.
AmountRows readAmounts() {
    AmountRows amounts{};
    CSVFile file(",");
    file.openFor(MapSignLayer::kAmountTable, {1, MapSignLayer::kKinds, MapSignLayer::kLevels},
                 "the rewards it lacks are 0");
    for (int kind = 0; kind < MapSignLayer::kKinds; ++kind) {
        for (int level = 0; level < MapSignLayer::kLevels; ++level) {
            // Row 0 and column 0 are skipped. The level counts from 0 here, while SlotLevel and
            // Amount count from 1.
            amounts[kind][level] = CsvCellToInt(file.getData(kind + 1, level + 1));
        }
    }
    return amounts;
}

// The level must be 1 to 3, which SlotLevel ensures, since it indexes the table. A higher level
// widens the choice: level 1 draws kinds 0 to 3, level 2 kinds 0 to 8, level 3 kinds 0 to 12.
int drawKind(int level) {
    return engine::random() % kKindsOfLevel[level - 1];
}

void releasedLook(engine::Node* button, engine::Node* caption) {
    GC::ButtonChangeColourTextPost(false, button, caption);
}

}  // namespace

MapSignLayer* MapSignLayer::create(SceneLevelMap* map) {
    return engine::createObject<MapSignLayer>(map);
}

// Prepares the data but builds nothing to see; that is left to CreateSignUI.
bool MapSignLayer::init(SceneLevelMap* map) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    LevelMap = map;
    BoolDouble = false;
    Amounts = readAmounts();
    return true;
}

// A kind or level outside the table is worth 0, so a bad value pays nothing and does not read past
// the array.
int MapSignLayer::Amount(int kind, int level) const {
    if (kind < 0 || kind >= kKinds || level < 1 || level > kLevels) return 0;
    return Amounts[kind][level - 1];
}

// A slot without a saved level counts as 1. A value outside the range is replaced in the save too,
// so it is logged once and the later reads find a valid level.
int MapSignLayer::SlotLevel(int slot) {
    const int level = GC::GetIntDataInfoValue(saved_keys::kSignSlotLevel, 1, slot, kNo, kNo);
    if (level >= 1 && level <= kLevels) return level;
    engine::log("MapSignLayer: slot %d has level %d saved; taken as 1", slot, level);
    GC::SetIntDataInfoValue(saved_keys::kSignSlotLevel, 1, slot, kNo, kNo);
    return 1;
}

// Draws a kind if none is saved or the saved one is out of range, and saves the draw, so later
// calls give the same kind. The log line is kept for a bad value; a slot that never had a kind is
// normal.
int MapSignLayer::SlotKind(int slot) {
    const int kind = GC::GetIntDataInfoValue(saved_keys::kSignSlotKind, kNo, slot, kNo, kNo);
    if (kind >= 0 && kind < kKinds) return kind;
    const int drawn = drawKind(SlotLevel(slot));
    if (kind != kNo) {
        engine::log("MapSignLayer: slot %d has kind %d saved; kind %d drawn", slot, kind, drawn);
    }
    GC::SetIntDataInfoValue(saved_keys::kSignSlotKind, drawn, slot, kNo, kNo);
    return drawn;
}

// Slot 5 is column 2, row 1, which gives {512, 382}.
Vec2 MapSignLayer::SlotPosition(int slot) {
    return {kLightX[slot % 3], kLightY[slot / 3]};
}

void MapSignLayer::CreateSignUI() {
    AnalyticsHooks::Listed(1, kSignScreenEvent);
    // Read once for the whole popup: the buttons built here and the guards in PlaySignAct and
    // PlayAdsVideoSucceed all go by this value, even after the payment has marked the day as
    // signed.
    BoolAvailable = DataTimeControl::GetBoolInitSignTrue();
    CreateShadowLayer(this, false);
    Board = GC::CreateSpriteWith("SceneMap/DaySign/Sign_Bg.png", this, 1,
                                 {VisibleSize.width / 2, 360}, 1, kCentre);
    const float w = Board->getContentSize().width;
    if (engine::Label* title =
            GC::GetLabelUtilsName("MapInfo", 48, "Map_Option_Option_Id_%d_Name_%d", 11, kNo, kNo)) {
        GC::SetLablePostColorShadow(title, {w / 2, 560}, {255, 238, 218}, {150, 65, 0, 255},
                                    engine::Size{2, -2});
        Board->addChild(title, 3);
    }
    const int hintSize = LanguageAdaptiveClass::GetLangTextFontsScale(20, 14, 14, 18);
    if (engine::Label* hint = GC::GetLabelUtilsName(
            "MapInfo", hintSize, "Map_Sign_Layer_Hint_Language_%d", kNo, kNo, kNo)) {
        hint->setColor({174, 54, 0});
        hint->setAnchorPoint({0, 0.5f});
        hint->setAlignment(engine::TextHAlignment::Left);
        hint->setMaxLineWidth(500);
        hint->setPosition({120, 190});
        Board->addChild(hint, 3);
    }
    if (BoolAvailable) {
        SignButton = GC::CreateButtonColour(DataGame::Green, kSignAt, 0.8f);
        DoubleBtn = GC::CreateButtonColour(DataGame::Consume, kDoubleAt, 0.8f);
        Board->addChild(SignButton, 4);
        Board->addChild(DoubleBtn, 4);
        // The frame is added after the button but lies behind it, at order 3 against the button's
        // 4.
        GC::CreateSpriteWith("SceneMap/DaySign/btn_k.png", Board, 3, kSignAt, 1, kCentre);
        GC::CreateSpriteWith("SceneMap/DaySign/btn_k.png", Board, 3, kDoubleAt, 1, kCentre);
        SignCaption =
            GC::AddTrueButtonTextNew(SignButton, DataGame::Green, "Sign_Get_Info_Lang_%d", 125, 44);
        const int doubleSize = LanguageAdaptiveClass::GetLangTextFontsScale(38, 38, 38, 30);
        DoubleCaption = GC::AddTrueButtonTextNew(
            DoubleBtn, DataGame::Consume, "GameOver_Ads_DoubleMoney_Language_%d", 145, doubleSize);
        GC::CreateSpriteWith("GameUI/Movie_Logo.png", DoubleBtn, 3, {45, 60}, 1, kCentre);
        features::BindColourButton(SignButton, SignCaption, [this] { SignTrueButton(); });
        features::BindColourButton(DoubleBtn, DoubleCaption, [this] { DoubleButton(); });
    } else {
        CloseButton = GC::CreateButtonColour(DataGame::Green, kCloseAt, 0.9f);
        Board->addChild(CloseButton, 4);
        CloseCaption = GC::AddTrueButtonTextNew(CloseButton, DataGame::Green,
                                                "Sign_Clear_Info_Lang_%d", 125, 44);
        features::BindColourButton(CloseButton, CloseCaption, [this] { SignClearButton(); });
        // The day is already signed, so the stamp comes without a run of the light, half a second
        // after opening.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.5),
                                           engine::CallFunc::create([this] { ShowStamp(); })));
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        // The slot picture sits 4 units below the place of its icon and light: slot 5 is at {512,
        // 378} here and at {512, 382} in SlotPosition.
        const Vec2 at{216.0f + 148.0f * static_cast<float>(slot % 3),
                      478.0f - 100.0f * static_cast<float>(slot / 3)};
        SlotSprites[slot] = GC::CreateSpriteWith(
            "SceneMap/DaySign/Sign_Logo_" + std::to_string(SlotLevel(slot)) + ".png", Board, 1, at,
            1, kCentre);
        // All the stars are made for each slot, at -30, 0 and +30 from its middle; ShowLevel then
        // hides those above the level, so a rise in level needs no new sprites.
        for (int k = 0; k < kLevels; ++k) {
            Stars[slot][k] = GC::CreateSpriteWith("SceneMap/DaySign/Sign_Star.png", Board, 2,
                                                  at + Vec2{-30.0f + 30.0f * k, -38}, 1, kCentre);
        }
        ShowLevel(slot);
        InitCreateGoodsKind(slot, false);
    }
    Light = GC::CreateSpriteWith("SceneMap/DaySign/Sign_Logo_Light.png", Board, 5, SlotPosition(0),
                                 1, kCentre);
    // Hidden until the first step of a run places it. The fade between 200 and 255 goes on from
    // here, so the light already pulses when it appears.
    Light->setVisible(false);
    Light->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1, 200), engine::FadeTo::create(1, 255))));
    McAnimation::CreateOpenShowLayerMain(Board, true);
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Claims the touches that the popup's buttons leave, so that they do not reach the map behind.
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        touches, this);
}

// Reads the level anew, so it must be called after a new level is saved. At level 2 stars 0 and 1
// show and star 2 is hidden.
void MapSignLayer::ShowLevel(int slot) {
    const int level = SlotLevel(slot);
    if (SlotSprites[slot]) {
        SlotSprites[slot]->setSpriteFrame("SceneMap/DaySign/Sign_Logo_" + std::to_string(level) +
                                          ".png");
    }
    for (int k = 0; k < kLevels; ++k) {
        if (Stars[slot][k]) Stars[slot][k]->setVisible(level > k);
    }
}

// Settles a slot's kind, saves it and makes its icon. Without newKind a valid saved kind is kept;
// with it the kind is sure to change. An icon already in the slot is not removed here, so the
// caller has to take it away first.
void MapSignLayer::InitCreateGoodsKind(int slot, bool newKind) {
    const int level = SlotLevel(slot);
    const int r = drawKind(level);
    const int saved = GC::GetIntDataInfoValue(saved_keys::kSignSlotKind, kNo, slot, kNo, kNo);
    int kind = saved >= 0 && saved < kKinds ? saved : r;
    if (saved != kNo && kind != saved) {
        engine::log("MapSignLayer: slot %d has kind %d saved; kind %d drawn", slot, saved, kind);
    }
    if (newKind) {
        // Draws again until the kind differs from the old one. With kind 2 saved at level 1 the
        // result is 0, 1 or 3; the loop can end because even level 1 has four kinds to choose
        // from.
        kind = r;
        while (kind == saved) kind = drawKind(level);
    }
    GC::SetIntDataInfoValue(saved_keys::kSignSlotKind, kind, slot, kNo, kNo);
    // The kind is saved by now, so a layer without a board still moves the slot on and only lacks
    // the icon.
    if (!Board) return;
    Icons[slot] = CreateIcon(slot, kind);
}

// Coins and cloth pieces look different on each map, so their pictures follow the furthest map,
// the same one GetGoodsActFunc pays them for. The other kinds have one fixed picture each.
engine::Sprite* MapSignLayer::CreateIcon(int slot, int kind) {
    const int furthest = DataTimeControl::GetClearMapId();
    std::string frame;
    switch (kind) {
        case KindCoins: frame = "GameUI/Money_Map_" + std::to_string(furthest) + ".png"; break;
        case KindCloth:
            frame = "SceneMap/Clothing/Cloth_Map_" + std::to_string(furthest) + ".png";
            break;
        default: frame = "SceneMap/DaySign/Award_Logo_" + std::to_string(kind) + ".png"; break;
    }
    engine::Sprite* icon = GC::CreateSpriteWith(frame, Board, 2, SlotPosition(slot), 1, kCentre);
    AddLabelNumToGoods(icon, SlotLevel(slot), kind, false);
    return icon;
}

engine::Node* MapSignLayer::AddLabelNumToGoods(engine::Node* icon, int level, int kind,
                                               bool doubled) {
    if (!icon) return nullptr;
    int amount = Amount(kind, level);
    // Doubles the shown number in the same way as GetGoodsActFunc doubles the payment; the two
    // must stay in step.
    if (doubled) amount <<= 1;
    const Vec2 at{icon->getContentSize().width / 2, -6};
    engine::Label* label = nullptr;
    if (kind == KindStamina) {
        label =
            GC::GetLabelUtilsNameNum("MapInfo", 20, "Map_Sign_Vit_Info_Language_%d", amount, kNo);
        if (label) GC::SetLablePostColorShadow(label, at, kAmountColour, kAmountOutline, 2);
    } else {
        // Gems, coins and cloth show the bare number, as in "50", while props get a multiplier, as
        // in "x2". Stamina has a worded label of its own above.
        const bool plain = kind == KindGems || kind == KindCoins || kind == KindCloth;
        const std::string text = plain ? std::to_string(amount) : "x" + std::to_string(amount);
        label = GC::GetNumLabel(text, "Fonts_Sea", kind == KindGems || kind > KindCloth ? 30 : 22,
                                kAmountColour, kAmountOutline, 2);
        if (label) label->setPosition(at);
    }
    if (label) icon->addChild(label, 3, kAmountLabelTag);
    return label;
}

void MapSignLayer::SignTrueButton() {
    releasedLook(SignButton, SignCaption);
    PlaySignAct();
}

// Only asks for the video; the doubling comes with PlayAdsVideoSucceed. Both buttons stay enabled
// meanwhile, so the player can still sign without it.
void MapSignLayer::DoubleButton() {
    releasedLook(DoubleBtn, DoubleCaption);
    const auto& play = mapFeatureHooks().playAdsVideo;
    if (!play) {
        engine::log("MapSignLayer: no rewarded videos to ask");
        return;
    }
    play(kAwardId);
}

void MapSignLayer::PlayAdsVideoSucceed() {
    // A success can arrive when nothing is due or the light is already running. It is dropped,
    // because setting BoolDouble in the middle of a run would double a payment that was started as
    // a single one.
    if (!BoolAvailable || BoolSigning) {
        engine::log("MapSignLayer: a video success after signing started is dropped");
        return;
    }
    // Set before the run starts, since the payment reads it about a second later, at the light's
    // last step.
    BoolDouble = true;
    PlaySignAct();
}

void MapSignLayer::SignClearButton() {
    if (CloseButton) {
        releasedLook(CloseButton, CloseCaption);
        // Keeps a second tap from starting the exit again while the board is leaving.
        CloseButton->setEnabled(false);
    }
    McAudio::playEffect(sound_effects::kClick);
    Close();
}

void MapSignLayer::Close() {
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}

void MapSignLayer::ClearThisLayer() {
    removeFromParent();
}

// The one entry to a run, for a plain and a doubled signing alike. The first call raises
// BoolSigning and disables both buttons, so a later tap or a late video success cannot pay twice.
void MapSignLayer::PlaySignAct() {
    if (BoolSigning || !BoolAvailable) return;
    BoolSigning = true;
    if (SignButton) SignButton->setEnabled(false);
    if (DoubleBtn) DoubleBtn->setEnabled(false);
    if (const auto& upload = mapFeatureHooks().uploadSave; upload && LevelMap) upload(LevelMap);
    InitRandSignData();
    // One light step, a pause, the next step and so on: eight pauses give eight steps, and the
    // ninth is added after the loop with no pause behind it. The pauses grow from 0.10 to 0.17 s,
    // so the light slows down before it stops.
    std::vector<engine::FiniteTimeAction*> steps;
    for (float pause : kLightPauses) {
        steps.push_back(engine::CallFunc::create([this] { RunSignActLight(); }));
        steps.push_back(engine::DelayTime::create(pause));
    }
    steps.push_back(engine::CallFunc::create([this] { RunSignActLight(); }));
    runAction(engine::Sequence::create(steps));
    // Runs beside the light's sequence and not after it, so its times count from the same start;
    // longer pauses would need a later stamp.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStampDelay),
                                       engine::CallFunc::create([this] { ShowStamp(); }),
                                       engine::DelayTime::create(kCloseAfterStamp),
                                       engine::CallFunc::create([this] { Close(); })));
}

// Entries are only swapped, so no slot is lost or repeated and the light visits each slot once.
// The slot that ends in the last place is the one paid, so this shuffle decides the reward before
// the light moves.
void MapSignLayer::InitRandSignData() {
    for (int k = 0; k < kSlots; ++k) {
        const int r = engine::random() % kSlots;
        if (r != k) std::swap(LightOrder[k], LightOrder[r]);
    }
}

// One step of the light. LightCount is the place in LightOrder: below kSlots - 1 the step moves
// the light, plays a sound and counts on; at kSlots - 1 it pays the slot and starts the exchange
// of its icon.
void MapSignLayer::RunSignActLight() {
    if (LightCount > kSlots - 1) LightCount = 0;
    const int slot = LightOrder[LightCount];
    if (Light) {
        Light->setVisible(true);
        Light->setPosition(SlotPosition(slot));
    }
    if (LightCount < kSlots - 1) {
        McAudio::playEffect(sound_effects::kCandiesOne);
        ++LightCount;
        return;
    }
    PaidSlot = slot;
    McAudio::playEffect(sound_effects::kUpGoods);
    // Must come before the new level is saved, because the payment reads the slot's level: a slot
    // at level 1 pays the level 1 amount and then becomes level 2.
    GetGoodsActFunc(slot);
    const int level = SlotLevel(slot);
    // A slot at the top level stays there and changes its kind alone.
    if (level < kLevels)
        GC::SetIntDataInfoValue(saved_keys::kSignSlotLevel, level + 1, slot, kNo, kNo);
    if (Board) {
        ShowLevel(slot);
        if (auto* particle = GC::CreateParticle("game_upgoods", Board, 6, SlotPosition(slot))) {
            particle->runAction(engine::Sequence::create(engine::DelayTime::create(5),
                                                         engine::RemoveSelf::create()));
        }
        McAnimation::ActNodePopupAct(SlotSprites[slot], false, 1);
        McAnimation::ActNodePopupAct(Light, false, 1);
        // Kept by pointer, because Icons[slot] is given the new icon while the old one still has
        // to be removed.
        engine::Sprite* old = Icons[slot];
        // After 0.3 s the old icon swells a little and shrinks to 0.6 in 0.175 s. Then it is
        // removed and the new one starts at the same 0.6 and grows to full size, so the two read
        // as one icon changing. The new kind is drawn at this point, with the raised level already
        // saved.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kIconSwapDelay), engine::CallFunc::create([old] {
                if (!old) return;
                old->runAction(engine::EaseOut::create(
                    engine::Sequence::create(engine::ScaleTo::create(0.075, 1.03f),
                                             engine::ScaleTo::create(0.1, 0.6f)),
                    2));
            }),
            engine::DelayTime::create(kIconShrinkTime), engine::CallFunc::create([this, slot, old] {
                if (old) old->removeFromParent();
                InitCreateGoodsKind(slot, true);
                if (engine::Sprite* icon = Icons[slot]) {
                    icon->setScale(0.6f);
                    icon->runAction(engine::EaseOut::create(
                        engine::Sequence::create(engine::ScaleTo::create(0.2, 1.03f),
                                                 engine::ScaleTo::create(0.15, 1.0f)),
                        2));
                }
            })));
    } else {
        InitCreateGoodsKind(slot, true);
    }
    // Leaves the count past the last place, so a further step would begin again at 0.
    ++LightCount;
}

// Pays the slot by its saved level and kind, marks the day as signed and orders the paid copy.
// Gems go through the status bar when the map has one, so its label follows, and otherwise
// straight into the save.
void MapSignLayer::GetGoodsActFunc(int slot) {
    const int level = SlotLevel(slot);
    const int kind = SlotKind(slot);
    int amount = Amount(kind, level);
    if (BoolDouble) amount <<= 1;
    MapStatusBarLayer* bar = LevelMap ? LevelMap->MapStatusBar : nullptr;
    const int furthest = DataTimeControl::GetClearMapId();
    switch (kind) {
        case KindGems:
            if (bar) {
                bar->UpDataGemsLabel(amount, false);
            } else {
                GC::SetAddIntDataInfoValue(saved_keys::kGems, amount, kNo, kNo);
            }
            break;
        case KindStamina:
            if (bar) {
                bar->SetInfinityTime(amount);
            } else {
                engine::log("MapSignLayer: no status bar for %d minutes of stamina", amount);
            }
            break;
        case KindCoins:
            // The bar is used when the open map is the furthest one. On an earlier map the coins
            // are added to the furthest map's saved money instead, so they do not land in the
            // purse of the map being visited.
            if (bar && DataStaticMap.MapId == furthest) {
                bar->UpDataMoneyLabel(amount, true, false);
            } else {
                GC::SetAddIntDataInfoValue(saved_keys::kMapMoney, amount, furthest, kNo);
            }
            break;
        // The pieces of the map whose piece the icon shows.
        case KindCloth: GlobalDataSave::CountExpenseClothPrice(amount, furthest); break;
        default: GlobalDataSave::AddPropNum(propOfKind(kind), amount, false); break;
    }
    // One reading of the clock serves both saved values, so the time of day and the stamp cannot
    // fall on different sides of midnight.
    const int64_t now = DeviceClockSeconds();
    const engine::LocalTime local = engine::deviceClock().localTime(now);
    GC::SetBoolDataInfoValue(saved_keys::kSignDue, false, kNo, kNo, kNo);
    // Seconds since local midnight: 14:05:09 is saved as 50400 + 300 + 9 = 50709.
    GC::SetIntDataInfoValue(saved_keys::kSignTimeOfDay,
                            local.hour * 3600 + local.minute * 60 + local.second, kNo, kNo, kNo);
    GC::SetIntDataInfoValue(saved_keys::kSignStamp, DeviceClockStamp(now), kNo, kNo, kNo);
    // Called after the day is saved as signed, so the map's hint for the sign button can go by the
    // new state.
    if (LevelMap) LevelMap->BoolPopHintRedShow(BtnSign);
    // Level and kind are passed by value: when the copy appears the slot already has its new
    // level, and its kind is being redrawn, so reading them then could show a reward that was not
    // paid.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kPaidCopyDelay),
        engine::CallFunc::create([this, slot, level, kind] { ShowPaidCopy(slot, level, kind); })));
}

// Shows what was paid as a second icon over the slot, which drifts off and vanishes while the new
// icon grows in below it. The picture is chosen as in CreateIcon, and the number is doubled when
// the payment was.
void MapSignLayer::ShowPaidCopy(int slot, int level, int kind) {
    if (!Board) return;
    const int furthest = DataTimeControl::GetClearMapId();
    std::string frame = "SceneMap/DaySign/Award_Logo_" + std::to_string(kind) + ".png";
    if (kind == KindCoins) frame = "GameUI/Money_Map_" + std::to_string(furthest) + ".png";
    if (kind == KindCloth) {
        frame = "SceneMap/Clothing/Cloth_Map_" + std::to_string(furthest) + ".png";
    }
    engine::Sprite* copy =
        GC::CreateSpriteWith(frame, Board, kPaidCopyZ, SlotPosition(slot), 1, kCentre);
    if (!copy) return;
    copy->setTag(kPaidCopyTag);
    AddLabelNumToGoods(copy, level, kind, BoolDouble);
    GC::LabelMoveHintTextVanish(copy);
}

void MapSignLayer::ShowStamp() {
    // The tag marks a stamp already on the board, so a second call adds none.
    if (!Board || Board->getChildByTag(kStampTag)) return;
    engine::Node* stamp = GC::ReturnStudioNode(kStampFile, kStampAt);
    // Order 20 puts the stamp above the light at 5 and the paid copy at 10.
    Board->addChild(stamp, 20, kStampTag);
    GC::StudioNodePlay(kStampFile, stamp, false, 1);
}
