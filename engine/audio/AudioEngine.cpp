/*
 * Simulates playback without a device: each started effect is an entry in a map, and the single
 * music track is a file name, empty when nothing is loaded. Starting a sound goes through the
 * remembered file check, sets a countdown from the file's length, and makes sure a frame-end hook
 * is installed. That hook passes frame times to advance, which drops whatever has run out. Calls
 * that start, stop or change sounds also write a text line while recording is on.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/audio/AudioFiles.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {
namespace {

// Sums of frame times reach a length they should reach exactly.
constexpr double kEpsilon = 1e-7;

// Output stops at 511 characters, the buffer less its terminator, so a very long file name gives a
// shortened record line.
[[gnu::format(printf, 1, 2)]] std::string format(const char* fmt, ...) {
    char buf[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : probe_(defaultAudioFileProbe()) {}

bool AudioEngine::probe(const std::string& file, const char* what) {
    const bool* known = files_.find(file);
    // A remembered answer, found or missing, skips the probe, and an empty name counts as missing
    // without asking it. The log line below is still written on every failed call.
    if (known ? *known : files_.remember(file, !file.empty() && probe_(file))) return true;
    log("AudioEngine: %s file not found: \"%s\"", what, file.c_str());
    return false;
}

void AudioEngine::ensureClock() {
    // Zero means no hook is installed. Without this test each play would add another hook, and
    // sounds would age several times per frame.
    if (clockHook_ != 0) return;
    Director& director = Director::instance();
    clockHook_ = director.addFrameEndHook([this] { advance(Director::instance().getDeltaTime()); });
}

void AudioEngine::record(std::string line) {
    if (!recording_) return;
    // Dropping half at once keeps the costly shift of the vector rare: at 20000 lines the oldest
    // 10000 go, and the new line makes 10001.
    if (calls_.size() >= kRecordLimit) {
        calls_.erase(calls_.begin(), calls_.begin() + static_cast<long>(kRecordLimit / 2));
    }
    calls_.push_back(std::move(line));
}

void AudioEngine::recordFile(const char* op, const std::string& file) {
    if (recording_) record(format("%s %s", op, file.c_str()));
}

void AudioEngine::recordId(const char* op, Id id) {
    if (recording_) record(format("%s %u", op, id));
}

// ---- effects ----------------------------------------------------------------

AudioEngine::Id AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                        float gain) {
    Id id = kInvalidId;
    if (probe(file, "effect")) {
        // The id is taken after the file check, so a missing file uses up none.
        id = nextId_++;
        Effect e{id, file, loop, false, pitch, pan, gain, 0};
        // A 3 second file at pitch 2 gets 1.5 seconds. Zero or negative pitch keeps the plain
        // length, which avoids dividing by zero. The value is fixed here, so a later setLength
        // does not change a sound already started.
        e.remaining = pitch > 0.f ? lengthOf(file) / pitch : lengthOf(file);
        effects_.emplace(id, std::move(e));
        ensureClock();
    }
    if (recording_)
        record(format("playEffect %s loop=%d pitch=%g pan=%g gain=%g -> %u", file.c_str(),
                      loop ? 1 : 0, static_cast<double>(pitch), static_cast<double>(pan),
                      static_cast<double>(gain), id));
    return id;
}

void AudioEngine::preloadEffect(const std::string& file) {
    recordFile("preloadEffect", file);
    if (probe(file, "effect")) preloaded_.insert(file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    recordFile("unloadEffect", file);
    std::erase_if(effects_, [&](const auto& entry) { return entry.second.file == file; });
    preloaded_.erase(file);
}

void AudioEngine::stopEffect(Id id) {
    recordId("stopEffect", id);
    effects_.erase(id);
}

void AudioEngine::pauseEffect(Id id) {
    recordId("pauseEffect", id);
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = true;
}

void AudioEngine::resumeEffect(Id id) {
    recordId("resumeEffect", id);
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = false;
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& entry : effects_) entry.second.paused = true;
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& entry : effects_) entry.second.paused = false;
}

bool AudioEngine::isEffectPlaying(Id id) const {
    const Effect* e = findEffect(id);
    return e && !e->paused;
}

bool AudioEngine::isEffectPaused(Id id) const {
    const Effect* e = findEffect(id);
    return e && e->paused;
}

const AudioEngine::Effect* AudioEngine::findEffect(Id id) const {
    auto it = effects_.find(id);
    // The pointer leads into the map: it survives other effects starting or ending, but dangles
    // once this one is erased, which advance can do at a frame's end.
    return it == effects_.end() ? nullptr : &it->second;
}

std::vector<AudioEngine::Id> AudioEngine::activeEffects() const {
    std::vector<Id> ids;
    for (const auto& entry : effects_) ids.push_back(entry.first);
    return ids;
}

// ---- music ------------------------------------------------------------------

void AudioEngine::playMusic(const std::string& file, bool loop) {
    if (recording_) record(format("playMusic %s loop=%d", file.c_str(), loop ? 1 : 0));
    // This check comes before any field changes, so a missing file cannot disturb the current
    // track.
    if (!probe(file, "music")) return;
    music_ = file;
    musicLoop_ = loop;
    musicPaused_ = false;
    musicRemaining_ = lengthOf(file);
    ensureClock();
}

void AudioEngine::preloadMusic(const std::string& file) {
    recordFile("preloadMusic", file);
    probe(file, "music");
}

void AudioEngine::stopMusic() {
    record("stopMusic");
    music_.clear();
    musicPaused_ = false;
}

void AudioEngine::pauseMusic() {
    record("pauseMusic");
    if (!music_.empty()) musicPaused_ = true;
}

void AudioEngine::resumeMusic() {
    record("resumeMusic");
    musicPaused_ = false;
}

void AudioEngine::setMusicVolume(float volume) {
    // The clamped value is the one recorded: a call with 1.5 is written as 1.
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    if (recording_) record(format("setMusicVolume %g", static_cast<double>(musicVolume_)));
}

// ---- time, lengths, files ---------------------------------------------------

void AudioEngine::advance(double seconds) {
    if (seconds <= 0) return;
    for (auto it = effects_.begin(); it != effects_.end();) {
        Effect& e = it->second;
        if (!e.loop && !e.paused) e.remaining -= seconds;
        // Taking the iterator from erase lets the loop go on after a removal. The tolerance
        // matters because ten steps of 0.1 taken from 1.0 leave about 1e-16, which would otherwise
        // keep the sound for an eleventh frame.
        it = !e.loop && e.remaining <= kEpsilon ? effects_.erase(it) : std::next(it);
    }
    if (!music_.empty() && !musicLoop_ && !musicPaused_) {
        musicRemaining_ -= seconds;
        if (musicRemaining_ <= kEpsilon) music_.clear();
    }
}

void AudioEngine::setLength(const std::string& file, double seconds) {
    // A negative length becomes 0, so an unlooped sound started with it ends at the next advance.
    lengths_[file] = std::max(0.0, seconds);
}

double AudioEngine::lengthOf(const std::string& file) const {
    auto it = lengths_.find(file);
    return it == lengths_.end() ? kDefaultLengthSeconds : it->second;
}

void AudioEngine::setFileProbe(FileProbe probe) {
    probe_ = probe ? std::move(probe) : defaultAudioFileProbe();
    files_.clear();
}

void AudioEngine::end() {
    record("end");
    effects_.clear();
    preloaded_.clear();
    music_.clear();
    musicPaused_ = false;
    musicLoop_ = true;
    // Clearing the hook id lets the next play install a new hook. Lengths, volume and the id
    // counter survive, so ids continue from where they were.
    if (clockHook_ != 0) Director::instance().removeHook(clockHook_);
    clockHook_ = 0;
}

// Calling end first matters: it may write a record line, which the clearing of the calls then
// removes. The id counter restarts too, so ids held from before a reset can match new effects.
void AudioEngine::reset() {
    end();
    calls_.clear();
    recording_ = false;
    lengths_.clear();
    musicVolume_ = 1.f;
    nextId_ = 1;
    probe_ = defaultAudioFileProbe();
    files_.clear();
}

}  // namespace engine
