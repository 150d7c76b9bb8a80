#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Random.h"
#include "engine/resources/PropertyList.h"

namespace engine {
namespace {

// A bound on the emissions worked out in one step, so that an absurd rate in
// a file costs one slow frame rather than a hang.
constexpr int kMaxEmissionsPerStep = 100000;

// The emission index at a time given in emissions since the rate started,
// rounded up or down; capped so that huge lives and rates stay in range.
long long emissionIndexAt(double emissions, bool up) {
    const double index = up ? std::ceil(emissions - 1e-9) : std::floor(emissions);
    if (!(index > 0)) return 0;
    return static_cast<long long>(std::clamp(index, 0.0, 1e15));
}

ParticleSystem* makeSystem(const ParticleConfig& config, const std::string& file) {
    auto* system = new ParticleSystem();
    system->initWithConfig(config, file);
    system->autorelease();
    return system;
}

// The settings of a particle file; null when it is missing or malformed
// (logged by the property-list reader or here).
FileCache<ParticleConfig>::Loaded loadConfig(const std::string& file) {
    const PlistValue list = loadPropertyList(file);
    if (list.isNull()) return {};
    auto config = std::make_shared<ParticleConfig>();
    std::string error;
    if (readParticleConfig(list, file, *config, error)) {
        const size_t bytes = sizeof(ParticleConfig) + config->textureFileName.size() +
                             config->texturePath.size() + file.size();
        return {std::move(config), bytes};
    }
    log("ParticleSystem: %s: %s", file.c_str(), error.c_str());
    return {};
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    const auto config =
        configCache().fetch(plistFile, [&plistFile] { return loadConfig(plistFile); });
    if (config) {
        ParticleSystem* system = makeSystem(*config, plistFile);
        system->loaded_ = true;
        return system;
    }
    ParticleConfig empty;
    empty.duration = 0.f;
    return makeSystem(empty, plistFile);
}

FileCache<ParticleConfig>& ParticleSystem::configCache() {
    static FileCache<ParticleConfig> configs(kCacheBytes);
    return configs;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    ParticleSystem* system = makeSystem(config, {});
    system->loaded_ = true;
    return system;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, const std::string& file) {
    config_ = config;
    file_ = file;
    setAnchorPoint({0.5f, 0.5f});
    resetSystem();
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    // The director's frame time is kept in double precision; the float
    // argument would let lifetimes drift off frame boundaries.
    const double frame = Director::instance().getDeltaTime();
    simulate(frame > 0 ? frame : dt);
}

void ParticleSystem::setEmissionRate(float perSecond) {
    config_.emissionRate = perSecond > 0.f ? perSecond : 0.f;
    rateStart_ = elapsed_;
    emitted_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    finished_ = false;
    elapsed_ = 0;
    rateStart_ = 0;
    emitted_ = 0;
    deaths_ = {};
}

void ParticleSystem::stopSystem() {
    active_ = false;
}

void ParticleSystem::simulate(double dt) {
    if (finished_ || !(dt >= 0)) return;
    const double until = elapsed_ + dt;
    emitUntil(until);
    elapsed_ = until;
    if (active_ && config_.duration >= 0 && elapsed_ + kTimeEpsilon >= config_.duration) {
        active_ = false;
    }
    retireUntil(elapsed_);
    if (!active_ && deaths_.empty()) finish();
}

void ParticleSystem::emitUntil(double until) {
    const double rate = config_.emissionRate;
    if (!active_ || !(rate > 0) || config_.maxParticles <= 0) return;
    const double limit = config_.duration >= 0 ? std::min<double>(until, config_.duration) : until;
    const auto maxAlive = static_cast<size_t>(config_.maxParticles);
    for (int budget = kMaxEmissionsPerStep; budget > 0; --budget) {
        const double when = rateStart_ + static_cast<double>(emitted_ + 1) / rate;
        if (when > limit + kTimeEpsilon) return;
        retireUntil(when);
        if (deaths_.size() >= maxAlive) {
            // Full: the emission times before the next death find no room.
            const long long next = emissionIndexAt((deaths_.top() - rateStart_) * rate, true);
            emitted_ = std::max(emitted_ + 1, next - 1);
            continue;
        }
        ++emitted_;
        deaths_.push(when + drawLife());
    }
    emitted_ = std::max(emitted_, emissionIndexAt((limit - rateStart_) * rate, false));
}

void ParticleSystem::retireUntil(double time) {
    while (!deaths_.empty() && deaths_.top() <= time + kTimeEpsilon) deaths_.pop();
}

double ParticleSystem::drawLife() const {
    double life = config_.life;
    if (config_.lifeVariance != 0.f) {
        const double draw = static_cast<double>(effectRandom()) / RAND_MAX * 2.0 - 1.0;
        life += config_.lifeVariance * std::clamp(draw, -1.0, 1.0);
    }
    return std::max(0.0, life);
}

void ParticleSystem::finish() {
    finished_ = true;
    if (autoRemove_ && getParent()) {
        // Freed at the end of the frame at the earliest, not inside this update.
        retain();
        autorelease();
        removeFromParent();
    }
}

}  // namespace engine
