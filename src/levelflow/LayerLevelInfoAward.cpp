// The level popup's award box (the next stage of levels opens when the
// map's keys reach its threshold) and the reveals after a won level: the
// new star, and the won key's flight into the box counter.
#include <algorithm>
#include <cstdio>

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelFlowHooks.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/ShieldLayer.h"

namespace {

using GC = GameControl;
using engine::CallFunc;
using engine::DelayTime;
using engine::Sequence;

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kBoxFile = "GameAction/MapSceneAct/LevelLayerAct/LevelAwardAct.csb";
constexpr const char* kKeyFile = "GameAction/MapSceneAct/AwardKeyAct.csb";
constexpr const char* kLogoDir = "SceneMap/LevelLayer/Select_Level/LevelLogo/";
constexpr float kPictureGap = 0.2f;
constexpr float kScrollSeconds = 0.45f;
constexpr float kStarAt = 1.35f;

// Runs `step` on `node` after `delay` seconds.
void after(engine::Node* node, float delay, std::function<void()> step) {
    // The timer is an action of `node` itself, so the choice of node decides which object carries
    // the wait: button, picture and star steps hang on the node they change, popup-wide steps on
    // the popup.
    node->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(std::move(step))));
}

// 12 keys against a threshold of 15 read as "12/15".
std::string counterText(int keys, int threshold) {
    return std::to_string(keys) + "/" + std::to_string(threshold);
}

}  // namespace

int LayerLevelInfo::SavedAwardStage() const {
    // A house with nothing saved starts at stage 0. The clamp bounds the stage before it indexes
    // AwardLevelStage: with 4 boxes a stored 7 becomes 3. The corrected value is only returned and
    // logged, not written back.
    const int stored =
        GC::GetIntDataInfoValue(saved_keys::kHouseAwardLevel, 0, HouseSceneId, -1, -1);
    const int stage = std::clamp(stored, -1, AwardBoxCount(HouseClass) - 1);
    if (stage != stored) {
        engine::log("LayerLevelInfo: box stage %d of house %d outside -1..%d; %d taken", stored,
                    HouseSceneId, AwardBoxCount(HouseClass) - 1, stage);
    }
    return stage;
}

// Sets AwardKeyPost, the key count at which the box opens; -1 stands for no box, and the row count
// and box creation test for it. It reads the saved stage, so call it again after that stage
// changes.
void LayerLevelInfo::SaveLevelAwardData() {
    if (LoadingStaticData.BoolParty) {
        const int a = PartyAward();
        // Awards -1, 3 and 7 leave a party list without a box; with the others a single key opens
        // it.
        AwardKeyPost = a == -1 || a == 3 || a == 7 ? -1 : 1;
        return;
    }
    const int v = SavedAwardStage();
    // The stage's step is added to the map's own key sum: a sum of 12 and a step of 5 give a
    // threshold of 17.
    AwardKeyPost =
        v < 0 ? -1 : GetMapHouseKeySumNum(HouseMapIndex) + AwardLevelStage[HouseClass][v];
}

// Replaces the box with a new one at the given slot. Whether it can be opened is settled here from
// the current key count and shapes the plate, the counter colour and the press handler, so a
// change needs a new button.
void LayerLevelInfo::CreateAwardButton(int row, int col) {
    DeleteAwardButton();
    if (!ScrollList) return;
    AwardNode = GC::ReturnStudioNode(kBoxFile, {75, 45});
    AwardNode->setScale(0.95f);
    AwardButton = GC::CreateButtonCommonTexture(std::string(kLogoDir) + "Touch_Level.png", {}, 1);
    ScrollList->addChild(AwardButton, 3);
    AwardButton->addChild(AwardNode, 2);
    const int keys = MapKeyCount();
    const bool openable = AwardKeyPost <= keys;
    AwardPlate = GC::CreateSpriteWith(
        std::string(kLogoDir) + (openable ? "award_bg_1.png" : "award_bg_0.png"), AwardButton, 2,
        {80, 25}, 1, kCentre);
    // After a won key the counter starts one short, because the flying key has yet to arrive;
    // UpKeyNumLabelInfo writes the full count when it lands. `openable` above already uses the
    // full count.
    const int shown = keys - (ComeInKind == ComeInWonKey ? 1 : 0);
    AwardKeyLabel = GC::GetNumLabel(
        counterText(shown, AwardKeyPost), AwardPlate, {62, 24}, "Fonts_Sea", 18, {255, 255, 255},
        openable ? engine::Color4B{204, 127, 0, 255} : engine::Color4B{108, 108, 108, 255}, 2);
    AwardKeySprite =
        GC::CreateSpriteWith("GameUI/Award_Key.png", AwardPlate, 3, {10, 28}, 1, kCentre);
    if (openable) GC::StudioNodePlay(kBoxFile, AwardNode, true, 1);
    // Columns are 148 apart: x is 91, 239 and 387 for columns 0, 1 and 2.
    AwardButton->setPosition({col * 148.f + 91, ButtonY(ListRows, row, ListHeight)});
    AwardButton->addTouchEventListener(
        [this, openable](engine::Widget* b, engine::TouchEventType t) {
            SelectAwardButton(b, t, openable);
        });
    // The local pointer keeps the delayed step on this very button, since the member may be null
    // or name a newer box by then.
    engine::Button* button = AwardButton;
    button->setEnabled(false);
    after(button, kButtonReadySeconds, [button] { button->setEnabled(true); });
}

// The plate, key and label hang below the button and leave with it. Their pointers must be cleared
// together, because the delayed key steps test them to learn whether a box exists.
void LayerLevelInfo::DeleteAwardButton() {
    if (AwardButton) AwardButton->removeFromParent();
    AwardButton = nullptr;
    AwardNode = nullptr;
    AwardPlate = nullptr;
    AwardKeySprite = nullptr;
    AwardKeyLabel = nullptr;
}

void LayerLevelInfo::UpKeyNumLabelInfo() {
    if (AwardKeyLabel) AwardKeyLabel->setString(counterText(MapKeyCount(), AwardKeyPost));
}

void LayerLevelInfo::SelectAwardButton(engine::Widget* button, engine::TouchEventType type,
                                       bool openable) {
    switch (type) {
        case engine::TouchEventType::Began:
            button->runAction(McAnimation::getBtnDownLevelSeq());
            return;
        case engine::TouchEventType::Canceled:
            button->runAction(McAnimation::getBtnCancelSeq(1));
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    button->runAction(McAnimation::getBtnUpLevelSeq());
    // A box short of keys still answers with a click but changes nothing.
    if (!openable) {
        McAudio::playEffect(sound_effects::kClick);
        return;
    }
    // Disabled before the opening starts, so a second tap cannot advance the stage twice.
    button->setEnabled(false);
    SetClearLevelInfoFunc();
}

// Opens the current box. The last box hands over to the house award and closes the popup; an
// earlier one saves the next stage, enlarges the list and reveals the new levels one by one,
// followed by the next box.
void LayerLevelInfo::SetClearLevelInfoFunc() {
    if (LoadingStaticData.BoolParty) {
        SetClearLevelInfoFuncParty();
        return;
    }
    const int v = SavedAwardStage();
    const int boxes = AwardBoxCount(HouseClass);
    if (v < 0) return;
    // With 4 boxes, stage 3 is the last: 3 + 1 reaches the count. The stage is not advanced on
    // this path.
    if (v + 1 >= boxes) {
        LevelFlowHooks& hooks = levelFlowHooks();
        if (hooks.showLevelAward) {
            hooks.showLevelAward(MapScene, HouseSceneId);
        } else {
            engine::log("LayerLevelInfo: no house award to show");
        }
        ExitLevelMainLayer();
        return;
    }
    GC::SetIntDataInfoValue(saved_keys::kHouseAwardLevel, v + 1, HouseSceneId, -1, -1);
    McAudio::playEffect(sound_effects::kBoxOpen);
    if (Shield) Shield->BoolOpenShield(true);
    // Must follow the save above, as the new threshold is computed from the stored stage. The row
    // count below depends on the result, since a box takes a slot of its own.
    SaveLevelAwardData();
    const int n = std::min(UpLevelDataNowSumLevel(), kLevels);
    const int oldRows = ListRows;
    ListRows = std::min(ListRowsFor(n, AwardKeyPost != -1), kShelves);
    ListHeight = ListHeightFor(ListRows);
    if (!ScrollList) return;
    ScrollList->setInnerContainerSize(
        {kListWidth, std::max(static_cast<float>(ListHeight), kListMinHeight)});
    const int added = std::max(0, ListRows - oldRows);
    for (int r = 0; r < ListRows; ++r) buildShelf(r);
    placeShelves();
    // Starts the longer list moved by the height of the added shelves, so the closing scroll to
    // the bottom brings the new ones into view.
    if (ListRows > 4) ScrollList->setInnerContainerPosition({0, 13 - kShelfHeight * added});
    int shown = 0;
    for (int r = 0; r < ListRows; ++r) {
        for (int col = 0; col < 3; ++col) {
            const int i = 3 * r + col;
            if (i < n) {
                // Only levels without a picture are new. Each starts hidden and appears 0.2 s
                // after the one before; `shown` counts them and also times the box.
                if (!LevelNodes[i]) {
                    CreateLevelNode(i, r, col);
                    if (engine::Sprite* picture = LevelNodes[i]) {
                        picture->setVisible(false);
                        after(picture, shown * kPictureGap, [picture] {
                            picture->setVisible(true);
                            McAnimation::LevelClearShowAct(picture, 1);
                        });
                        ++shown;
                    }
                }
                // Touch buttons are rebuilt for old levels too, because their place depends on the
                // list height that has just changed.
                if (LevelButtons[i]) LevelButtons[i]->removeFromParent();
                LevelButtons[i] = nullptr;
                CreateLevelTouchButton(i, col, r, false);
                continue;
            }
            // The first slot past the levels takes the box. With three new levels the pictures
            // come at 0, 0.2 and 0.4 s, the box at 0.6 s, the next-level step at 1.25 s and the
            // end of the shield at 1.7 s, when that step's scroll is over.
            if (AwardKeyPost != -1) {
                DeleteAwardButton();
                runAction(Sequence::create(
                    DelayTime::create(shown * kPictureGap), CallFunc::create([this, r, col] {
                        CreateAwardButton(r, col);
                        if (AwardNode) McAnimation::LevelClearShowAct(AwardNode, 0.95f);
                    }),
                    DelayTime::create(0.65f), CallFunc::create([this] { NextLevelStep(); }),
                    DelayTime::create(0.45f), CallFunc::create([this] {
                        if (Shield) Shield->BoolOpenShield(false);
                    })));
            }
            r = ListRows;  // the walk ends at the first slot past the levels
            break;
        }
    }
    // One added shelf scrolls for 0.4 s, two for 1.0 s.
    if (added > 0) ScrollList->scrollToBottom(0.6f * added - 0.2f, false);
}

// Shared end of the win reveals and of a box opening. After a plain win WinGameEndSetInitInfo has
// already run at 1.35 s, so on that path it runs twice.
void LayerLevelInfo::NextLevelStep() {
    McAudio::playEffect(sound_effects::kSelect);
    WinGameEndSetInitInfo();
    if (ScrollList) {
        ScrollList->scrollToPercentVertical(ReturnNextLevelPost(), kScrollSeconds, true);
    }
    UpLevelNodeInfoBefore(SelectLevel);
}

void LayerLevelInfo::revealStar(int place) {
    engine::Sprite* empty = StarNull[place];
    engine::Sprite* full = StarFull[place];
    if (empty) after(empty, kStarAt, [empty] { empty->setVisible(false); });
    if (full) after(full, kStarAt, [full] { full->setVisible(true); });
}

void LayerLevelInfo::startWinReveal() {
    // The panel can be rebuilt, and each star bar built in a win state calls this; the flag lets
    // the timeline start once.
    if (RevealStarted) return;
    RevealStarted = true;
    if (Shield) Shield->BoolOpenShield(true);
    auto shieldOff = [this] {
        if (Shield) Shield->BoolOpenShield(false);
    };
    if (ComeInKind == ComeInWon) {
        after(this, 0.7f, [] { McAudio::playEffect(sound_effects::kStoryBoxShow); });
        after(this, kStarAt, [this] { WinGameEndSetInitInfo(); });
        after(this, 1.85f, [this] { NextLevelStep(); });
        after(this, 2.3f, shieldOff);
        return;
    }
    // With a won key the list first scrolls down to the box, from 1.5 to 2.2 s. A key flight
    // started at the same moment leaves at 2.3 s and lands at 2.6 s, before the next-level step at
    // 3.1 s.
    after(this, 1.5f, [this] {
        if (ScrollList) ScrollList->scrollToBottom(0.7f, true);
    });
    after(this, 3.1f, [this] { NextLevelStep(); });
    after(this, 3.55f, shieldOff);
}

void LayerLevelInfo::startKeyFlight(int level) {
    // KeyFlight stays set after the flight, so a second call does nothing.
    if (KeyFlight || !Shield || level < 0 || level >= kLevels || !LevelNodes[level]) return;
    KeyFlight = GC::ReturnStudioNode(kKeyFile, {});
    Shield->addChild(KeyFlight, 10);
    KeyFlight->setOpacity(0);
    KeyFlight->setScale(0.9f);
    engine::Node* key = KeyFlight;
    engine::Sprite* picture = LevelNodes[level];
    // The place is measured when this step runs, not when the flight is requested. The sequence
    // lasts 2.1 s, so its closing sound falls at 2.6 s, together with the counter update.
    after(key, 0.5f, [this, key, picture] {
        McAudio::playEffect(sound_effects::kGetKey);
        GC::StudioNodePlay(kKeyFile, key, false, 1);
        key->setPosition(Shield->convertToNodeSpace(picture->convertToWorldSpace({25, 100})));
        key->runAction(Sequence::create(
            engine::FadeIn::create(0.3f), DelayTime::create(0.9f),
            engine::ScaleTo::create(0.3f, 1.3f), engine::ScaleTo::create(0.3f, 1),
            engine::MoveBy::create(0.15f, {10, 15}), engine::MoveBy::create(0.15f, {10, 15}),
            CallFunc::create([] { McAudio::playEffect(sound_effects::kDrinksOk); })));
    });
    // Without a box (every box opened) the key has nowhere to fly: it only
    // shows over its level and goes.
    after(this, 2.3f, [this, key] {
        if (!AwardNode) return;
        // The bounding box is in the parent's space, so its corner goes through the parent to
        // world space and then into the shield's, where the key lives.
        const engine::Rect box = AwardNode->getBoundingBox();
        const engine::Vec2 world =
            AwardNode->getParent()->convertToWorldSpace(box.origin) + engine::Vec2{-41, -14};
        key->runAction(engine::EaseOut::create(
            engine::MoveTo::create(0.3f, Shield->convertToNodeSpace(world)), 0.7f));
    });
    // The key is hidden, not removed, and the counter gets the point that CreateAwardButton held
    // back.
    after(this, 2.6f, [this, key] {
        key->setVisible(false);
        if (!AwardNode) return;
        UpKeyNumLabelInfo();
        if (AwardKeySprite) {
            AwardKeySprite->runAction(Sequence::create(engine::ScaleTo::create(0.1f, 0.85f),
                                                       engine::ScaleTo::create(0.1f, 1)));
        }
    });
}
