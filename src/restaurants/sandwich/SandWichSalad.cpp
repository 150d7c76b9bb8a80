// The SandWich salad station: piles onto the board, the knife, the plates'
// spoil chain and the station's props.
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "restaurants/sandwich/GameSceneSandWich.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace sandwich;

namespace {
constexpr int kBarGreen = 0;
constexpr int kBarBlue = 4;
constexpr int kBarDarkBlue = 5;
constexpr int kFailureSpoilt = 3;
constexpr int kFailureTrashed = 2;
constexpr int kBoardTrashIndex = 10;
constexpr int kZBar = 20;
constexpr int kZKnife = 10;
constexpr int kZSalad = 2;

// The delay runs as an action on the given node, so stopping that node's actions cancels the call.
// EmptySaladPlate depends on this. With a null node the call is dropped.
void After(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(call))));
}

// Kind 2 gives "SaladFoods/Goods_2.png", or "SaladFoods/Goods_2_Bad.png" once spoilt.
std::string SaladPicture(int kind, bool spoilt) {
    return "SaladFoods/Goods_" + std::to_string(kind) + (spoilt ? "_Bad.png" : ".png");
}

}  // namespace

void LevelSandWich::buildSalad() {
    for (int p = 0; p < PlateNum; ++p) {
        PlateBar[p] = CrateProBarNode(kPlateBar[p]);
        if (PlateBar[p] && PlateBar[p]->getParent()) PlateBar[p]->setLocalZOrder(kZBar);
        PlateSprite[p] = Visual("SaladFoods/Salad_Plate.png", TableSprite, kPlateZ[p], kPlatePic[p],
                                kVesselScale);
        PlateHit[p] = Hit("Salad_Plate", TableSprite, kPlateHit[p]);
        PlateElf[p] = CreatePropIceAct(true, kPlateElf[p], kIceElfScale, PropUseStart);
    }
    // With the board closed its pointers stay null, and ClickSaladWork uses BoardHit to tell. The
    // plates above are built independently of the board.
    if (!BoardOpen) return;
    BoardBar = CrateProBarNode(kBoardBar);
    if (BoardBar && BoardBar->getParent()) BoardBar->setLocalZOrder(kZBar);
    BoardSprite = Visual("SaladFoods/SaladWork.png", TableSprite, 2, kBoard.position, kBoard.scale);
    BoardHit = Hit("Pile_Work", TableSprite, kBoardHit);
}

// ---- the board ----------------------------------------------------------------------

bool LevelSandWich::ClickAddSaladPile(int food, Vec2 point, bool act) {
    // The range check comes first because food indexes PileHit. True means the pile was hit, even
    // if the board then refuses the food.
    if (food < kFoodVegetables || food > kFoodPitaya ||
        !GameControl::BoolRectTouch(PileHit[food], point))
        return false;
    if (!act) return true;
    GameControl::SetGoodsColourGray(PileSprite[food], true);
    CreateSaladComBination(food);
    return true;
}

// Foods 8, 9 and 10 become board indices 0, 1 and 2. Refusing a food that is already there keeps
// SaladCount between 0 and 3, and refusing while the knife works keeps the running salad
// unchanged.
bool LevelSandWich::CreateSaladComBination(int food) {
    const int i = food - kFoodVegetables;
    if (i < 0 || i > 2 || !BoardOpen || SaladWorkState == 0 || SaladPick[i]) return false;
    ++SaladCount;
    McAudio::playEffect(sound_effects::kClickFood);
    SaladPick[i] = true;
    // The position here is provisional: it depends on how many foods lie on the board, so layBoard
    // places all pictures again.
    if (BoardSprite)
        BoardPic[i] = Visual("SaladFoods/Salad_Id_" + std::to_string(i) + ".png", BoardSprite,
                             kZSalad, {0, 0}, 1.f);
    McAnimation::PutInVesselAct(BoardSprite, kBoard.position, kBoard.scale);
    layBoard();
    return true;
}

// The count picks the layout row and the rank among the picked foods picks the column. With foods
// 8 and 10, row 1 applies: 8 lies at x 54 and 10 at x 107. SaladCount must already include the
// newest food, or the first one would index row -1.
void LevelSandWich::layBoard() {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        if (!SaladPick[i]) continue;
        const BoardPlace& place = kBoardLayout[SaladCount - 1][n++];
        if (BoardPic[i]) {
            BoardPic[i]->setPosition(place.at);
            BoardPic[i]->setLocalZOrder(place.z);
        }
    }
}

bool LevelSandWich::ClickSaladWork(Vec2 point, bool act) {
    // A tap on the board either starts the knife or counts as a trash tap, depending on what lies
    // there. During chopping (state 0) the tap is consumed without effect.
    if (!BoardHit || !GameControl::BoolRectTouch(BoardHit, point)) return false;
    if (!act || SaladWorkState == 0) return true;
    GameControl::SetGoodsColourGray(BoardSprite, true);
    if (SaladCount == 0) return true;
    bool freePlate = false;
    for (int p = 0; p < PlateNum; ++p) freePlate = freePlate || SaladPlateState[p] == -1;
    // No salad kind consists of a single food, and a finished salad needs an empty plate. In both
    // cases the tap goes towards clearing the board.
    if (SaladCount == 1 || !freePlate) {
        ClickDeleteSaladWork();
        return true;
    }
    const int makeTime = KitchenInfo[kKitchenBoard][DataReadGame::SlotMakeTime];
    McAudio::playEffect(sound_effects::kChop);
    // State 0 blocks new foods and a second start until ClearSaladBoard puts it back to -1. Bar,
    // knife and completion all use the same makeTime, so they end together.
    SaladWorkState = 0;
    ClearBar(BoardBar);
    CreateProgressTimer(kBarGreen, BoardBar, makeTime, kBoardBarScale);
    PlaySaladWorkAct();
    After(BoardHit, static_cast<float>(makeTime), [this] { CreateSaladComplete(); });
    return true;
}

// Clears the board once TrashClickNum taps have been counted. The taps must get there before the
// reset scheduled by an earlier tap puts the counter back to 0.
void LevelSandWich::ClickDeleteSaladWork() {
    int& counter = TrashTaps[kKitchenBoard][0];
    ++counter;
    if (counter >= GameComData.TrashClickNum) {
        counter = 0;
        if (ReportFailure(kFailureTrashed, kBoardTrashIndex))
            GameControl::SetGoodsColourGray(BoardSprite, false);
        else
            PlayTrashAct();
        ClearSaladBoard();
    }
    int* count = &counter;
    After(this, TrashResetSeconds(), [count] { *count = 0; });
}

// Shows the knife for the whole make time and starts the foods' animations one after another,
// kSaladAnimGap apart: three foods start at 0, 0.5 and 1 second.
void LevelSandWich::PlaySaladWorkAct() {
    const float makeTime =
        static_cast<float>(KitchenInfo[kKitchenBoard][DataReadGame::SlotMakeTime]);
    if (TableSprite) {
        if (engine::Node* knife = GameControl::ReturnStudioNode(kKnifeFile, kBoard.position)) {
            TableSprite->addChild(knife, kZKnife);
            GameControl::StudioNodePlay(kKnifeFile, knife, true, 1.f);
            // The delay runs on the knife node itself, which then removes itself from the table.
            After(knife, makeTime, [knife] { knife->removeFromParent(); });
        }
    }
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        if (!SaladPick[i]) continue;
        // This is the board index 0 to 2, not the food number 8 to 10. The copy is what the
        // delayed call captures.
        const int food = i;
        if (n == 0)
            playSaladFood(food);
        else
            After(this, kSaladAnimGap * n, [this, food] { playSaladFood(food); });
        ++n;
    }
}

void LevelSandWich::playSaladFood(int i) {
    engine::Sprite* pic = BoardPic[i];
    if (!pic || !SaladPick[i]) return;  // gone from the board meanwhile
    const std::string file =
        std::string("GameAction/GameSceneAct/Scene_5_Act/") + kSaladAnim[i] + ".csb";
    const engine::Size size = pic->getContentSize();
    // The animation is a child of the food's picture, so it disappears when ClearSaladBoard
    // removes that picture.
    if (engine::Node* anim =
            GameControl::ReturnStudioNode(file, {size.width / 2, size.height / 2 + 25})) {
        pic->addChild(anim, 2);
        GameControl::StudioNodePlay(file, anim, true, 1.f);
    }
    // One round of squeezing takes 1/12 + 3/6 + 1/3 = 11/12 of a second, and repeats until the
    // picture is removed.
    pic->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(1.f / 12, 0.82f, 1.05f),
        engine::ScaleTo::create(1.f / 6, 1.09f, 0.62f),
        engine::ScaleTo::create(1.f / 6, 0.73f, 0.94f),
        engine::ScaleTo::create(1.f / 6, 0.85f, 0.85f), engine::DelayTime::create(1.f / 3))));
}

// Used both after trashing and after completion. State -1 opens the board for new foods again.
void LevelSandWich::ClearSaladBoard() {
    SaladCount = 0;
    SaladWorkState = -1;
    for (int i = 0; i < 3; ++i) {
        SaladPick[i] = false;
        if (BoardPic[i]) BoardPic[i]->removeFromParent();
        BoardPic[i] = nullptr;
    }
    ClearBar(BoardBar);
}

// Runs when the make time is over. The plate is chosen now rather than at the tap, because plates
// can be emptied in the meantime; the lowest empty one wins.
void LevelSandWich::CreateSaladComplete() {
    McAudio::playEffect(sound_effects::kDrinksOk);
    int plate = -1;
    for (int p = 0; p < PlateNum && plate < 0; ++p)
        if (SaladPlateState[p] == -1) plate = p;
    // Foods 8 and 10 set bits 0 and 2, giving mask 0b101 and kind 1, which is also the number of
    // that dish in the menu.
    int mask = 0;
    for (int i = 0; i < 3; ++i) mask |= SaladPick[i] ? 1 << i : 0;
    int kind = -1;
    for (const SaladKind& k : kSaladKinds)
        if (k.mask == mask) kind = k.kind;
    // The mask has to be read before this, since clearing wipes the picks. If no plate or kind was
    // found, the board is cleared all the same and no salad appears.
    ClearSaladBoard();
    if (plate < 0 || kind < 0) return;
    if (PlateSprite[plate])
        PlateSalad[plate] =
            Visual(SaladPicture(kind, false), PlateSprite[plate], kZSalad, kSaladOnPlate, 1.f);
    SaladPlateState[plate] = 1;
    SaladPlateKind[plate] = kind;
    // Only a salad from the board advances the lesson; NewSaladComplete has no such step.
    if (TeachRunning() && OwnerScene) OwnerScene->GameTeachSceneNextStep(true);
    startSpoil(plate);
}

// Starts a chain of two stages, each half of badTime: with 20 seconds, the bar changes after 10
// and the salad spoils after 20. With the ice elf on, no timer starts and the salad stays fresh.
void LevelSandWich::startSpoil(int plate) {
    ClearBar(PlateBar[plate]);
    if (IceElfOn()) {
        PropIceAct(PlateElf[plate], PropUseWork);
        return;
    }
    const int badTime = KitchenInfo[kKitchenPlates][DataReadGame::SlotBadTime];
    const int kind = SaladPlateKind[plate];
    CreateProgressTimer(kBarBlue, PlateBar[plate], badTime, kPlateBarScale);
    // Scheduled on the plate's hit area so that EmptySaladPlate can cancel it.
    After(PlateHit[plate], badTime * 0.5f,
          [this, plate, kind] { CreateSaladPlateBule(plate, kind); });
}

// Second stage of the chain. It goes on only for a fresh salad (state 1).
void LevelSandWich::CreateSaladPlateBule(int plate, int kind) {
    if (plate < 0 || plate >= PlateNum || SaladPlateState[plate] != 1) return;
    // During a lesson the chain ends here, since nothing schedules the next stage, and so the
    // salad does not spoil.
    if (TeachRunning()) return;
    ClearBar(PlateBar[plate]);
    // An elf switched on during the first half ends the chain too: the bar is gone and the salad
    // remains in state 1.
    if (IceElfOn()) return;
    const int badTime = KitchenInfo[kKitchenPlates][DataReadGame::SlotBadTime];
    CreateProgressTimer(kBarDarkBlue, PlateBar[plate], badTime, kPlateBarScale);
    After(PlateHit[plate], badTime * 0.5f,
          [this, plate, kind] { ProSaladPlateDarkBule(plate, kind); });
}

// Last stage: the salad turns to state 2 and the failure is reported. A spoilt salad still
// occupies its plate, because only -1 counts as empty.
void LevelSandWich::ProSaladPlateDarkBule(int plate, int kind) {
    if (plate < 0 || plate >= PlateNum || SaladPlateState[plate] != 1) return;
    ClearBar(PlateBar[plate]);
    if (IceElfOn()) return;
    McAudio::playEffect(sound_effects::kFoodIceBad);
    SaladPlateState[plate] = 2;
    if (PlateSalad[plate]) PlateSalad[plate]->setSpriteFrame(Frame(SaladPicture(kind, true)));
    ReportFailure(kFailureSpoilt, plate);
}

// Puts a fresh salad on a plate without the board and restarts its full spoil time. The plate must
// have been emptied before, as the old PlateSalad pointer is overwritten without removing its
// sprite.
void LevelSandWich::NewSaladComplete(int plate, int kind) {
    if (plate < 0 || plate >= PlateNum) return;
    if (PlateSprite[plate])
        PlateSalad[plate] =
            Visual(SaladPicture(kind, false), PlateSprite[plate], kZSalad, kSaladOnPlate, 1.f);
    SaladPlateState[plate] = 1;
    SaladPlateKind[plate] = kind;
    startSpoil(plate);
}

// Stopping the actions cancels a pending spoil stage. Otherwise it could fire on the next salad on
// this plate, which would also be in state 1 and pass the check.
void LevelSandWich::EmptySaladPlate(int plate) {
    if (plate < 0 || plate >= PlateNum) return;
    if (PlateHit[plate]) PlateHit[plate]->stopAllActions();
    if (PlateSalad[plate]) PlateSalad[plate]->removeFromParent();
    PlateSalad[plate] = nullptr;
    SaladPlateState[plate] = -1;
    SaladPlateKind[plate] = -1;
    ClearBar(PlateBar[plate]);
    PropIceAct(PlateElf[plate], PropUseNormal);
}

// Frees only the plates with spoilt salads; fresh ones keep their salad and their running timer.
void LevelSandWich::UseOverPropTrash() {
    for (int p = 0; p < PlateNum; ++p)
        if (SaladPlateState[p] == 2) EmptySaladPlate(p);
}

void LevelSandWich::UseOverPropThaw() {
    for (int p = 0; p < PlateNum; ++p) {
        // Both values are copied first because EmptySaladPlate resets them to -1.
        const int state = SaladPlateState[p];
        const int kind = SaladPlateKind[p];
        // A spoilt salad is removed for good, while a fresh one is laid anew with the same kind,
        // which gives it the whole spoil time again.
        if (state == 2) {
            EmptySaladPlate(p);
        } else if (state == 1) {
            EmptySaladPlate(p);
            NewSaladComplete(p, kind);
        }
    }
}
