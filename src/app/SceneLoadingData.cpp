/*
 * Prepares the saved data and global records, plays the home animation and loads texture atlases
 * asynchronously while a bar follows their progress. After a delay startLoading fixes the total
 * and sends the requests; each completion passes through atlasLoaded, which registers frames,
 * counts and redraws the bar. AtlasCount and AtlasTotal drive the bar, the effect preload and the
 * end of loading, so the total has to be known before the first request. The completion that makes
 * the two equal opens the first screen.
 */
#include "app/SceneLoadingData.h"

#include <string>

#include "app/AdAndAnalysis.h"
#include "app/AtlasTables.h"
#include "app/GameApplication.h"
#include "app/GameWelcomeCg.h"
#include "app/LoadingBeforeBlank.h"
#include "app/StartupRecords.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"
#include "toolkit/McAudio.h"

namespace {

constexpr const char* kTeachPending = "Game_Teach_Id_%d_Sign";
constexpr const char* kBarHead = "GameAction/LoadingAction/ProBarHead.csb";
constexpr const char* kHome = "GameAction/HomeSceneAction/HomeActNode.csb";
constexpr const char* kLogoSway = "GameAction/HomeSceneAction/LogoNode.csb";
constexpr const char* kLogoKorean = "GameAction/HomeSceneAction/LogoNodeRes/logo_ko.png";
constexpr const char* kLogoEnglish = "GameAction/HomeSceneAction/LogoNodeRes/logo_en.png";
constexpr int kTagLogoGroup = 50;
constexpr int kTagLogoHolder = 80;
constexpr int kTagLogoSprite = 6;
constexpr int kTagLogoExtra = 8;
constexpr int kAnalyticsLoadingShown = 3;
constexpr int kAnalyticsBarShown = 1;

// A key never saved reads as true, so on a fresh save every tutorial asked about here is pending.
// For the welcome story the key becomes "Game_Teach_Id_29_Sign".
bool teachPending(int teach) {
    return GameControl::GetBoolDataInfoValue(kTeachPending, true, teach, -1, -1);
}

}  // namespace

engine::Scene* SceneLoadingData::scene() {
    engine::Scene* root = engine::Scene::create();
    if (SceneLoadingData* layer = create()) root->addChild(layer);
    return root;
}

SceneLoadingData* SceneLoadingData::create() {
    return engine::createObject<SceneLoadingData>();
}

// The register never outlives the scene.
SceneLoadingData::~SceneLoadingData() {
    if (GAME_SCENE_LOADING_THIS == this) GAME_SCENE_LOADING_THIS = nullptr;
}

// First-start values are written before the presets, so a preset wins where both write: map 0 gets
// 500 coins, then 20000 under the developer switch. InitGameData follows both, so that the records
// are filled from the final saved values.
bool SceneLoadingData::init() {
    if (!engine::Layer::init()) return false;
    InitFirstStartData();
    ApplyTestPresets();
    GlobalDataSave::InitGameData();
    AdAndAnalysis::AnalyticsRegisterExitSend(kAnalyticsLoadingShown);
    VisibleSize = engine::Director::instance().getVisibleSize();
    BoolEffectsPreloaded = false;
    buildHome();
    // With this switch the scene stays on the home animation: no bar, no loading, and
    // GAME_SCENE_LOADING_THIS is left unset.
    if (GameApplication::DataStaticStting.BoolStopAtHome) return true;
    buildBar();
    AdAndAnalysis::AnalyticsRegisterExitSend(kAnalyticsBarShown);
    // The logo's entrance takes 0.5 + 0.9 + 0.9 = 2.3 s, so loading at 2.5 s begins just after the
    // sway has started.
    runAction(engine::Sequence::create(engine::DelayTime::create(kLoadDelaySeconds),
                                       engine::CallFunc::create([this] { startLoading(); })));
    GAME_SCENE_LOADING_THIS = this;
    return true;
}

// The logo group (tag 50) pops in and then sways; its logo (tag 6 under
// tag 80) follows the language, and the English and Thai logos hide the
// group's tag 8.
void SceneLoadingData::buildHome() {
    engine::Node* home =
        GameControl::ReturnStudioNode(kHome, {VisibleSize.width / 2, VisibleSize.height / 2});
    addChild(home, 0);
    engine::Node* logo = home->getChildByTag(kTagLogoGroup);
    if (!logo) {
        engine::log("SceneLoadingData: the home animation has no logo group");
        return;
    }
    const int language = GameComData.LanguageId;
    // Any other language gives null, which keeps the picture and the extra node that the studio
    // file brings.
    const char* image = language == 3                    ? kLogoKorean
                        : language == 2 || language == 4 ? kLogoEnglish
                                                         : nullptr;
    engine::Node* holder = logo->getChildByTag(kTagLogoHolder);
    auto* sprite = holder ? holder->getChildByTag<engine::Sprite>(kTagLogoSprite) : nullptr;
    if (image && sprite) sprite->setTexture(std::string(image));
    if (image && language != 3) {
        if (engine::Node* extra = logo->getChildByTag(kTagLogoExtra)) extra->setVisible(false);
    }
    // Hidden for the first half second, then shown, set to scale 0 and sprung up to 0.9. The
    // looping sway starts only after a further 0.9 s.
    logo->setVisible(false);
    logo->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5), engine::Show::create(),
         engine::CallFunc::create([logo] { logo->setScale(0); }),
         engine::EaseElasticOut::create(engine::ScaleTo::create(0.9, 0.9f), 0.6),
         engine::DelayTime::create(0.9), engine::CallFunc::create([logo] {
             GameControl::StudioNodePlay(kLogoSway, logo, true, 1);
         })}));
}

// Bar, head and label are children of BarBackground, so their positions are relative to it and not
// to the screen. The head has the highest order, 5, and is drawn over the label at 4 and the bar
// at 3.
void SceneLoadingData::buildBar() {
    BarBackground = GameControl::CreateSprite("SceneLoading/loading_bg.png", this, 2,
                                              {VisibleSize.width / 2, 65}, 1, {0.5f, 0.5f});
    ProgressBar = GameControl::CreateProgressTimer(
        "SceneLoading/loading_bar.png", engine::ProgressTimer::Type::Bar, {498, 27}, true);
    ProgressBar->setPercentage(0);
    BarBackground->addChild(ProgressBar, 3);
    BarHead = GameControl::ReturnStudioNode(kBarHead, {kHeadStartX, kHeadY});
    BarBackground->addChild(BarHead, 5);
    GameControl::StudioNodePlay(kBarHead, BarHead, true, 0.8f);
    GameControl::CreateLoadingHintText(BarBackground);
    PercentLabel = GameControl::GetNumLabel(std::string("0%"), "Fonts_Sea", 30,
                                            engine::Color3B::white(), {19, 105, 195, 255}, 2);
    PercentLabel->setPosition(499, 28);
    BarBackground->addChild(PercentLabel, 4);
}

// The map's atlases first, then the shared ones; the total is what is asked.
void SceneLoadingData::startLoading() {
    // The map id selects the map's atlas list, so it has to be read before MapAtlases is asked.
    StartupRecords::LoadMapId();
    const auto map = AtlasTables::MapAtlases(DataStaticMap.MapId);
    const auto shared = AtlasTables::SharedAtlases();
    AtlasCount = 0;
    // Both lists are counted before either is requested. With a total of the first list alone,
    // early completions could reach it and open the next screen too soon.
    AtlasTotal = static_cast<int>(map.size() + shared.size());
    // With nothing to request no completion would ever arrive, so the bar is set to 100 % and the
    // next screen is opened from here.
    if (AtlasTotal == 0) {
        updateBar();
        openFirstScreen();
        return;
    }
    requestAtlases(map);
    requestAtlases(shared);
}

void SceneLoadingData::requestAtlases(std::span<const char* const> atlases) {
    // A load may finish after this scene is gone. The callback tests the watch before it touches
    // this, and a late completion is then dropped.
    const std::weak_ptr<const void> alive = lifetime_.watch();
    // The callback keeps the bare name pointer, not a copy, so the table's strings must outlive
    // the loads.
    for (const char* base : atlases) {
        engine::TextureCache::instance().addImageAsync(
            AtlasTables::ImageFile(base), [this, alive, base](engine::Texture2D* texture) {
                if (!alive.expired()) atlasLoaded(base, texture);
            });
    }
}

void SceneLoadingData::atlasLoaded(const char* base, engine::Texture2D* texture) {
    if (texture) {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(AtlasTables::FrameList(base),
                                                                     texture);
    } else {
        engine::log("SceneLoadingData: atlas %s has no image; its frames stay unregistered", base);
    }
    // Counted with or without a texture; skipping failed atlases would keep the count below the
    // total for good.
    ++AtlasCount;
    updateBar();
    // Multiplied out to avoid rounding: of 10 atlases the eighth gives 800 >= 800 and starts the
    // preload. The flag keeps the later ones from starting it again.
    if (!BoolEffectsPreloaded && AtlasCount * 100 >= kEffectsPercent * AtlasTotal) {
        BoolEffectsPreloaded = true;
        McAudio::preloadAllEffect();
    }
    // The count rises by one per completion, so it equals the total exactly once.
    if (AtlasCount == AtlasTotal) openFirstScreen();
}

void SceneLoadingData::updateBar() {
    // Whole percent, rounded down: 3 of 8 atlases give 37, which puts the head at 0.37 * 1058 - 75
    // = 316.46. A total of 0 counts as finished and also avoids a division by zero.
    const int percent = AtlasTotal > 0 ? AtlasCount * 100 / AtlasTotal : 100;
    if (PercentLabel) PercentLabel->setString(std::to_string(percent) + "%");
    if (BarHead) BarHead->setPosition(percent / 100.f * kBarWidth + kHeadStartX, kHeadY);
    if (ProgressBar) ProgressBar->setPercentage(static_cast<float>(percent));
}

void SceneLoadingData::openFirstScreen() {
    StartupRecords::LoadFirstScreenRecords();
    engine::Director& director = engine::Director::instance();
    // Tested first because on a fresh save both tutorials are pending, and the story has to win.
    // The developer switch does not skip it.
    if (teachPending(kTeachWelcome)) {
        engine::Scene* story = engine::Scene::create();
        story->addChild(GameWelcomeCg::create());
        director.replaceSceneWithFade(story, kSceneFadeSeconds);
        return;
    }
    // This branch makes no scene change of its own: it calls GotoGameHouseLoading and covers the
    // present screen with a blank layer at order 100. The developer switch goes past it to the
    // map.
    if (!GameApplication::DataStaticStting.BoolDeveloper && teachPending(kTeachFirstHouse)) {
        GlobalDataSave::GotoGameHouseLoading(false, 0, 0, 0);
        addChild(LoadingBeforeBlank::create(), kZBlank);
        return;
    }
    GlobalDataSave::SetMapSceneData(0, 0, 0, 0, 0, false);
    director.replaceSceneWithFade(SceneLevelMap::scene(), kSceneFadeSeconds);
}
