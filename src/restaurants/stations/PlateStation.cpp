// The plate row's shared taps and emptying.
#include "restaurants/stations/PlateStation.h"

#include <algorithm>

#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

// Keeps the shared state of a row of plates, where -1 stands for no piece or no dish and place 0,
// the base, decides whether a plate counts as filled. InitPlateRow has to run before touches are
// handled, and it keeps pointers to the places and scales, so those tables must outlive the
// station. Touches find their plate through plateAt, and trash taps end in EmptyPlate.
void PlateStation::InitPlateRow(const Row& row) {
    PlatePlace = row.places;
    PlateScale = row.scales;
    PiecePlaces = std::clamp(row.piecePlaces, 1, kPlatePlaces);
    FlagBase = row.flagBase;
    FailureBase = row.failureBase;
    Achievement = row.achievement;
    std::fill_n(&PlateFood[0][0], kMostPlates * kPlatePlaces, -1);
    std::fill_n(DishId, kMostPlates, -1);
}

void PlateStation::FirstPlateShake() {
    if (Num < 1 || !Plate[0]) {
        engine::log("%s: no plate 0 to shake", typeName());
        return;
    }
    PlayHintBounce(Plate[0], PlatePlace[0], BoolPlateShake, sound_effects::kClickFoodError);
}

bool PlateStation::IfPlateMainFoodExist() const {
    for (int p = 0; p < Num; ++p)
        if (PlateFood[p][0] != -1) return false;
    return true;
}

int PlateStation::plateAt(engine::Vec2 point, bool filled) const {
    for (int p = 0; p < Num; ++p)
        if (Hits(PlateHit[p], point) && (!filled || PlateFood[p][0] != -1)) return p;
    return -1;
}

int PlateStation::ClickBreakPlateID(engine::Vec2 point) {
    const int p = plateAt(point, false);
    if (p < 0) return -1;
    McAnimation::ActFoodBtnDown(Plate[p], PlateScale[p]);
    // With FlagBase 10, plate 2 returns 12. TouchEndPlateRunAct takes the bare plate number 2.
    return p + FlagBase;
}

int PlateStation::ClickGetFoodIDPeople(int plate) const {
    // A base alone does not guarantee a dish: DishId can still be -1.
    if (plate < 0 || plate >= Num || PlateFood[plate][0] == -1) return -1;
    return DishId[plate];
}

void PlateStation::EmptyPlate(int plate) {
    if (plate < 0 || plate >= Num) return;
    for (int place = 0; place < PiecePlaces; ++place) {
        GameControl::DeleteGoodsNodeChild(PieceSprite[plate][place]);
        // The sprite has just been deleted, so the pointer must not be kept.
        PieceSprite[plate][place] = nullptr;
        PlateFood[plate][place] = -1;
    }
    DishId[plate] = -1;
    TrashClickCount[plate] = 0;
}

void PlateStation::ClickDeleteFoodPlate(engine::Vec2 point) {
    const int p = plateAt(point, true);
    if (p < 0 || !Owner) return;
    const StationScene::TrashResult result =
        Owner->TrashTap(TrashClickCount[p], FailureSlot(p), this);
    // Too few taps so far: the count has been raised through the reference and the food stays.
    if (result == StationScene::TrashCounted) return;
    // Only a tap that was taken over gets its release bounce here, before the plate is emptied.
    if (result == StationScene::TrashTakenOver) TouchEndPlateRunAct(point, p);
    EmptyPlate(p);
}

void PlateStation::TouchEndPlateRunAct(engine::Vec2 point, int plate) {
    if (plate < 0 || plate >= Num) return;
    GoodsParentTouchEndRunAct(point, PlateHit[plate], Plate[plate], PlatePlace[plate],
                              PlateScale[plate]);
}
