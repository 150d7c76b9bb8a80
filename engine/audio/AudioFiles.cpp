#include "engine/audio/AudioFiles.h"

#include <filesystem>
#include <system_error>

namespace engine {

AudioEngine::FileProbe defaultAudioFileProbe() {
    return [](const std::string& file) {
        std::error_code ec;
        return std::filesystem::is_regular_file(file, ec);
    };
}

}  // namespace engine
