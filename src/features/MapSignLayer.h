// The map's daily sign-in popup (the running scene's child tagged 9). Once a
// calendar day a light runs over nine reward slots and stops on one; the
// player gets that slot's reward (doubled after a watched video), and the
// slot climbs a level (at most 3) and draws a new reward kind. Closing it
// does not continue the map's popup queue.
#pragma once

#include <array>

#include "engine/base/Types.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Node;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapSignLayer : public ShadowLayer {
public:
    static constexpr int kSlots = 9;
    static constexpr int kKinds = 13;
    static constexpr int kLevels = 3;
    static constexpr int kAwardId = 9;
    static constexpr const char* kAmountTable = "DataCsv/SceneInfo/Map_DaySign.csv";
    // Reward kinds: 0 gems, 1 minutes of infinite stamina, 2 coins, 3 cloth
    // pieces, 4-8 props 5-9, 9-12 props 1-4.
    enum Kind : int { KindGems = 0, KindStamina = 1, KindCoins = 2, KindCloth = 3 };
    // The amount label on an icon, the floating copy of the paid reward and
    // the stamp, on the board.
    static constexpr int kAmountLabelTag = 3;
    static constexpr int kPaidCopyTag = 11;
    static constexpr int kStampTag = 20;

    static MapSignLayer* create(SceneLevelMap* map);
    using ShadowLayer::init;
    virtual bool init(SceneLevelMap* map);
    const char* typeName() const override { return "MapSignLayer"; }

    // Builds and opens the board: the sign and double buttons while the
    // day's sign-in is open, else the close button and the stamp.
    void CreateSignUI();
    // The double video was watched: the reward is doubled and the sign-in
    // runs. Only while signing has not started; a late success does nothing.
    virtual void PlayAdsVideoSucceed();
    // The buttons' releases.
    void SignTrueButton();
    void DoubleButton();
    void SignClearButton();
    // Closes at once (no animation); the queue is not continued.
    void ClearThisLayer();

    // The amount of a kind at a slot level 1-3 (0 outside the table).
    int Amount(int kind, int level) const;
    // The slot's saved level (1-3) and kind (0-12); bad saved values are
    // mended and logged.
    static int SlotLevel(int slot);
    int SlotKind(int slot);

    // ---- the steps of the sign-in ------------------------------------------
    void InitCreateGoodsKind(int slot, bool newKind);
    engine::Node* AddLabelNumToGoods(engine::Node* icon, int level, int kind, bool doubled);
    void PlaySignAct();
    void InitRandSignData();
    void RunSignActLight();
    void GetGoodsActFunc(int slot);

    SceneLevelMap* LevelMap = nullptr;
    engine::Sprite* Board = nullptr;
    std::array<engine::Sprite*, kSlots> SlotSprites{};
    std::array<std::array<engine::Sprite*, kLevels>, kSlots> Stars{};
    std::array<engine::Sprite*, kSlots> Icons{};
    engine::Sprite* Light = nullptr;
    std::array<int, kSlots> LightOrder{0, 1, 2, 3, 4, 5, 6, 7, 8};
    int LightCount = 0;
    bool BoolDouble = false;
    bool BoolAvailable = false;
    bool BoolSigning = false;
    engine::Button* SignButton = nullptr;
    engine::Button* DoubleBtn = nullptr;
    engine::Button* CloseButton = nullptr;
    // The slot the light stopped on (-1 before).
    int PaidSlot = -1;

private:
    static engine::Vec2 SlotPosition(int slot);
    engine::Sprite* CreateIcon(int slot, int kind);
    void ShowLevel(int slot);
    void ShowStamp();
    void ShowPaidCopy(int slot, int level, int kind);
    void Close();

    std::array<std::array<int, kLevels>, kKinds> Amounts{};
    engine::Node* SignCaption = nullptr;
    engine::Node* DoubleCaption = nullptr;
    engine::Node* CloseCaption = nullptr;
};
