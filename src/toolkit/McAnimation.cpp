// Button presses, popup openings and closings, and the fades of a popup's
// contents.
#include "toolkit/McAnimation.h"

#include <functional>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "toolkit/McAudio.h"
#include "toolkit/NodeTags.h"

namespace {

using namespace engine;
constexpr double kFadeInTime = 0.3;
constexpr double kFadeOutDelay = 0.25;
constexpr double kFadeOutTime = 1.0 / 6;
// Equal to the fade-out delay plus its duration, 1/4 + 1/6 s, so an owner removed after this time
// goes just as the fade ends. Change the three together.
constexpr double kCloseTime = 5.0 / 12;

bool present(const Node* node, const char* operation) {
    if (!node) engine::log("McAnimation: %s without a node; nothing runs", operation);
    return node != nullptr;
}

// Opacity 0, then a fade in; or opacity 255, a wait, then a fade out.
void fadeNode(Node* node, bool fadeIn) {
    // The opacity is set first so that the fade starts from a known value, whatever an earlier or
    // interrupted fade left behind.
    if (fadeIn) {
        node->setOpacity(0);
        node->runAction(FadeIn::create(kFadeInTime));
    } else {
        node->setOpacity(255);
        node->runAction(
            Sequence::create(DelayTime::create(kFadeOutDelay), FadeOut::create(kFadeOutTime)));
    }
}

// Depth first, children in their order, the node itself left out.
void forEachDescendant(Node* node, const std::function<void(Node*)>& visit) {
    // The visitors used here only set opacity and run actions. One that added or removed children
    // would change the list while it is being walked.
    for (Node* child : node->getChildren()) {
        visit(child);
        forEachDescendant(child, visit);
    }
}

// Sets visibility, scale and opacity afresh, so a window that CreateExitWinFadeOut hid at scale
// 0.65 and opacity 0 can be opened again.
void openWindow(Node* window, bool sound) {
    if (sound) McAudio::playEffect(sound_effects::kClick);
    window->setVisible(true);
    window->setScale(0);
    // Two passes, because contents are marked in two ways: single nodes with their own tag, and
    // editor subtrees with a tag on their root. The fade set on the window itself does not replace
    // them.
    McAnimation::GetAllChildredFadeIn(window, true);
    McAnimation::GetFindStidioNode(window, true);
    window->setOpacity(0);
    window->runAction(FadeIn::create(kFadeInTime));
    // Runs beside the fade as its own action: the window is opaque after 0.3 s while the scale
    // springs on until 0.9 s.
    window->runAction(EaseElasticOut::create(ScaleTo::create(0.9, 1, 1), 0.6));
}

// Hidden until the delay has passed, then springs in from `from` to `scale`.
void springInLater(Node* node, float delay, float from, float scale, double time, double period) {
    node->setVisible(false);
    // The start scale is set inside the sequence, after the delay, because ScaleTo begins from the
    // scale the node has when its turn comes. `from` is captured by value since the call runs long
    // after this function has returned.
    node->runAction(
        Sequence::create(DelayTime::create(delay), Show::create(),
                         CallFunc::create([from](Node* target) { target->setScale(from); }),
                         EaseElasticOut::create(ScaleTo::create(time, scale, scale), period)));
}

// Starts only the fades and the sound. The callers add a second action that scales, hides or
// removes, which runs in parallel and is timed to end with the fade.
void closeContents(Node* window, bool sound, bool editorSubtrees) {
    if (sound) McAudio::playEffect(sound_effects::kClick);
    McAnimation::GetAllChildredFadeIn(window, false);
    if (editorSubtrees) McAnimation::GetFindStidioNode(window, false);
    window->runAction(
        Sequence::create(DelayTime::create(kFadeOutDelay), FadeOut::create(kFadeOutTime)));
}

// Swells to 1.1, then shrinks through 0.95 to 0.65. The steps take 0.15 + 0.1 + 1/6 s, the same
// 5/12 s as kCloseTime. The scales are absolute, so they suit a window that rests at 1.
FiniteTimeAction* closingScale() {
    return Sequence::create(ScaleTo::create(0.15, 1.1f), ScaleTo::create(0.1, 0.95f),
                            ScaleTo::create(1.0 / 6, 0.65f));
}

// Holds the owner until it runs, so a popup removed early is not touched
// after it is gone; removing a node without a parent does nothing.
CallFunc* removeOwner(Node* owner) {
    Ptr<Node> kept(owner);
    return CallFunc::create([kept] {
        // A null owner is accepted: the closing still plays and nothing is removed.
        if (kept) kept->removeFromParent();
    });
}

}  // namespace

// The target is absolute, not relative to the node: scale 1 with shrink 0.1 goes to 0.9. Pass the
// button's resting scale here and the same one to getBtnUpSeq or getBtnCancelSeq, or it will not
// return to its size.
ActionInterval* McAnimation::getBtnDownSeq(float scale, float shrink) {
    return EaseInOut::create(ScaleTo::create(0.2, scale - shrink), 1);
}

ActionInterval* McAnimation::getBtnDownLevelSeq() {
    return EaseInOut::create(ScaleTo::create(0.2, 0.9f), 1);
}

ActionInterval* McAnimation::getBtnCancelSeq(float scale) {
    return EaseInOut::create(ScaleTo::create(0.2, scale), 1);
}

ActionInterval* McAnimation::getBtnUpSeq(float scale) {
    // Overshoots by 0.1 and settles back: from scale 1 it goes to 1.1 in 0.15 s and returns to 1
    // in 0.2 s.
    return EaseOut::create(
        Sequence::create(ScaleTo::create(0.15, scale + 0.1f), ScaleTo::create(0.2, scale)), 1);
}

ActionInterval* McAnimation::getBtnUpLevelSeq() {
    return Sequence::create(ScaleTo::create(0.09, 1.08f), DelayTime::create(0.05),
                            ScaleTo::create(0.09, 1.0f));
}

void McAnimation::CreateOpenWin(Node* window, Node* closeButton, bool sound, float delay,
                                float closeScale) {
    if (!present(window, "CreateOpenWin")) return;
    openWindow(window, sound);
    // The close button is optional. It stays hidden for the delay, then grows from nothing to
    // closeScale.
    if (closeButton) springInLater(closeButton, delay, 0, closeScale, 0.6, 0.9);
}

void McAnimation::CreateOpenShowLayerMain(Node* window, bool sound) {
    if (present(window, "CreateOpenShowLayerMain")) openWindow(window, sound);
}

void McAnimation::CreateBtnShowSeq(Node* node, float delay, float scale) {
    if (present(node, "CreateBtnShowSeq")) springInLater(node, delay, 0.6f, scale, 0.8, 0.6);
}

void McAnimation::CreateExitWin(Node* window, Node* owner, bool sound) {
    if (!present(window, "CreateExitWin")) return;
    closeContents(window, sound, true);
    window->runAction(Sequence::create(closingScale(), removeOwner(owner)));
}

// Hides the window instead of removing it, so it keeps its parent and can be opened again.
void McAnimation::CreateExitWinFadeOut(Node* window, bool sound) {
    if (!present(window, "CreateExitWinFadeOut")) return;
    closeContents(window, sound, true);
    window->runAction(Sequence::create(closingScale(), Hide::create()));
}

// Closes by fading alone, without the scaling of CreateExitWin; the plain delay takes its place so
// that the owner is removed at the same moment.
void McAnimation::CreateExitNoWin(Node* window, Node* owner, bool sound) {
    if (!present(window, "CreateExitNoWin")) return;
    closeContents(window, sound, true);
    window->runAction(Sequence::create(DelayTime::create(kCloseTime), removeOwner(owner)));
}

void McAnimation::CraeteExitFullHide(Node* window, Node* owner) {
    if (!present(window, "CraeteExitFullHide")) return;
    // Silent, and the editor subtrees get no fade of their own here, unlike in the other closings.
    closeContents(window, false, false);
    window->runAction(Sequence::create(DelayTime::create(kCloseTime), removeOwner(owner)));
}

// Fades in the node and its editor subtrees only; singly tagged children, scale and visibility are
// left as they are.
void McAnimation::CreateRunNodeFadeToShow(Node* node) {
    if (!present(node, "CreateRunNodeFadeToShow")) return;
    GetFindStidioNode(node, true);
    node->setOpacity(0);
    node->runAction(FadeIn::create(kFadeInTime));
}

void McAnimation::GetAllChildredFadeIn(Node* node, bool fadeIn) {
    if (!present(node, "GetAllChildredFadeIn")) return;
    forEachDescendant(node, [fadeIn](Node* child) {
        if (child->getTag() == kTagFadesWithPopup) fadeNode(child, fadeIn);
    });
}

void McAnimation::GetFindStidioNode(Node* node, bool fadeIn) {
    if (!present(node, "GetFindStidioNode")) return;
    // The search stops at a tagged node, since its whole subtree is faded at once; going deeper
    // would start a second fade on nested tagged parts. The tagged node itself keeps its opacity,
    // as only its descendants are visited.
    if (node->getTag() == kTagEditorFadesWithPopup) {
        GetALLStidioFadeIn(node, fadeIn);
        return;
    }
    for (Node* child : node->getChildren()) GetFindStidioNode(child, fadeIn);
}

void McAnimation::GetALLStidioFadeIn(Node* node, bool fadeIn) {
    if (!present(node, "GetALLStidioFadeIn")) return;
    forEachDescendant(node, [fadeIn](Node* child) { fadeNode(child, fadeIn); });
}

void McAnimation::GetAllChildredFadeTo(Node* node, float opacity) {
    if (!present(node, "GetAllChildredFadeTo")) return;
    // Clamped before the cast, because converting a float outside 0-255 to uint8_t is undefined:
    // 300 becomes 255 and -5 becomes 0. A fraction is cut off, so 127.9 gives 127.
    const float clamped = opacity < 0 ? 0 : opacity > 255 ? 255 : opacity;
    const auto target = static_cast<uint8_t>(clamped);
    forEachDescendant(node, [target](Node* child) { child->runAction(FadeTo::create(0, target)); });
}
