// The map's achievement book: for one map at a time a page per opened house
// and, once the map's party is cleared, a page for the party. Each page
// lists its achievements, claimable first, then those in progress, then the
// finished ones; a claim pays 2, 3 or 4 gems for tiers 1, 2, 3 and raises
// the tier. A column on the left switches between the maps with an opened
// house. The progress is counted elsewhere; the book shows and claims.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Label;
class Node;
class ScrollView;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine

class SceneLevelMap;

class GameAchievementsLayer : public ShadowLayer {
public:
    static constexpr int kMaps = 3;
    static constexpr int kMostPages = 6;
    static constexpr int kSlots = 10;
    static constexpr int kTiers = 3;
    // The award states of GetAwardState.
    enum AwardState : int { InProgress = 0, Claimable = 1, Finished = 2 };

    static GameAchievementsLayer* create();
    bool init() override;
    const char* typeName() const override { return "GameAchievementsLayer"; }

    void CreateAchieveShowLayer(SceneLevelMap* map);
    void InitDataAchieve();
    void UpDataMapHouseNum();

    void CreateMapSelectFunc();
    void SelectMapButton(int map);
    void SetSelectMapLogo();
    void CreteAchievenGoods();
    void SettleGoodsOrder();
    void UpTableGoodsNode();
    void CreateLevelOptionButon();
    void SetPressButtonChange(int page);
    void SetPressAchieveNodeShow();
    void UpAchievenDataSpriteShow(int page, int id, bool animate);

    bool GetBoolPartyTag(int page) const;
    // The target of a tier (0-2) of the achievement on the page.
    int GetAchiIdPlan(int page, int id, int tier) const;
    static int GetAchiIdGems(int tier);
    // The tiers claimed, at most 3.
    int GetAchiIdStarLevel(int page, int id) const;
    int GetAchiProgress(int page, int id) const;
    int GetAwardState(int page, int id) const;
    // The achievements of a page.
    int PageCount(int page) const;

    // The claim button's touch: the face pressed and released, and on release
    // the claim.
    void SelectGetAwardButton(engine::Widget* sender, engine::TouchEventType type,
                              engine::Sprite* face, engine::Node* caption, int page, int id);
    static void SetButtonChangeTexture(engine::Sprite* face, bool released);
    void GetAwardButton(int page, int id);
    void ClearButtonFunc();
    // Closes at once, without the animation.
    void ClearThisLayer();

    // What an achievement's node shows: its progress text ("250/400"), its
    // claim button (null when none) and whether it has the stamp.
    std::string ProgressText(int page, int id) const;
    engine::Button* ClaimButton(int page, int id) const;
    bool HasStamp(int page, int id) const;
    int TabCount() const;

    int AchiMapId = 0;
    int AchiPageNum = 0;
    int AchiFirstHouseId = 0;
    int AchiPageId = 0;
    SceneLevelMap* LevelMap = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Node* ContentNode = nullptr;
    engine::Node* TabNode = nullptr;
    engine::Button* CloseButton = nullptr;
    std::array<engine::Button*, kMaps> MapButtons{};
    engine::Sprite* SelectMapLogo = nullptr;
    int AchiShowRank[kMostPages][kSlots] = {};

private:
    struct Slot {
        engine::Node* node = nullptr;
        engine::Label* progress = nullptr;
        engine::Button* claim = nullptr;
        engine::Node* stamp = nullptr;
    };
    struct Page {
        engine::ScrollView* list = nullptr;
        engine::Sprite* tab = nullptr;
        engine::Label* tabLabel = nullptr;
        std::array<Slot, kSlots> slots{};
    };

    int houseOf(int page) const { return AchiFirstHouseId + page; }
    void CreateRibbonNode(int page, int id, int tier, bool animate);
    void CreateAchiMedal(engine::Node* node, int tier, bool animate);
    void CreateAchiInfo(int page, int id, int tier);
    void CreateAchiProPlan(int page, int id);
    void CreateAwardState(int page, int id, int tier, bool animate);
    void showFlyer(engine::Node* node, int gems);
    bool validSlot(int page, int id) const;

    std::array<Page, kMostPages> Pages_{};
    int SelectedTab_ = -1;
};
