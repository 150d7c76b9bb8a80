// Editor-node descriptions with their timelines: any bytes give either a
// refusal or a description that builds a tree and whose timeline plays every
// animation and odd ranges without going outside its frames.
#include <climits>

#include "FuzzSupport.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/editor/EditorDescription.h"
#include "engine/editor/EditorLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto desc = engine::parseEditorDescription(fuzz::bytes(data, size), "fuzz");
    if (!desc) return 0;
    FUZZ_CHECK(desc->timeline != nullptr);
    engine::Director::instance().reset();
    {
        engine::Ptr<engine::Node> node(engine::EditorLoader::createNode(*desc));
        FUZZ_CHECK(node);
        engine::Ptr<engine::EditorTimeline> timeline(
            engine::EditorTimeline::create(desc->timeline));
        if (timeline) {
            node->runAction(timeline.get());
            node->resume();
            const int frames = desc->timeline->frameCount;
            for (const auto& anim : desc->timeline->animations)
                (void)timeline->play(anim.name, true);
            // Ranges reaching past the frames, kept inside int for any count.
            const int past = frames > INT_MAX / 2 ? INT_MAX : frames * 2;
            (void)timeline->playRange(-5, frames > INT_MAX - 5 ? INT_MAX : frames + 5, past, true);
            (void)timeline->playRange(frames, 0, false);
            timeline->play(true);
            timeline->setTimeSpeed(3.5f);
            for (int i = 0; i < 8; ++i) {
                engine::Director::instance().step(0.25);
                const int f = timeline->getCurrentFrame();
                FUZZ_CHECK(f >= 0 && (frames == 0 || f <= frames));
            }
            node->stopAllActions();
        }
    }
    engine::Director::instance().reset();
    return 0;
}
