/*
 * Turns the parsed dict of a particle file into a ParticleConfig. readParticleConfig checks the
 * dict, fills a local config through the four group readers, resolves the texture's path and moves
 * the result to the caller as its last step, so a refused file leaves the caller's config as it
 * was. The emitter's values, which drive the simulation, are bounded on the way in; motion and
 * looks are stored as read.
 */
#include "engine/particles/ParticleConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/resources/PropertyList.h"

namespace engine {
namespace {

// The blend pair asked for when a file names none: source as it is, destination times one minus
// source alpha, the usual pair for premultiplied colours.
constexpr int kGLOne = 1;
constexpr int kGLOneMinusSrcAlpha = 0x0303;

// The channel name is glued to the prefix, so "startColorVariance" reads "startColorVarianceRed"
// and so on.
ParticleColor readColor(const PlistValue& d, const std::string& prefix) {
    return {d.getFloat(prefix + "Red"), d.getFloat(prefix + "Green"), d.getFloat(prefix + "Blue"),
            d.getFloat(prefix + "Alpha")};
}

// The axis letter is lower case and follows the prefix directly, as in "sourcePositionx".
Vec2 readVec2(const PlistValue& d, const std::string& prefix) {
    return {d.getFloat(prefix + "x"), d.getFloat(prefix + "y")};
}

std::string folderOf(const std::string& file) {
    const size_t slash = file.rfind('/');
    // The slash stays on the folder so that a file name can be appended directly:
    // "Plist/game_money.plist" gives "Plist/", and a name without a folder gives an empty string.
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The emitter's timing values; anything but a finite number reads as `def`.
float timing(const PlistValue& d, std::string_view key, float def = 0.f) {
    const float v = d.getFloat(key, def);
    // An infinite value would otherwise reach the death times that ParticleSystem computes and
    // queues.
    return std::isfinite(v) ? v : def;
}

void readEmitter(const PlistValue& d, ParticleConfig& c) {
    c.duration = timing(d, "duration", ParticleConfig::kDurationInfinity);
    // A negative count becomes 0, with which the emitter emits nothing.
    c.maxParticles = std::max(0, d.getInt("maxParticles"));
    if (c.maxParticles > ParticleConfig::kMaxParticlesLimit) {
        log("ParticleConfig: %d particles asked, holding at %d", c.maxParticles,
            ParticleConfig::kMaxParticlesLimit);
        c.maxParticles = ParticleConfig::kMaxParticlesLimit;
    }
    c.life = std::max(0.f, timing(d, "particleLifespan"));
    // The variance may stay negative: it is multiplied by a draw from -1 to 1, so its sign only
    // mirrors the range.
    c.lifeVariance = timing(d, "particleLifespanVariance");
    const float rate = timing(d, "emissionRate");
    // A rate that is not positive is derived so that the emitter just keeps itself full: 100
    // particles of 2 seconds give 50 per second. This needs the capped count and the clamped life
    // from above; 20000 particles asked with a life of 2 give 5000, not 10000. With a life of 0
    // there is nothing to divide by and the rate stays 0.
    c.emissionRate = rate > 0.f ? rate : c.life > 0.f ? c.maxParticles / c.life : 0.f;
    // Numbers other than 1 fall back to Gravity; the position type below falls back to Free in the
    // same way.
    c.emitterType =
        d.getInt("emitterType") == 1 ? ParticleEmitterType::Radius : ParticleEmitterType::Gravity;
    const int position = d.getInt("positionType");
    c.positionType = position == 1   ? ParticlePositionType::Relative
                     : position == 2 ? ParticlePositionType::Grouped
                                     : ParticlePositionType::Free;
}

// Gravity and radius values are both read whatever the emitter type, and without the finite check
// of timing(), since the simulation of lives uses none of them.
void readMotion(const PlistValue& d, ParticleConfig& c) {
    c.sourcePosition = readVec2(d, "sourcePosition");
    c.sourcePositionVariance = readVec2(d, "sourcePositionVariance");
    c.angle = d.getFloat("angle");
    c.angleVariance = d.getFloat("angleVariance");
    c.speed = d.getFloat("speed");
    c.speedVariance = d.getFloat("speedVariance");
    c.gravity = readVec2(d, "gravity");
    c.radialAcceleration = d.getFloat("radialAcceleration");
    c.radialAccelVariance = d.getFloat("radialAccelVariance");
    c.tangentialAcceleration = d.getFloat("tangentialAcceleration");
    c.tangentialAccelVariance = d.getFloat("tangentialAccelVariance");
    c.rotationIsDir = d.getBool("rotationIsDir");
    c.maxRadius = d.getFloat("maxRadius");
    c.maxRadiusVariance = d.getFloat("maxRadiusVariance");
    c.minRadius = d.getFloat("minRadius");
    c.minRadiusVariance = d.getFloat("minRadiusVariance");
    c.rotatePerSecond = d.getFloat("rotatePerSecond");
    c.rotatePerSecondVariance = d.getFloat("rotatePerSecondVariance");
}

void readLooks(const PlistValue& d, ParticleConfig& c) {
    c.startColor = readColor(d, "startColor");
    c.startColorVariance = readColor(d, "startColorVariance");
    c.finishColor = readColor(d, "finishColor");
    c.finishColorVariance = readColor(d, "finishColorVariance");
    c.startSize = d.getFloat("startParticleSize");
    c.startSizeVariance = d.getFloat("startParticleSizeVariance");
    c.finishSize = d.getFloat("finishParticleSize");
    c.finishSizeVariance = d.getFloat("finishParticleSizeVariance");
    c.rotationStart = d.getFloat("rotationStart");
    c.rotationStartVariance = d.getFloat("rotationStartVariance");
    c.rotationEnd = d.getFloat("rotationEnd");
    c.rotationEndVariance = d.getFloat("rotationEndVariance");
    c.yCoordFlipped = d.getInt("yCoordFlipped") == 1;
}

// Keeps the file's raw constants in the config even when they are unknown; only the engine factors
// fall back. The file name serves the log line alone.
void readBlend(const PlistValue& d, const std::string& file, ParticleConfig& c) {
    c.blendSource = d.getInt("blendFuncSource", kGLOne);
    c.blendDestination = d.getInt("blendFuncDestination", kGLOneMinusSrcAlpha);
    BlendFunc blend;
    if (!blendFactorFromGL(c.blendSource, blend.src) ||
        !blendFactorFromGL(c.blendDestination, blend.dst)) {
        log("ParticleSystem: %s: unknown blend constants %d, %d; using the default", file.c_str(),
            c.blendSource, c.blendDestination);
        // Both factors are reset together, because the source may already have been written when
        // the destination turns out to be unknown.
        blend = BlendFunc();
    }
    c.blendFunc = blend;
}

}  // namespace

// Searches a small table and writes `out` only on a match. Constants may appear in decimal in a
// file: 770 is 0x0302, SrcAlpha, and 771 is 0x0303, OneMinusSrcAlpha.
bool blendFactorFromGL(int constant, BlendFactor& out) {
    static constexpr std::pair<int, BlendFactor> kFactors[] = {
        {0, BlendFactor::Zero},          {1, BlendFactor::One},
        {0x0300, BlendFactor::SrcColor}, {0x0301, BlendFactor::OneMinusSrcColor},
        {0x0302, BlendFactor::SrcAlpha}, {0x0303, BlendFactor::OneMinusSrcAlpha},
        {0x0304, BlendFactor::DstAlpha}, {0x0305, BlendFactor::OneMinusDstAlpha},
        {0x0306, BlendFactor::DstColor}, {0x0307, BlendFactor::OneMinusDstColor},
    };
    for (const auto& [gl, factor] : kFactors) {
        if (gl == constant) {
            out = factor;
            return true;
        }
    }
    return false;
}

bool readParticleConfig(const PlistValue& dict, const std::string& file, ParticleConfig& out,
                        std::string& error) {
    if (!dict.isDict() || !dict.get("maxParticles").isNumber()) {
        error = "not a particle file (no \"maxParticles\" number)";
        return false;
    }
    ParticleConfig c;
    readEmitter(dict, c);
    readMotion(dict, c);
    readLooks(dict, c);
    readBlend(dict, file, c);
    c.textureFileName = dict.getString("textureFileName");
    // A bare name lies beside the particle file; one with a folder is an asset name.
    const bool bare = c.textureFileName.find('/') == std::string::npos;
    // For "Plist/a.plist", "fire.png" becomes "Plist/fire.png" while "fx/fire.png" stays as it is.
    // An empty name stays empty, or the path would be the folder itself.
    c.texturePath =
        bare && !c.textureFileName.empty() ? folderOf(file) + c.textureFileName : c.textureFileName;
    // Only the presence of embedded image data is kept, not the data.
    c.hasTextureImageData = !dict.getString("textureImageData").empty();
    out = std::move(c);
    return true;
}

}  // namespace engine
