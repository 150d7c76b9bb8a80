// The base of every restaurant scene and party venue: the restaurant's goods
// reader, the table with background and trash can, the circular cooking
// gauges, smoke over a slot, the fryer and ice elves, the once-per-food
// sparkle, the cooking-prop hint, the release feedback of a kitchen item and
// the dish prices of the running level. No touches and no timers of its
// own: every delay runs as an action on a node named at its operation.
#pragma once

#include <string>

#include "data/DataReadGame.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"
#include "level/scene/EnumSceneHouseId.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class GameScene;

class GameSceneCommon : public engine::Layer, public DataReadGame {
public:
    // The phase of a prop elf.
    enum EnumPropUseId : int {
        PropUseStart = 0,   // the prop came into the level with it
        PropUseBuy = 1,     // switched on from the pause popup
        PropUseWork = 3,    // the elf's "work" loop
        PropUseNormal = 4,  // the elf's "normal" idle loop
    };

    static constexpr int kSmokeStations = 20;
    static constexpr int kSmokeSlots = 10;
    static constexpr int kElfStations = 5;
    static constexpr int kElfSlots = 6;
    static constexpr int kGaugeTypes = 6;
    // The house number a party venue uses in the once-per-food sparkle key:
    // the venues follow the nine houses (beach 9, snowfield 10).
    static constexpr int kPartySparkleHouseBase = 9;

    ~GameSceneCommon() override;
    const char* typeName() const override { return "GameSceneCommon"; }

    void InitCreateInfo(GameScene* scene, EnumSceneHouseId house);
    void InitCreateParty(GameScene* scene, EnumMapTpyedef venue);
    void CreateGameSceneTable();
    void CreateGameSceneTableParty();
    void PlayTrashAct();
    void CreateProgressTimer(int type, engine::Node* carrier, int seconds, float scale);
    void ParentGoodsTouchEndRunAct(engine::Vec2 touch, engine::Sprite* target, engine::Node* item,
                                   engine::Vec2 position, float scale);
    engine::Node* CrateProBarNode(engine::Vec2 position);
    void CreateSmokeNode(int station, int slot, bool white, engine::Vec2 position);
    void DeleteSmokeNode(int station, int slot);
    void SetGoodsPrice(int dish, int food);
    // Every dish's price: the sum of the prices of the foods its row lists
    // (up to the first -1).
    template <int Rows, int Cols>
    void PriceDishTable(const int (&rows)[Rows][Cols]) {
        for (int d = 0; d < Rows; ++d)
            for (int f = 0; f < Cols && rows[d][f] >= 0; ++f) SetGoodsPrice(d, rows[d][f]);
    }
    void ClearGoodsParticle(engine::Sprite* sprite, int food, engine::Size offset);
    void CreatePropFryerAct(int station, int slot, bool unmirrored, engine::Vec2 position,
                            float scale, EnumPropUseId phase);
    void PropFryerAct(int station, int slot, EnumPropUseId phase);
    engine::Node* CreatePropIceAct(bool unmirrored, engine::Vec2 position, float scale,
                                   EnumPropUseId phase);
    void PropIceAct(engine::Node* elf, EnumPropUseId phase);
    void PlayPropCookingAct(engine::Vec2 position);
    // The level's failure hook, one for every restaurant frame and venue:
    // failure `kind` (1 burnt, 2 thrown away, 3 thawed or spoilt) at the frame's
    // failure slot `slot`; true when the level took it over (a failure
    // lesson runs instead of the can). Virtual, so a test can watch or answer it.
    virtual bool ReportFailure(int kind, int slot);

    float ProBarScaleSmall = 0.6f;
    float ProBarScaleMiddle = 0.7f;
    float ProBarScaleBig = 0.8f;
    engine::Size VisibleSize;
    GameScene* OwnerScene = nullptr;
    engine::Sprite* TableSprite = nullptr;
    engine::Node* TrashNode = nullptr;
    bool BoolTrashActRun = false;
    bool BoolTeach = false;
    bool BoolDayTime = true;
    int HouseId = -1;  // the house, set by InitCreateInfo; -1 in a venue
    int PartyId = -1;  // the venue, set by InitCreateParty; -1 in a house
    engine::Node* SmokeNode[kSmokeStations * kSmokeSlots] = {};
    engine::Node* FryerElfNode[kElfStations * kElfSlots] = {};

private:
    // The entry index of a station and slot, or -1 (logged) outside the table.
    static int smokeIndex(int station, int slot);
    static int elfIndex(int station, int slot);
    engine::Node* placeElf(const char* file, bool unmirrored, engine::Vec2 position, float scale,
                           EnumPropUseId phase);
    // The house number of the sparkle key (houses 0-8, venues from 9).
    int sparkleHouseId() const;
    std::string trashFile() const;
    engine::Node* ownerGameLayer() const;
};
