// The pause popup of a level (on the running scene at z 12, tag 530). So far
// what the level scene relies on: it pauses the level and stops the sound
// when it opens; resuming hands the props switched on to the level scene.
#pragma once

#include "toolkit/ShadowLayer.h"

class GameScene;

class GamePauseLayer : public ShadowLayer {
public:
    static GamePauseLayer* create(GameScene* scene);
    using ShadowLayer::init;
    bool init(GameScene* scene);
    const char* typeName() const override { return "GamePauseLayer"; }

    // The resume button: "Game_Now_Scene_Id" 2, the props switched on go to
    // the level scene, the popup closes and the running scene resumes.
    void ResumeGame();

private:
    GameScene* OwnerScene = nullptr;
};
