// The application: the engine's delegate for launch and the moves to the
// background and back, and the statics read all over the game.
#pragma once

#include "data/DataGame.h"
#include "data/DataStaticGlobal.h"
#include "engine/base/Types.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"

// The fit mode of wide screens: 3 is the fixed-height fit.
extern int resolutionPolicy;

// The design resolution a frame of some size gets.
struct DesignResolution {
    engine::Size size;
    engine::ResolutionPolicy policy;
};

class GameApplication : public engine::Application, public DataGame {
public:
    static constexpr float kDesignHeight = 720.f;
    static constexpr float kNarrowDesignWidth = 1180.f;
    static constexpr float kWideDesignWidth = 1560.f;
    // Frames at least this wide for their height get the wide design.
    static constexpr float kWideAspect = 1.64f;
    // An absence from the map at least this long reloads the map.
    static constexpr int kMapReloadSeconds = 360;
    static constexpr int kZMapReload = 2;
    static constexpr float kWaitShieldDelay = 1.5f;

    GameApplication() = default;
    // Ends the audio engine.
    ~GameApplication() override;

    // Frame rate, design resolution, the random seed and the logo scene;
    // always succeeds.
    bool applicationDidFinishLaunching() override;
    // Stops the frames, stamps the time unless an ad is on screen, pauses
    // the sound.
    void applicationDidEnterBackground() override;
    // Starts the frames, takes down a stale video shield, catches up the
    // map's clocks and, after a long absence on the map, reloads it;
    // resumes the sound.
    void applicationWillEnterForeground() override;

    // Below a width-to-height ratio of 1.64, 1180 by 720 shown whole; from
    // 1.64 on (and for a ratio that is not a number) 1560 by 720 with the
    // height fixed.
    static DesignResolution DesignResolutionFor(engine::Size frame);

    // The visible size in design units, set at launch; (0, 0) before.
    static engine::Size M_VisibleSize;
    // Developer and test switches from the setting table (kept by
    // DataStaticGlobal, which the data rules read).
    static DataStaticSttingStruct& DataStaticStting;
    // Music and sound-effect switches (kept by McAudio), set from the saved
    // settings at start.
    static bool& enableBGM;
    static bool& enableSoundEffectt;

private:
    void catchUpMap();
};
