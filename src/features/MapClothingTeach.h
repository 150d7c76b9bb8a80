// The map's scripted lessons of the outfits and the parties, one overlay
// over the whole map (z 101):
//   33 the outfit popup: opens it, a free gem draw with one special card,
//      the level-up, a drag through the hero list and the help;
//   34 the party: opens the party-unlock popup, then queues the outfit
//      popup and the level popup;
//   35 the map's next restaurant: opens its unlock popup;
//   36 a new party map: points at two option buttons.
// Steps move on taps inside highlight 1, on any tap, on timers, or (33,
// step 14) on a drag through the hero list. After its end the overlay
// stays, without dimming, and lets every touch through.
#pragma once

#include "engine/base/Types.h"
#include "level/tutorials/GameSceneTeachCom.h"

namespace engine {
class Node;
}  // namespace engine

class MapClothingLayer;
class SceneLevelMap;

class MapClothingTeach : public GameSceneTeachCom {
public:
    static constexpr int kOutfitTeach = 33;
    static constexpr int kPartyTeach = 34;
    static constexpr int kNewSceneTeach = 35;
    static constexpr int kNewPartyMapTeach = 36;
    // The drag through the hero list: swallowing comes back past this many
    // points, and the step ends once the drags add up to kDragDone.
    static constexpr int kDragSwallow = 249;
    static constexpr int kDragDone = 150;

    static MapClothingTeach* create();
    bool init() override;
    const char* typeName() const override { return "MapClothingTeach"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Keeps the map and starts the tutorial after its delay.
    void CreateTeachUIFunc(SceneLevelMap* map, int tutorialId);
    void SetTeachStepFunc(engine::Vec2 touch);
    void AddTeachStep();
    void CreateClothRowAct();
    // The x of tutorial 35's highlight for a visible width and the map's
    // horizontal scroll percentage.
    static float NewSceneHighlightX(float visibleWidth, float percent);

    SceneLevelMap* LevelMap = nullptr;
    int TeachId = 0;
    engine::Node* ClothRowNode = nullptr;
    int DragStartY = 0;
    int DragNow = 0;
    int DragSum = 0;
    bool Dragging = false;
    bool Swallowing = true;

private:
    void setSwallow(bool on);
    MapClothingLayer* clothing() const;
    bool inRing(int index, engine::Vec2 touch) const;
    void stepLater(float seconds, int step);
    void ringAndCircle(engine::Vec2 at, engine::Size scale);
    void outfitStep(engine::Vec2 touch);
    void outfitStepLate(engine::Vec2 touch);
    void partyStep(engine::Vec2 touch);
    void newSceneStep();
    void newPartyMapStep();
    void endDrag();
    float w() const { return VisibleSize.width; }
};
