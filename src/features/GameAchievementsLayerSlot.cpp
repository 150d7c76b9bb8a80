// One achievement's node in the book: its ribbon, medal, description,
// progress bar and award state, and the claim button's touch.
#include <algorithm>
#include <string>

#include "data/GlobalRecords.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "features/GameAchievementsDraw.h"
#include "features/GameAchievementsLayer.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;
using achievements_draw::kSixth;
using achievements_draw::kStateAt;
using achievements_draw::popIn;
using achievements_draw::styled;
using engine::Vec2;

constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};

}  // namespace

// The order of the tests matters: the page is checked before PageCount uses it, and the id before
// it indexes the slots. A slot counts as valid only once its node has been built.
bool GameAchievementsLayer::validSlot(int page, int id) const {
    return page >= 0 && page < AchiPageNum && id >= 0 && id < PageCount(page) &&
           Pages_[page].slots[id].node;
}

// Draws the whole content of one node from the current records. It only adds children, so a node
// drawn before must be emptied first, as GetAwardButton does. Animation is asked for after a claim
// and not when the lists are built.
void GameAchievementsLayer::UpAchievenDataSpriteShow(int page, int id, bool animate) {
    if (!validSlot(page, id)) return;
    const int tier = GetAchiIdStarLevel(page, id);
    CreateRibbonNode(page, id, tier, animate);
    CreateAchiMedal(Pages_[page].slots[id].node, tier, animate);
    CreateAchiInfo(page, id, tier);
    CreateAchiProPlan(page, id);
    CreateAwardState(page, id, tier, animate);
}

// One star per claimed tier, at x 44, 100 and 156 on the ribbon, and the achievement's name above
// it.
void GameAchievementsLayer::CreateRibbonNode(int page, int id, int tier, bool animate) {
    engine::Node* node = Pages_[page].slots[id].node;
    engine::Sprite* ribbon =
        GC::CreateSpriteWith("Achievements/Info_Node_Star_Bg.png", node, 2, {230, 125}, 1, kCentre);
    for (int star = 0; star < tier; ++star) {
        engine::Sprite* s = GC::CreateSpriteWith("Achievements/Info_Node_Star.png", ribbon, 1,
                                                 {44.0f + 56.0f * star, 25}, 1, kCentre);
        // Just the star earned by this claim pops in; at tier 2 that is the second one, while the
        // first stands still.
        if (animate && star == tier - 1) popIn(s, {0.3f, 1.1f, 0.95f, 1.05f, 1});
    }
    engine::Label* name =
        GetBoolPartyTag(page)
            ? GC::GetLabelUtilsName("GameAchievements", 26,
                                    "Achieve_Name_Goods_Party_%d_InfoId_%d_Language_%d", AchiMapId,
                                    id, kNo)
            : GC::GetLabelUtilsName("GameAchievements", 26,
                                    "Achieve_Name_Goods_House_%d_InfoId_%d_Language_%d",
                                    houseOf(page), id, kNo);
    if (name) {
        GC::SetLablePostColorShadow(name, {130, 125}, {255, 235, 235}, {110, 0, 0, 255},
                                    engine::Size{2, -2});
        // Anchored at its left edge, so names of any length start at the same x.
        name->setAnchorPoint({0, 0.5f});
        node->addChild(name, 3);
    }
}

// The medal grows with the tier: an empty back at 0, a logo from 1, a band in front from 2 and a
// tree behind the logo at 3. The early returns follow these steps.
void GameAchievementsLayer::CreateAchiMedal(engine::Node* node, int tier, bool animate) {
    engine::Sprite* medal =
        GC::CreateSpriteWith("Achievements/Medal_Bg.png", node, 2, {65, 75}, 1, kCentre);
    if (tier == 0) return;
    const Vec2 mid{55, 55};
    // Logo pictures count from 0, so tier 1 uses number 0.
    engine::Sprite* logo = GC::CreateSpriteWith(
        "Achievements/Medal_Logo_" + std::to_string(tier - 1) + ".png", medal, 2, mid, 1, kCentre);
    if (animate) popIn(logo, {0.4f, 1.1f, 0.95f, 1.05f, 1});
    if (tier < 2) return;
    engine::Sprite* band =
        GC::CreateSpriteWith("Achievements/Medal_Dec_Caidai.png", medal, 3, {55, 10}, 1, kCentre);
    engine::Sprite* tree = tier == 3 ? GC::CreateSpriteWith("Achievements/Medal_Dec_Tree.png",
                                                            medal, 1, {55, 90}, 1, kCentre)
                                     : nullptr;
    if (!animate) return;
    // Each decoration waits its delay, then fades in while rising 20 to its place. The band runs
    // from about 0.42 to 0.58 s and the tree from 0.83 to 1 s, one after the other. At tier 2 the
    // tree is null and is skipped.
    for (auto [sprite, delay] : {std::pair{band, 0.4167f}, std::pair{tree, 0.8333f}}) {
        if (!sprite) continue;
        sprite->setOpacity(0);
        // The resting place is read before the sprite is lowered, because the move has to end
        // there.
        const Vec2 at = sprite->getPosition();
        sprite->setPosition(at + Vec2{0, -20});
        sprite->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay),
                                     engine::Spawn::create(engine::FadeIn::create(kSixth),
                                                           engine::MoveTo::create(kSixth, at))));
    }
}

void GameAchievementsLayer::CreateAchiInfo(int page, int id, int tier) {
    // Describes the tier being worked on; a finished achievement, at tier 3, keeps the text of the
    // last one, number 2.
    const int star = std::min(tier, 2);
    engine::Label* info =
        GetBoolPartyTag(page)
            ? GC::GetLabelUtilsName("GameAchievements", 20,
                                    "Achieve_Info_Goods_Party_%d_InfoId_%d_Star_%d_Language_%d",
                                    AchiMapId, id, star)
            : GC::GetLabelUtilsName("GameAchievements", 20,
                                    "Achieve_Info_Goods_House_%d_InfoId_%d_Star_%d_Language_%d",
                                    houseOf(page), id, star);
    if (!info) return;
    info->setColor({144, 59, 0});
    // Anchored at the top left, so further lines of a wrapped text grow downwards from the same
    // start.
    info->setAnchorPoint({0, 1});
    info->setMaxLineWidth(GameComData.LanguageId == 2 ? 320 : 280);
    info->setPosition({130, 100});
    Pages_[page].slots[id].node->addChild(info, 3);
}

void GameAchievementsLayer::CreateAchiProPlan(int page, int id) {
    engine::Node* node = Pages_[page].slots[id].node;
    const int target = GetAchiIdPlan(page, id, std::min(GetAchiIdStarLevel(page, id), 2));
    const int shown = std::min(GetAchiProgress(page, id), target);
    engine::Sprite* back =
        GC::CreateSpriteWith("Achievements/Prop_Bg.png", node, 2, {260, 30}, 1, kCentre);
    engine::ProgressTimer* bar = GC::CreateProgressTimer(
        "Achievements/Prop_Bar.png", engine::ProgressTimer::Type::Bar, {120, 15}, false);
    // A target of 0 leaves the bar empty instead of dividing by zero.
    bar->setPercentage(target > 0 ? 100.0f * static_cast<float>(shown) / static_cast<float>(target)
                                  : 0.0f);
    back->addChild(bar, 1);
    Pages_[page].slots[id].progress =
        styled(GC::GetNumLabel(std::to_string(shown) + "/" + std::to_string(target), "Fonts_Sea",
                               20, {255, 255, 255}, {21, 72, 134, 255}, 1),
               back, {120, 15}, 2);
}

// Ends in one of three looks: a stamp when finished, a plate with the coming reward while in
// progress, or a claim button. Both pointers are cleared first, so ClaimButton and HasStamp report
// only what this call has drawn.
void GameAchievementsLayer::CreateAwardState(int page, int id, int tier, bool animate) {
    Slot& slot = Pages_[page].slots[id];
    engine::Node* node = slot.node;
    slot.claim = nullptr;
    slot.stamp = nullptr;
    if (tier >= kTiers) {
        engine::Sprite* stamp =
            GC::CreateSpriteWith("Achievements/Complete_Bg.png", node, 4, kStateAt, 0.9f, kCentre);
        stamp->setRotation(-10);
        if (engine::Label* done = GC::GetLabelUtilsName(
                "GameAchievements", 32, "Achieve_CompleteText_Language_%d", kNo, kNo, kNo)) {
            GC::SetLablePostColorShadow(done, {80, 40}, {255, 203, 0}, {94, 79, 0, 255},
                                        engine::Size{2, -2});
            done->setRotation(-2);
            stamp->addChild(done, 1);
        }
        slot.stamp = stamp;
        // The stamp swells to 1.3, holds, then swings through 0.95 and 1.04 and settles at 0.9,
        // the scale it was created with, after 0.75 s in all.
        if (animate) {
            stamp->setOpacity(0);
            stamp->setScale(1.1f);
            stamp->runAction(engine::Spawn::create(
                engine::FadeIn::create(kSixth),
                engine::Sequence::create(engine::ScaleTo::create(kSixth, 1.3f),
                                         engine::DelayTime::create(kSixth),
                                         engine::ScaleTo::create(kSixth / 2, 0.95f),
                                         engine::ScaleTo::create(kSixth, 1.04f),
                                         engine::ScaleTo::create(kSixth, 0.9f))));
        }
        return;
    }
    if (GetAwardState(page, id) == InProgress) {
        engine::Sprite* plate =
            GC::CreateSpriteWith("Achievements/Get_Bg.png", node, 4, kStateAt, 0.9f, kCentre);
        GC::CreateSpriteWith("GameUI/Logo_Dia.png", plate, 1, {45, 40}, 0.7f, kCentre);
        styled(GC::GetNumLabel(std::to_string(GetAchiIdGems(tier)), "Fonts_Sea", 42,
                               {249, 234, 227}, {150, 84, 30, 255}, 2),
               plate, {100, 40}, 2);
        return;
    }
    // The visible face belongs to the node, but the touch is taken by a separate invisible button
    // in the list's container. Emptying the node during a claim therefore does not remove the
    // button whose touch is still being handled. After a claim this branch can run again at once
    // if the progress already covers the next tier.
    engine::Sprite* face =
        GC::CreateSpriteWith("GameUI/Btn_Green_0.png", node, 4, kStateAt, 0.65f, kCentre);
    engine::Node* caption = engine::Node::create();
    if (engine::Label* text =
            GC::GetLabelUtilsName("SelectLevelInfo", 44, "Map_Info_GetAward_%d", kNo, kNo, kNo)) {
        GC::SetLablePostColorShadow(text, {125, 60}, GameControl::ConstClorGreenText,
                                    GameControl::ConstClorGreenShadow, engine::Size{2, -2});
        caption->addChild(text);
    }
    face->addChild(caption, 2);
    engine::Node* inner = Pages_[page].list->getInnerContainer();
    engine::Button* touch = GC::AddGeneralButton(
        "Achievements/Touch_Award_Goods.png", inner, 5,
        node->getPosition() + kStateAt -
            Vec2{node->getContentSize().width / 2, node->getContentSize().height / 2},
        false);
    // Fully transparent but still enabled and visible, so it goes on taking touches over the drawn
    // face.
    touch->setOpacity(0);
    slot.claim = touch;
    // The captured face and caption are children of the node and are gone once it has been
    // emptied, so this button must not act after its claim.
    touch->addTouchEventListener(
        [this, face, caption, page, id](engine::Widget* sender, engine::TouchEventType type) {
            SelectGetAwardButton(sender, type, face, caption, page, id);
        });
}

void GameAchievementsLayer::SetButtonChangeTexture(engine::Sprite* face, bool released) {
    face->setSpriteFrame(released ? "GameUI/Btn_Green_0.png" : "GameUI/Btn_Green_1.png");
}

// A press darkens nothing in the records: Began and Canceled only change the face and caption, and
// the claim happens on Ended alone.
void GameAchievementsLayer::SelectGetAwardButton(engine::Widget* sender,
                                                 engine::TouchEventType type, engine::Sprite* face,
                                                 engine::Node* caption, int page, int id) {
    switch (type) {
        case engine::TouchEventType::Began:
            SetButtonChangeTexture(face, false);
            GC::ButtonChangeColourTextPost(true, face, caption);
            return;
        case engine::TouchEventType::Canceled:
            SetButtonChangeTexture(face, true);
            GC::ButtonChangeColourTextPost(false, face, caption);
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    // The face and caption are restored before the claim, since GetAwardButton removes them with
    // the node's other children; touching them afterwards would use removed nodes.
    GC::ButtonChangeColourTextPost(false, face, caption);
    SetButtonChangeTexture(face, true);
    // Switched off before paying, so this button gives one claim at most; a further claimable tier
    // gets a new button.
    sender->setEnabled(false);
    GetAwardButton(page, id);
}
