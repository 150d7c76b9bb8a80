// The audio engine: sound effects by file and one music track.
//
// Headless: there is no device. The engine keeps the state a device would
// have (which effect ids sound, which are paused or looped, which music plays
// and at what volume). A test that asks for it (`setRecording`) gets a record
// of every call; outside tests nothing is recorded, so a long run keeps no
// history.
//
// Time: an effect or a music track that is not looped ends once its length
// has passed, counted in the director's frames (a frame-end hook), so "is
// playing" turns false on its own. Paused sounds do not age. Lengths are not
// read from the files: a sound whose length was not given with `setLength`
// lasts `kDefaultLengthSeconds`. An effect played at pitch p > 0 lasts its
// length divided by p.
//
// Files are checked through a probe (by default FileUtils, so asset names
// resolve against the search paths), each file once: the answer, found or
// missing, is remembered until the probe or the search paths change or the
// asset caches are emptied (`forgetFiles`), so a sound played again costs no
// file check. A missing effect is logged and gives `kInvalidId`; a missing
// music file is logged and changes nothing. Either way the call is still
// recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/NameMemo.h"

namespace engine {

class AudioEngine {
public:
    using Id = unsigned;
    static constexpr Id kInvalidId = 0;
    static constexpr double kDefaultLengthSeconds = 1.0;

    // Tells whether an asset name names a readable file.
    using FileProbe = std::function<bool(const std::string& file)>;

    static AudioEngine& instance();

    // ---- effects ------------------------------------------------------------
    // Starts a new instance of the effect; ids are never reused.
    Id playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f,
                  float gain = 1.f);
    void preloadEffect(const std::string& file);
    // Stops the file's instances and forgets its preload.
    void unloadEffect(const std::string& file);
    void stopEffect(Id id);
    void pauseEffect(Id id);
    void resumeEffect(Id id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    struct Effect {
        Id id = kInvalidId;
        std::string file;
        bool loop = false;
        bool paused = false;
        float pitch = 1.f;
        float pan = 0.f;
        float gain = 1.f;
        double remaining = 0;  // seconds left; unused when looped
    };
    // Sounding or paused; stopped and finished effects are gone.
    bool isEffectActive(Id id) const { return effects_.count(id) != 0; }
    // Active and not paused.
    bool isEffectPlaying(Id id) const;
    bool isEffectPaused(Id id) const;
    // The effect's state, or null when it is not active.
    const Effect* findEffect(Id id) const;
    // Active ids in the order they started.
    std::vector<Id> activeEffects() const;
    bool isPreloaded(const std::string& file) const { return preloaded_.count(file) != 0; }

    // ---- music --------------------------------------------------------------
    // Replaces what plays. A missing file logs and leaves the current music as it is.
    void playMusic(const std::string& file, bool loop = true);
    void preloadMusic(const std::string& file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // A track is loaded and not paused.
    bool isMusicPlaying() const { return !music_.empty() && !musicPaused_; }
    bool isMusicPaused() const { return !music_.empty() && musicPaused_; }
    bool isMusicLooped() const { return musicLoop_; }
    // The loaded track ("" when none).
    const std::string& currentMusic() const { return music_; }
    // Clamped to [0, 1].
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    // ---- lengths and files --------------------------------------------------
    void setLength(const std::string& file, double seconds);
    double lengthOf(const std::string& file) const;
    // Null restores the default probe. Forgets what the old one answered.
    void setFileProbe(FileProbe probe);
    // Forgets which files were found, so the next use of each asks the probe
    // again (clearAssetCaches calls it).
    void forgetFiles() { files_.clear(); }

    // Stops everything and forgets preloads; the engine can be used again.
    void end();

    // ---- record -------------------------------------------------------------
    // One line per call while recording, for example
    // "playEffect sfx/a.ogg loop=0 pitch=1 pan=0 gain=1 -> 3". Off until a
    // test turns it on; bounded: past kRecordLimit lines the older half goes.
    static constexpr size_t kRecordLimit = 20000;
    void setRecording(bool on) { recording_ = on; }
    bool isRecording() const { return recording_; }
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // Back to a fresh engine: state, record (emptied and off), lengths and
    // probe. For tests.
    void reset();

    // Advances every sound by `seconds`; the frame hook calls it.
    void advance(double seconds);

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    AudioEngine();
    ~AudioEngine() = default;

    bool probe(const std::string& file, const char* what);
    void ensureClock();
    void record(std::string line);
    void recordFile(const char* op, const std::string& file);
    void recordId(const char* op, Id id);

    std::map<Id, Effect> effects_;  // ordered by id, which is start order
    std::set<std::string> preloaded_;
    std::map<std::string, double> lengths_;
    Id nextId_ = 1;

    std::string music_;
    bool musicLoop_ = true;
    bool musicPaused_ = false;
    double musicRemaining_ = 0;
    float musicVolume_ = 1.f;

    FileProbe probe_;
    NameMemo<bool> files_;  // what the probe answered for each file
    uint64_t clockHook_ = 0;
    std::vector<std::string> calls_;
    bool recording_ = false;
};

}  // namespace engine
