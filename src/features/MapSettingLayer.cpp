/*
 * Builds the settings popup and the quit question on the same board picture. A tap on a toggle
 * flips a saved setting, redraws the toggle and passes the change to the running game: to McAudio
 * for music and sound, to GameComData for the throw-away taps. The two trash toggles are opposite
 * views of one saved flag, so they change together. A language choice is saved first and then
 * covered by the loading curtain. The quit question is added to the map and not to the settings,
 * which close behind it, and it raises the map's BoolExitShow until it is dismissed.
 */
#include "features/MapSettingLayer.h"

#include <string>

#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "features/FeatureButtons.h"
#include "features/MapFeatureHooks.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/LoadingCurtainHooks.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kMapMusic = 0;
constexpr const char* kBoard = "GameUI/GameBoardUI/Show_Layer_5.png";
constexpr const char* kTrack = "GameUI/SettingLayerUI/SetSoundBg.png";
constexpr float kTrackScale = 0.65f;
constexpr int kLoadingZ = 2;

// One toggle's logo and track, in board coordinates. These rows, kHandlers and the Toggle enum
// share one order, because CreateSettingLayerSea uses the same index for all three; moving one row
// alone would put a logo beside another setting's switch.
struct ToggleRow {
    const char* logo;
    Vec2 logoAt;
    Vec2 trackAt;
};
constexpr ToggleRow kRows[] = {
    {"GameUI/SettingLayerUI/Logo_Music.png", {110, 440}, {270, 440}},
    {"GameUI/SettingLayerUI/Logo_Sound.png", {110, 330}, {270, 330}},
    {"GameUI/SettingLayerUI/Logo_Trash_2.png", {480, 440}, {640, 440}},
    {"GameUI/SettingLayerUI/Logo_Trash_3.png", {480, 330}, {640, 330}},
};
// The language buttons 0-4 and the exit button, three columns by two rows.
constexpr Vec2 kGrid[] = {{200, 200}, {410, 200}, {620, 200}, {200, 90}, {410, 90}, {620, 90}};

// Returning true claims the touch and swallowing keeps it from listeners further back, so the map
// behind does not react while the popup is open. Scene graph priority lets the buttons, which
// stand in front of the owner, get their touches first.
void listenSwallowing(engine::Node* owner) {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        touches, owner);
}

// The button sits 30 units in from the board's top right corner, so its place follows the size of
// the board picture.
engine::Button* addCloseButton(engine::Sprite* board, std::function<void()> released) {
    const engine::Size size = board->getContentSize();
    engine::Button* close = GC::AddGeneralButton("GameUI/btn_clear_lose.png", board, 5,
                                                 {size.width - 30, size.height - 30}, false);
    features::BindCloseButton(close, 1, std::move(released));
    return close;
}

}  // namespace

// ---- settings ----------------------------------------------------------------

MapSettingLayer* MapSettingLayer::create(SceneLevelMap* map) {
    return engine::createObject<MapSettingLayer>(map);
}

bool MapSettingLayer::init(SceneLevelMap* map) {
    if (!ShadowLayer::init()) return false;
    // VisibleSize must be set before the build, which centres the board by it.
    VisibleSize = engine::Director::instance().getVisibleSize();
    LevelMap = map;
    CreateSettingLayerSea();
    touchDispatcher();
    return true;
}

void MapSettingLayer::touchDispatcher() {
    listenSwallowing(this);
}

void MapSettingLayer::CreateSettingLayerSea() {
    CreateShadowLayer(this, true);
    Board = GC::CreateSpriteWith(kBoard, this, 1, {VisibleSize.width / 2, 360}, 1, kCentre);
    const engine::Size size = Board->getContentSize();
    GC::CreateBigPlankNameNode("Setting_Name_Lang_%d", Board, 4, {size.width / 2, size.height},
                               0.9f, 48);
    CloseButton = addCloseButton(Board, [this] { ClearButtonFunc(); });
    using Handler = void (MapSettingLayer::*)();
    // Indexed by Toggle, like Toggles and Looks.
    constexpr Handler kHandlers[] = {
        &MapSettingLayer::BtnMusicSetFunc, &MapSettingLayer::BtnSoundSetFunc,
        &MapSettingLayer::BtnTrash2SetFunc, &MapSettingLayer::BtnTrash3SetFunc};
    for (int i = 0; i < 4; ++i) {
        GC::CreateSpriteWith(kRows[i].logo, Board, 2, kRows[i].logoAt, 1, kCentre);
        Toggles[i] = GC::AddGeneralButton(kTrack, Board, 3, kRows[i].trackAt, kTrackScale, false);
        // The look is a separate node inside the track button, so a redraw can drop the knob and
        // the word without touching the track or its listener.
        Looks[i] = engine::Node::create();
        Toggles[i]->addChild(Looks[i], 2);
        // A copy of the pointer for the lambda, which runs long after this loop and its array are
        // gone.
        const Handler handler = kHandlers[i];
        Toggles[i]->addClickEventListener([this, handler](engine::Widget*) { (this->*handler)(); });
    }
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
    for (int language = 0; language < kLanguages; ++language) {
        engine::Button* button = GC::CreateButtonColour(DataGame::Green, kGrid[language], 0.55f);
        Board->addChild(button, 3);
        LanguageButtons[language] = button;
        const std::string key = "Language_Text_" + std::to_string(language);
        engine::Node* caption = nullptr;
        // The name is fetched with the button's own language index and not with the current
        // language. Without a label the caption stays null, but the button is still bound.
        if (engine::Label* name = GC::GetFontsLangName(language, key.c_str(), 48)) {
            GC::SetLablePostColorShadow(name, {125, 60}, GameControl::ConstClorGreenText,
                                        GameControl::ConstClorGreenShadow, engine::Size{2, -2});
            caption = engine::Node::create();
            caption->addChild(name);
            button->addChild(caption, 2);
        }
        features::BindColourButton(button, caption, [this, language] { SetLangButton(language); });
    }
    // The sixth cell of the grid, after the five languages in cells 0 to 4.
    ExitButton = GC::CreateButtonColour(DataGame::BrakGame, kGrid[5], 0.55f);
    Board->addChild(ExitButton, 3);
    engine::Node* exitCaption = GC::AddTrueButtonTextNew(ExitButton, DataGame::BrakGame,
                                                         "Setting_ExitGame_Info_Lang_%d", 125, 40);
    features::BindColourButton(ExitButton, exitCaption, [this] { ExitGameButton(); });

    // Both setters save the value they draw, so the first opening also stores the default "on" for
    // music and sound.
    SetMusicChangeState(GC::GetBoolDataInfoValue(saved_keys::kMusicOn, true, kNo, kNo, kNo));
    SetSoundChangeState(GC::GetBoolDataInfoValue(saved_keys::kSoundOn, true, kNo, kNo, kNo));
    // The trash setters only draw, so the default of two taps is not written here; flipTrash saves
    // it on the first change.
    const bool twoTaps = GC::GetBoolDataInfoValue(saved_keys::kTrashTwoTaps, true, kNo, kNo, kNo);
    SetTrash2ChangeState(twoTaps);
    SetTrash3ChangeState(twoTaps);
}

// Rebuilds a toggle's look from nothing: the knob with the current state on one side, the opposite
// word on the other. On a track 200 wide the two places are x 50 and x 150; "on" puts the knob at
// 50 and the word "off" at 150.
void MapSettingLayer::drawToggle(Toggle toggle, bool on) {
    // Recorded before the look is checked, so ToggleShowsOn answers correctly even when there is
    // no node to draw in.
    ShownOn[toggle] = on;
    engine::Node* look = Looks[toggle];
    if (!look) return;
    look->removeAllChildren();
    const float width = Toggles[toggle]->getContentSize().width;
    const float y = Toggles[toggle]->getContentSize().height / 2;
    const Vec2 left{width * 0.25f, y};
    const Vec2 right{width * 0.75f, y};
    engine::Sprite* knob = GC::CreateSpriteWith(
        on ? "GameUI/SettingLayerUI/Btn_On.png" : "GameUI/SettingLayerUI/Btn_Off.png", look, 1,
        on ? left : right, 1, kCentre);
    knob->setTag(kKnobTag);
    const char* knobWord = on ? "Setting_Sound_On_Lang_%d" : "Setting_Sound_Off_Lang_%d";
    const char* otherWord = on ? "Setting_Sound_Off_Lang_%d" : "Setting_Sound_On_Lang_%d";
    if (engine::Label* caption = GC::GetLabelUtilsNameNoXml(32, knobWord, kNo, kNo, kNo)) {
        GC::SetLablePostColorShadow(
            caption, {knob->getContentSize().width / 2, knob->getContentSize().height / 2},
            {255, 255, 255});
        knob->addChild(caption, 1);
    }
    if (engine::Label* word = GC::GetLabelUtilsNameNoXml(36, otherWord, kNo, kNo, kNo)) {
        GC::SetLablePostColorShadow(word, on ? right : left, {255, 230, 199}, {132, 83, 0, 255},
                                    engine::Size{2, -2});
        look->addChild(word, 1);
    }
}

bool MapSettingLayer::ToggleShowsOn(Toggle toggle) const {
    return ShownOn[toggle];
}

// The knob is replaced at each redraw, so a pointer from here should not be kept across a change
// of the toggle.
engine::Sprite* MapSettingLayer::Knob(Toggle toggle) const {
    engine::Node* look = Looks[toggle];
    return look ? dynamic_cast<engine::Sprite*>(look->getChildByTag(kKnobTag)) : nullptr;
}

void MapSettingLayer::SetMusicChangeState(bool on) {
    drawToggle(ToggleMusic, on);
    GC::SetBoolDataInfoValue(saved_keys::kMusicOn, on, kNo, kNo, kNo);
}

void MapSettingLayer::SetSoundChangeState(bool on) {
    drawToggle(ToggleSound, on);
    GC::SetBoolDataInfoValue(saved_keys::kSoundOn, on, kNo, kNo, kNo);
}

void MapSettingLayer::SetTrash2ChangeState(bool twoTaps) {
    drawToggle(ToggleTrash2, twoTaps);
}

// The flag means two taps, so this toggle shows its inverse: with twoTaps true the "2" toggle is
// on and this one is off.
void MapSettingLayer::SetTrash3ChangeState(bool twoTaps) {
    drawToggle(ToggleTrash3, !twoTaps);
}

// Decides from the saved value and not from the toggle's look, so the save is the one source of
// the state.
void MapSettingLayer::BtnMusicSetFunc() {
    if (GC::GetBoolDataInfoValue(saved_keys::kMusicOn, true, kNo, kNo, kNo)) {
        SetMusicChangeState(false);
        McAudio::enableBGM = false;
        McAudio::stopBGM();
    } else {
        SetMusicChangeState(true);
        // Raised before playBGM, so that the music is asked for under the new setting.
        McAudio::enableBGM = true;
        McAudio::playBGM(kMapMusic);
    }
    McAudio::playEffect(sound_effects::kClick);
}

void MapSettingLayer::BtnSoundSetFunc() {
    const bool on = !GC::GetBoolDataInfoValue(saved_keys::kSoundOn, true, kNo, kNo, kNo);
    SetSoundChangeState(on);
    // Set before the click effect is asked for, so the click already falls under the new setting.
    McAudio::enableSoundEffectt = on;
    McAudio::playEffect(sound_effects::kClick);
}

// Serves both trash toggles: a tap on either one swaps the pair, even on the one already on. With
// two taps saved, twoTaps becomes false, the "2" toggle goes off, the "3" toggle goes on, and
// TrashClickNum becomes 3, so the change counts without a reload.
void MapSettingLayer::flipTrash() {
    const bool twoTaps = !GC::GetBoolDataInfoValue(saved_keys::kTrashTwoTaps, true, kNo, kNo, kNo);
    SetTrash2ChangeState(twoTaps);
    SetTrash3ChangeState(twoTaps);
    GC::SetBoolDataInfoValue(saved_keys::kTrashTwoTaps, twoTaps, kNo, kNo, kNo);
    GameComData.TrashClickNum = twoTaps ? 2 : 3;
    McAudio::playEffect(sound_effects::kClick);
}

void MapSettingLayer::BtnTrash2SetFunc() {
    flipTrash();
}

void MapSettingLayer::BtnTrash3SetFunc() {
    flipTrash();
}

void MapSettingLayer::ExitGameButton() {
    McAudio::playEffect(sound_effects::kClick);
    if (LevelMap) {
        if (ExitGameLayer* quit = ExitGameLayer::create(LevelMap)) {
            // The question hangs on the map because this layer closes right after; as a child of
            // the settings it would go away with them.
            LevelMap->addChild(quit, SceneLevelMap::kPopupZ);
        }
    }
    close();
}

void MapSettingLayer::SetLangButton(int language) {
    McAudio::playEffect(sound_effects::kClick);
    // The index also picks the array entry below, so a number outside 0 to 4 ends here, before
    // anything is changed or saved.
    if (language < 0 || language >= kLanguages) return;
    if (LanguageButtons[language]) LanguageButtons[language]->setEnabled(false);
    // The running value and the saved one are both set before the curtain goes up, so whatever
    // loads behind it already finds the new language.
    GameComData.LanguageId = language;
    GC::SetIntDataInfoValue(saved_keys::kLanguage, language, kNo, kNo, kNo);
    engine::Node* curtain = NewLoadingBlank();
    // Without a curtain the choice stays saved and the popup stays open.
    if (!curtain) {
        engine::log("MapSettingLayer: no loading curtain; the map keeps its texts until reloaded");
        return;
    }
    addChild(curtain, kLoadingZ);
}

void MapSettingLayer::ClearButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    if (CloseButton) CloseButton->setEnabled(false);
    close();
}

// The shadow goes first, then the board plays its exit; this layer is handed to the animation
// together with the board.
void MapSettingLayer::close() {
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}

void MapSettingLayer::ClearThisLayer() {
    removeFromParent();
}

// ---- quit confirmation ----------------------------------------------------------

ExitGameLayer* ExitGameLayer::create(SceneLevelMap* map) {
    return engine::createObject<ExitGameLayer>(map);
}

bool ExitGameLayer::init(SceneLevelMap* map) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    LevelMap = map;
    // Raised at once and not with the board, so the map knows of the question during the build
    // delay too. Each way of dismissing it must lower the flag again.
    if (LevelMap) LevelMap->BoolExitShow = true;
    CreateShadowLayer(this, true);
    touchDispatcher();
    runAction(engine::Sequence::create(engine::DelayTime::create(kBuildDelay),
                                       engine::CallFunc::create([this] { CreateInitFunc(); })));
    return true;
}

void ExitGameLayer::touchDispatcher() {
    listenSwallowing(this);
}

void ExitGameLayer::CreateInitFunc() {
    // The board doubles as the mark that the build is done, so a second call adds no second set of
    // buttons.
    if (Board) return;
    Board = GC::CreateSpriteWith(kBoard, this, 1, {VisibleSize.width / 2, 360}, 1, kCentre);
    const engine::Size size = Board->getContentSize();
    CloseButton = addCloseButton(Board, [this] { ClearButtonFunc(); });
    const int textSize = LanguageAdaptiveClass::GetLangTextFontsScale(50, 50, 38, 40);
    if (engine::Label* question =
            GC::GetLabelUtilsNameNoXml(textSize, "ExitGame_Info_Lang_%d", kNo, kNo, kNo)) {
        question->setColor({161, 46, 0});
        question->setPosition({size.width / 2, size.height * 0.6f});
        Board->addChild(question, 3);
    }
    // Both buttons stand 160 units from the middle, staying on the left and quitting on the right;
    // on a board 800 wide that is x 240 and x 560.
    StayButton = GC::CreateButtonColour(DataGame::Green, {size.width / 2 - 160, 120}, 1);
    QuitButton = GC::CreateButtonColour(DataGame::BrakGame, {size.width / 2 + 160, 120}, 1);
    Board->addChild(StayButton, 3);
    Board->addChild(QuitButton, 3);
    engine::Node* stay =
        GC::AddTrueButtonTextNew(StayButton, DataGame::Green, "ExitGame_False_Lang_%d", 125, 44);
    engine::Node* quit =
        GC::AddTrueButtonTextNew(QuitButton, DataGame::BrakGame, "ExitGame_True_Lang_%d", 125, 44);
    // The click is played here because BreakButtonFunc and ExitButtonFunc make no sound
    // themselves, unlike ClearButtonFunc.
    features::BindColourButton(StayButton, stay, [this] {
        McAudio::playEffect(sound_effects::kClick);
        BreakButtonFunc();
    });
    features::BindColourButton(QuitButton, quit, [this] {
        McAudio::playEffect(sound_effects::kClick);
        ExitButtonFunc();
    });
    McAnimation::CreateOpenWin(Board, CloseButton, false, 0.75f, 1);
}

void ExitGameLayer::ClearButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    if (CloseButton) CloseButton->setEnabled(false);
    if (LevelMap) LevelMap->BoolExitShow = false;
    close();
}

void ExitGameLayer::BreakButtonFunc() {
    if (LevelMap) LevelMap->BoolExitShow = false;
    close();
}

void ExitGameLayer::ExitButtonFunc() {
    // The host is told before the director ends, and a missing hook is skipped, so quitting does
    // not depend on it.
    if (const auto& send = mapFeatureHooks().sendExit) send(kQuitCode);
    engine::Director::instance().end();
}

void ExitGameLayer::close() {
    DeleteShadowLayer();
    // Before the build delay has passed there is no board to animate, so the layer is removed
    // directly.
    if (Board) {
        McAnimation::CreateExitWin(Board, this, false);
    } else {
        removeFromParent();
    }
}

void ExitGameLayer::ClearThisLayer() {
    // This path skips close(), so it has to lower the map's flag itself.
    if (LevelMap) LevelMap->BoolExitShow = false;
    removeFromParent();
}
