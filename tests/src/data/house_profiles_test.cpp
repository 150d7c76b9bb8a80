// A house's level count is its profile row's: the shipped houses, a row put
// in its place, and ids without a row (logged, no levels).
#include "data/HouseProfiles.h"

#include <gtest/gtest.h>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"

namespace {

TEST(HouseProfiles, LevelsAreTheProfileRowsCount) {
    const struct {
        int house;
        int levels;
    } shipped[] = {{0, 15}, {1, 30}, {2, 40}, {5, 40}, {kHouseCount - 1, 40}};
    for (const auto& c : shipped) EXPECT_EQ(HouseProfiles::Levels(c.house), c.levels) << c.house;

    const HouseProfile shorter = {6, 3, 12, {1, 2, 0}, 7, 400, 0};
    const HouseProfile* shippedRow = HouseProfiles::Replace(false, 1, &shorter);
    EXPECT_EQ(HouseProfiles::Levels(1), 12);
    HouseProfiles::Replace(false, 1, shippedRow);

    engine::LogCapture log;
    for (int bad : {-1, kHouseCount, 1 << 30}) EXPECT_EQ(HouseProfiles::Levels(bad), 0) << bad;
    EXPECT_EQ(log.count(), 3u);
    EXPECT_TRUE(log.contains("has no row"));
}

}  // namespace
