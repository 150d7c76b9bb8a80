// Conversions between the world's scene ids and the current map's indices,
// and the per-restaurant screen numbers that no table holds (design units of
// the level scene, origin bottom left).
#pragma once

#include "engine/base/Types.h"

class NewGameDataInfoClass {
public:
    // The house's index on the current map (its row of the star states).
    static int GetMapInitHouseInitId(int sceneId);
    // Houses on `map`: 5 for map 0, 4 for any other value.
    static int GetMapHouseSum(int map);

    // Height of the customers' row: by house, or by party while
    // LoadingStaticData.BoolParty is set; 0 for an unknown id.
    static float InitPeoplePostY(int house);
    // Vertical shift of the order bubbles: by house; 0 in a party level.
    static float GetNeedMenuPostY(int house);

    // Station slots of the rescue tutorials (kind 1 burnt food, 2 trash,
    // 3 thaw), numbered in the order the tutorial walks them. The slot's
    // position, with its highlight scale in `scale`; (0, 0) and 1 x 1 for a
    // slot, kind or owner without an entry.
    static engine::Vec2 GameOverPropId(int house, int kind, int slot, engine::Size& scale);
    static engine::Vec2 GameOverPropIdParty(int party, int kind, int slot, engine::Size& scale);
    // Where the slot's hint box goes; `otherSide` is set when it goes to the
    // other side of its pointer. (0, 0) and false without an entry.
    static engine::Vec2 GameOverTeachHintPost(int house, int kind, int slot, bool& otherSide);
    static engine::Vec2 GameOverTeachHintPostParty(int party, int kind, int slot, bool& otherSide);
};
