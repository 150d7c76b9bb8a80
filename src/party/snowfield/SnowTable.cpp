// The stone table (flavours, the place bounce, the magic mix with its recipe
// table), an unwanted dish to the pet or a plate, and the match vessel.
#include <algorithm>
#include <string>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "party/PartySnowfield.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace snow;

namespace {

constexpr float kMagicNodeSeconds = 0.75f;
constexpr float kMagicDishSeconds = 1.f / 6;
constexpr float kBounceSeconds = 0.45f;

std::string DishFrame(int dish) {
    return std::string(kDir) + "MainCom/ComFoods_" + std::to_string(dish) + ".png";
}

}  // namespace

// The row number is the dish id, so the order of kRecipes matters. Main 0, flavour 2, side 1 and
// magic 0 match row 12, giving dish 12; the same first two with side 1 and magic 1 match no row if
// the flavour is 0, giving kFailDish.
int PartySnowfieldLevel::RecipeDish(int main, int flavour, int side, int magic) {
    for (int d = 0; d < kRecipeCount; ++d) {
        const int* r = kRecipes[d];
        if (r[0] == main && r[1] == flavour && r[2] == side && r[3] == magic) return d;
    }
    return kFailDish;
}

int PartySnowfieldLevel::MatchDessert(const int (&contents)[kGroup]) {
    // Sorts a copy, because the order in MatchFoodId is the order of the logos in the vessel.
    // Contents {2, 0, -1} become {-1, 0, 2}, which is row 7 and so dessert 21. An empty vessel
    // matches no row and gives -1.
    int sorted[kGroup] = {contents[0], contents[1], contents[2]};
    std::sort(sorted, sorted + kGroup);
    for (int row = 0; row < kMatchCount; ++row)
        if (std::equal(sorted, sorted + kGroup, kMatchContents[row])) return kFirstDessert + row;
    return -1;
}

// Shared by the ovens (place 0), the flavours (1) and the side vessels (2). The index counts
// within the food's own group, as RecipeDish expects. The callers check that the place is free;
// here an old sprite is simply replaced.
void PartySnowfieldLevel::putMaterial(int place, int index) {
    TableMaterialId[place] = index;
    if (TableMaterial[place]) TableMaterial[place]->removeFromParent();
    const std::string frame = std::string(kDir) + "MainCom/Material_" + std::to_string(place) +
                              "_" + std::to_string(index) + ".png";
    TableMaterial[place] = GameControl::CreateSpriteWith(
        frame, TableSprite, kZMaterial, kTablePlaces[place], kMaterialScale, {0.5f, 0.5f});
    McAnimation::PutInVesselAct(TableMaterial[place], kTablePlaces[place], kMaterialScale);
}

void PartySnowfieldLevel::ClickFlavourFoods(int k) {
    if (k < 0 || k >= kGroup) return;
    if (FlavourPile[k]) GameControl::SetGoodsColourGray(FlavourPile[k], true);
    if (TableDishId != -1) return;
    if (TableMaterialId[1] != -1) {
        TableMaterialsShake(1);
        return;
    }
    McAudio::playEffect(sound_effects::kClickFood);
    putMaterial(1, k);
}

void PartySnowfieldLevel::TableMaterialsShake(int place) {
    if (place < 0 || place >= kSides || BoolMaterialShake[place]) return;
    McAudio::playEffect(sound_effects::kClickFoodError);
    BoolMaterialShake[place] = true;
    if (TableMaterial[place])
        TableMaterial[place]->runAction(
            McAnimation::PuInFoodHintBounce(TableMaterial[place], kTablePlaces[place]));
    // The wait runs on the level and not on the material's sprite. If the material is removed
    // during the bounce, the flag is still cleared; otherwise the place could not bounce again.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kBounceSeconds),
        engine::CallFunc::create([this, place] { BoolMaterialShake[place] = false; })));
}

void PartySnowfieldLevel::ClickMagicFoods(int k) {
    if (k < 0 || k >= kGroup) return;
    if (MagicPile[k]) GameControl::SetGoodsColourGray(MagicPile[k], true);
    // BoolMagicRun covers the short gap in which the mix has started but TableDishId is still -1.
    // Without it a second tap could start another mix from the same materials.
    if (TableDishId != -1 || BoolMagicRun) return;
    for (int id : TableMaterialId)
        if (id == -1) {
            McAudio::playEffect(sound_effects::kClickFood);
            return;
        }
    McAudio::playEffect(sound_effects::kMagicFoods);
    // The dish is settled at the tap, while the three materials are still in place. A mix without
    // a recipe also goes on and puts kFailDish on the table.
    const int dish = RecipeDish(TableMaterialId[0], TableMaterialId[1], TableMaterialId[2], k);
    BoolMagicRun = true;
    const std::string file = std::string(kActDir) + "Magic_Id_" + std::to_string(k) + ".csb";
    engine::Node* act = GameControl::ReturnStudioNode(file, kMagicActs[k]);
    TableSprite->addChild(act, kZMagicAct);
    GameControl::StudioNodePlay(file, act, false, 1.f);
    act->runAction(engine::Sequence::create(engine::DelayTime::create(kMagicNodeSeconds),
                                            engine::RemoveSelf::create()));
    // The dish appears after 1/6 second, while the magic effect goes on until 0.75. The materials
    // stay until then, so a tap on another material finds its place taken. Clearing the places,
    // lifting the flag and setting the dish happen in one callback, with no tap in between.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kMagicDishSeconds), engine::CallFunc::create([this, dish] {
            for (int place = 0; place < kSides; ++place) emptyTablePlace(place);
            BoolMagicRun = false;
            TableDishId = dish;
            if (TableDish) TableDish->removeFromParent();
            TableDish = GameControl::CreateSpriteWith(DishFrame(dish), TableSprite, kZDish,
                                                      kTableDish, 1, {0.5f, 0.5f});
            McAnimation::PutInVesselAct(TableDish, kTableDish, 1);
            if (TableStone) TableStone->setVisible(true);
        })));
    AddTeachStep();
}

// Returns true only when the dish reached a plate. Feeding the pet returns false although the dish
// is gone, so a caller cannot take false to mean that the table is unchanged.
bool PartySnowfieldLevel::AddComFoodsPlateVessel() {
    if (TableDishId == -1) return false;
    // Tested before the plates, so the pet's dish goes to the pet even when a plate is free, and
    // whether or not the pet is hungry.
    if (TableDishId == petDish()) {
        McAudio::playEffect(sound_effects::kPetEat);
        AddTeachStep();
        if (PetSmoke) {
            PetSmoke->setVisible(true);
            GameControl::StudioNodePlay(kPetSmokeFile, PetSmoke, false, 1.f);
        }
        AddPetProBuff();
        emptyTableDish();
        return false;
    }
    // The failed dish is not plated and stays on the stone table; so does a good dish when no
    // plate is free.
    if (TableDishId == FailDishId) return false;
    for (int j = 0; j < PlateNum; ++j) {
        if (PlateDishId[j] != -1) continue;
        // Keeps the id, because the table is cleared before the plate is filled.
        const int dish = TableDishId;
        emptyTableDish();
        PlateDishId[j] = dish;
        PlateDish[j] = GameControl::CreateSpriteWith(DishFrame(dish), TableSprite, kPlateDishZ[j],
                                                     kPlatePlaces[j], kPlateScale, {0.5f, 0.5f});
        McAnimation::PutInVesselAct(PlateDish[j], kPlatePlaces[j], kPlateScale);
        return true;
    }
    return false;
}

void PartySnowfieldLevel::ClickMatchFoods(int k) {
    if (k < 0 || k >= kGroup) return;
    if (MatchPile[k]) GameControl::SetGoodsColourGray(MatchPile[k], true);
    McAudio::playEffect(sound_effects::kClickFood);
    if (!MatchVessel) return;
    int filled = 0;
    for (int id : MatchFoodId) filled += id != -1;
    // A full vessel stops here, which also guarantees that the search below finds an empty slot
    // and ends within the array.
    if (filled == kGroup) return;
    int p = 0;
    while (MatchFoodId[p] != -1) ++p;
    MatchFoodId[p] = k;
    MatchLogo[p] = GameControl::CreateSpriteWith(
        std::string(kDir) + "MatchFoods/Foods_Logo_" + std::to_string(k) + ".png", MatchVessel,
        kMatchLogoZ[p], engine::Vec2{}, 1, {0.5f, 0.5f});
    McAnimation::PutInVesselAct(MatchVessel, kMatchVessel, 1);
    // The new logo was created at the origin and gets its place here, and the earlier ones move to
    // make room: with the second food the first logo goes from (70, 80) to (50, 80) and the new
    // one to (90, 80).
    layMatchLogos(filled + 1);
    // Worked out again after each food, so the vessel holds a valid dessert from the first one on:
    // food 0 alone is dessert 14, and a second food 0 makes it 17.
    MatchDishId = MatchDessert(MatchFoodId);
}

void PartySnowfieldLevel::layMatchLogos(int count) {
    int shown = 0;
    // Empty slots are skipped without using up a position. The test against count comes before the
    // lookup, so a count of 0 does not reach index -1.
    for (engine::Sprite* logo : MatchLogo)
        if (logo && shown < count) logo->setPosition(kMatchLogoLayouts[count - 1][shown++]);
}
