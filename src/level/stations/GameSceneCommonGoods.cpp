// The restaurant base's goods: cooking gauges and their carriers, smoke,
// the prop elves, dish prices, the once-per-food sparkle, the cooking-prop
// hint and the release feedback of a kitchen item.
#include <string>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "level/stations/GameSceneCommon.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

// Builds the moving extras of a running level on the table sprite and adds up its dish prices. A
// gauge takes two steps: CrateProBarNode puts an empty carrier on the table, then
// CreateProgressTimer dresses a carrier and starts its motion from two tables indexed by gauge
// type. Smoke and fryer elves are kept in flat arrays addressed by station and slot, while an ice
// elf is handed back to the caller. Carriers, smoke, elves and the hint need TableSprite first;
// without it those calls build nothing. Delayed elf and sparkle steps run as actions on this
// layer.
constexpr int kPropIce = 8;
constexpr const char* kFryerElf = "GameAction/GameSceneAct/CommonAct/ElfFryer.csb";
constexpr const char* kIceElf = "GameAction/GameSceneAct/CommonAct/ElfIce.csb";
constexpr engine::Vec2 kGaugeCentre{33, 32.5f};

// The images of a gauge's colour type: background, fill and icon.
struct GaugeLook {
    const char* background;
    const char* fill;
    const char* icon;
};

// Indexed by gauge type, in step with kGaugeRuns. Types 1 and 2 share the yellow images and differ
// only in how they run.
constexpr GaugeLook kGaugeLooks[GameSceneCommon::kGaugeTypes] = {
    {"bar_bg_green", "pro_green", "logo_green"},
    {"bar_bg_yellow", "pro_yellow", "logo_yellow"},
    {"bar_bg_yellow", "pro_yellow", "logo_yellow"},
    {"bar_bg_red", "pro_red", "logo_red"},
    {"bar_bg_blue", "pro_blue", "logo_blue"},
    {"bar_bg_darkblue", "pro_darkblue", "logo_darkblue"},
};

std::string GaugeFrame(const char* name) {
    return std::string("GameScene/ProBar/") + name + ".png";
}

// How a gauge's fill runs: from and to percent over all or half the seconds,
// with the carrier's pop-in, end bounce or endless pulse.
struct GaugeRun {
    float from;
    float to;
    bool half;
    bool popIn;
    bool endBounce;
    bool pulse;
};

// Rows follow the gauge types. With 8 seconds, type 1 fills from 0 to 50 in 4 seconds and type 3
// from 50 to 100 in 4, so the two halves add up to the full time if run one after the other. Type
// 2 sweeps 0 to 100 in the whole 8.
constexpr GaugeRun kGaugeRuns[GameSceneCommon::kGaugeTypes] = {
    {0, 100, false, true, true, false},   {0, 50, true, false, false, false},
    {0, 100, false, false, false, false}, {50, 100, true, false, false, true},
    {0, 50, true, true, false, false},    {50, 100, true, false, false, true},
};

// Only the work and normal phases start a loop; the start and buy phases change nothing here, as
// they only matter when an elf is placed.
void PlayElf(const char* file, engine::Node* elf, GameSceneCommon::EnumPropUseId phase) {
    if (phase == GameSceneCommon::PropUseWork) {
        GameControl::StudioNodePlay(file, elf, "work", true);
    } else if (phase == GameSceneCommon::PropUseNormal) {
        GameControl::StudioNodePlay(file, elf, "normal", true);
    }
}

}  // namespace

// Each call adds a new background to the carrier and leaves earlier children in place. Icon and
// fill hang under the background, so scaling the carrier moves all three together.
void GameSceneCommon::CreateProgressTimer(int type, engine::Node* carrier, int seconds,
                                          float scale) {
    if (type < 0 || type >= kGaugeTypes || !carrier) {
        engine::log("GameSceneCommon: no gauge of type %d%s", type, carrier ? "" : " (no carrier)");
        return;
    }
    const GaugeLook& look = kGaugeLooks[type];
    const GaugeRun& run = kGaugeRuns[type];
    // A carrier whose scale is no longer 1 keeps it, so a size set beforehand survives this step.
    // The motions below still work around the scale passed in.
    if (carrier->getScaleX() == 1.f) carrier->setScale(scale);
    engine::Sprite* background = GameControl::CreateSpriteWith(GaugeFrame(look.background), carrier,
                                                               2, {0, 0}, 1, {0.5f, 0.5f});
    GameControl::CreateSpriteWith(GaugeFrame(look.icon), background, 3, kGaugeCentre, 1,
                                  {0.5f, 0.5f});
    engine::ProgressTimer* fill = GameControl::CreateProgressTimer(
        GaugeFrame(look.fill), engine::ProgressTimer::Type::Radial, kGaugeCentre, false);
    fill->setPercentage(0);
    background->addChild(fill, 2);
    // Multiplying by 0.5 keeps the fraction of an odd time: 7 seconds give a sweep of 3.5, where
    // integer division would give 3.
    const double duration = run.half ? seconds * 0.5 : static_cast<double>(seconds);
    fill->runAction(engine::ProgressFromTo::create(duration, run.from, run.to));
    if (run.popIn) McAnimation::CreateProBarRunShowNew(carrier, scale);
    if (run.endBounce) {
        // The raw carrier pointer can be captured because the action runs on that same node and
        // ends with it. The wait is the full seconds, which matches the sweep of type 0.
        carrier->runAction(
            engine::Sequence::create(engine::DelayTime::create(static_cast<double>(seconds)),
                                     engine::CallFunc::create([carrier, scale] {
                                         GameControl::GameRunProBarChangeState(scale, carrier);
                                     })));
    }
    if (run.pulse) {
        // Endless until the carrier's actions are stopped or it goes away. At scale 0.7 it swings
        // between 0.67 and 0.73, 0.3 seconds each way.
        carrier->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(0.3, scale - 0.03f),
                                     engine::ScaleTo::create(0.3, scale + 0.03f))));
    }
}

void GameSceneCommon::ParentGoodsTouchEndRunAct(engine::Vec2 touch, engine::Sprite* target,
                                                engine::Node* item, engine::Vec2 position,
                                                float scale) {
    McAnimation::ReleaseOnTargetAct(touch, target, item, position, scale);
}

// The table owns the carrier; the returned pointer is for filling, moving or removing it. A null
// result is turned down with a log line by CreateProgressTimer.
engine::Node* GameSceneCommon::CrateProBarNode(engine::Vec2 position) {
    if (!TableSprite) {
        engine::log("GameSceneCommon: a gauge carrier before the table");
        return nullptr;
    }
    engine::Node* carrier = engine::Node::create();
    TableSprite->addChild(carrier, 20);
    carrier->setPosition(position);
    return carrier;
}

int GameSceneCommon::smokeIndex(int station, int slot) {
    // Both parts are checked before they are combined, because a bad slot could still give a valid
    // index: station 0 slot 10 would land on station 1 slot 0. Station 3 slot 4 gives 34, and the
    // last entry is 199.
    if (station < 0 || station >= kSmokeStations || slot < 0 || slot >= kSmokeSlots) {
        engine::log("GameSceneCommon: no smoke entry for station %d slot %d", station, slot);
        return -1;
    }
    return station * kSmokeSlots + slot;
}

int GameSceneCommon::elfIndex(int station, int slot) {
    if (station < 0 || station >= kElfStations || slot < 0 || slot >= kElfSlots) {
        engine::log("GameSceneCommon: no elf entry for station %d slot %d", station, slot);
        return -1;
    }
    // Six slots to a station: station 2 slot 5 gives 17, and the last entry is 29.
    return station * kElfSlots + slot;
}

void GameSceneCommon::CreateSmokeNode(int station, int slot, bool white, engine::Vec2 position) {
    const int index = smokeIndex(station, slot);
    if (index < 0 || !TableSprite) return;
    // An entry holds one particle, so the old one leaves the table before its pointer is
    // overwritten; otherwise it would stay there with nothing left to remove it by.
    DeleteSmokeNode(station, slot);
    engine::ParticleSystem* smoke = engine::ParticleSystem::create(
        white ? "Plist/game_smoke_white.plist" : "Plist/game_smoke_black.plist");
    smoke->setPosition(position);
    smoke->setPositionType(engine::ParticlePositionType::Relative);
    TableSprite->addChild(smoke, 15);
    SmokeNode[index] = smoke;
}

void GameSceneCommon::DeleteSmokeNode(int station, int slot) {
    const int index = smokeIndex(station, slot);
    if (index < 0 || !SmokeNode[index]) return;
    SmokeNode[index]->removeFromParentAndCleanup(true);
    SmokeNode[index] = nullptr;
}

// Adds to the dish's price instead of setting it, so a dish is priced by one call per food: foods
// at 3 and 5 make 8. Pricing the same dish again without a reset counts its foods twice.
void GameSceneCommon::SetGoodsPrice(int dish, int food) {
    if (dish < 0 || dish >= kLevelFoodPriceCount || food < 0 || food >= kGoodsMax) {
        engine::log("GameSceneCommon: no price for dish %d from food %d", dish, food);
        return;
    }
    GameScaneData.FoodPrice[dish] += FoodInfo[food][SlotGamePrice];
}

// A house number wins over a venue. Venue 1 gives 10, clear of houses 0 to 8, so a house and a
// venue never share a sparkle key.
int GameSceneCommon::sparkleHouseId() const {
    if (HouseId >= 0) return HouseId;
    if (PartyId >= 0) return kPartySparkleHouseBase + PartyId;
    return -1;
}

void GameSceneCommon::ClearGoodsParticle(engine::Sprite* sprite, int food, engine::Size offset) {
    const int house = sparkleHouseId();
    if (house < 0 || !sprite) {
        engine::log("GameSceneCommon: no sparkle without a house and a sprite");
        return;
    }
    if (!GameControl::GetBoolClearGoodsParticle(house, food)) return;
    // The counted pointer keeps the sprite alive through the half-second wait, even if its parent
    // drops it meanwhile.
    engine::Ptr<engine::Sprite> kept(sprite);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5), engine::CallFunc::create([this, kept, offset] {
            McAudio::playEffect(sound_effects::kUpLevel);
            engine::ParticleSystem* sparkle =
                engine::ParticleSystem::create("Plist/clear_goods.plist");
            const engine::Size size = kept->getContentSize();
            sparkle->setPosition(size.width * 0.5f + offset.width,
                                 size.height * 0.5f + offset.height);
            sparkle->setPositionType(engine::ParticlePositionType::Relative);
            kept->addChild(sparkle, 20);
            // Holding the particle lets the removal run 5 seconds later even when the sprite has
            // already gone and taken its children along.
            engine::Ptr<engine::Node> shown(sparkle);
            runAction(engine::Sequence::create(
                engine::DelayTime::create(5.0),
                engine::CallFunc::create([shown] { shown->removeFromParentAndCleanup(true); })));
        })));
}

// The elf is on the table at once but hidden, then appears and loops after 0.5 seconds when bought
// during play, or 1 second otherwise. The file pointer is used again after the wait, so it must
// outlive it, as the constants above do.
engine::Node* GameSceneCommon::placeElf(const char* file, bool unmirrored, engine::Vec2 position,
                                        float scale, EnumPropUseId phase) {
    if (!TableSprite) {
        engine::log("GameSceneCommon: an elf before the table");
        return nullptr;
    }
    engine::Node* elf = GameControl::ReturnStudioNode(file, position);
    TableSprite->addChild(elf, 30);
    elf->setScale(scale);
    // Only the horizontal scale is negated, which flips the elf left to right at the same size.
    if (!unmirrored) elf->setScaleX(-scale);
    elf->setVisible(false);
    engine::Ptr<engine::Node> kept(elf);
    runAction(engine::Sequence::create(engine::DelayTime::create(phase == PropUseBuy ? 0.5 : 1.0),
                                       engine::CallFunc::create([kept, file] {
                                           kept->setVisible(true);
                                           GameControl::StudioNodePlay(file, kept.get(), 80, 215,
                                                                       true);
                                       })));
    return elf;
}

void GameSceneCommon::CreatePropFryerAct(int station, int slot, bool unmirrored,
                                         engine::Vec2 position, float scale, EnumPropUseId phase) {
    const int index = elfIndex(station, slot);
    if (index < 0) return;
    // No prop flag is tested here, unlike for the ice elf. The entry becomes null if the table is
    // missing.
    FryerElfNode[index] = placeElf(kFryerElf, unmirrored, position, scale, phase);
}

void GameSceneCommon::PropFryerAct(int station, int slot, EnumPropUseId phase) {
    const int index = elfIndex(station, slot);
    if (index < 0) return;
    PlayElf(kFryerElf, FryerElfNode[index], phase);
}

engine::Node* GameSceneCommon::CreatePropIceAct(bool unmirrored, engine::Vec2 position, float scale,
                                                EnumPropUseId phase) {
    // With the ice prop off no elf is made, so callers must expect null from here as well as from
    // a missing table.
    if (!GameInfoStateData.PropBoolUse[kPropIce]) return nullptr;
    return placeElf(kIceElf, unmirrored, position, scale, phase);
}

void GameSceneCommon::PropIceAct(engine::Node* elf, EnumPropUseId phase) {
    if (!GameInfoStateData.PropBoolUse[kPropIce]) return;
    PlayElf(kIceElf, elf, phase);
}

void GameSceneCommon::PlayPropCookingAct(engine::Vec2 position) {
    if (!TableSprite) return;
    // Depth 50 puts the hint above the smoke at 15, the gauges at 20 and the elves at 30.
    engine::Sprite* hint = GameControl::CreateSpriteWith("GameProp/Effect_Cooking.png", TableSprite,
                                                         50, position, 1, {0.5f, 0.5f});
    GameControl::LabelMoveHintTextVanish(hint);
}
