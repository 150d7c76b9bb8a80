#include "levelflow/CommunalPropLayer.h"

#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"

void CommunalPropLayer::TrueUsePropButton() {
    UseOfferedProp(true);
}

void CommunalPropLayer::UseOfferedProp(bool fromButton) {
    GameScene* scene = GameSceneThis;
    const int kind = OverPropKind;
    if (scene == nullptr || kind < 0) return;
    OverPropKind = -1;
    if (fromButton) GameControl::SetIntDataInfoValue("Game_Now_Scene_Id", 2, -1, -1, -1);
    scene->UseOverPropIdFunc(kind);
    GameControl::ResumeNodeFunc();
    // Last: the popup may go with it.
    removeFromParent();
}

void CommunalPropLayer::ClearUsePropButton() {
    GameScene* scene = GameSceneThis;
    const int kind = OverPropKind;
    if (scene == nullptr || kind < 0) return;
    OverPropKind = -1;
    scene->ClearUseOverPropIdFunc(kind);
    removeFromParent();
}
