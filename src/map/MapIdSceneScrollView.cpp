/*
 * Builds the scrolling picture of the current map and turns touches on its houses into a level
 * popup or an unlock request. CreateMapIdSceneScrollView sets up the view and its saved position,
 * then CreateMapNodeInit adds the background and the houses. Open houses show a picture, locked
 * ones a plate, and the first locked one also the key plank. UpDataUnLockHouseSprite later turns a
 * locked house into an open one and moves the plank on. The number of open houses is read again on
 * these later paths, since it can change after the build.
 */
#include "map/MapIdSceneScrollView.h"

#include <algorithm>
#include <string>

#include "data/DataHouseLevelId.h"
#include "data/DataStaticGlobal.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/NewGameDataInfoClass.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

using engine::Vec2;

// A point left of the content, used for nodes that should not be seen. The table below holds the
// same value where a house has no such node.
constexpr Vec2 kNowhere{-200, 0};
constexpr int kTableMaps = 2;  // maps with houses in the tables
// Seconds between an unlock being reported and the map showing it.
constexpr float kUnlockShowDelay = 0.3f;

// [map][house][EnumMapPostId]: picture, lock plate, touch area, key plank.
constexpr Vec2 kPosts[kTableMaps][MapIdSceneScrollView::kHouses][4] = {
    {
        {{446, 319}, {-200, 0}, {440, 286}, {-200, 0}},
        {{692, 490}, {693, 414}, {691, 455}, {742, 430}},
        {{1232, 493}, {1219, 430}, {1230, 490}, {1275, 447}},
        {{950, 220}, {948, 135}, {952, 204}, {994, 154}},
        {{1534, 312}, {1515, 249}, {1532, 306}, {1568, 263}},
    },
    {
        {{360, 460}, {359, 417}, {356, 458}, {377, 416}},
        {{728, 285}, {720, 232}, {729, 287}, {783, 237}},
        {{1111, 508}, {1088, 475}, {1095, 498}, {1126, 490}},
        {{1493, 239}, {1490, 196}, {1498, 234}, {1450, 178}},
        {{-200, 0}, {-200, 0}, {-200, 0}, {-200, 0}},
    },
};

constexpr engine::Color3B kPlankText{255, 214, 17};
constexpr engine::Color4B kPlankOutline{136, 72, 0, 255};
constexpr engine::Color3B kPlankCount{255, 239, 222};
constexpr engine::Color4B kPlankCountOutline{133, 56, 0, 255};
constexpr float kPlankSkew = -26;

// The name must bring its own extension here. The overload with an index adds it: map 1,
// "House_Logo_" and 2 give "SceneMap/MapSceneID/Map_House_1/House_Logo_2.png".
std::string houseFrame(int mapId, const char* name) {
    return "SceneMap/MapSceneID/Map_House_" + std::to_string(mapId) + "/" + name;
}

std::string houseFrame(int mapId, const char* name, int index) {
    return houseFrame(mapId, name) + std::to_string(index) + ".png";
}

}  // namespace

Vec2 MapIdSceneScrollView::GetMapNodePost(int kind, int index) {
    const int map = DataStaticMap.MapId;
    // A kind, house or map outside the table gives the hidden point instead of a read past the
    // array. For map 0, house 1 and the lock plate the result is {693, 414}.
    if (kind < PostHouseLogo || kind > PostKeyPlank || index < 0 || index >= kHouses || map < 0 ||
        map >= kTableMaps) {
        return kNowhere;
    }
    return kPosts[map][index][kind];
}

void MapIdSceneScrollView::CreateMapIdSceneScrollView(SceneLevelMap* map) {
    VisibleSize = engine::Director::instance().getVisibleSize();
    MapScene = map;
    const float w = VisibleSize.width;
    ScrollView = engine::ScrollView::create();
    ScrollView->setDirection(engine::ScrollView::Direction::Horizontal);
    ScrollView->setTouchEnabled(true);
    ScrollView->setBounceEnabled(true);
    ScrollView->setScrollBarEnabled(false);
    ScrollView->setInertiaScrollEnabled(true);
    ScrollView->setContentSize({w, kViewHeight});
    // The inner width is set before the jump below, because a scroll percentage has meaning only
    // against the content's width.
    ScrollView->setInnerContainerSize({kContentWidth, kViewHeight});
    ScrollView->setPosition({0, 0});
    ScrollView->setKvtScrollViewMaxX(kClampMaxX, w - kClampSpan);
    addChild(ScrollView);
    const int percent =
        GameControl::GetIntDataInfoValue(saved_keys::kMapViewPost, 0, DataStaticMap.MapId, -1, -1);
    // The position is saved per map. Clamping keeps a stored number outside 0 to 100 from
    // scrolling past the content.
    ScrollView->jumpToPercentHorizontal(static_cast<float>(std::clamp(percent, 0, 100)));
    if (map) map->MapScrollView = ScrollView;
    // Needs ScrollView, which becomes the parent of all that is built there.
    CreateMapNodeInit();
    if (DataStaticMap.MapId == 0) CreateSandCastleGoodsInfo();
    if (DataStaticMap.MapId == 1) CreateGrassAct();
}

void MapIdSceneScrollView::CreateMapNodeInit() {
    const int mapId = DataStaticMap.MapId;
    MapNode = engine::Node::create();
    // This shifts the backgrounds 200 to the left, so x 600 lands at 400 and 1691 at 1491. The top
    // pictures below are added straight to the container and use those final numbers; moving one
    // set means moving the other.
    MapNode->setPosition(kNowhere);
    ScrollView->addChild(MapNode, 0);
    const std::string bg = "SceneMap/MapSceneID/Map_ID_" + std::to_string(mapId) + "/Map_Bg_";
    GameControl::CreateSpriteWith(bg + "0.png", MapNode, 2, {600, 360}, 1.0f, {0.5f, 0.5f});
    GameControl::CreateSpriteWith(bg + "1.png", MapNode, 1, {1691, 360}, 1.0f, {0.5f, 0.5f});
    if (mapId == 0) {
        const std::string top = "SceneMap/MapSceneID/Map_ID_0/Map_Bg_Top_";
        // Order 15 lies above the houses (5), touch areas (10), plates (11) and plank (12), so
        // they pass behind these pictures.
        GameControl::CreateSpriteWith(top + "0.png", ScrollView->getInnerContainer(), 15,
                                      {400, 360}, 1.0f, {0.5f, 0.5f});
        GameControl::CreateSpriteWith(top + "1.png", ScrollView->getInnerContainer(), 15,
                                      {1491, 360}, 1.0f, {0.5f, 0.5f});
    }
    // The count of open houses is also the index of the first locked one, as houses open in order.
    OpenHouseNum = DataHouseLevelId::GetNowMapClearHouseSum(mapId);
    // The cap keeps the index inside the per-house arrays.
    const int houses = std::min(NewGameDataInfoClass::GetMapHouseSum(mapId), kHouses);
    for (int i = 0; i < houses; ++i) buildHouse(i, mapId);
}

// With OpenHouseNum at 2, houses 0 and 1 get a picture and touch area and return early, house 2
// gets a plate and the plank, and houses 3 and 4 a plate alone.
void MapIdSceneScrollView::buildHouse(int i, int mapId) {
    engine::Node* content = ScrollView->getInnerContainer();
    engine::Button* touch =
        GameControl::AddGeneralButton("SceneMap/MapSceneID/Touch_House_Logo.png", content, 10,
                                      GetMapNodePost(PostHouseTouch, i), 1.2f, true);
    HouseButtons[i] = touch;
    engine::Sprite* picture =
        GameControl::CreateSpriteWith(houseFrame(mapId, "House_Logo_", i), content, 5,
                                      GetMapNodePost(PostHouseLogo, i), 1.0f, {0.5f, 0.5f});
    HouseLogos[i] = picture;
    // The touch area and the picture are separate nodes, so the picture is passed along to show
    // the press.
    touch->addTouchEventListener(
        [this, picture, i](engine::Widget* sender, engine::TouchEventType type) {
            MapLevelButton(sender, type, picture, i);
        });
    if (i < OpenHouseNum) return;
    engine::Button* plate =
        GameControl::AddGeneralButton(houseFrame(mapId, "Unlock_House_", i), content, 11,
                                      GetMapNodePost(PostLockPlate, i), false);
    PlateButtons[i] = plate;
    plate->addTouchEventListener([this, i](engine::Widget* sender, engine::TouchEventType type) {
        MapLevelPlateButton(sender, type, i);
    });
    // A locked house still has its picture and touch area, merely hidden, so an unlock can show
    // them without building anything.
    picture->setVisible(false);
    touch->setVisible(false);
    if (i != OpenHouseNum) return;
    KeyPlank = GameControl::AddGeneralButton(houseFrame(mapId, "Unlock_Plank.png"), content, 12,
                                             GetMapNodePost(PostKeyPlank, i), false);
    UpDataUnLockLogo();
}

// Can be called again after each unlock. There is no plank if all houses were open at the build,
// and it is hidden once no further house can be unlocked.
void MapIdSceneScrollView::UpDataUnLockLogo() {
    if (!KeyPlank) return;
    if (DataHouseLevelId::GetBoolUnLockMaxLevel()) {
        KeyPlank->setVisible(false);
        return;
    }
    const int mapId = DataStaticMap.MapId;
    // Read afresh, as OpenHouseNum keeps the count from the build. If the index runs past the
    // table, GetMapNodePost sends the plank to the hidden point.
    const int index = DataHouseLevelId::GetNowMapClearHouseSum(mapId);
    KeyPlank->setPosition(GetMapNodePost(PostKeyPlank, index));
    // What the plank showed before (its own images stay).
    for (const engine::WeakPtr<engine::Node>& shown : PlankShown) {
        // The list holds weak pointers, so a node already destroyed reads as null and is skipped.
        if (shown) shown->removeFromParent();
    }
    PlankShown.clear();
    KeyPlank->setVisible(true);
    fillPlank(index, mapId);
    // The listener holds the house index by value, so it has to be bound again whenever the plank
    // moves to another house.
    KeyPlank->addTouchEventListener(
        [this, index](engine::Widget* sender, engine::TouchEventType type) {
            MapLevelPlateButton(sender, type, index);
        });
}

// Adds the plank's contents for one house and notes them in PlankShown for the next refresh to
// remove. A node left out of that list would stay under the new contents. A house that needs no
// keys gets a larger caption and neither key picture nor count.
void MapIdSceneScrollView::fillPlank(int index, int mapId) {
    const int keys = GameControl::GetIntDataInfoValue(saved_keys::kMapKeyCount, 0, mapId, -1, -1);
    const int need = DataHouseLevelId::GetMapHouseKeySumNum(index);
    const int size = need != 0 ? LanguageAdaptiveClass::GetLangTextFontsScale(22, 18, 20, 18)
                               : LanguageAdaptiveClass::GetLangTextFontsScale(28, 24, 24, 18);
    engine::Label* label = GameControl::GetLabelUtilsName(
        "MapInfo", size, "Map_Clear_New_Level_Language_%d", -1, -1, -1);
    if (label) {
        GameControl::SetLablePostColorShadow(label, need != 0 ? Vec2{79, 160} : Vec2{81, 134},
                                             kPlankText, kPlankOutline, 1);
        label->setSkewY(kPlankSkew);
        KeyPlank->addChild(label, 2);
        PlankShown.push_back(label);
    }
    if (need != 0) {
        PlankShown.push_back(GameControl::CreateSpriteWith(
            houseFrame(mapId, "Unlock_Logo_Key.png"), KeyPlank, 2, {36, 114}, 1.0f, {0.5f, 0.5f}));
        engine::Label* count = GameControl::GetNumLabel(
            std::to_string(keys) + "/" + std::to_string(need), KeyPlank, {87, 134}, "Fonts_Sea", 24,
            kPlankCount, kPlankCountOutline, 2);
        if (count) {
            count->setSkewY(kPlankSkew);
            PlankShown.push_back(count);
        }
    }
    // The sparkle marks a house that can be opened now: 19 of 20 keys give none, 20 do. A need of
    // 0 passes with no keys at all.
    if (keys >= need) {
        if (engine::Node* sparkle =
                GameControl::CreateParticle("new_level", KeyPlank, 3, {77, 135})) {
            PlankShown.push_back(sparkle);
        }
    }
}

void MapIdSceneScrollView::UpDataUnLockHouseSprite(int globalHouseId) {
    // Turns the global house id into its slot on a map. Ids without a slot in the arrays are
    // ignored.
    const int i = NewGameDataInfoClass::GetMapInitHouseInitId(globalHouseId);
    if (i < 0 || i >= kHouses) return;
    // The saved count is read inside the callback, so the unlock must be stored before the delay
    // ends.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kUnlockShowDelay), engine::CallFunc::create([this, i] {
            // The plank is moved first, so the pop-up animation below plays at the next locked
            // house.
            UpDataUnLockLogo();
            if (PlateButtons[i]) PlateButtons[i]->setVisible(false);
            if (HouseButtons[i]) HouseButtons[i]->setVisible(true);
            if (HouseLogos[i]) {
                // The picture starts at scale 0 for its show animation, while the plate and touch
                // area switch at once.
                HouseLogos[i]->setScale(0);
                McAnimation::CreateBtnShowSeq(HouseLogos[i], 0.1f, 1.0f);
            }
            // At the last level the refresh above has hidden the plank, so it must not be
            // animated.
            if (KeyPlank && !DataHouseLevelId::GetBoolUnLockMaxLevel()) {
                McAnimation::ActNodePopupAct(KeyPlank, true, 1.0f);
            }
        })));
}

void MapIdSceneScrollView::SaveScrollPercent() {
    if (!ScrollView) return;
    // Bouncing can carry the view past either end, hence the clamp. The cast drops the fraction,
    // so 47.9 is stored as 47.
    const float percent = std::clamp(ScrollView->getScrolledPercentHorizontal(), 0.f, 100.f);
    GameControl::SetIntDataInfoValue(saved_keys::kMapViewPost, static_cast<int>(percent),
                                     DataStaticMap.MapId, -1, -1);
}

void MapIdSceneScrollView::LevelHouseLayer(int tab) {
    // The position is stored before the level popup is requested, as in MapLevelButton.
    SaveScrollPercent();
    if (MapScene) MapScene->MapCreateLevelLayer(tab);
}

void MapIdSceneScrollView::MapLevelButton(engine::Ref*, engine::TouchEventType type,
                                          engine::Sprite* picture, int i) {
    switch (type) {
        case engine::TouchEventType::Began:
            // An earlier press animation is stopped first, so two do not drive the scale at once.
            picture->stopAllActions();
            picture->runAction(McAnimation::getBtnDownSeq(1.0f, 0.1f));
            return;
        case engine::TouchEventType::Canceled:
            picture->runAction(McAnimation::getBtnCancelSeq(1.0f));
            return;
        case engine::TouchEventType::Ended: break;
        default: return;
    }
    picture->runAction(McAnimation::getBtnUpSeq(1.0f));
    if (!MapScene) return;
    // The count is read at the release, because a house may have opened since its listener was
    // bound. With 2 open houses, index 1 goes on to its levels and index 2 asks for the unlock.
    if (i >= DataHouseLevelId::GetNowMapClearHouseSum(DataStaticMap.MapId)) {
        MapScene->ShowUnlockHouse(i);
        return;
    }
    DataStaticMap.HouseIndex = i;
    // The party unlock leaves this flag set and a map id in HouseIndex, so both are rewritten
    // before a normal house's popup is made.
    LoadingStaticData.BoolParty = false;
    SaveScrollPercent();
    MapScene->MapCreateLevelLayer(0);
}

void MapIdSceneScrollView::MapLevelPlateButton(engine::Ref* sender, engine::TouchEventType type,
                                               int i) {
    // Lock plates and the key plank share this handler, so it animates whichever node was pressed.
    // If the cast fails, the animation is skipped but the release still acts.
    auto* pressed = dynamic_cast<engine::Node*>(sender);
    switch (type) {
        case engine::TouchEventType::Began:
            if (pressed) {
                pressed->stopAllActions();
                pressed->runAction(McAnimation::getBtnDownSeq(1.0f, 0.1f));
            }
            return;
        case engine::TouchEventType::Canceled:
            if (pressed) pressed->runAction(McAnimation::getBtnCancelSeq(1.0f));
            return;
        case engine::TouchEventType::Ended: break;
        default: return;
    }
    if (pressed) pressed->runAction(McAnimation::getBtnUpSeq(1.0f));
    // With the test setting on, a release opens the next house without the unlock popup. The count
    // is raised before the refresh that reads the open houses again.
    if (DataStaticGlobal::Setting.BoolTestLevelPlate) {
        GameControl::SetAddIntDataInfoValue(saved_keys::kClearedHouses, 1, -1, -1);
        UpDataUnLockHouseSprite(DataHouseLevelId::GetHouseNameId(i));
        return;
    }
    if (MapScene) MapScene->ShowUnlockHouse(i);
}
