// Where the audio engine looks for its files.
#pragma once

#include "engine/audio/AudioEngine.h"

namespace engine {

// The probe a fresh audio engine uses.
AudioEngine::FileProbe defaultAudioFileProbe();

}  // namespace engine
