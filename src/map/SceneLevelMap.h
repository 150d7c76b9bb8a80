// The world-map screen, the hub between levels: the scrolling picture of
// the current map's houses (its base), the top bar, the option buttons
// along the screen edges, the touch shield and the popup queue that shows
// the map's popups one at a time, and the popups that other code reaches
// through the map. While the map is the running screen GAME_SCENE_MAP_THIS
// points to it.
//
// Popups the map keeps (ShopLayer, LevelInfoLayer, ...) read null once they
// have left the tree; popups the map does not build itself open through
// MapPopups (map/MapPopupHooks.h).
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "data/MapBoolClearTpye.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "map/EnumMapShowLayerId.h"
#include "map/HeldPopup.h"
#include "map/MapIdSceneScrollView.h"
#include "map/MapPopupHooks.h"

namespace engine {
class Button;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
class Scene;
class ScrollView;
class Sprite;
}  // namespace engine

class GameShopLayer;
class LayerLevelInfo;
class MapCandiesLayer;
class MapClearPartyLayer;
class MapClothingLayer;
class MapFreeMovieLayer;
class MapStatusBarLayer;
class ShieldLayer;

class SceneLevelMap : public MapIdSceneScrollView {
public:
    static constexpr int kQueueSize = 10;
    static constexpr int kButtonCount = 15;
    static constexpr float kFlyLayerWidth = 1560;
    static constexpr int kPopupZ = 3;
    static constexpr int kLevelPopupZ = 2;
    static constexpr int kShieldZ = 100;
    static constexpr int kTeachZ = 101;
    // Tags of the popups added to the running scene.
    static constexpr int kBuyVitTag = 5;
    static constexpr int kAdsAwardTag = 7;
    static constexpr int kSignTag = 9;

    // A new scene holding a new map screen at z 0.
    static engine::Scene* scene();
    static SceneLevelMap* create();
    ~SceneLevelMap() override;
    bool init() override;
    const char* typeName() const override { return "SceneLevelMap"; }

    // ---- option buttons (SceneLevelMapOptions.cpp) -------------------------
    void BtnOptionFunc(int button, bool byTutorial);
    void ButtonMapOption(engine::Ref* sender, engine::TouchEventType type, engine::Node* button,
                         int index);
    void BoolPopHintRedShow(MapBoolClearTpye button);
    void BoolPopDayTaskShow();

    // ---- openers (SceneLevelMapOpeners.cpp) --------------------------------
    void CreateGameShowLayer(int tab);
    void CreateClothLayer(bool byTutorial);
    void CreateDevelopShowUI();
    void MapCreateLevelLayer(int tab);
    void CreateSignLayer();
    void CreateAdsShow();
    void CreateAdsCloth();
    void PlayAdsInsertMapStat() {}
    // The map tutorials 35 (only while the first house alone is open) and 36.
    void CreateTeachNewScene();
    void CreateTeachNewPartyMap();
    // Shield on; 0.5 s later the party's level popup (6) or the outfits (5).
    void GotoCuttoScene(MapBoolClearTpye button);
    // The gem-shortfall path of a popup (origin EnumShopBreakId): the shop
    // opens over the map 0.5 s later with that origin.
    void BuyPropNoGemsShowLayer(int origin, int tab);
    // The shop opened by a popup closed: 0.5 s later that popup shows
    // again, and the shield goes off 0.5 s after that.
    void ShowBuyGemsInfoLayer(int origin);

    // ---- popup queue and entry popups (SceneLevelMapQueue.cpp) ------------
    // Empties the queue and stores the ids up to the first -1 (nine at
    // most); a pending opener is cancelled.
    void SaveNextLayerData(std::initializer_list<int> ids);
    void SaveNextLayerData(const std::vector<int>& ids);
    // Opens the entry at the cursor after {2, 1, 0} s behind the shield;
    // nothing when the entry is -1 or an opener is already pending.
    void NextShowLayer(int delayIndex);
    // The entry popups of this visit (once, while the map is built).
    void ShowLevelLayer();
    // The popup id that a "Map_Show_Pop_Id" value asks for (-1 none); any
    // value but -1 resets the key to -1.
    int GetShowLayerId(int stored);
    // 14 while the free reward is offered after a level, else -1.
    int ReturnAdsKindId();
    void ShowUnlockHouse(int index);
    void GoToNewSceneHouseId(float delay);
    void ShowLevelAwardLayer(int house);
    // The entry at the cursor; -1 beyond the queue.
    int QueuedAtCursor() const;
    bool OpenerPending() const { return OpenerPending_; }

    // ---- achievement checks (SceneLevelMapAchievements.cpp) ----------------
    // The kitchen (3), food (4) and star (5) achievements of the open houses
    // (and, for kitchens and foods, the cleared parties) rise by every stage
    // now reached: every item unlocked, at level 1, at level 2; every level
    // won with 1, 2, 3 stars. With `showHint` each stage schedules the banner.
    void AchieveUpDataKitchen(bool showHint);
    void AchieveUpDataFoodAchi(bool showHint);
    static void AchieveUpDataLevelStar();
    // 1 s later: the banner of every achievement that reached its next tier,
    // and then the red dot of the achievement button recomputed.
    void CreateAchievementUI();

    // ---- candy counter (SceneLevelMapCandies.cpp) --------------------------
    // The count "held/capacity" on the candy-machine button (z 6).
    void CandiesCreateUI(engine::Node* button);
    // The button's name while the free refill is ready ("Game_Candies_Bool_Get",
    // also set here once the saved countdown has run out), else the countdown
    // "h:mm:ss", ticking every second.
    void CandiesUpTimeBoolText();
    // The countdown's tick: one second off, saved with a new stamp; at 0 the
    // refill is ready and the name comes back.
    void CandiesAutoTimeRecover(float dt);
    // The machine reports n candies. With the refill taken the countdown
    // restarts at 14400 s and n icons fly from the screen centre to `to`,
    // each landing counting up; without, the count moves by n at once and
    // shows the capacity of the saved level. Display only: the caller saves
    // the count.
    void CandiesAddNum(int n, bool refillTaken, engine::Vec2 to);
    // One flown icon landed: the count moves by n and the icon bounces.
    void CandiesAddNumLogoAct(int n);
    // After a return to the foreground: unless the free refill is ready
    // ("Game_Candies_Bool_Get"), the seconds since "Game_Candies_Time_Value"
    // (restamped) come off "Game_Candies_Surplus_Time_Value", kept here and saved.
    void UpDataBackstageCandiesTime();

    // ---- fields --------------------------------------------------------------
    HeldPopup<GameShopLayer> ShopLayer;
    engine::ScrollView* MapScrollView = nullptr;
    MapStatusBarLayer* MapStatusBar = nullptr;
    HeldPopup<LayerLevelInfo> LevelInfoLayer;
    HeldPopup<MapCandiesLayer> CandiesLayer;
    HeldPopup<MapClothingLayer> ClothingLayer;
    HeldPopup<MapClearPartyLayer> ClearPartyLayer;
    // The layer the reward icons fly in: 1560 x 720 at z 100, centred.
    engine::Layer* FlyLogoLayer = nullptr;
    ShieldLayer* ShieldTouch = nullptr;
    int NextLayerCursor = 0;
    int NextLayerIds[kQueueSize] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    engine::Sprite* DayTaskBadge = nullptr;
    engine::Sprite* HintRedSign = nullptr;
    engine::Sprite* HintRedAchievement = nullptr;
    engine::Sprite* HintRedParty = nullptr;
    engine::Sprite* HintRedClothing = nullptr;
    engine::Sprite* HintRedFreeMovie = nullptr;
    engine::Sprite* HintRedShop = nullptr;
    engine::Label* CandiesNumLabel = nullptr;
    engine::Label* CandiesNameLabel = nullptr;
    engine::Label* CandiesTimeLabel = nullptr;
    int CandiesNowNum = 0;
    int CandiesSurplusTime = 0;
    engine::Node* CandiesLogo = nullptr;
    engine::EventListenerTouchOneByOne* TouchListener = nullptr;
    engine::Button* OptionButtons[kButtonCount] = {};
    bool BoolExitShow = false;
    HeldPopup<MapFreeMovieLayer> FreeMovieLayer;
    engine::Vec2 CandiesButtonPost;
    bool BoolTeachClothing = false;
    bool BoolTeachParty = false;
    bool BoolTeachCandies = false;
    // This visit's entry flies the level's coins and experience in (a won
    // level and no map tutorial 8, 33 or 34 due): decided once per build,
    // before the top bar, which starts its counters without them.
    bool BoolFlyWinnings = false;

private:
    void CreateMapOptionUI();
    void ClearLockUIButton();
    void InitClearButtonPost();
    void buildOptionButton(int index);
    void addRedDot(int index, engine::Node* button);
    void addCaption(int index, engine::Node* button);
    void onBackKey();
    void addListeners();
    // The delayed step of the queue: shield off, open, cursor + 1.
    void openQueued(int id);
    void openEntryPopup(int id);
    // Decides the queue after a level (kinds 1-7) with the requested popup.
    void queueAfterLevel(int kind, int requested);
    void DecideFlyWinnings();
    void flyWinnings();
    // Shield on now and off after `seconds`, with `step` run in between.
    void shieldedStep(float seconds, std::function<void()> step);
    engine::Node* openPopup(MapPopup kind, engine::Node* parent, int z, int tag, int arg = 0,
                            int second = 0);

    bool OpenerPending_ = false;
    engine::Ptr<engine::EventListenerKeyboard> KeyListener_;
};
