/*
 * Runs one load from start to finish: init builds the bar, frees the old atlases and, after a
 * short delay, requests the new ones asynchronously. Each completion registers its frames and
 * moves the bar, and the last one calls the member function that fades to the next scene.
 * AtlasTotal and AtlasCount are shared by all these steps, so one load at a time may run.
 * LoadingStaticData is read both at init and after the delay and must stay unchanged in between.
 */
#include "app/LoadingMap.h"

#include <string>

#include "app/AtlasTables.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "level/scene/GameScene.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"
#include "toolkit/McAudio.h"

namespace {

// These numbers are compared with the plain int in LoadingStaticData.LoadKind, so they must match
// what the callers write there.
enum LoadKind : int { LoadKindMap = 0, LoadKindToLevel = 1, LoadKindToMap = 2 };
constexpr int kMapMusic = 0;

}  // namespace

engine::Scene* LoadingMap::scene() {
    engine::Scene* root = engine::Scene::create();
    if (LoadingMap* layer = create()) root->addChild(layer);
    return root;
}

LoadingMap* LoadingMap::create() {
    return engine::createObject<LoadingMap>();
}

// Image requests may still be pending at this point. Their callbacks hold weak references to this
// flag and return early once it is false or gone.
LoadingMap::~LoadingMap() {
    *alive_ = false;
}

bool LoadingMap::init() {
    if (!TouchParentLayer::init()) return false;
    // The level's global pointer is cleared on every kind of load, so it does not keep naming a
    // level scene that has been replaced.
    GAME_SCENE_GAME_THIS = nullptr;
    VisibleSize = engine::Director::instance().getVisibleSize();
    LayerSize = VisibleSize;
    engine::LayerColor* black =
        engine::LayerColor::create({0, 0, 0, 255}, VisibleSize.width, VisibleSize.height);
    // At z 100 the black layer starts above the picture and the bar, then fades out to reveal
    // them. That takes 0.4 seconds and loading starts at 0.5, so the screen is visible before the
    // work begins.
    addChild(black, 100);
    black->runAction(engine::FadeTo::create(kFadeOutSeconds, 0));
    GameControl::CreateSprite("SceneLoading/LoadScene.png", this, 1,
                              {VisibleSize.width / 2, VisibleSize.height / 2}, 1, {0.5f, 0.5f});
    createBar();
    // Old atlases are released before new ones are requested, so the two sets need not be in
    // memory together.
    freeAtlases();
    runAction(engine::Sequence::create(engine::DelayTime::create(kLoadDelaySeconds),
                                       engine::CallFunc::create([this] { startLoading(); })));
    TouchDispatcher(true);
    return true;
}

// The bar, label and head are children of the background, so their positions are relative to it.
// They have to exist before loading starts, as updateBar skips parts that are null and progress
// would not show.
void LoadingMap::createBar() {
    BarBackground = GameControl::CreateSprite("SceneLoading/loading_bg.png", this, 2,
                                              {VisibleSize.width / 2, 65}, 1, {0.5f, 0.5f});
    ProgressBar = GameControl::CreateProgressTimer(
        "SceneLoading/loading_bar.png", engine::ProgressTimer::Type::Bar, {498, 27}, true);
    ProgressBar->setPercentage(0);
    BarBackground->addChild(ProgressBar, 3);
    PercentLabel = GameControl::GetNumLabel(std::string("0%"), "Fonts_Sea", 30,
                                            engine::Color3B::white(), {19, 105, 195, 255}, 2);
    PercentLabel->setPosition(499, 28);
    BarBackground->addChild(PercentLabel, 4);
    const char* head = "GameAction/LoadingAction/ProBarHead.csb";
    BarHead = GameControl::ReturnStudioNode(head, {kHeadStartX, 20});
    BarBackground->addChild(BarHead, 5);
    GameControl::StudioNodePlay(head, BarHead, true, 0.8f);
    GameControl::CreateLoadingHintText(BarBackground);
}

// Kinds 0 and 1 leave a map and free the atlases of LoadMapId; kind 2 leaves a level and frees
// those of its party or house. An unknown kind frees nothing.
void LoadingMap::freeAtlases() {
    switch (LoadingStaticData.LoadKind) {
        case LoadKindMap:
            // A map load ends any party state, so a later restaurant lookup does not inherit it.
            LoadingStaticData.BoolParty = false;
            AtlasTables::FreeAtlases(AtlasTables::MapAtlases(LoadingStaticData.LoadMapId));
            break;
        case LoadKindToLevel:
            AtlasTables::FreeAtlases(AtlasTables::MapAtlases(LoadingStaticData.LoadMapId));
            break;
        case LoadKindToMap:
            AtlasTables::FreeAtlases(AtlasTables::RestaurantAtlases(LoadingStaticData.BoolParty,
                                                                    LoadingStaticData.HouseId));
            break;
        default: break;
    }
}

void LoadingMap::startLoading() {
    switch (LoadingStaticData.LoadKind) {
        case LoadKindToMap:
            // The map music is started here only on the way back from a level; a plain map load
            // leaves the music as it is.
            McAudio::playBGM(kMapMusic);
            loadMap();
            break;
        case LoadKindMap: loadMap(); break;
        case LoadKindToLevel: loadRestaurant(); break;
        default:
            // Nothing to load: the map, at once, rather than a screen that stays.
            engine::log("LoadingMap: unknown load kind %d, back to the map",
                        LoadingStaticData.LoadKind);
            loadMap();
            break;
    }
}

void LoadingMap::loadMap() {
    // The map to come is DataStaticMap.MapId, whereas freeAtlases used LoadMapId for the one being
    // left; the two can differ when the player changes maps.
    loadAtlases(AtlasTables::MapAtlases(DataStaticMap.MapId), &LoadingMap::mapLoaded);
}

void LoadingMap::loadRestaurant() {
    const auto atlases =
        AtlasTables::RestaurantAtlases(LoadingStaticData.BoolParty, LoadingStaticData.HouseId);
    // An empty table would count as a finished load and open the level without its images, so it
    // is caught here and leads to the map instead.
    if (atlases.empty()) {
        engine::log("LoadingMap: no restaurant for %s id %d, back to the map",
                    LoadingStaticData.BoolParty ? "party" : "house", LoadingStaticData.HouseId);
        loadMap();
        return;
    }
    loadAtlases(atlases, &LoadingMap::restaurantLoaded);
}

// The span is needed only during this call, but each callback keeps its base pointer, so the names
// themselves must outlive the requests.
void LoadingMap::loadAtlases(std::span<const char* const> atlases, void (LoadingMap::*done)()) {
    AtlasCount = 0;
    // The total is fixed before the first request, so an early completion cannot mistake itself
    // for the last one.
    AtlasTotal = static_cast<int>(atlases.size());
    if (AtlasTotal == 0) {
        updateBar();
        (this->*done)();
        return;
    }
    // A weak reference is captured so that pending requests do not keep the flag alive after the
    // screen has gone.
    std::weak_ptr<bool> alive = alive_;
    for (const char* base : atlases) {
        engine::TextureCache::instance().addImageAsync(
            AtlasTables::ImageFile(base), [this, alive, base, done](engine::Texture2D* texture) {
                if (alive.expired() || !*alive.lock()) return;
                atlasLoaded(base, texture, done);
            });
    }
}

void LoadingMap::atlasLoaded(const char* base, engine::Texture2D* texture,
                             void (LoadingMap::*done)()) {
    if (texture != nullptr) {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(AtlasTables::FrameList(base),
                                                                     texture);
    } else {
        engine::log("LoadingMap: atlas %s has no image; its frames stay unregistered", base);
    }
    // A failed image is counted as well; otherwise the count would never reach the total and the
    // screen would wait forever. With three atlases and one missing, the count still goes 1, 2, 3
    // and the third completion calls done.
    ++AtlasCount;
    updateBar();
    if (AtlasCount == AtlasTotal) (this->*done)();
}

void LoadingMap::updateBar() {
    // Multiplying before dividing keeps the integer result useful: 1 of 3 gives 33, where 1 / 3
    // first would give 0. The head then stands at 0.33 * 1058 - 75, about 274, and at 983 for 100
    // percent. An empty table shows 100.
    const int percent = AtlasTotal > 0 ? AtlasCount * 100 / AtlasTotal : 100;
    if (PercentLabel) PercentLabel->setString(std::to_string(percent) + "%");
    if (BarHead) BarHead->setPosition(percent / 100.f * kBarWidth + kHeadStartX, 20);
    if (ProgressBar) ProgressBar->setPercentage(static_cast<float>(percent));
}

void LoadingMap::mapLoaded() {
    // The level info is prepared before SceneLevelMap::scene() builds the map scene.
    GlobalDataSave::InitNowMapLevelInfo();
    engine::Director::instance().replaceSceneWithFade(SceneLevelMap::scene(), kSceneFadeSeconds);
}

void LoadingMap::restaurantLoaded() {
    engine::Director::instance().replaceSceneWithFade(GameScene::scene(), kSceneFadeSeconds);
}
