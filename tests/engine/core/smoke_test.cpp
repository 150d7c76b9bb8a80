/*
 * Boots the harness and checks that one second takes sixty frames.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

TEST(Smoke, HarnessBoots) {
    engine::testing::Harness h;
    ASSERT_NE(h.scene(), nullptr);
    h.advance(1.0);
    EXPECT_EQ(h.director().getFrameCount(), 60u);
}
