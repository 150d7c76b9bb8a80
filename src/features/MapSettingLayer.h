// The map's settings popup and its quit confirmation. The settings switch
// the music, the sound effects and the taps that throw a food away (2 or 3),
// choose one of the five languages (the map reloads in it) and lead to the
// quit confirmation, which the back key on the map opens as well.
#pragma once

#include <array>

#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Node;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapSettingLayer : public ShadowLayer {
public:
    static constexpr int kLanguages = 5;
    // The toggles, in the order of Toggles.
    enum Toggle : int { ToggleMusic = 0, ToggleSound = 1, ToggleTrash2 = 2, ToggleTrash3 = 3 };
    // The knob on a toggle's look container.
    static constexpr int kKnobTag = 1;

    static MapSettingLayer* create(SceneLevelMap* map);
    using ShadowLayer::init;
    bool init(SceneLevelMap* map);
    const char* typeName() const override { return "MapSettingLayer"; }

    void CreateSettingLayerSea();
    void touchDispatcher();

    void BtnMusicSetFunc();
    void BtnSoundSetFunc();
    void BtnTrash2SetFunc();
    void BtnTrash3SetFunc();
    void ExitGameButton();
    void SetLangButton(int language);
    void ClearButtonFunc();
    // Closes at once, without the animation.
    void ClearThisLayer();

    void SetMusicChangeState(bool on);
    void SetSoundChangeState(bool on);
    void SetTrash2ChangeState(bool twoTaps);
    void SetTrash3ChangeState(bool twoTaps);
    // Whether a toggle shows "on".
    bool ToggleShowsOn(Toggle toggle) const;
    // The knob a toggle shows (null before its look is drawn).
    engine::Sprite* Knob(Toggle toggle) const;

    SceneLevelMap* LevelMap = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Button* CloseButton = nullptr;
    std::array<engine::Button*, 4> Toggles{};
    std::array<engine::Button*, kLanguages> LanguageButtons{};
    engine::Button* ExitButton = nullptr;

private:
    void drawToggle(Toggle toggle, bool on);
    void flipTrash();
    void close();

    std::array<engine::Node*, 4> Looks{};
    std::array<bool, 4> ShownOn{};
};

class ExitGameLayer : public ShadowLayer {
public:
    static constexpr float kBuildDelay = 0.3f;
    // The code the host is told when the player quits.
    static constexpr int kQuitCode = 2;

    static ExitGameLayer* create(SceneLevelMap* map);
    using ShadowLayer::init;
    bool init(SceneLevelMap* map);
    const char* typeName() const override { return "ExitGameLayer"; }

    void touchDispatcher();
    // The board and its buttons (0.3 s after the popup opens).
    void CreateInitFunc();
    void ClearButtonFunc();
    void BreakButtonFunc();
    void ExitButtonFunc();
    // The stay button's closing, at once.
    void ClearThisLayer();

    SceneLevelMap* LevelMap = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Button* StayButton = nullptr;
    engine::Button* QuitButton = nullptr;

private:
    void close();
};
