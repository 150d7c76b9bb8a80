// A particle system, headless: it keeps its settings and simulates the life
// of its emitter and particles, without positions or pixels.
//
// Emission: while active the emitter emits at the emission rate, the k-th
// particle k / rate seconds after the start (or after the last rate change),
// unless maxParticles are alive at that moment. Each particle lives `life`
// seconds plus `lifeVariance` times a draw in [-1, 1] (drawn from the
// effects' own stream, engine::effectRandom(), only when the variance is not
// 0, so the game's draws never depend on particles), and no less than 0.
// The emitter stops after `duration` seconds (never for a negative
// duration), or at stopSystem(); the system is finished once it has
// stopped and its last particle's life is over, and then removes itself
// from its parent when auto-remove is on. Emission times are computed, not
// summed frame by frame, so the outcome does not depend on the frame size:
// duration 1 s, life 0.5 s and a rate that emits at 1 s finish at 1.5 s.
//
// Time is the director's frame time (at double precision) while the system
// is in the running scene and not paused.
#pragma once

#include <algorithm>

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/resources/FileCache.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = ParticleConfig::kDurationInfinity;

    // From a particle file ("Plist/game_money.plist"). A missing or
    // malformed file gives an empty system, which emits nothing and finishes
    // at its first frame, and one log line.
    static ParticleSystem* create(const std::string& plistFile);
    // The settings of each particle file, read once per run and kept by the
    // file's resolved path (charged their size in memory); a broken file is
    // read again on the next create.
    static FileCache<ParticleConfig>& configCache();
    static constexpr size_t kCacheBytes = 1u << 20;
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    bool initWithConfig(const ParticleConfig& config, const std::string& file);

    const char* typeName() const override { return "ParticleSystem"; }
    std::string describe() const override { return file_; }
    const std::string& getFile() const { return file_; }
    // False for the empty system of a missing or malformed file.
    bool isLoaded() const { return loaded_; }
    const ParticleConfig& getConfig() const { return config_; }

    // ---- settings ----------------------------------------------------------
    void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    // Emission restarts its count from now at the new rate.
    void setEmissionRate(float perSecond);
    float getEmissionRate() const { return config_.emissionRate; }
    // Held at ParticleConfig::kMaxParticlesLimit.
    void setTotalParticles(int count) {
        config_.maxParticles = std::clamp(count, 0, ParticleConfig::kMaxParticlesLimit);
    }
    int getTotalParticles() const { return config_.maxParticles; }
    void setLife(float seconds) { config_.life = seconds > 0.f ? seconds : 0.f; }
    float getLife() const { return config_.life; }
    void setLifeVar(float seconds) { config_.lifeVariance = seconds; }
    float getLifeVar() const { return config_.lifeVariance; }
    void setPositionType(ParticlePositionType type) { config_.positionType = type; }
    ParticlePositionType getPositionType() const { return config_.positionType; }
    void setPosVar(Vec2 variance) { config_.sourcePositionVariance = variance; }
    Vec2 getPosVar() const { return config_.sourcePositionVariance; }
    void setBlendFunc(const BlendFunc& blend) { config_.blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return config_.blendFunc; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // ---- state -------------------------------------------------------------
    // Starts over: no particles, emitting, time 0.
    void resetSystem();
    // Stops emitting; the particles alive live on.
    void stopSystem();
    bool isActive() const { return active_; }
    bool isFinished() const { return finished_; }
    size_t getParticleCount() const { return deaths_.size(); }
    // Seconds simulated since the start or the last reset.
    double getElapsed() const { return elapsed_; }

    // Moves the simulation on by `dt` seconds; each frame's update calls it.
    void simulate(double dt);
    void update(float dt) override;
    void onEnter() override;

    ParticleSystem();

private:
    void emitUntil(double until);
    void retireUntil(double time);
    double drawLife() const;
    void finish();

    ParticleConfig config_;
    std::string file_;
    bool loaded_ = false;
    bool autoRemove_ = false;
    bool active_ = true;
    bool finished_ = false;
    double elapsed_ = 0;
    double rateStart_ = 0;   // time the current rate took effect
    long long emitted_ = 0;  // emission times used since rateStart_
    // Death times of the living particles, earliest first.
    std::priority_queue<double, std::vector<double>, std::greater<>> deaths_;
};

}  // namespace engine
