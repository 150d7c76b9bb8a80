// The restaurant base: set-up, the table of a house or venue with its
// background, trash can and extras, and the trash animation.
#include "level/stations/GameSceneCommon.h"

#include <string>
#include <vector>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"
#include "toolkit/NodeTags.h"

namespace {

// Depth of the table sprite within the restaurant.
constexpr int kTableZ = 5;
// Depth of the background, which hangs in the scene's game layer and not in the restaurant.
constexpr int kBackgroundZ = -1;
// Seconds from a throw to the trash can's sound and animation.
constexpr double kTrashDelay = 1.0 / 3;

// A further sprite hung on the table; position and z are relative to the table sprite.
struct TableExtra {
    const char* frame;
    int z;
    engine::Vec2 position;
};

// The table of a kitchen-class house.
struct HouseTable {
    // Matched against HouseId, so the order of the rows does not matter.
    int house;
    engine::Vec2 table;
    // In the game layer's coordinates, unlike the trash position, which is relative to the table
    // sprite.
    engine::Vec2 background;
    engine::Vec2 trash;
    int trashZ;
    std::vector<TableExtra> extras;
};

// Built on the first call and kept. Houses 1 to 4 have no row, so CreateGameSceneTable only logs
// for them.
const std::vector<HouseTable>& HouseTables() {
    static const std::vector<HouseTable> tables = {
        {0,
         {780, 240},
         {780, 557},
         {416, 60},
         -1,
         {{"GameScene/Scene_0_level/Table_Top.png", 1, {896, 225}},
          {"GameScene/Scene_0_level/Table_Base.png", -2, {391, 85}}}},
        {5, {780, 360}, {780, 566}, {1040, 30}, 10, {}},
        {6,
         {780, 247},
         {780, 568},
         {1210, 30},
         5,
         {{"GameScene/Scene_6_level/Table_Top.png", 10, {815, 228}},
          {"GameScene/Scene_6_level/Oven_Fire.png", 2, {811, 194}}}},
        {7,
         {780, 224},
         {780, 552},
         {1285, 95},
         -1,
         {{"GameScene/Scene_7_level/Table_Oven_0.png", -10, {436, 70}},
          {"GameScene/Scene_7_level/Table_Barbecue_0.png", -10, {1223, 95}},
          {"GameScene/Scene_7_level/Table_Oven_2.png", 1, {440, 69}}}},
        {8,
         {780, 230},
         {780, 558},
         {1335, 185},
         2,
         {{"GameScene/Scene_8_level/Table_Foods_2.png", 5, {1123, 257}},
          {"GameScene/Scene_8_level/Table_Foods_1.png", 5, {382, 160}},
          {"GameScene/Scene_8_level/Table_Drinks_Top.png", 9, {1136, 161}},
          {"GameScene/Scene_8_level/Table_Foods_0.png", 10, {968, 80}},
          {"GameScene/Scene_8_level/Table_Top.png", 100, {780, 116}}}},
    };
    return tables;
}

// The table of a party venue.
struct VenueTable {
    engine::Vec2 table;
    engine::Vec2 background;
    engine::Vec2 trash;
    int trashZ;
    std::vector<TableExtra> extras;
};

// The venue id is the index here, so the order of the rows matters and the test on the last line
// must match their number.
const VenueTable* VenueTableOf(int venue) {
    static const VenueTable tables[] = {
        {{780, 360},
         {780, 559},
         {1175, 0},
         -1,
         {{"GameScene/Party/Party_0_level/Table_Right.png", -2, {1261, 91}}}},
        {{780, 302},
         {780, 557},
         {247, 129},
         1,
         {{"GameScene/Party/Party_1_level/Table_Logo_1.png", 2, {139, 85}},
          {"GameScene/Party/Party_1_level/Table_Logo_3.png", 2, {346, 142}}}},
    };
    return venue == 0 || venue == 1 ? &tables[venue] : nullptr;
}

// Numbered("GameScene/Scene_", 6, "_level/Table_Sprite.png") gives
// "GameScene/Scene_6_level/Table_Sprite.png".
std::string Numbered(const char* prefix, int id, const char* suffix) {
    return prefix + std::to_string(id) + suffix;
}

// The anchor is the middle of the sprite, so the positions in the tables above are centres.
engine::Sprite* AddFrame(const std::string& frame, engine::Node* parent, int z,
                         engine::Vec2 position) {
    return GameControl::CreateSpriteWith(frame, parent, z, position, 1, {0.5f, 0.5f});
}

void AddExtras(engine::Node* table, const std::vector<TableExtra>& extras) {
    for (const TableExtra& extra : extras) AddFrame(extra.frame, table, extra.z, extra.position);
}

// The pizza house's fire: a glowing sprite and a flame that moves with the table.
void AddPizzaFire(engine::Node* table) {
    engine::Sprite* fire = AddFrame("GameScene/Scene_8_level/Table_Fire.png", table, 2, {411, 330});
    GameControl::PlayNodeLightAct(fire, 190, 1.0f);
    engine::ParticleSystem* flame = engine::ParticleSystem::create("Plist/game_flame_2.plist");
    flame->setPositionType(engine::ParticlePositionType::Relative);
    // Same point as the glow, so the two must be moved together.
    flame->setPosition(411, 330);
    // Above the glow at 2 and below this house's Table_Top at 100.
    table->addChild(flame, 50);
}

}  // namespace

GameSceneCommon::~GameSceneCommon() = default;

// Must run before CreateGameSceneTable, which picks its row by HouseId and reaches the
// background's parent through OwnerScene.
void GameSceneCommon::InitCreateInfo(GameScene* scene, EnumSceneHouseId house) {
    OwnerScene = scene;
    HouseId = house;
    VisibleSize = engine::Director::instance().getVisibleSize();
}

// The party counterpart: sets PartyId and leaves HouseId alone, and must come before
// CreateGameSceneTableParty.
void GameSceneCommon::InitCreateParty(GameScene* scene, EnumMapTpyedef venue) {
    OwnerScene = scene;
    PartyId = venue;
    VisibleSize = engine::Director::instance().getVisibleSize();
}

// Null without a scene or a layer; the table builders then leave out the background but still make
// the table.
engine::Node* GameSceneCommon::ownerGameLayer() const {
    engine::Node* layer = OwnerScene ? OwnerScene->GameLayer : nullptr;
    if (!layer) engine::log("GameSceneCommon: no game layer for the background");
    return layer;
}

// Builds table, background, trash can and extras from the house's row. Without a row it returns
// early and sets neither TableSprite nor TrashNode.
void GameSceneCommon::CreateGameSceneTable() {
    const HouseTable* row = nullptr;
    for (const HouseTable& table : HouseTables())
        if (table.house == HouseId) row = &table;
    if (!row) {
        engine::log("GameSceneCommon: house %d builds no common table", HouseId);
        return;
    }
    ReadGameInfoData(HouseId);
    TableSprite = AddFrame(Numbered("GameScene/Scene_", HouseId, "_level/Table_Sprite.png"), this,
                           kTableZ, row->table);
    if (engine::Node* layer = ownerGameLayer()) {
        AddFrame(Numbered("GameScene/Scene_", HouseId, "_level/Scene_BackGround.png"), layer,
                 kBackgroundZ, row->background);
    }
    TrashNode = GameControl::ReturnStudioNode(trashFile(), row->trash);
    // A child of the table sprite, so it moves with the table.
    TableSprite->addChild(TrashNode, row->trashZ, kTagRunsWhilePaused);
    AddExtras(TableSprite, row->extras);
    // Needs TableSprite in place, as the fire is hung on it.
    if (HouseId == ScenePizza) AddPizzaFire(TableSprite);
}

// Same course as for a house, but the background depends on the time of day.
void GameSceneCommon::CreateGameSceneTableParty() {
    const VenueTable* venue = VenueTableOf(PartyId);
    if (!venue) {
        engine::log("GameSceneCommon: venue %d has no table", PartyId);
        return;
    }
    ReadGameInfoDataParty(PartyId);
    const std::string dir = Numbered("GameScene/Party/Party_", PartyId, "_level/");
    TableSprite = AddFrame(dir + "Table_Sprite.png", this, kTableZ, venue->table);
    // Asked once and kept, so that the background picture and the fire below agree.
    BoolDayTime = GameControl::TimeBoolDayNight();
    if (engine::Node* layer = ownerGameLayer()) {
        engine::Sprite* background = AddFrame(
            dir + (BoolDayTime ? "Scene_BackGround_Day.png" : "Scene_BackGround_Night.png"), layer,
            kBackgroundZ, venue->background);
        // Only the beach at night has the fire. It hangs on the background, so without a game
        // layer it is not made either.
        if (!BoolDayTime && PartyId == MapSandbeach) {
            const char* fire = "GameAction/GameSceneAct/Party_0_Act/FireNode.csb";
            engine::Node* node = GameControl::ReturnStudioNode(fire, {670, 100});
            background->addChild(node, 2);
            // Takes the same file the node was made from, as PlayTrashAct does for the trash can.
            GameControl::StudioNodePlay(fire, node, true, 1.f);
        }
    }
    TrashNode = GameControl::ReturnStudioNode(trashFile(), venue->trash);
    TableSprite->addChild(TrashNode, venue->trashZ, kTagRunsWhilePaused);
    AddExtras(TableSprite, venue->extras);
}

// Used both to build the trash can and to play it, so the two cannot drift apart. The choice
// follows the loading data and not which Init method ran, so these must agree. Venue 1 gives
// "GameAction/GameSceneAct/Party_1_Act/TrashNode.csb".
std::string GameSceneCommon::trashFile() const {
    if (LoadingStaticData.BoolParty)
        return Numbered("GameAction/GameSceneAct/Party_", PartyId, "_Act/TrashNode.csb");
    return Numbered("GameAction/GameSceneAct/Scene_", HouseId, "_Act/TrashNode.csb");
}

// Calls during the short delay are dropped, so several dishes thrown away together give one sound
// and one animation. Also does nothing when no table was built, since TrashNode is then null.
void GameSceneCommon::PlayTrashAct() {
    if (BoolTrashActRun || !TrashNode) return;
    BoolTrashActRun = true;
    TrashNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTrashDelay), engine::CallFunc::create([this] {
            // Cleared as the animation starts, not when it ends, so a later throw can start it
            // anew while it still plays.
            BoolTrashActRun = false;
            McAudio::playEffect(sound_effects::kTrash);
            GameControl::StudioNodePlay(trashFile(), TrashNode, false, 1.f);
        })));
}

// Passes the failure on to the level scene and returns its answer; without a scene the answer is
// false.
bool GameSceneCommon::ReportFailure(int kind, int slot) {
    return OwnerScene ? OwnerScene->TouchOffOverGamePropBool(kind, slot) : false;
}
