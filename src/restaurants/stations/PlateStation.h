// The plates of a station house: up to three in a row, each with a base
// place and two topping places and the dish its pieces make. The row shares
// its taps: a press on a plate (its press flag), the release bounce, the
// trash taps that throw a plate's dish away, and emptying. A house's plate
// class lays its plates out and gives the recipe (which piece goes where
// and the dish it names); InitPlateRow hands this base the row's places,
// scales, first press flag and first failure number.
#pragma once

#include "restaurants/stations/StationLayer.h"

class PlateStation : public StationLayer {
public:
    static constexpr int kPlatePlaces = 3;  // base, topping A, topping B

    const char* typeName() const override { return "PlateStation"; }

    // True when no plate holds a base.
    bool IfPlateMainFoodExist() const;
    // The plate under the point takes the pressed look: its press flag, -1.
    int ClickBreakPlateID(engine::Vec2 point);
    // One trash tap on the filled plate under the point.
    void ClickDeleteFoodPlate(engine::Vec2 point);
    void TouchEndPlateRunAct(engine::Vec2 point, int plate);
    void ReleasePress(int plate, engine::Vec2 point) override { TouchEndPlateRunAct(point, plate); }
    // The plate's pieces removed, its places empty and its count 0.
    void EmptyPlate(int plate);
    // The number the level's failure tutorial knows a plate's trash by.
    int FailureSlot(int plate) const { return FailureBase + plate; }

    engine::Sprite* Plate[kPlaces] = {};
    engine::Sprite* PlateHit[kPlaces] = {};
    engine::Sprite* PieceSprite[kPlaces][kPlatePlaces] = {};
    int PlateFood[kPlaces][kPlatePlaces];
    int DishId[kPlaces];
    int TrashClickCount[kPlaces] = {};

protected:
    // The row's plate places and scales (kPlaces of each), its first press
    // flag and failure number; every plate empty.
    void InitPlateRow(const engine::Vec2* places, const float* scales, int flagBase,
                      int failureBase);
    // The plate under the point; with `filled` only one that holds a base.
    int plateAt(engine::Vec2 point, bool filled) const;

    const engine::Vec2* PlatePlace = nullptr;
    const float* PlateScale = nullptr;
    int FlagBase = 0;
    int FailureBase = 0;
};
