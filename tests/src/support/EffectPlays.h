// How many of the audio engine's recorded calls played one effect file: the
// recording names the file ("playEffect .../Name.ogg ..."), so a count by the
// effect's file name tells which sound a screen gave.
#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"

namespace sbtest {

inline int EffectPlays(const std::string& name) {
    int n = 0;
    for (const std::string& line : engine::AudioEngine::instance().calls()) {
        n +=
            line.rfind("playEffect", 0) == 0 && line.find("/" + name + ".ogg") != std::string::npos;
    }
    return n;
}

}  // namespace sbtest
