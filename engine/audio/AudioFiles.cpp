/*
 * Answers the audio engine's default file checks by asking the shared FileUtils.
 */
#include "engine/audio/AudioFiles.h"

#include "engine/resources/FileUtils.h"

namespace engine {

AudioEngine::FileProbe defaultAudioFileProbe() {
    return [](const std::string& file) { return FileUtils::instance().isFileExist(file); };
}

}  // namespace engine
