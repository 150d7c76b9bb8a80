// A map screen on a clean game state, with every popup the map opens
// through MapPopups recorded (kind, arguments, where it was added) as a
// plain layer at its place.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlobalRecords.h"
#include "engine/core/Scene.h"
#include "map/MapPopupHooks.h"
#include "map/SceneLevelMap.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/LiveScenes.h"

namespace sbtest {

struct OpenedPopup {
    MapPopup kind;
    int arg = 0;
    int second = 0;
    engine::Node* parent = nullptr;
    int z = 0;
    int tag = -1;
    engine::Node* node = nullptr;
};

class MapFixture : public TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        useShippedAssets();
        recordEveryPopup();
    }

    void TearDown() override {
        MapPopups::Clear();
        map = nullptr;
        GAME_SCENE_MAP_THIS = nullptr;
        TimedGameFixture::TearDown();
    }

    void recordEveryPopup() {
        MapPopups::Clear();
        opened.clear();
        for (int k = 0; k < static_cast<int>(MapPopup::Count); ++k) {
            MapPopups::Register(
                static_cast<MapPopup>(k),
                [this, k](SceneLevelMap&, const MapPopupPlace& place, int arg, int second) {
                    engine::Layer* popup = engine::Layer::create();
                    place.parent->addChild(popup, place.z, place.tag);
                    opened.push_back({static_cast<MapPopup>(k), arg, second, place.parent, place.z,
                                      place.tag, popup});
                    return popup;
                });
        }
    }

    // The map of the saved state, added to the running scene.
    SceneLevelMap* build() {
        map = SceneLevelMap::create();
        h.scene()->addChild(map);
        return map;
    }

    // Drops the map and starts from a fresh store and records.
    void restart() {
        if (map) map->removeFromParent();
        map = nullptr;
        GAME_SCENE_MAP_THIS = nullptr;
        h.scene()->removeAllChildren();
        h.step();
        engine::KeyValueStore::configureShared(
            {".", "game_test_preferences.xml", &NullFileSystem::instance(), false});
        ResetGameRecords();
        opened.clear();
    }

    std::vector<int> queue() const {
        std::vector<int> ids;
        for (int id : map->NextLayerIds) {
            if (id == -1) break;
            ids.push_back(id);
        }
        return ids;
    }

    size_t count(MapPopup kind) const {
        size_t n = 0;
        for (const OpenedPopup& p : opened) n += p.kind == kind;
        return n;
    }

    SceneLevelMap* map = nullptr;
    std::vector<OpenedPopup> opened;
};

}  // namespace sbtest
