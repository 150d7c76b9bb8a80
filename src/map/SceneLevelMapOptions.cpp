// The map's option buttons: which are shown, where they stand, their icons,
// captions, red dots and the day-task badge, and what each one opens.
#include <string>

#include "data/DataStaticGlobal.h"
#include "data/DataTimeControl.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

using engine::Vec2;

// The buttons are built at this scale, and the press, release and cancel animations get the same
// value, so a button is animated around the size it was built at.
constexpr float kButtonScale = 0.85f;
constexpr engine::Color3B kCaptionColour{255, 249, 191};
// On this map the party button's red dot stays hidden, whatever the party data says.
constexpr int kMapOneParty = 1;
// On this map the party button leads to CreateDevelopShowUI instead of the party levels or the
// unlock popup.
constexpr int kMapTwo = 2;

// x from the right edge (w - right) or, for button 0, from the left.
struct ButtonPlace {
    int button;
    float right;
    float y;
};
// The right-hand column steps up by 110 and the bottom row moves left by 100. On a view 960 wide
// the shop button (160, 60) lands at x = 960 - 160 = 800. The candy button has no row here and
// gets its place from InitClearButtonPost.
constexpr ButtonPlace kLayout[] = {
    {BtnDayTask, 60, 590},  {BtnSign, 60, 480},  {BtnFreeMovie, 60, 370},   {BtnAdsAward, 60, 260},
    {BtnSetting, 60, 60},   {BtnShop, 160, 60},  {BtnAchievement, 260, 60}, {BtnAdventure, 360, 60},
    {BtnClothing, 460, 60}, {BtnParty, 560, 60},
};
// Measured from the left edge, so unlike the rows above it doesn't depend on the view's width.
const Vec2 kCandiesButton{60, 590};

// The party icon differs by map: on map 3 its name ends in "_3.png" after the button number, while
// the other icons carry the button number alone. A new map therefore needs its own party icon.
std::string iconFrame(int button, int mapId) {
    std::string name = "SceneMap/MapOptionUI/Map_Ui_Logo_" + std::to_string(button);
    if (button == BtnParty) name += "_" + std::to_string(mapId);
    return name + ".png";
}

}  // namespace

// The unlock step comes first because it can switch show flags on, and the loop reads those flags.
// The candy button is placed last because its pointer is set in the loop.
void SceneLevelMap::CreateMapOptionUI() {
    ClearLockUIButton();
    // Slots 1, 2, 4 and 13 of the show flags name no button.
    for (int i : {BtnCandies, BtnFreeMovie, BtnClothing, BtnParty, BtnSetting, BtnShop,
                  BtnAchievement, BtnDayTask, BtnSign, BtnAdventure, BtnAdsAward}) {
        // A button whose flag is off is not built and its OptionButtons entry stays as it was, so
        // code using the array must check for null.
        if (MapBtnBoolClear.BtnBoolClear[i]) buildOptionButton(i);
    }
    InitClearButtonPost();
}

void SceneLevelMap::ClearLockUIButton() {
    // The free-movie button waits for no condition: a flag found off is switched on here. The
    // check avoids writing it again on later visits.
    if (!MapBtnBoolClear.BtnBoolClear[BtnFreeMovie])
        GlobalDataSave::SetMapBtnClear(BtnFreeMovie, true);
    BoolTeachClothing = GameControl::GetTeachBoolRun(33);
    BoolTeachParty = GameControl::GetTeachBoolRun(34);
    // Also shows the candy button when its tutorial first falls due.
    BoolTeachCandies = GameControl::GetTeachBoolRun(8);
}

void SceneLevelMap::InitClearButtonPost() {
    // The position is recorded even when the candy button isn't shown, so CandiesButtonPost holds
    // a usable value either way.
    CandiesButtonPost = kCandiesButton;
    if (OptionButtons[BtnCandies]) OptionButtons[BtnCandies]->setPosition(kCandiesButton);
}

// The node picture is the touchable part; icon, dot and caption are attached to it and so move,
// scale and hide together with it. The helpers called from here store what they create in members,
// which the refresh methods use later.
void SceneLevelMap::buildOptionButton(int i) {
    engine::Button* button = GameControl::AddGeneralButton(
        "SceneMap/MapOptionUI/Map_Ui_Logo_Node.png", this, 2, Vec2{}, kButtonScale, false);
    OptionButtons[i] = button;
    // With the options hidden the button is still built, so the pointers to it and its parts are
    // set as usual.
    if (DataStaticGlobal::Setting.BoolHideMapOption) button->setVisible(false);
    // A button without a row in kLayout matches nothing here and keeps the default position it was
    // created with.
    for (const ButtonPlace& place : kLayout) {
        if (place.button == i) button->setPosition({VisibleSize.width - place.right, place.y});
    }
    const std::string icon = iconFrame(i, DataStaticMap.MapId);
    const bool ads = i == BtnAdsAward;
    engine::Sprite* logo = GameControl::CreateSpriteWith(
        icon, button, 2, ads ? Vec2{60, 76} : Vec2{57, 68},
        ads ? 0.9f : (i == BtnFreeMovie ? 0.8f : 1.0f), Vec2{0.5f, 0.5f});
    if (i == BtnCandies) CandiesLogo = logo;
    addRedDot(i, button);
    addCaption(i, button);
    // This has to follow addCaption, which creates the candy name and time labels and leaves both
    // hidden.
    if (i == BtnCandies) {
        CandiesCreateUI(button);
        CandiesUpTimeBoolText();
    }
    // The id is captured by value, so each listener passes on the button it was made for, not the
    // last one of the loop.
    button->addTouchEventListener(
        [this, button, i](engine::Widget* sender, engine::TouchEventType type) {
            ButtonMapOption(sender, type, button, i);
        });
}

// Picks the member that will hold the dot, creates the sprite into it, then lets
// BoolPopHintRedShow decide whether it is visible. The member must be set before that call, which
// finds the dot through it. Buttons without a case get no dot; a new one needs a case here and
// another in BoolPopHintRedShow.
void SceneLevelMap::addRedDot(int i, engine::Node* button) {
    engine::Sprite** dot = nullptr;
    switch (i) {
        case BtnSign: dot = &HintRedSign; break;
        case BtnAchievement: dot = &HintRedAchievement; break;
        case BtnParty: dot = &HintRedParty; break;
        case BtnClothing: dot = &HintRedClothing; break;
        case BtnFreeMovie: dot = &HintRedFreeMovie; break;
        case BtnShop: dot = &HintRedShop; break;
        // The day task has its own badge picture and its own check, so it returns before the
        // shared red dot is made.
        case BtnDayTask:
            DayTaskBadge = GameControl::CreateSpriteWith("SceneMap/MapOptionUI/Hint_DayTask.png",
                                                         button, 3, {45, 77}, 0.75f, {1, 0});
            BoolPopDayTaskShow();
            return;
        default: return;
    }
    *dot = GameControl::CreateSpriteWith("SceneMap/MapOptionUI/Hint_Red_0.png", button, 3, {95, 95},
                                         1.0f, {0.5f, 0.5f});
    BoolPopHintRedShow(static_cast<MapBoolClearTpye>(i));
}

void SceneLevelMap::addCaption(int i, engine::Node* button) {
    engine::Sprite* plate = GameControl::CreateSpriteWith(
        "SceneMap/MapOptionUI/Map_Ui_Logo_Text.png", button, 5, {57, 19}, 1.0f, {0.5f, 0.5f});
    // These three captions may drop from size 18 to 17, depending on the language; the others stay
    // at 18.
    const bool narrow = i == BtnSetting || i == BtnDayTask || i == BtnAdsAward;
    const int size = narrow ? LanguageAdaptiveClass::GetLangTextFontsScale(18, 17, 18, 17) : 18;
    // The party caption's key includes the map id as well as the button, matching iconFrame, so
    // each map can name its own party.
    engine::Label* label =
        i == BtnParty
            ? GameControl::GetLabelUtilsName("MapInfo", size, "Map_Option_Option_Id_%d_%d_Name_%d",
                                             i, DataStaticMap.MapId, -1)
            : GameControl::GetLabelUtilsName("MapInfo", size, "Map_Option_Option_Id_%d_Name_%d", i,
                                             -1, -1);
    // If the text or its plate is missing, the button stays usable without a caption. For the
    // candy button this also leaves both label members unset by this call.
    if (!label || !plate) return;
    GameControl::SetLablePostColorShadow(label, {44, 21}, kCaptionColour);
    plate->addChild(label, 3);
    if (i != BtnCandies) return;
    // The candy button names itself or counts down to its free refill.
    CandiesNameLabel = label;
    // Name and countdown share one position and colour, so switching their visibility swaps the
    // text in place. Both start hidden until the candy state is known.
    label->setVisible(false);
    CandiesTimeLabel = GameControl::GetNumLabel("3:35:50", "fonts_cn", 18, kCaptionColour);
    if (CandiesTimeLabel) {
        CandiesTimeLabel->setPosition({44, 21});
        CandiesTimeLabel->setVisible(false);
        plate->addChild(CandiesTimeLabel, 3);
    }
}

// The popup opens on release, not on press, and a cancelled touch plays its animation without
// opening anything. Other touch events, such as moves, are ignored.
void SceneLevelMap::ButtonMapOption(engine::Ref*, engine::TouchEventType type, engine::Node* button,
                                    int index) {
    switch (type) {
        case engine::TouchEventType::Began:
            // A quick second press may arrive while the release animation is still running;
            // stopping it keeps two scale animations from working against each other.
            button->stopAllActions();
            button->runAction(McAnimation::getBtnDownSeq(kButtonScale, 0.1f));
            break;
        case engine::TouchEventType::Ended:
            button->runAction(McAnimation::getBtnUpSeq(kButtonScale));
            BtnOptionFunc(index, false);
            break;
        case engine::TouchEventType::Canceled:
            button->runAction(McAnimation::getBtnCancelSeq(kButtonScale));
            break;
        default: break;
    }
}

// Also usable without a touch, since it needs just the button id. byTutorial matters for the
// clothing button alone, which hands it on to CreateClothLayer.
void SceneLevelMap::BtnOptionFunc(int button, bool byTutorial) {
    engine::Node* running = engine::Director::instance().getRunningScene();
    const int mapId = DataStaticMap.MapId;
    switch (button) {
        case BtnCandies: CandiesLayer = openPopup(MapPopup::Candies, this, kPopupZ, -1); break;
        case BtnFreeMovie:
            FreeMovieLayer = openPopup(MapPopup::FreeMovie, this, kPopupZ, -1);
            break;
        case BtnClothing: CreateClothLayer(byTutorial); break;
        case BtnParty:
            // Three outcomes: map 2 shows the development notice, a map whose party is saved as
            // cleared goes to its levels, and any other map gets the unlock popup. A missing save
            // entry counts as not cleared, because the default is false.
            if (mapId == kMapTwo) {
                CreateDevelopShowUI();
            } else if (GameControl::GetBoolDataInfoValue(saved_keys::kPartyClear, false, mapId, -1,
                                                         -1)) {
                // The party flag and house index are set before the level layer is created, as its
                // call carries neither of them.
                LoadingStaticData.BoolParty = true;
                DataStaticMap.HouseIndex = mapId;
                MapCreateLevelLayer(0);
            } else {
                ClearPartyLayer = openPopup(MapPopup::ClearParty, this, kPopupZ, -1);
            }
            break;
        case BtnSetting: openPopup(MapPopup::Setting, this, kPopupZ, -1); break;
        case BtnShop:
            // The flag is cleared before the refresh because BoolPopHintRedShow reads it back; the
            // other way round the dot would stay lit after the shop was opened.
            DataTimeControl::SetBoolInitHintRedId(BtnShop, false);
            BoolPopHintRedShow(BtnShop);
            CreateGameShowLayer(DataGame::ShopProp);
            break;
        case BtnAchievement: openPopup(MapPopup::Achievements, this, kPopupZ, -1); break;
        // The trailing 1 sets this apart from BoolPopDayTaskShow, which opens the same popup with
        // 0 to ask about awards.
        case BtnDayTask: openPopup(MapPopup::DayTask, this, kPopupZ, -1, 1); break;
        // The sign popup is attached to the running scene under its own tag, while the other
        // popups opened directly here belong to the map layer.
        case BtnSign: openPopup(MapPopup::Sign, running, kPopupZ, kSignTag); break;
        case BtnAdventure: openPopup(MapPopup::Adventure, this, kPopupZ, -1); break;
        case BtnAdsAward:
            if (DataStaticGlobal::Setting.BoolDeveloper) {
                CreateAdsShow();
            } else {
                CreateAdsCloth();
            }
            break;
        default: break;
    }
}

// Can be called again whenever a button's state changes: it asks that button's own data source,
// then shows or hides the dot to match. Buttons without a red dot return at once.
void SceneLevelMap::BoolPopHintRedShow(MapBoolClearTpye button) {
    engine::Sprite* dot = nullptr;
    bool shown = false;
    switch (button) {
        case BtnFreeMovie:
        case BtnShop:
            dot = button == BtnShop ? HintRedShop : HintRedFreeMovie;
            shown = DataTimeControl::GetBoolInitHintRedId(button);
            break;
        case BtnClothing:
            dot = HintRedClothing;
            shown = DataTimeControl::GetBoolInitClothTrue();
            break;
        case BtnParty:
            dot = HintRedParty;
            shown = DataStaticMap.MapId != kMapOneParty && DataTimeControl::GetBoolInitPartyTrue();
            break;
        case BtnAchievement:
            dot = HintRedAchievement;
            shown = DataTimeControl::GetBoolInitAchievementTrue();
            break;
        case BtnSign:
            dot = HintRedSign;
            shown = DataTimeControl::GetBoolInitSignTrue();
            break;
        default: return;
    }
    // The dot is null when its button was not built, which is normal for a locked button.
    if (!dot) return;
    // Without this, repeated refreshes would stack breathing animations on one dot, and a hidden
    // dot would go on animating.
    dot->stopAllActions();
    dot->setVisible(shown);
    if (shown) McAnimation::ActNodeBreatheAct(dot, 1.0f, 0.1f);
}

// The day-task popup itself knows whether an award is waiting, so a record of it is opened and
// asked through MapPopups::Call. The answer then drives the badge in the same way as a red dot.
void SceneLevelMap::BoolPopDayTaskShow() {
    engine::Node* record = openPopup(MapPopup::DayTask, this, kPopupZ, -1, 0);
    const bool award = MapPopups::Call(MapPopupCall::DayTaskAward, record);
    if (!DayTaskBadge) return;
    DayTaskBadge->stopAllActions();
    DayTaskBadge->setVisible(award);
    // The breathing is centred on 0.75, the scale addRedDot built the badge at; change both
    // together.
    if (award) McAnimation::ActNodeBreatheAct(DayTaskBadge, 0.75f, 0.05f);
}
