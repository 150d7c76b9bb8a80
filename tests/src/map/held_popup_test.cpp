/*
 * Checks that a held popup pointer reads as null whenever its node is outside the scene tree,
 * whether closed or freed. One popup is followed through adding, removal and release, then a
 * holder of another type is tried.
 */
#include "map/HeldPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

namespace {

TEST(HeldPopupTest, ReadsNullOnceThePopupLeftTheTreeOrWasFreed) {
    engine::testing::Harness h;
    HeldPopup<engine::Layer> held;
    EXPECT_EQ(held.node(), nullptr);
    engine::Layer* popup = engine::Layer::create();
    held = popup;
    EXPECT_EQ(held.node(), nullptr);  // not in the tree yet
    h.scene()->addChild(popup);
    EXPECT_EQ(held.get(), popup);
    EXPECT_TRUE(static_cast<bool>(held));

    // This extra reference keeps the popup alive after its removal.
    engine::Ptr<engine::Layer> kept(popup);
    popup->removeFromParent();  // closed, still alive
    EXPECT_EQ(held.get(), nullptr);
    h.scene()->addChild(popup);
    kept.reset();
    popup->removeFromParent();  // closed and freed
    h.step();
    EXPECT_EQ(held.node(), nullptr);

    HeldPopup<engine::Scene> wrongType;
    engine::Layer* other = engine::Layer::create();
    h.scene()->addChild(other);
    wrongType = other;
    EXPECT_EQ(wrongType.node(), other);
    // The typed read gives null on a type mismatch, while node() still returns the layer.
    EXPECT_EQ(wrongType.get(), nullptr);
    wrongType = nullptr;
    EXPECT_EQ(wrongType.node(), nullptr);
}

}  // namespace
