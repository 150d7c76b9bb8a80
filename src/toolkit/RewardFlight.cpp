// Reward icons: shares, launches, the scatter and the flight to the counter.
#include "toolkit/RewardFlight.h"

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace toolkit {

namespace {

constexpr int kIconZ = 100;
constexpr float kFlightScale = 0.75f;
constexpr double kScatterTime = 0.3;
constexpr double kScatterRate = 1.3;
constexpr double kPopTime = 0.2;
constexpr double kFlightRate = 0.7;

// -50 to 49, also for a negative scripted draw.
float scatterOffset() {
    // The remainder of a negative number is negative in C++: a draw of -30 becomes 70 and gives
    // 20, while a draw of 30 gives -20.
    const int r = engine::random() % 100;
    return static_cast<float>((r < 0 ? r + 100 : r) - 50);
}

void launchIcon(const FlightLook& look, const Flight& flight, engine::Node* parent, int index,
                int share, double wait) {
    engine::Sprite* icon = GameControl::CreateSpriteWith(flight.frame, parent, kIconZ, flight.start,
                                                         look.startScale, {0.5f, 0.5f});
    // The icon starts invisible and fades in while it scatters and pops.
    icon->setOpacity(0);
    const float dx = scatterOffset();
    const float dy = scatterOffset();
    icon->runAction(engine::Spawn::create(
        engine::EaseOut::create(engine::MoveBy::create(kScatterTime, {dx, dy}), kScatterRate),
        engine::FadeIn::create(kPopTime), engine::ScaleTo::create(kPopTime, look.popScale)));

    const bool sound = index < look.soundIcons;
    // Copied because the landing runs long after this function and its references are gone.
    std::function<void(int)> arrive = flight.arrive;
    auto land = [sound, share, arrive](engine::Node* self) {
        if (sound) McAudio::playEffect(sound_effects::kCandiesOne);
        // The icon leaves its parent before `arrive` is told of its share; an empty `arrive` is
        // skipped.
        self->removeFromParent();
        if (arrive) arrive(share);
    };
    // The wait counts from this icon's own launch. Landing hangs on the end of the move, so a
    // scaleTime longer than flightTime is cut short when the icon is removed.
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait),
        engine::Spawn::create(
            engine::ScaleTo::create(look.scaleTime, kFlightScale),
            engine::Sequence::create(
                engine::EaseOut::create(engine::MoveTo::create(look.flightTime, flight.target),
                                        kFlightRate),
                engine::CallFunc::create(land)))));
}

}  // namespace

std::vector<int> SplitRewardShares(int amount, int mostIcons) {
    if (amount < 1 || mostIcons < 1) return {};
    if (amount < mostIcons) return std::vector<int>(static_cast<size_t>(amount), 1);
    std::vector<int> shares(static_cast<size_t>(mostIcons), amount / mostIcons);
    // The shares add up to `amount`: 17 over 5 icons is 3 each with 2 left over, giving 4, 4, 3,
    // 3, 3.
    for (int i = 0; i < amount % mostIcons; ++i) ++shares[static_cast<size_t>(i)];
    return shares;
}

double FlightWait(const FlightLook& look, int icons) {
    // With a step of 0.1 and 5 icons the derived wait is 0.6 s: the last icon launches at 0.4 s,
    // and the first flies off 0.2 s later.
    return look.wait >= 0 ? look.wait : look.launchStep * (icons - 1) + 0.2;
}

void RunRewardFlight(const FlightLook& look, const Flight& flight, int amount) {
    const std::vector<int> shares = SplitRewardShares(amount, look.mostIcons);
    if (shares.empty()) return;
    // `arrive` is not called in this case, so no share is reported.
    if (!flight.launcher || !flight.parent) {
        engine::log("RewardFlight: no map to fly %d onto; nothing shown", amount);
        return;
    }
    const int icons = static_cast<int>(shares.size());
    const double wait = FlightWait(look, icons);
    // The parent is the map or a layer it keeps, alive while its launches run.
    const engine::Ptr<engine::Node> parent(flight.parent);
    for (int i = 0; i < icons; ++i) {
        const int share = shares[static_cast<size_t>(i)];
        // The lambda holds its own copies of `look` and `flight`, as it runs after this call
        // returns. Icon i launches after i steps and flies `wait` later, which keeps the icons one
        // step apart. If the launcher's actions are stopped, the remaining icons never launch and
        // their shares never reach `arrive`.
        flight.launcher->runAction(engine::Sequence::create(
            engine::DelayTime::create(i * look.launchStep),
            engine::CallFunc::create([look, flight, parent, i, share, wait] {
                launchIcon(look, flight, parent.get(), i, share, wait);
            })));
    }
}

}  // namespace toolkit
