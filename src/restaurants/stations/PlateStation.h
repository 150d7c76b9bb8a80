// The plates of a station house: up to four in a row, each with up to three
// places (a base and two toppings, or a single dish) and the dish its pieces
// make. The row shares its taps: a press on a plate (its press flag), the
// release bounce, the trash taps that throw a plate's dish away, the dish a
// customer is served, and emptying. A house's plate class lays its plates
// out and gives the recipe (which piece goes where and the dish it names);
// InitPlateRow hands this base the row's shape.
#pragma once

#include "restaurants/stations/StationLayer.h"

class PlateStation : public StationLayer {
public:
    static constexpr int kMostPlates = 4;
    static constexpr int kPlatePlaces = 3;  // base, topping A, topping B

    // A house's row: the plates' places and scales (one per plate), the
    // places a plate holds (1 to kPlatePlaces), the first press flag, the
    // first failure number and the achievement a served plate counts toward.
    struct Row {
        const engine::Vec2* places;
        const float* scales;
        int piecePlaces;
        int flagBase;
        int failureBase;
        int achievement;
    };

    const char* typeName() const override { return "PlateStation"; }

    // No plate takes a piece: plate 0 bounces, once per 0.45 s.
    void FirstPlateShake();
    // True when no plate holds a base.
    bool IfPlateMainFoodExist() const;
    // The plate under the point takes the pressed look: its press flag, -1.
    int ClickBreakPlateID(engine::Vec2 point);
    // One trash tap on the filled plate under the point.
    void ClickDeleteFoodPlate(engine::Vec2 point);
    // The dish on the plate; -1 for an empty plate or one out of the row.
    int ClickGetFoodIDPeople(int plate) const;
    // The filled plate under the point is served: its copy flies to
    // `target` and the plate is emptied.
    virtual void CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) = 0;
    void TouchEndPlateRunAct(engine::Vec2 point, int plate);
    void ReleasePress(int plate, engine::Vec2 point) override { TouchEndPlateRunAct(point, plate); }
    // The plate's pieces removed, its places empty and its count 0.
    void EmptyPlate(int plate);
    // The number the level's failure tutorial knows a plate's trash by.
    int FailureSlot(int plate) const { return FailureBase + plate; }
    // The press flag of plate 0 (the others follow it).
    int FirstFlag() const { return FlagBase; }
    // The achievement a served plate counts toward.
    int ServedAchievement() const { return Achievement; }

    engine::Sprite* Plate[kMostPlates] = {};
    engine::Sprite* PlateHit[kMostPlates] = {};
    engine::Sprite* PieceSprite[kMostPlates][kPlatePlaces] = {};
    int PlateFood[kMostPlates][kPlatePlaces];
    int DishId[kMostPlates];
    int TrashClickCount[kMostPlates] = {};

protected:
    // The row's shape; every plate empty.
    void InitPlateRow(const Row& row);
    // The plate under the point; with `filled` only one that holds a base.
    int plateAt(engine::Vec2 point, bool filled) const;

    const engine::Vec2* PlatePlace = nullptr;
    const float* PlateScale = nullptr;
    int PiecePlaces = kPlatePlaces;
    int FlagBase = 0;
    int FailureBase = 0;
    int Achievement = 0;
};
