/*
 * Checks PreferenceTable against a plain PreferenceMap that receives the same changes. Both are
 * turned into the file's XML and compared as text, so a wrong key, value, type or order shows up.
 * Snapshots are taken between changes and compared again after the table has moved on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/PreferenceTable.h"

namespace engine {
namespace {

std::string xmlOf(const PreferenceMap& values) {
    return writePreferencesXml(values);
}

// Whatever the table does after a snapshot, the snapshot keeps the entries
// it was taken with, and writes them as the file layout (in key order).
TEST(PreferenceTableTest, ASnapshotKeepsItsStateWhateverTheTableDoesNext) {
    PreferenceTable table;
    PreferenceMap expected;
    // 7919 shares no factor with 1000, so the 500 keys are distinct and arrive out of order: 0,
    // 919, 838 and so on.
    for (int i = 0; i < 500; ++i) {
        const std::string key = "Key_" + std::to_string(i * 7919 % 1000);
        table.set(key, i);
        expected[key] = i;
    }
    const auto first = table.snapshot();
    EXPECT_EQ(first->toXml(), xmlOf(expected));
    // Copied because expected goes on changing below, while the first snapshot must still match
    // this state.
    const PreferenceMap firstState = expected;

    for (int i = 0; i < 500; i += 3) {
        const std::string key = "Key_" + std::to_string(i * 7919 % 1000);
        table.remove(key);
        expected.erase(key);
    }
    // No i below 500 produces Key_1, so this adds an entry: 500 less 167 removed, plus Key_1 and
    // New, leaves 335 in the second snapshot.
    table.set("Key_1", std::string("text"));
    expected["Key_1"] = std::string("text");
    table.set("New", true);
    expected["New"] = true;
    const auto second = table.snapshot();
    // Set after the second snapshot, hence the one extra entry in the table's size below.
    table.set("After", 1.5f);

    EXPECT_EQ(first->size(), firstState.size());
    EXPECT_EQ(first->toXml(), xmlOf(firstState));
    EXPECT_EQ(second->size(), expected.size());
    EXPECT_EQ(second->toXml(), xmlOf(expected));
    EXPECT_EQ(table.size(), expected.size() + 1);
    ASSERT_NE(table.find("After"), nullptr);
    EXPECT_EQ(std::get<float>(*table.find("After")), 1.5f);
    EXPECT_EQ(table.find("Key_0"), nullptr);  // i = 0 was removed
}

TEST(PreferenceTableTest, SetReportsChangesAndRemoveReportsWhatWasThere) {
    PreferenceTable table;
    EXPECT_TRUE(table.set("a", 1));
    EXPECT_FALSE(table.set("a", 1));
    EXPECT_TRUE(table.set("a", int64_t{1}));  // another type is a change
    EXPECT_TRUE(table.remove("a"));
    EXPECT_FALSE(table.remove("a"));
    EXPECT_EQ(table.size(), 0u);
    PreferenceMap loaded{{"x", 1}, {"y", std::string("z")}};
    table.assign(loaded);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.snapshot()->toXml(), xmlOf(loaded));
    EXPECT_EQ(PreferenceTable().snapshot()->toXml(), xmlOf({}));
}

}  // namespace
}  // namespace engine
