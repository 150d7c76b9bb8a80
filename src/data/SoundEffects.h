// Every sound effect the game plays, in one place: the code names these
// constants and passes no effect number itself. Each is an index into the
// effect table McAudio::SUOND_PATH (toolkit/McAudioTables.cpp); the comment
// gives the file it plays (sfx/GameSound/SoundOgg/<name>.ogg) and when.
#pragma once

namespace sound_effects {

inline constexpr int kLayerShow = 0;        // "LayerShow": preloaded only
inline constexpr int kCookStart = 1;        // "KaoRouStart": a grill or oven starts cooking
inline constexpr int kCookDone = 2;         // "KaoRouOk": that food is done
inline constexpr int kCookBurnt = 3;        // "KaoRouBad": that food burns
inline constexpr int kClickFood = 4;        // "ClickFood": a food or station is tapped
inline constexpr int kClickFoodError = 5;   // "ClickFoodError": a tap or drop is refused
inline constexpr int kTrash = 6;            // "Trash": a food goes into the bin
inline constexpr int kMoveFood = 7;         // "MoveFood": a food or item moves or lands
inline constexpr int kDrinksMake = 8;       // "DrinksMake": a drink machine starts
inline constexpr int kDrinksOk = 9;         // "DrinksOk": a drink is ready
inline constexpr int kMoneyGet = 10;        // "MoneyGet": coins reach the level's money bar
inline constexpr int kMoneyMove = 11;       // "MoneyMove": coins fly to the counter
inline constexpr int kCombo0 = 12;          // "Combo_0": a combo reaches 3
inline constexpr int kCombo1 = 13;          // "Combo_1": a combo reaches 4
inline constexpr int kCombo2 = 14;          // "Combo_2": a combo reaches 5
inline constexpr int kPeopleNeedOk = 15;    // "PeopleNeedOk": hearts reach the heart bar
inline constexpr int kOvenMake = 16;        // "OvenMake": an oven starts baking
inline constexpr int kOvenOk = 17;          // "OvenOk": the baking is done
inline constexpr int kMachineStart = 18;    // "MachineStart": a dessert machine starts
inline constexpr int kMachineOk = 19;       // "MachineOk": a machine's product is ready
inline constexpr int kPeopleNeedDish = 20;  // "PeopleNeedDish": a served dish leaves the bubble
inline constexpr int kTeachCircle = 21;     // "TeachCircle": a tutorial's circle shows
inline constexpr int kOverLost = 22;        // "OverLost": the level is lost
inline constexpr int kOverWin = 23;         // "OverWin": the level is won
inline constexpr int kClick = 24;           // "ButtonSound": a button; a popup opens or closes
inline constexpr int kSelect = 25;          // "BtnLevel": a level button, tab or page is chosen
inline constexpr int kUpGoods = 26;         // "UpGoods": a food or kitchen is upgraded
inline constexpr int kNeedShow = 27;        // "NeedShow": an order bubble appears
inline constexpr int kGetKey = 28;          // "GetKey": a key, card or reward item arrives
inline constexpr int kUpLevel = 29;         // "UpLevel": a level-up
inline constexpr int kBoxOpen = 30;         // "BoxOpen": an award box opens
inline constexpr int kCandiesOne = 31;      // "CandiesOne": one candy; a reward icon lands
inline constexpr int kBoxOpenAward = 32;    // "BoxOpenAward": a box's contents show
inline constexpr int kCandiesAll = 33;      // "CandiesAll": the all-candies prop
// The welcome story's cues ("Cg_<name>").
inline constexpr int kStoryQuestion = 34;
inline constexpr int kStoryAerolite = 35;
inline constexpr int kStoryWa = 36;
inline constexpr int kStoryScare = 37;
inline constexpr int kStoryBooming = 38;
inline constexpr int kStoryBoom = 39;  // preloaded only
inline constexpr int kStoryBoxShow = 40;
inline constexpr int kStoryBoxJump = 41;
inline constexpr int kStoryPleasantly = 42;
inline constexpr int kStoryBoxOpen = 43;
inline constexpr int kCocoaMachine = 44;    // "Kitchen_Coffee": the cocoa machine starts
inline constexpr int kIceMachine = 45;      // "Kitchen_Ice": the ice machine starts
inline constexpr int kFoodIceBad = 46;      // "FoodIce_Bad": a chilled food spoils
inline constexpr int kDessertMachine = 47;  // "Kitchen_Open": the dessert machine starts
inline constexpr int kMapTrain = 48;        // "Map_Train": preloaded only
inline constexpr int kChop = 49;            // "QieCai": the salad board is worked
inline constexpr int kBell = 50;            // "Lingdang": the beach party's bell
inline constexpr int kSlice = 51;           // "QiePai": the pizza board slices
inline constexpr int kPetEat = 52;          // "PetEat": a food goes onto a snowfield plate
inline constexpr int kMagicFoods = 53;      // "MagicFoods": a magic food is tapped
inline constexpr int kChopShort = 54;       // "QieCaiDuan": a snowfield oven food is scorched
inline constexpr int kChopSwish = 55;       // "QieCaiXiu": a snowfield side order is made
inline constexpr int kPetAngry = 56;        // "PetAngry": the pet nuisance starts

inline constexpr int kCount = 57;

}  // namespace sound_effects
