// The openers through which the map reaches the candy machine and its
// tutorial, and the machine's return after the shop.
#include "map/MapCandiesLayer.h"
#include "map/MapCandiesTeach.h"
#include "map/MapPopupHooks.h"
#include "map/SceneLevelMap.h"

// Each opener here builds its popup when it is run, not at registration. If create() yields null,
// nothing is attached and the null goes back to the map. The two int arguments are unused.
void RegisterMapCandiesPopups() {
    MapPopups::Register(MapPopup::Candies,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) -> engine::Node* {
                            MapCandiesLayer* machine = MapCandiesLayer::create(&map);
                            if (machine) at.parent->addChild(machine, at.z, at.tag);
                            return machine;
                        });
    MapPopups::Register(MapPopup::CandiesTeach,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) -> engine::Node* {
                            MapCandiesTeach* teach = MapCandiesTeach::create();
                            if (!teach) return nullptr;
                            at.parent->addChild(teach, at.z, at.tag);
                            // The tutorial is attached before this call, which gives it the map
                            // and starts its delayed first step.
                            teach->CreateTeachUIFunc(&map);
                            return teach;
                        });
    // The cast gives null for a node of another type, and the false result then reports that no
    // board was reopened.
    MapPopups::RegisterCall(MapPopupCall::RefreshCandies, [](engine::Node* popup) {
        auto* machine = dynamic_cast<MapCandiesLayer*>(popup);
        if (machine) machine->ShowCandiesBoard();
        return machine != nullptr;
    });
}
