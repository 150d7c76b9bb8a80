// The cloth piece top-up: a hero level-up costs more of the map's cloth
// pieces than are held, but the special pieces make up the rest. It shows
// the pieces held against the price and offers them all plus the missing
// special pieces; confirming has the outfit popup apply the level-up,
// closing spends nothing.
#pragma once

#include <string>

#include "data/DataGame.h"
#include "engine/base/Ref.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class MapClothingLayer;

class MapClothingNeedUp : public TouchParentLayer, public DataGame {
public:
    static MapClothingNeedUp* create();
    bool init() override;
    const char* typeName() const override { return "MapClothingNeedUp"; }

    void CreateNeedUi(MapClothingLayer* owner, bool special, int outfit, int price);
    // The confirm button's release: the map's pieces go to 0, the shortfall
    // comes off the special pieces and the level-up is applied.
    void UpGoodsButtonFunc();
    // The close button's release: nothing is spent.
    void ClearButtonFunc();

    engine::WeakPtr<MapClothingLayer> Owner;
    bool BoolSpecial = false;
    int ClothId = 0;
    int Price = 0;
    int NeedNum = 0;
    engine::Sprite* Board = nullptr;
    engine::Button* UpButton = nullptr;
    engine::Button* CloseButton = nullptr;
    // The figures shown, for their readers.
    std::string PiecesAgainstPrice;
    std::string PiecesPlusSpecial;

private:
    void close();
};
