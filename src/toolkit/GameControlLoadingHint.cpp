// The hint strip of the loading screens: one of six hints at random.
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "toolkit/GameControl.h"

namespace {

constexpr const char* kStripImage = "SceneLoading/loading_Text.png";
constexpr const char* kHintDictionary = "LoadingHintText";
constexpr const char* kHintKey = "HintText_Id_%d_Language_%d";
constexpr int kHintCount = 6;
constexpr int kHintSize = 20;
constexpr engine::Color4B kHintOutline{70, 70, 70, 255};

}  // namespace

void GameControl::CreateLoadingHintText(engine::Node* node) {
    if (!node) return;
    engine::Sprite* strip = CreateSprite(kStripImage, node, -1, {498.5f, -14}, 1, {0.5f, 0.5f});
    // The remainder runs from 0 to 5, and adding 1 gives the hint numbers 1 to 6: a random value
    // of 13 gives hint 2.
    const int hint = engine::random() % kHintCount + 1;
    engine::Label* label = GetLabelUtilsName(kHintDictionary, kHintSize, kHintKey, hint, -1, -1);
    // The strip is already attached here, so without a label it stays on screen empty.
    if (!strip || !label) return;
    label->setColor(engine::Color3B::white());
    label->enableOutline(kHintOutline, 1);
    // Measured within the strip, because the label becomes its child.
    label->setPosition(419, 27);
    strip->addChild(label, 2);
}
