// The candy count on the map's candy-machine button.
#include <string>

#include "data/DataGame.h"
#include "data/IntMath.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/text/Label.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"

namespace {

// The machine's capacity at the saved level (1-5); another level takes the
// first capacity.
int candyCapacity() {
    const int level = GameControl::GetIntDataInfoValue("Game_Candies_Now_Level", 1, -1, -1, -1);
    const DataGame data;
    if (level < 1 || level > DataGame::kCandyLevels) {
        engine::log("SceneLevelMap: candy level %d outside 1-%d; capacity of level 1", level,
                    DataGame::kCandyLevels);
        return data.CandiesMaxNum[0];
    }
    return data.CandiesMaxNum[level - 1];
}

}  // namespace

void SceneLevelMap::CandiesAddNumLogoAct(int n) {
    CandiesShowNum = SaturatingAdd(CandiesShowNum, n);
    if (CandiesNumLabel) {
        CandiesNumLabel->setString(std::to_string(CandiesShowNum) + "/" +
                                   std::to_string(candyCapacity()));
    }
    if (CandiesIcon) {
        CandiesIcon->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1.1f),
                                                        engine::ScaleTo::create(0.1, 1.0f)));
    }
}
