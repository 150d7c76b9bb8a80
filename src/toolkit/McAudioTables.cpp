// The effect and music tables.
#include "toolkit/McAudio.h"

// A name's position is its index, so inserting or moving one changes the sound of every index
// after it. The names carry no folder or extension, since effectPath adds both. More names than
// kCount do not compile; fewer do, and leave null pointers at the end, which preloadAllEffect
// would try to turn into paths. Entries marked as preloaded only still need their place to keep
// the later numbers right.
const std::array<const char*, sound_effects::kCount> McAudio::SUOND_PATH = {
    "LayerShow",       // 0: preloaded only
    "KaoRouStart",     // 1
    "KaoRouOk",        // 2
    "KaoRouBad",       // 3
    "ClickFood",       // 4
    "ClickFoodError",  // 5
    "Trash",           // 6
    "MoveFood",        // 7
    "DrinksMake",      // 8
    "DrinksOk",        // 9
    "MoneyGet",        // 10
    "MoneyMove",       // 11
    "Combo_0",         // 12
    "Combo_1",         // 13
    "Combo_2",         // 14
    "PeopleNeedOk",    // 15
    "OvenMake",        // 16
    "OvenOk",          // 17
    "MachineStart",    // 18
    "MachineOk",       // 19
    "PeopleNeedDish",  // 20
    "TeachCircle",     // 21
    "OverLost",        // 22
    "OverWin",         // 23
    "ButtonSound",     // 24: every button and popup
    "BtnLevel",        // 25
    "UpGoods",         // 26
    "NeedShow",        // 27
    "GetKey",          // 28
    "UpLevel",         // 29
    "BoxOpen",         // 30
    "CandiesOne",      // 31
    "BoxOpenAward",    // 32
    "CandiesAll",      // 33
    "Cg_Question",     // 34
    "Cg_Aerolite",     // 35
    "Cg_Wa",           // 36
    "Cg_Scare",        // 37
    "Cg_Booming",      // 38
    "Cg_Boom",         // 39: preloaded only
    "Cg_BoxShow",      // 40
    "Cg_BoxJump",      // 41
    "Cg_Pleasantly",   // 42
    "Cg_BoxOpen",      // 43
    "Kitchen_Coffee",  // 44
    "Kitchen_Ice",     // 45
    "FoodIce_Bad",     // 46
    "Kitchen_Open",    // 47
    "Map_Train",       // 48: preloaded only
    "QieCai",          // 49
    "Lingdang",        // 50
    "QiePai",          // 51
    "PetEat",          // 52
    "MagicFoods",      // 53
    "QieCaiDuan",      // 54
    "QieCaiXiu",       // 55
    "PetAngry",        // 56
};

// The position is the index given to playBGM, which adds the folder and ".mp3". The size is
// written out here and in the header, so another track means raising both.
const std::array<const char*, 4> McAudio::BGM_PATH = {
    "Bgm_Map",    // 0: the world map
    "Bgm_Game",   // 1: levels of the first map
    "Bgm_Cg",     // 2: the welcome story
    "Bgm_Game2",  // 3: levels of the second map
};
