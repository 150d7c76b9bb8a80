// The tutorial toolkit: a tutorial layer with a text bubble and guide logo,
// highlight rings over a dark mask, a circle marker, a pointing finger, and
// the four failure tutorials of a level. It draws and takes no touches; the
// tutorials built on it drive it step by step.
#pragma once

#include "data/DataGame.h"
#include "engine/base/Types.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Label;
class Layer;
class Node;
class Sprite;
}  // namespace engine

class GameScene;

class GameSceneTeachCom : public TouchParentLayer, public DataGame {
public:
    static constexpr int kShowyCount = 5;
    // Seconds a failure tutorial stays up.
    static constexpr float kFailureTeachSeconds = 3.f;

    ~GameSceneTeachCom() override;
    const char* typeName() const override { return "GameSceneTeachCom"; }

    // Creates TeachLayer on this object and fills it; `centre` places it over
    // the centred 1560 by 720 design area.
    void GameTeachInitFunc(bool centre);
    // Fills an existing TeachLayer: bubble, logo, text and the ring root.
    void CreateGameTeachInit(bool centre);
    // Removes TeachLayer with everything on it and forgets every node.
    void DeleteTeachInit();

    // Show the bubble with the text of one of the three key families.
    void SetTeachText(int a, int b);
    void SetHouseTeachText(int step);
    void SetPartyTeachText(int step);
    // The logo right (or mirrored on the left) of the bubble, then the bubble at `pos`.
    void SetTeachNodePost(bool logoRight, engine::Vec2 pos);
    void SetShowTeachNode(bool show);

    // Highlight ring `index` (0-4), replacing the ring of that index.
    void CreateShowyNode(int index, engine::Vec2 pos, engine::Size scale, int delay, bool animate);
    void CreateShowyNode(int index, engine::Vec2 pos, float scale, int delay, bool animate);
    void DeleteShowyNode(int index);
    void DeleteShowyNode();
    // The circle marker, shown after delay x 0.5 + 0.2 s.
    void CrateCircleNode(engine::Vec2 pos, engine::Size scale, int delay);
    void CrateCircleNode(engine::Vec2 pos, float scale, int delay);
    void DeleteCircleNode();
    void CrateFingerNode(engine::Vec2 pos, bool doubleTap);
    void DeleteFingerNode();

    // The failure tutorials: each shows for 3 s on the given parent (the
    // level scene) and then removes itself.
    void GameTeachSetParentInitFunc(engine::Node* parent, int seat);
    void GameTeachOverPropScorch(GameScene* scene, int slot);
    void GameTeachOverPropTrash(GameScene* scene, int slot);
    void GameTeachOverPropThaw(GameScene* scene, int slot);

    engine::Layer* TeachLayer = nullptr;
    engine::Label* TeachTextLabel = nullptr;
    engine::Sprite* TeachTextBg = nullptr;
    engine::Sprite* TeachLogo = nullptr;
    engine::Node* ShowyRoot = nullptr;
    engine::Node* FingerNode = nullptr;
    engine::Node* ShowyNode[kShowyCount] = {};
    engine::Node* CircleNode = nullptr;
    int TeachScriptId = -1;
    int TeachHouseId = 0;
    int TeachStep = 0;

private:
    void forgetTeachNodes();
    void setBubbleText(const char* keyFormat, int k1, int k2);
    bool startFailureTeach(engine::Node* parent, bool resumeLater);
    void finishFailureTeach(engine::Vec2 hint, bool logoRight, int textId);
};
