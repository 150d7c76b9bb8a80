// The status bar's fly-ins: the coins of a paid bill and the target icon's
// reaction to a heart, a dish or coins arriving.
#include <string>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "level/statusbar/GameStatusBar.h"
#include "level/statusbar/StatusBarLooks.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

using namespace statusbar;

namespace {

constexpr const char* kMoneyNode = "GameAction/GameSceneAct/TableMoneyNode.csb";
constexpr const char* kMoneyPopNode = "GameAction/GameSceneAct/TableMoneyPopNode.csb";
constexpr const char* kMoneyMoveNode = "GameAction/GameSceneAct/TableMoneyMoveNode.csb";
// Added to p for the money node, the moving coins and their trail, so all three start from one
// point: p {100, 400} gives {230, 290}.
constexpr engine::Vec2 kCoinOffset{130, -110};
constexpr engine::Vec2 kCoinTarget{604, 690};
constexpr engine::Vec2 kIconParticle{31, 29};
constexpr double kFlightSeconds = 0.4;

// The particle becomes a child of the icon, so kIconParticle is in the icon's coordinates and the
// effect scales with the icon. Removing the particle is left to the caller.
engine::ParticleSystem* IconParticle(const char* file, engine::Node* icon) {
    engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
    particle->setPositionType(engine::ParticlePositionType::Relative);
    particle->setPosition(kIconParticle);
    icon->addChild(particle, 2);
    return particle;
}

// Run it on the node that is to go: RemoveSelf acts on the node carrying the action.
engine::FiniteTimeAction* RemoveAfter(double seconds) {
    return engine::Sequence::create(engine::DelayTime::create(seconds),
                                    engine::RemoveSelf::create(true));
}

// The coins of the money nodes show the current map's coin on maps after the first.
void ShowMapCoins(engine::Node* moneyNode) {
    // Map 0 keeps the coin picture that the studio file brings, so nothing is swapped there.
    if (DataStaticMap.MapId == 0 || !moneyNode) return;
    const std::string coin = GameControl::GetMapMoneyStrPathLit();
    // The coins are looked up by tag, 1 to 5, each holding its sprite under tag 1. A missing tag
    // is skipped, so a node with fewer coins still works.
    for (int tag = 1; tag <= 5; ++tag) {
        engine::Node* child = moneyNode->getChildByTag(tag);
        if (!child) continue;
        if (auto* sprite = child->getChildByTag<engine::Sprite>(1)) sprite->setTexture(coin);
    }
}

// Same rule as ShowMapCoins, but the moving node has a single coin under tags 19 and 14, and it
// takes a sprite frame instead of a texture file.
void ShowMapCoinFrame(engine::Node* moveNode) {
    if (DataStaticMap.MapId == 0 || !moveNode) return;
    engine::Node* holder = moveNode->getChildByTag(19);
    if (!holder) return;
    if (auto* sprite = holder->getChildByTag<engine::Sprite>(14))
        sprite->setSpriteFrame(GameControl::GetMapMoneyStrPath());
}

}  // namespace

// First stage of a paid bill: the coins show at the customer's place, then moneyLaunch sends them
// off and moneyArrived counts them. Bills below 1 and levels whose WinConKind is not 3 are
// ignored.
void GameStatusBar::AddMoneyProBar(int bill, engine::Vec2 p) {
    if (bill < 1 || GameScaneData.WinConKind != 3) return;
    McAudio::playEffect(sound_effects::kMoneyGet);
    engine::Node* money = GameControl::ReturnStudioNode(kMoneyNode, p + kCoinOffset);
    addChild(money, 2);
    money->setScale(0.8f);
    GameControl::StudioNodePlay(kMoneyNode, money, "show");
    ShowMapCoins(money);
    // The launch comes after 11/12 s. The old coins then fade for 0.5 s while the removal waits
    // 0.6 s beside the fade, so they are gone about 1.52 s after the start and never vanish half
    // faded.
    money->runAction(engine::Sequence::create(
        engine::DelayTime::create(11.0 / 12),
        engine::CallFunc::create([this, p, bill] { moneyLaunch(p, bill); }),
        engine::Spawn::create(engine::FadeOut::create(0.5), RemoveAfter(0.6))));
}

void GameStatusBar::moneyLaunch(engine::Vec2 p, int bill) {
    McAudio::playEffect(sound_effects::kMoneyMove);
    // Only the label uses the doubled figure. With the prop active a bill of 20 reads "+40", while
    // moneyArrived still receives 20.
    const int shown = GameInfoStateData.PropBoolUse[kPropDoubleMoney] ? bill * 2 : bill;
    engine::Label* label = GameControl::GetNumLabel("+" + std::to_string(shown), kFont, 26,
                                                    {144, 255, 40}, {50, 98, 0, 255}, 2);
    label->setPosition(p.x + 150, p.y - 90);
    addChild(label, 3);
    GameControl::LabelMoveHintTextVanish(label);
    engine::Node* pop = GameControl::ReturnStudioNode(kMoneyPopNode, {p.x + 150, p.y - 110});
    addChild(pop, 2);
    pop->setScale(0.9f);
    GameControl::StudioNodePlay(kMoneyPopNode, pop, false, 2.f);
    engine::Node* moving = GameControl::ReturnStudioNode(kMoneyMoveNode, p + kCoinOffset);
    addChild(moving);
    moving->setScale(0.7f);
    GameControl::StudioNodePlay(kMoneyMoveNode, moving, false, 1.f);
    ShowMapCoinFrame(moving);
    // Keeps the pop node alive until the coins land, so the callback has a valid node even if
    // something else has detached it by then.
    engine::Ptr<engine::Node> popKept(pop);
    // After a 1 s wait the trail is created and flies with the coins: same start, target, 0.4 s
    // and easing, so the two stay together only while these values match. Arrival is 1.4 s after
    // launch. The raw `moving` pointer can be captured because the action runs on that very node.
    moving->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0), engine::CallFunc::create([this, p] {
            engine::ParticleSystem* trail =
                engine::ParticleSystem::create("Plist/game_money.plist");
            trail->setPosition(p + kCoinOffset);
            addChild(trail, -1);
            // The trail stays 2 s at the target after its flight, 2.4 s in all, which gives its
            // last particles time to die out.
            trail->runAction(engine::Sequence::create(
                engine::EaseOut::create(engine::MoveTo::create(kFlightSeconds, kCoinTarget), 0.7f),
                RemoveAfter(2.0)));
        }),
        engine::EaseOut::create(engine::MoveTo::create(kFlightSeconds, kCoinTarget), 0.7f),
        engine::CallFunc::create(
            [this, moving, popKept, bill] { moneyArrived(moving, popKept.get(), bill); })));
}

void GameStatusBar::moneyArrived(engine::Node* moving, engine::Node* pop, int bill) {
    McAudio::playEffect(sound_effects::kPeopleNeedOk);
    if (pop) pop->removeFromParent();
    // For kind 3 this only animates the icon, so the bill has to be added to the bar separately on
    // the next line. For kinds 1 and 2 NeedLogoShowAct adds the progress itself.
    NeedLogoShowAct(0);
    AddMoneyProBarTime(bill);
    // Comes last because this method is called from the action of `moving`, and removal may free
    // that node.
    moving->removeFromParent();
}

// Pulses the target icon and, for kinds 1 and 2, moves the bar on as well. Other kinds outside 1
// to 3 do nothing.
void GameStatusBar::NeedLogoShowAct(float delay) {
    engine::Sprite* icon = TagLogoSprite[0];
    const int kind = GameScaneData.WinConKind;
    if (kind == 3) {
        if (!icon) return;
        engine::ParticleSystem* particle = IconParticle("Plist/game_state_money.plist", icon);
        engine::Ptr<engine::Node> kept(particle);
        // Here `delay` holds back only the scaling; the particle is on the icon at once and goes
        // 1.2 s after the delay ends. The icon comes to rest at 0.85, against 0.9 for the other
        // kinds.
        icon->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::ScaleTo::create(0.1, 0.95f),
            engine::ScaleTo::create(0.1, 0.85f), engine::DelayTime::create(1.0),
            engine::CallFunc::create([kept] { kept->removeFromParent(); })));
        return;
    }
    if (kind != 1 && kind != 2) return;
    // Without an icon there is nothing to animate, but the heart or dish must still count, so the
    // bar moves at once and `delay` is ignored.
    if (!icon) {
        kind == 1 ? AddXinProBar() : AddNeedNumProBar();
        return;
    }
    const char* file =
        kind == 1 ? "Plist/game_state_heart.plist" : "Plist/game_state_foodneed.plist";
    // The particle appears after the delay and the bar moves when the pulse ends: a delay of 0.5
    // gives 0.5 s and 0.7 s. `kind` is captured, so the choice made at the call stands.
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([icon, file] {
            IconParticle(file, icon)->runAction(RemoveAfter(1.0));
        }),
        engine::ScaleTo::create(0.1, 1.f), engine::ScaleTo::create(0.1, 0.9f),
        engine::CallFunc::create(
            [this, kind] { kind == 1 ? AddXinProBar() : AddNeedNumProBar(); })));
}
