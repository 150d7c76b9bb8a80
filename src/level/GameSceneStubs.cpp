/*
 * Gives the level scene and its teaching, status bar, foods menu and restaurant helpers bodies
 * that do almost nothing. The create functions build objects, and the init functions remember
 * their owner or ids; the remaining methods are empty or return a fixed value.
 * GameSceneLevelEnd.cpp and GameScenePeople.cpp define some of the same GameScene methods, so one
 * program can link either those two or this file, not both.
 */
#include "level/GameScene.h"
#include "level/GameSceneCommon.h"
#include "level/GameSceneFoodsMenu.h"
#include "level/GameSceneRestaurants.h"
#include "level/GameSceneTeachCom.h"
#include "level/GameStatusBar.h"

// Returns a bare scene with no GameScene layer in it; the layer comes from create() and has to be
// added separately.
engine::Scene* GameScene::scene() {
    return engine::Scene::create();
}
GameScene* GameScene::create() {
    return engine::createObject<GameScene>();
}
GameScene::GameScene() = default;
GameScene::~GameScene() = default;
bool GameScene::init() {
    return engine::Layer::init();
}
bool GameScene::BoolPeopleNeedFood(int) {
    return false;
}
// The point is the same for every argument, so a caller cannot tell from it whether a customer was
// found.
engine::Vec2 GameScene::PostPeopleShortTimeFood(int) {
    return {0, 0};
}
// False whatever the state of the game, where the GameSceneLevelEnd.cpp version returns
// BoolGameOver.
bool GameScene::TouchOffOverGamePropBool(int, int) {
    return false;
}
void GameScene::AutoCreatePeople(float) {}
void GameScene::TeachEndPeopleCreate(float) {}
void GameScene::SetBoolTeachPeopleWait(bool) {}
void GameScene::GameTeachSceneNextStep(bool) {}
void GameScene::SetPetSpeedPeople(bool) {}
void GameScene::PeopleShowNeedFood(int, int) {}
void GameScene::GamePeopleLeave(int) {}
void GameScene::DeletePeople(int, int) {}
// Leaves PeopleNeedFoodNode as it is, where the GameScenePeople.cpp version sets a valid slot to
// null.
void GameScene::DeletePeopleNeedNode(int) {}
void GameScene::SetPeopleNodeZoder(int, int) {}
// A fixed true that does not look at BoolPeopleSound.
bool GameScene::GetPlayPeopleSound() {
    return true;
}
void GameScene::PropAllPeopleLeave() {}
void GameScene::WaitTimeBoolGameOverWinOrProp(int) {}
// -1 lies below the first slot, 0, so it cannot be mistaken for a customer; callers must test for
// it before using it as an index.
int GameScene::ShortPeopleTimeId() {
    return -1;
}
bool GameScene::CandiesAllUseShow() {
    return false;
}
void GameScene::PauseSetPropUpdataInfo() {}
void GameScene::UseOverPropIdFunc(int) {}
void GameScene::ClearUseOverPropIdFunc(int) {}
void GameScene::CreateGameOverLayer(float) {}
void GameScene::OverGameAllFoodCancelled() {}
void GameScene::UsePropAddPeople(int) {}
void GameScene::CreatePeopleFunc() {}

GameSceneTeachCom::~GameSceneTeachCom() = default;
// The teaching calls from here on are all empty, so they can come in any order, and a create call
// leaves nothing for its delete call to remove.
void GameSceneTeachCom::GameTeachInitFunc(bool) {}
void GameSceneTeachCom::CreateGameTeachInit(bool) {}
void GameSceneTeachCom::DeleteTeachInit() {}
void GameSceneTeachCom::SetTeachText(int, int) {}
void GameSceneTeachCom::SetHouseTeachText(int) {}
void GameSceneTeachCom::SetPartyTeachText(int) {}
void GameSceneTeachCom::SetTeachNodePost(bool, engine::Vec2) {}
void GameSceneTeachCom::SetShowTeachNode(bool) {}
void GameSceneTeachCom::CreateShowyNode(int, engine::Vec2, engine::Size, int, bool) {}
void GameSceneTeachCom::CreateShowyNode(int, engine::Vec2, float, int, bool) {}
void GameSceneTeachCom::DeleteShowyNode(int) {}
void GameSceneTeachCom::DeleteShowyNode() {}
void GameSceneTeachCom::CrateCircleNode(engine::Vec2, engine::Size, int) {}
void GameSceneTeachCom::CrateCircleNode(engine::Vec2, float, int) {}
void GameSceneTeachCom::DeleteCircleNode() {}
void GameSceneTeachCom::CrateFingerNode(engine::Vec2, bool) {}
void GameSceneTeachCom::DeleteFingerNode() {}
void GameSceneTeachCom::GameTeachSetParentInitFunc(engine::Node*, int) {}
void GameSceneTeachCom::GameTeachOverPropScorch(GameScene*, int) {}
void GameSceneTeachCom::GameTeachOverPropTrash(GameScene*, int) {}
void GameSceneTeachCom::GameTeachOverPropThaw(GameScene*, int) {}

GameStatusBar* GameStatusBar::create(GameScene* s) {
    return engine::createObject<GameStatusBar>(s);
}
GameStatusBar::~GameStatusBar() = default;
bool GameStatusBar::init(GameScene* s) {
    // Stored before the base init runs, so the pointer is set even if that init fails.
    GameSceneNode = s;
    return engine::Layer::init();
}
int GameStatusBar::ReturnPeopleSum() {
    return 0;
}
void GameStatusBar::AutoPeopleNumLabel() {}
// Fixed, and not worked out from ReturnPeopleSum: the sum is 0, yet this still answers false.
bool GameStatusBar::PeopleNullOverBool() {
    return false;
}
void GameStatusBar::OverStopTimeLable(bool) {}
void GameStatusBar::AddMoneyProBar(int, engine::Vec2) {}
void GameStatusBar::NeedLogoShowAct(float) {}
void GameStatusBar::AddXinProBar() {}
void GameStatusBar::AddNeedNumProBar() {}
void GameStatusBar::AddMoneyProBarTime(int) {}
void GameStatusBar::ComboFoodProBar() {}
void GameStatusBar::ComboFoodTextShow(engine::Vec2) {}
void GameStatusBar::TeachEndInitState() {}
void GameStatusBar::BoolUsePropLeaf() {}
void GameStatusBar::UsePropAddPeopleLabel(int) {}
void GameStatusBar::UsePropAddTimeLabel(int) {}

GameSceneFoodsMenu* GameSceneFoodsMenu::create(engine::Node* p) {
    return engine::createObject<GameSceneFoodsMenu>(p);
}
GameSceneFoodsMenu::~GameSceneFoodsMenu() = default;
bool GameSceneFoodsMenu::init(engine::Node* p) {
    // The parent is only remembered; this init does not add the menu to it.
    ParentLayer = p;
    return ShadowLayer::init();
}
bool GameSceneFoodsMenu::LevelHasFoodsMenu() {
    return false;
}
void GameSceneFoodsMenu::CreateMenuFoodsBtnInit() {}
void GameSceneFoodsMenu::MenuFoodsButton(engine::Widget*, engine::TouchEventType) {}
FoodsMenuHintLayer* FoodsMenuHintLayer::create() {
    return engine::createObject<FoodsMenuHintLayer>();
}
FoodsMenuHintLayer::~FoodsMenuHintLayer() = default;
bool FoodsMenuHintLayer::init() {
    return ShadowLayer::init();
}
void FoodsMenuHintLayer::CreateHintUI() {}
// True for every touch, the reply with which a one-by-one listener claims a touch.
bool FoodsMenuHintLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

GameSceneCommon::~GameSceneCommon() = default;
// Records the owner and the house, leaving PartyId untouched; InitCreateParty does the reverse. An
// object given both calls therefore keeps both ids, with the owner from the later call.
void GameSceneCommon::InitCreateInfo(GameScene* s, EnumSceneHouseId h) {
    OwnerScene = s;
    HouseId = h;
}
void GameSceneCommon::InitCreateParty(GameScene* s, EnumMapTpyedef v) {
    OwnerScene = s;
    PartyId = v;
}
void GameSceneCommon::CreateGameSceneTable() {}
void GameSceneCommon::CreateGameSceneTableParty() {}
void GameSceneCommon::PlayTrashAct() {}
void GameSceneCommon::CreateProgressTimer(int, engine::Node*, int, float) {}
void GameSceneCommon::ParentGoodsTouchEndRunAct(engine::Vec2, engine::Sprite*, engine::Node*,
                                                engine::Vec2, float) {}
// Always null, so a caller must check the result before adding it to a node or positioning it.
engine::Node* GameSceneCommon::CrateProBarNode(engine::Vec2) {
    return nullptr;
}
void GameSceneCommon::CreateSmokeNode(int, int, bool, engine::Vec2) {}
void GameSceneCommon::DeleteSmokeNode(int, int) {}
void GameSceneCommon::SetGoodsPrice(int, int) {}
void GameSceneCommon::ClearGoodsParticle(engine::Sprite*, int, engine::Size) {}
void GameSceneCommon::CreatePropFryerAct(int, int, bool, engine::Vec2, float, EnumPropUseId) {}
void GameSceneCommon::PropFryerAct(int, int, EnumPropUseId) {}
// Null as well. PropIceAct ignores its arguments, so this result can be passed straight to it.
engine::Node* GameSceneCommon::CreatePropIceAct(bool, engine::Vec2, float, EnumPropUseId) {
    return nullptr;
}
void GameSceneCommon::PropIceAct(engine::Node*, EnumPropUseId) {}
void GameSceneCommon::PlayPropCookingAct(engine::Vec2) {}

// Null for every pair of arguments, including after a Replace call, because Replace stores
// nothing.
const RestaurantHooks* GameSceneRestaurants::Hooks(bool, int) {
    return nullptr;
}
// Drops the hooks it is given and reports null as the previous ones. A caller that keeps the
// result to restore it later just hands null back, which again changes nothing.
const RestaurantHooks* GameSceneRestaurants::Replace(bool, int, const RestaurantHooks*) {
    return nullptr;
}
