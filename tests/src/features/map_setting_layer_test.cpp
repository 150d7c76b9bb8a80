/*
 * Drives the settings popup and the quit popup with simulated taps and back-key presses, then
 * checks saved values, audio state and which popups remain. The fixture builds the map, open()
 * asks it for the settings popup, and the quit popup is reached by the back key or by the
 * settings' exit button. Hooks stand in for the loading curtain and the program's exit, so a
 * language reload is counted in curtains and a quit leaves its code in exits. Simulated time has
 * to be advanced between steps, because the popups open and close over time.
 */
#include "features/MapSettingLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "tests/src/features/FeatureFixture.h"
#include "toolkit/LoadingCurtainHooks.h"
#include "toolkit/McAudio.h"

namespace {

class MapSettingLayerTest : public sbtest::FeatureFixture {
protected:
    // The hooks go in after the base setup and before build(), so a map that asks for a curtain or
    // an exit at any point meets the recording versions.
    void SetUp() override {
        FeatureFixture::SetUp();
        loadingCurtainHooks().createLoadingBlank = [this]() -> engine::Node* {
            ++curtains;
            return engine::Layer::create();
        };
        mapFeatureHooks().sendExit = [this](int code) { exits.push_back(code); };
        build();
        h.step();
    }
    MapSettingLayer* open() {
        map->BtnOptionFunc(BtnSetting, false);
        h.advance(1);  // opened
        return popup<MapSettingLayer>();
    }
    // Taps the node's centre, converted from its own coordinates to the world's, so the tap lands
    // right wherever its parents stand.
    void tapOn(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        h.tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // A toggle without a knob sprite gives a name that matches no image, so the comparison fails
    // instead of dereferencing null.
    static std::string knob(const MapSettingLayer* s, MapSettingLayer::Toggle t) {
        engine::Sprite* k = s->Knob(t);
        return k ? k->getSourceName() : "";
    }
    int curtains = 0;
    std::vector<int> exits;
};

// The click is asked for after the switch has changed: turning the sound off plays 0 clicks,
// turning it on plays 1. The cases share one popup and have to run in this order, since the sound
// starts on.
TEST_F(MapSettingLayerTest, TheSoundSwitchIsOffBeforeItsOwnClick) {
    MapSettingLayer* settings = open();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->ToggleShowsOn(MapSettingLayer::ToggleSound));
    struct Case {
        bool soundAfter;
        int clicks;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.soundAfter);
        clearAudio();
        tapOn(settings->Toggles[MapSettingLayer::ToggleSound]);
        EXPECT_EQ(McAudio::enableSoundEffectt, c.soundAfter);
        // The default is the opposite of the expected value, so a setting that was never saved
        // fails here: for soundAfter false the default is true.
        EXPECT_EQ(getBool("Game_Setting_Set_Sound", !c.soundAfter), c.soundAfter);
        EXPECT_EQ(settings->ToggleShowsOn(MapSettingLayer::ToggleSound), c.soundAfter);
        EXPECT_EQ(effectPlays("ButtonSound"), c.clicks);
    }
}

TEST_F(MapSettingLayerTest, TheMusicSwitchStopsAndStartsTheMapsMusic) {
    MapSettingLayer* settings = open();
    ASSERT_NE(settings, nullptr);
    auto& audio = engine::AudioEngine::instance();
    settings->BtnMusicSetFunc();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_FALSE(McAudio::enableBGM);
    EXPECT_FALSE(getBool("Game_Setting_Set_Music", true));
    EXPECT_EQ(knob(settings, MapSettingLayer::ToggleMusic), "GameUI/SettingLayerUI/Btn_Off.png");
    settings->BtnMusicSetFunc();
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "sfx/BGM/Bgm_Map.mp3");
    EXPECT_TRUE(getBool("Game_Setting_Set_Music", false));
    EXPECT_EQ(knob(settings, MapSettingLayer::ToggleMusic), "GameUI/SettingLayerUI/Btn_On.png");
}

TEST_F(MapSettingLayerTest, EitherTapToggleFlipsTheTapMode) {
    MapSettingLayer* settings = open();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->ToggleShowsOn(MapSettingLayer::ToggleTrash2));  // nothing saved: 2 taps
    EXPECT_FALSE(settings->ToggleShowsOn(MapSettingLayer::ToggleTrash3));
    struct Case {
        MapSettingLayer::Toggle tapped;
        int taps;
    };
    // Each case starts from the state the last one left, so the tap count runs 2, 3, 2, 3, 2.
    const Case cases[] = {{MapSettingLayer::ToggleTrash2, 3},
                          {MapSettingLayer::ToggleTrash2, 2},  // the one already on flips too
                          {MapSettingLayer::ToggleTrash3, 3},
                          {MapSettingLayer::ToggleTrash3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tapped) + " " + std::to_string(c.taps));
        tapOn(settings->Toggles[c.tapped]);
        EXPECT_EQ(GameComData.TrashClickNum, c.taps);
        EXPECT_EQ(getBool("Game_Setting_Set_Trash2", c.taps == 3), c.taps == 2);
        EXPECT_EQ(settings->ToggleShowsOn(MapSettingLayer::ToggleTrash2), c.taps == 2);
        EXPECT_EQ(settings->ToggleShowsOn(MapSettingLayer::ToggleTrash3), c.taps == 3);
    }
    // A popup opened later shows what was saved.
    settings->ClearThisLayer();
    // The cases above ended at 2 taps, so a popup showing 3 must have taken it from this saved
    // value.
    setBool("Game_Setting_Set_Trash2", false);
    MapSettingLayer* again = open();
    EXPECT_FALSE(again->ToggleShowsOn(MapSettingLayer::ToggleTrash2));
    EXPECT_TRUE(again->ToggleShowsOn(MapSettingLayer::ToggleTrash3));
}

TEST_F(MapSettingLayerTest, ALanguageButtonReloadsOnceThroughTheCurtain) {
    MapSettingLayer* settings = open();
    ASSERT_NE(settings, nullptr);
    engine::Button* english = settings->LanguageButtons[2];
    tapOn(english);
    EXPECT_FALSE(english->isEnabled());
    EXPECT_EQ(GameComData.LanguageId, 2);
    EXPECT_EQ(getInt("Game_Language_String", -1), 2);
    EXPECT_EQ(curtains, 1);
    tapOn(english);  // during the fade
    EXPECT_EQ(curtains, 1);
    tapOn(settings->LanguageButtons[3]);  // another language reloads as well
    EXPECT_EQ(curtains, 2);
    EXPECT_EQ(getInt("Game_Language_String", -1), 3);
}

TEST_F(MapSettingLayerTest, TheBackKeyOpensOneQuitPopupUntilItsStayButton) {
    h.pressKey(engine::KeyCode::Back);
    h.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(popups<ExitGameLayer>(), 1u);
    EXPECT_TRUE(map->BoolExitShow);
    ExitGameLayer* quit = popup<ExitGameLayer>();
    ASSERT_NE(quit, nullptr);
    // The stay button is not there when the popup appears; it is made during the opening and
    // exists by 0.35 s.
    EXPECT_EQ(quit->StayButton, nullptr);
    h.advance(0.35);
    ASSERT_NE(quit->StayButton, nullptr);
    h.advance(1);
    tapOn(quit->StayButton);
    // The flag clears on the tap itself, before the popup has gone; the next back key depends on
    // it to open a new popup.
    EXPECT_FALSE(map->BoolExitShow);
    h.advance(0.5);
    EXPECT_EQ(popups<ExitGameLayer>(), 0u);
    h.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(popups<ExitGameLayer>(), 1u);
    EXPECT_TRUE(exits.empty());
}

TEST_F(MapSettingLayerTest, TheSettingsExitLeadsToTheQuitButtonWhichEndsTheProgram) {
    MapSettingLayer* settings = open();
    ASSERT_NE(settings, nullptr);
    tapOn(settings->ExitButton);
    EXPECT_EQ(popups<ExitGameLayer>(), 1u);
    h.advance(0.5);
    EXPECT_EQ(popups<MapSettingLayer>(), 0u);
    h.pressKey(engine::KeyCode::Back);  // the quit popup is open
    EXPECT_EQ(popups<ExitGameLayer>(), 1u);
    h.advance(1);
    ExitGameLayer* quit = popup<ExitGameLayer>();
    ASSERT_NE(quit, nullptr);
    tapOn(quit->QuitButton);
    EXPECT_EQ(exits, std::vector<int>{2});
    // The tap hands over its exit code at once; the director's end is checked after one more step.
    h.step();
    EXPECT_TRUE(h.director().isEnded());
}

TEST_F(MapSettingLayerTest, TheCloseButtonsCloseWithTheirClick) {
    MapSettingLayer* settings = open();
    ASSERT_NE(settings, nullptr);
    // Drops any sound made by the opening, so the count of 1 belongs to the close tap alone.
    clearAudio();
    tapOn(settings->CloseButton);
    EXPECT_EQ(effectPlays("ButtonSound"), 1);
    // The button is disabled while the popup is still closing, so a second tap cannot start
    // another close.
    EXPECT_FALSE(settings->CloseButton->isEnabled());
    h.advance(0.5);
    EXPECT_EQ(popups<MapSettingLayer>(), 0u);
    h.pressKey(engine::KeyCode::Back);
    h.advance(1.5);
    ExitGameLayer* quit = popup<ExitGameLayer>();
    ASSERT_NE(quit, nullptr);
    tapOn(quit->CloseButton);
    EXPECT_FALSE(map->BoolExitShow);
    h.advance(0.5);
    EXPECT_EQ(popups<ExitGameLayer>(), 0u);
}

}  // namespace
