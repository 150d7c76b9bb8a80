// The logo scene, first of every start: it brings the saved state up to the
// current save format, loads the setting table and the player's settings,
// shows the logo and asks for the remote ad configuration; two seconds after
// the request ends, either way, it fades to the data-loading scene.
#pragma once

#include "data/DataReadGame.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

class SceneLoading : public engine::Layer, public DataReadGame {
public:
    static constexpr int kSaveFormatVersion = 3;
    static constexpr float kAuditWaitSeconds = 2.f;
    static constexpr float kFadeSeconds = 1.f;

    static engine::Scene* scene();
    static SceneLoading* create();
    bool init() override;
    const char* typeName() const override { return "SceneLoading"; }

    // The configuration request ended, successfully or not: 2 s later the
    // data-loading scene through a 1 s fade.
    void AuditSucceed();

    // Runs the upgrade steps from the saved version on, each raising the
    // version by one, up to the current format.
    static void UpgradeSaveFormat();

    engine::Size VisibleSize;

private:
    void buildScreen();
    void requestAdsConfig();
};

// The upgrade steps (SceneLoadingUpgrades.cpp), one per old version.
class SaveFormatUpgrade {
public:
    // Version 0: the language from the device.
    static void PickDeviceLanguage();
    // Version 1: the keys of the first map counted again from its stars.
    static void RecountFirstMapKeys();
    // Version 2: each hero's outfit level becomes the highest of its old ones.
    static void MergeOutfitLevels();
};
