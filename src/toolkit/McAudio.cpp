/*
 * Turns table indices and customer looks into sound file paths and hands them to the audio engine.
 * Plays pass the switches first and, for table sounds, a range check. The switches only block new
 * starts and the resuming of music: what already sounds goes on until it is stopped. Preloading
 * ignores them.
 */
#include "toolkit/McAudio.h"

#include <array>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "toolkit/TextFormat.h"

namespace {

constexpr const char* kFolder = "SoundOgg";
constexpr const char* kExtension = "ogg";

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

// The limit comes from the table's own size: the four music names accept 0 to 3, while -1 or 4 is
// logged and gives null. `what` only words the log line.
template <size_t N>
const char* entry(const std::array<const char*, N>& table, int index, const char* what) {
    if (index >= 0 && index < static_cast<int>(N)) return table[static_cast<size_t>(index)];
    engine::log("McAudio: no %s %d (0-%d); nothing plays", what, index, static_cast<int>(N) - 1);
    return nullptr;
}

std::string effectPath(const char* name) {
    return std::string("sfx/GameSound/") + kFolder + "/" + name + "." + kExtension;
}

// The path of the table's effect `index` (in range), built at its first use.
const std::string& effectPath(size_t index) {
    // The paths live as long as the program, so the returned reference stays valid. An empty
    // string marks a path not built yet.
    static std::array<std::string, sound_effects::kCount> paths;
    std::string& path = paths[index];
    if (path.empty()) path = effectPath(McAudio::SUOND_PATH[index]);
    return path;
}

std::string voicePath(int lookId, bool pleased) {
    const TextValue look[] = {TextValue::Int(lookId)};
    const char* format = pleased ? "kx_id_%d" : "sq_id_%d";
    // Look 12, pleased, gives "kx_id_12". If the fill fails, the unfilled pattern serves as the
    // file name.
    const std::string file = FillText(format, look, TextFill::Exact, "voice").value_or(format);
    return std::string("sfx/PeopleSond/") + kFolder + "/" + file + "." + kExtension;
}

}  // namespace

bool McAudio::enableBGM = true;
bool McAudio::enableSoundEffectt = true;

unsigned McAudio::playEffect(int index) {
    if (!McAudio::enableSoundEffectt) return 0;
    if (!entry(SUOND_PATH, index, "effect")) return 0;
    return audio().playEffect(effectPath(static_cast<size_t>(index)), false, 1.f, 0.f, 1.f);
}

void McAudio::playPeopleEffect(int lookId, bool pleased) {
    if (!McAudio::enableSoundEffectt) return;
    audio().playEffect(voicePath(lookId, pleased), false, 1.f, 0.f, 1.f);
}

void McAudio::playBGM(int index) {
    if (!McAudio::enableBGM) return;
    const char* name = entry(BGM_PATH, index, "music");
    if (!name) return;
    audio().playMusic(std::string("sfx/BGM/") + name + ".mp3", true);
}

void McAudio::stopBGM() {
    audio().stopMusic();
}

bool McAudio::isBGMPlaying() {
    return audio().isMusicPlaying();
}

void McAudio::pauseBGM() {
    audio().pauseMusic();
}

void McAudio::resumeBGM() {
    if (McAudio::enableBGM) audio().resumeMusic();
}

void McAudio::stopAllEffect() {
    audio().stopAllEffects();
}

void McAudio::preloadAllEffect() {
    for (const char* name : SUOND_PATH) audio().preloadEffect(effectPath(name));
}
