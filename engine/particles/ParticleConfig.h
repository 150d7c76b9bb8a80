// The settings of a particle system, as particle editors save them in a
// property list (a dict of flat keys: "maxParticles", "particleLifespan",
// "startColorRed", "sourcePositionVariancex", ...). Every common key is read
// and kept so that a renderer could draw the effect; the headless system
// itself only simulates the emitter and the particles' lives.
#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {

class PlistValue;

enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };
enum class ParticleEmitterType { Gravity = 0, Radius = 1 };

struct ParticleColor {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    constexpr bool operator==(const ParticleColor&) const = default;
};

struct ParticleConfig {
    static constexpr float kDurationInfinity = -1.f;
    // More particles alive than any effect shows; larger counts are held here.
    static constexpr int kMaxParticlesLimit = 10000;

    float duration = kDurationInfinity;  // seconds of emission; negative: for ever
    int maxParticles = 0;
    float life = 0.f;  // "particleLifespan"
    float lifeVariance = 0.f;
    float emissionRate = 0.f;  // per second; maxParticles / life unless the file sets it
    ParticleEmitterType emitterType = ParticleEmitterType::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;

    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    float angle = 0.f, angleVariance = 0.f;
    float speed = 0.f, speedVariance = 0.f;
    Vec2 gravity;
    float radialAcceleration = 0.f, radialAccelVariance = 0.f;
    float tangentialAcceleration = 0.f, tangentialAccelVariance = 0.f;
    bool rotationIsDir = false;

    // Radius emitters.
    float maxRadius = 0.f, maxRadiusVariance = 0.f;
    float minRadius = 0.f, minRadiusVariance = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVariance = 0.f;

    ParticleColor startColor, startColorVariance;
    ParticleColor finishColor, finishColorVariance;
    float startSize = 0.f, startSizeVariance = 0.f;
    float finishSize = 0.f, finishSizeVariance = 0.f;
    float rotationStart = 0.f, rotationStartVariance = 0.f;
    float rotationEnd = 0.f, rotationEndVariance = 0.f;

    std::string textureFileName;  // as written in the file
    std::string texturePath;      // a bare name resolved against the file's folder
    bool hasTextureImageData = false;
    int blendSource = 0;  // the file's GL constants
    int blendDestination = 0;
    BlendFunc blendFunc;  // the same as engine factors
    bool yCoordFlipped = false;
};

// Reads the settings from a parsed particle file. False (and `error` set)
// when the value is not a dict with a "maxParticles" entry; `file` resolves
// the texture's path.
bool readParticleConfig(const PlistValue& dict, const std::string& file, ParticleConfig& out,
                        std::string& error);

// A GL blend constant as an engine factor; false for an unknown constant.
bool blendFactorFromGL(int constant, BlendFactor& out);

}  // namespace engine
