// The test folder's writer keeps every file inside the folder.
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using engine::testing::TempDir;

TEST(TempDirTest, WritesInsideAndRefusesNamesThatLeadOut) {
    TempDir outer;
    TempDir dir;
    EXPECT_EQ(engine::testing::readWholeFile(dir.write("a/b.txt", "ab")), "ab");
    // A step up is allowed as long as the resolved path stays inside: this one lands on c.txt in
    // the folder itself.
    EXPECT_EQ(engine::testing::readWholeFile(dir.write("a/../c.txt", "c")), "c");
    const std::string target = outer.file("victim.txt");
    engine::testing::writeWholeFile(target, "kept");
    const std::string up =
        "../" + std::filesystem::path(outer.path()).filename().string() + "/victim.txt";
    // Four ways out: through the other folder's name, by an absolute path, the parent itself, and
    // one more step up than down.
    for (const std::string& name : {up, target, std::string(".."), std::string("a/../../x")}) {
        EXPECT_THROW(dir.write(name, "lost"), std::invalid_argument) << name;
    }
    EXPECT_EQ(engine::testing::readWholeFile(target), "kept");
}

}  // namespace
