// Sound effects and music by table index, silenced at the source by the
// application's two switches. Callers never build sound paths.
#pragma once

#include <array>

#include "data/SoundEffects.h"

class McAudio {
public:
    // Effect names; index n plays "sfx/GameSound/SoundOgg/<name>.ogg".
    static const std::array<const char*, sound_effects::kCount> SUOND_PATH;
    // Music names; index n plays "sfx/BGM/<name>.mp3", looped.
    static const std::array<const char*, 4> BGM_PATH;

    // Plays the effect once when effects are on; its sound id, or 0 when
    // effects are off, the index is outside the table (logged) or the file is missing.
    static unsigned playEffect(int index);
    // The pleased ("kx_id") or displeased ("sq_id") voice of a customer look.
    static void playPeopleEffect(int lookId, bool pleased);
    // Starts the track looped, replacing any music, when music is on.
    static void playBGM(int index);
    static void stopBGM();
    static bool isBGMPlaying();
    static void pauseBGM();
    // Only when music is on.
    static void resumeBGM();
    static void stopAllEffect();
    // Preloads every effect of the table, in index order.
    static void preloadAllEffect();

    // Music and sound-effect switches (GameApplication's names refer here),
    // set from the saved settings at start.
    static bool enableBGM;
    static bool enableSoundEffectt;
};
