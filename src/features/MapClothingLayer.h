// The hero outfit popup of the map. The eight customer looks of a map are
// its heroes; each wears one of its outfits, and the outfit worn and the
// hero's level (0-10) decide its customers' patience and tip. The popup
// picks a hero, shows its outfits, unlocks them (normal outfit 1 with the
// map's keys, which are not spent, or a special outfit with special cloth
// pieces), dresses the hero and levels it up with the map's cloth pieces.
// Its second tab holds the card draws that win cloth pieces.
//
// Saved state lives in PeopleSaveLook and changes through GlobalDataSave;
// every change is saved at once.
#pragma once

#include <string>
#include <vector>

#include "data/DataGame.h"
#include "data/PeopleData.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Node;
class ScrollView;
class Sprite;
}  // namespace engine

class ClothingDrawCardLayer;
class SceneLevelMap;

class MapClothingLayer : public TouchParentLayer, public DataGame, public PeopleData {
public:
    static constexpr int kHeroes = 8;
    static constexpr int kMaps = 3;
    static constexpr int kTopLevel = 10;
    static constexpr int kDrawKinds = 3;
    // Normal outfits of a hero on a map (the same for every hero).
    static constexpr int NormalClothNum[kHeroes][kMaps] = {
        {2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}};
    // Picture and figure number of normal outfit k on map m.
    static constexpr int ClothPictureId[kMaps][2] = {{0, 1}, {0, 2}, {0, 3}};
    // Special outfits per hero.
    static constexpr int SpecialClothNum[kHeroes] = {1, 1, 1, 1, 1, 1, 0, 1};
    // Special pieces that buy the special outfit of heroes 2 and 7.
    static constexpr int SpecialClothPrice = 300;
    // Price and cards of draw kinds 0 (coins), 1 (coins) and 2 (gems).
    static constexpr int DrawCardPrice[kDrawKinds] = {900, 2700, 50};
    static constexpr int DrawCardNum[kDrawKinds] = {3, 10, 10};
    // Board size: its parts sit where the map's outfit tutorial points.
    static constexpr engine::Size kBoardSize{1160, 660};

    // What the button area offers for the outfit on show.
    enum ClothAction : int {
        ActionNone = 0,
        ActionUnlockKeys,  // normal outfit 1, locked
        ActionBuySpecial,  // the special outfit of heroes 2 and 7, locked
        ActionEarnedElse,  // a special outfit won elsewhere, locked
        ActionEquipped,    // the outfit on show is worn
        ActionEquip,       // unlocked, not worn
    };
    // The outfit on show.
    struct ShownCloth {
        bool special = false;
        int hero = -1;
        int outfit = -1;
        int listIndex = -1;
        bool operator==(const ShownCloth&) const = default;
    };
    // The info panel's figures: patience and tip now and at the next level
    // (-1 at level 10), the level-up price (-1 without a button); all -1
    // while the saved level is outside 0-10.
    struct ClothInfo {
        int level = -1;
        int waitNow = -1, moneyNow = -1;
        int waitNext = -1, moneyNext = -1;
        int price = -1;
    };

    static MapClothingLayer* create();
    bool init() override;
    const char* typeName() const override { return "MapClothingLayer"; }

    void CreateClothingInit(SceneLevelMap* map, bool openedByTutorial);
    // The board shows again (after the shop it sent the player to).
    void ShowClothLayer();
    // Tab 0 outfits, 1 card draw; nothing for the current tab.
    void SelectOptionFunc(int tab);
    // The card draw of the kind: the draw layer opens at z 2. `free` (the
    // tutorial's gem draw) pays nothing and gives one special card.
    void ClickCardNodeId(int kind, bool free);
    // Pays a draw: true when paid. Gems short: the board fades and the shop
    // opens; coins short: nothing.
    bool BoolCountCarPrice(int kind);
    // A level-up of the selected hero for `price` pieces: paid with the
    // map's pieces, topped up with special pieces, or refused with the hint.
    void BuyClothFunc(bool special, int outfit, int price);
    // A paid level-up: the selected hero rises one level (nothing at level
    // 10 or outside 0-9) and its patience and tip follow.
    void UpClothLevel(bool special, int outfit);
    void CreateHintShow(bool outfits);
    // The tutorial's end: the free cover goes and the map's queue is set.
    void TeachInitEnd();
    // The close button's release: the queue goes on and the popup leaves.
    void ClearThisLayer();

    // ---- button releases ---------------------------------------------------
    void AddBtnDebrisLayer();
    void HintButton(bool outfits);
    void SelectHeroButton(int hero);
    void UpHeroClothButton(bool special, int outfit, int listIndex);
    void ClothEuipButton();
    void ClearClothButton();
    void ClearSpecialButton();
    void UnLockButton();
    void UpLevelClothButton();
    void DrawCardButton(int kind);

    // ---- parts -------------------------------------------------------------
    void CreateNewPeopleAct(bool arrive);
    void SetHeroScaleNode(int hero);
    void SetShowClearRedHint(bool show);
    void SetSelectClothing(int listIndex);
    int GetNowClothClearNum(int hero) const;
    void UpHeroClothFunc(bool special, int outfit, int listIndex, bool arrive);
    void UpDataClothInfo(bool special, int outfit);
    // Whether outfit `outfit` (normal or special) of the hero is unlocked.
    bool BoolClothClear(bool special, int hero, int outfit) const;
    // The figures the info panel shows for the hero in that kind of outfit.
    static ClothInfo ReadClothInfo(bool special, int hero);

    SceneLevelMap* LevelMap = nullptr;
    bool BoolTeach = false;
    int SelectTab = 0;
    int KeyNum = 0;
    int SelectHero = 0;
    int WornListIndex = 0;
    ShownCloth Shown;
    ClothAction ShownAction = ActionNone;
    ClothInfo ShownInfo;

    engine::Sprite* Board = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Button* AddButtons[2] = {};
    engine::Sprite* TabLight = nullptr;
    engine::Button* TabButtons[2] = {};
    engine::Node* ClothPanel = nullptr;
    engine::Node* DrawPanel = nullptr;
    engine::Button* HintButtons[2] = {};
    engine::ScrollView* HeroList = nullptr;
    engine::Sprite* HeroFrames[kHeroes] = {};
    engine::Sprite* HeroDots[kHeroes] = {};
    engine::Sprite* HeroLight = nullptr;
    engine::Sprite* SelectFrame = nullptr;
    engine::Sprite* ClothDot = nullptr;
    std::vector<engine::Button*> ClothButtons;
    engine::Node* Figure = nullptr;
    // The editor file of the figure on show, for its readers.
    std::string FigureFile;
    engine::Node* BtnArea = nullptr;
    engine::Node* InfoNode = nullptr;
    engine::Button* ActionButton = nullptr;
    engine::Button* UpLevelButton = nullptr;
    engine::Button* DrawButtons[kDrawKinds] = {};
    engine::Button* FreeCover = nullptr;
    engine::WeakPtr<ClothingDrawCardLayer> DrawLayer;

private:
    void buildBoard();
    void buildClothPanel();
    void buildDrawPanel();
    void buildHeroList();
    void refreshHeroDot(int hero);
    void buildClothList();
    void showFigure(bool arrive);
    void fillButtonArea();
    void ShowEquippedText();
    void equipShown();
    engine::Vec2 boardPoint(float dx, float y) const;
    int mapId() const;

    bool closing_ = false;
};
