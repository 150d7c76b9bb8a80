// The popups the world map opens but does not build itself: the features
// above the map and the popups of later work register an opener here (the
// app does it at start-up), and the map calls them by kind. A kind without
// an opener logs its name and opens nothing, so the map runs whatever is
// built so far.
#pragma once

#include <functional>

namespace engine {
class Node;
}  // namespace engine

class SceneLevelMap;

enum class MapPopup : int {
    LevelInfo,  // arg: tab 0 levels, 1 food upgrades, 2 kitchen upgrades
    HeroUp,
    GoodGame,  // the rate prompt
    Shop,      // arg: tab (DataGame::ShopOption), second: origin (EnumShopBreakId)
    Clothing,  // arg: 1 when opened by a tutorial
    BuyVit,    // arg: 1 from the level popup, 0 from the top bar
    AdsAward,  // the free reward
    AdsCloth,  // the video milestones
    Sign,
    FreeMovie,  // the video roulette
    Setting,
    Achievements,
    DayTask,    // arg: 1 shows the board, 0 builds the task record only
    Adventure,  // the map chooser
    Candies,    // the candy machine
    CandiesTeach,
    ClothingTeach,  // arg: tutorial id 33-36
    ClearParty,     // the party unlock
    UnlockHouse,    // arg: house index on the map
    HouseExploit,   // the in-development notice
    HouseAward,     // arg: house
    ExitGame,       // the quit confirmation
    Count
};

// Where the map puts the popup: the opener adds it there and starts it.
struct MapPopupPlace {
    engine::Node* parent = nullptr;
    int z = 0;
    int tag = -1;
};

// Creates the popup, adds it at the place, starts it and returns it (null
// when it could not be built).
using MapPopupOpener = std::function<engine::Node*(SceneLevelMap& map, const MapPopupPlace& place,
                                                   int arg, int second)>;

// Calls on a popup the map holds (null when it is gone).
enum class MapPopupCall : int {
    DayTaskAward,      // answers whether a day or week award is ready
    ReshowClothing,    // the outfit board shows again
    ReopenLevelBoard,  // the level popup's board opens again
    RefreshCandies,    // the candy machine is refreshed and shown again
    Count
};
using MapPopupCallHook = std::function<bool(engine::Node* popup)>;

class MapPopups {
public:
    static void Register(MapPopup kind, MapPopupOpener opener);
    static void RegisterCall(MapPopupCall call, MapPopupCallHook hook);
    // Drops every opener and call (tests start from none).
    static void Clear();
    static bool Has(MapPopup kind);

    static engine::Node* Open(MapPopup kind, SceneLevelMap& map, const MapPopupPlace& place,
                              int arg = 0, int second = 0);
    // False, and nothing done, without a hook or a popup.
    static bool Call(MapPopupCall call, engine::Node* popup);
    static const char* Name(MapPopup kind);
};
