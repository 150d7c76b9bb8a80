// Announcing reached achievement tiers: the marking walk and the banner that
// slides in from the left.
#include <iterator>

#include "data/DataAchievements.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

using DA = DataAchievements;
constexpr const char* kDictionary = "GameAchievements";
// The owner and achievement fill the first two numbers, and GetLabelUtilsName supplies the
// language as the last one.
constexpr const char* kHouseName = "Achieve_Name_Goods_House_%d_InfoId_%d_Language_%d";
constexpr const char* kPartyName = "Achieve_Name_Goods_Party_%d_InfoId_%d_Language_%d";
constexpr const char* kConclude = "Achieve_ShowHint_Conclude_Language_%d";
constexpr engine::Color3B kNameColour{255, 245, 212};
constexpr engine::Color3B kConcludeColour{255, 230, 139};
constexpr engine::Color4B kConcludeOutline{231, 68, 68, 255};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// The closing line's font size and the lines' vertical offset, by language.
struct BannerLanguage {
    int concludeSize;
    float offset;
};
// Indexed by LanguageId, so the row order matters and kEnglish must keep pointing at its row. An
// offset of 4 in the last row puts the name at y 104 and the closing line at 142.
constexpr BannerLanguage kLanguages[] = {{36, 0}, {36, 0}, {24, 2}, {28, 0}, {30, 4}};
constexpr int kEnglish = 2;

// An owner is a house or a party index, depending on which walk filled it; -1 means that nothing
// was found.
struct Hit {
    int owner = -1;
    int achievement = -1;
    bool found() const { return owner >= 0; }
};

// An id outside the table is logged and gets the English row, so the banner still appears.
const BannerLanguage& bannerLanguage() {
    const int id = GameComData.LanguageId;
    if (id >= 0 && id < static_cast<int>(std::size(kLanguages))) return kLanguages[id];
    engine::log("DataAchievements: language %d has no banner layout; English", id);
    return kLanguages[kEnglish];
}

// Marks and remembers the open houses' due, unannounced achievements.
Hit markHouses() {
    Hit hit;
    for (int house = 0; house <= DA::OpenHouseLast(); ++house) {
        for (int a = 0; a < DA::HouseAchievementCount(house); ++a) {
            if (!DA::HouseDue(house, a) || DA::HouseAnnounced(house, a)) continue;
            GlobalDataSave::SetAddAchievementData(AchiShowAward, house, a, 0);
            hit = {house, a};
        }
    }
    return hit;
}

// The same walk over the parties. A closed party is skipped rather than ending the loop, so later
// open ones are still reached.
Hit markParties() {
    Hit hit;
    for (int party = 0; party < DA::kParties; ++party) {
        if (!DA::PartyOpen(party)) continue;
        for (int a = 0; a < DA::kPartyAchievements; ++a) {
            if (!DA::PartyDue(party, a) || DA::PartyAnnounced(party, a)) continue;
            GlobalDataSave::SetAddAchievementDataParty(AchiShowAward, party, a, 0);
            hit = {party, a};
        }
    }
    return hit;
}

void showBanner(engine::Node* parent, bool party, const Hit& hit) {
    McAudio::playEffect(sound_effects::kBoxOpenAward);
    const BannerLanguage& language = bannerLanguage();
    engine::Sprite* banner = GameControl::CreateSpriteWith("Achievements/Show_Hint_Node.png",
                                                           parent, 100, {-213, 545}, 1, kCentre);
    GameControl::CreateSpriteWith("Achievements/Show_Hint_Trophy.png", banner, 2, {225, 148}, 1,
                                  kCentre);
    // CreateSpriteWith has already attached the sprites to their parents, but labels from
    // GetLabelUtilsName come without one and need the addChild below.
    engine::Label* name = GameControl::GetLabelUtilsName(
        kDictionary, 24, party ? kPartyName : kHouseName, hit.owner, hit.achievement, -1);
    GameControl::SetLablePostColorShadow(name, {365, 100 + language.offset}, kNameColour);
    banner->addChild(name, 2);
    engine::Label* conclude =
        GameControl::GetLabelUtilsName(kDictionary, language.concludeSize, kConclude, -1, -1, -1);
    GameControl::SetLablePostColorShadow(conclude, {party ? 368.f : 365.f, 138 + language.offset},
                                         kConcludeColour, kConcludeOutline, 2);
    banner->addChild(conclude, 2);
    // The scale shrinks the trophy and both labels along with the banner, but not the moves, which
    // are in the parent's coordinates.
    banner->setScale(0.8f);

    // Written as 1.0 because the integer division 1 / 6 would give 0 and the moves would take no
    // time.
    constexpr double kMove = 1.0 / 6;
    // The steps add up to 0: x runs from -213 to 112, back to 82, rests at 92, then returns
    // through 82 and 112 to -213. Six moves and the pause take 1.75 s, so a changed step needs its
    // counterpart changed too.
    banner->runAction(engine::Sequence::create(
        engine::MoveBy::create(kMove, {325, 0}), engine::MoveBy::create(kMove, {-30, 0}),
        engine::MoveBy::create(kMove, {10, 0}), engine::DelayTime::create(0.75),
        engine::MoveBy::create(kMove, {-10, 0}), engine::MoveBy::create(kMove, {30, 0}),
        engine::MoveBy::create(kMove, {-325, 0})));
}

}  // namespace

// True means that a banner was started; without a parent or a new achievement the result is false.
bool DataAchievements::BoolAchievementShowHint(engine::Node* parent) {
    if (!parent) {
        // Nothing is marked, so the announcement waits for a screen to show it.
        engine::log("DataAchievements: no screen to announce achievements on");
        return false;
    }
    // Both walks run before the choice, so parties are marked even when a house takes the single
    // banner.
    const Hit house = markHouses();
    const Hit party = markParties();
    if (house.found()) {
        showBanner(parent, false, house);
    } else if (party.found()) {
        showBanner(parent, true, party);
    } else {
        return false;
    }
    return true;
}
