// Particle files: any property list gives settings or a refusal, and a system
// made from accepted settings finishes in bounded time when it is finite.
#include "FuzzSupport.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const engine::PlistValue dict = engine::parsePropertyList(fuzz::bytes(data, size));
    engine::ParticleConfig config;
    std::string error;
    if (!engine::readParticleConfig(dict, "Plist/fuzz.plist", config, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    // Many inputs run in one process, so each starts from a reset director and none of an earlier
    // input's scene.
    auto& director = engine::Director::instance();
    director.reset();
    director.runWithScene(engine::Scene::create());
    {
        engine::Ptr<engine::ParticleSystem> system(
            engine::ParticleSystem::createWithConfig(config));
        FUZZ_CHECK(system);
        director.getRunningScene()->addChild(system.get());
        for (int i = 0; i < 40; ++i) director.step(0.25);
        // The 40 steps above make 10 s. Emission of at most 5 s and a last particle of at most 4 s
        // end by 9 s, which leaves 1 s to spare. A negative or NaN setting makes this false, and
        // such a system only has to get through the steps.
        const bool finite = config.duration >= 0 && config.duration <= 5 && config.life >= 0 &&
                            config.lifeVariance >= 0 && config.life + config.lifeVariance <= 4;
        if (finite) FUZZ_CHECK(system->isFinished());
    }
    director.reset();
    return 0;
}
