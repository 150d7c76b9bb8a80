/*
 * Checks how the file lookup turns names into paths and bytes: search order, refused names,
 * absolute names, binary content and the cipher on ".kvt" names. Two temporary folders are the
 * search paths, and the singleton is reset after each test because its settings outlive the
 * fixture. Reads by name and by absolute path must agree on deciphering. One test takes the cipher
 * functions alone.
 */
#include "engine/resources/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/resources/Kvt.h"
#include "engine/testing/TempDir.h"

namespace {

using engine::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::instance().setSearchPaths({first.path(), second.path()}); }
    void TearDown() override { FileUtils::instance().reset(); }

    engine::testing::TempDir first;
    engine::testing::TempDir second;
};

TEST_F(FileUtilsTest, SearchPathsResolveInOrderAndEndWithSlash) {
    first.write("shared.txt", "first");
    second.write("shared.txt", "second");
    second.write("only/second.txt", "2");
    FileUtils& fu = FileUtils::instance();
    ASSERT_EQ(fu.getSearchPaths().size(), 2u);
    EXPECT_EQ(fu.getSearchPaths()[0], first.path() + "/");
    EXPECT_EQ(fu.fullPathForFilename("shared.txt"), first.file("shared.txt"));
    EXPECT_EQ(fu.fullPathForFilename("only/second.txt"), second.file("only/second.txt"));
    EXPECT_EQ(fu.getStringFromFile("shared.txt"), "first");
    // The folder is already on the list in second place; adding it at the front makes it win. The
    // changed text also shows that the earlier lookup of this name is not reused.
    fu.addSearchPath(second.path(), /*front=*/true);
    EXPECT_EQ(fu.getStringFromFile("shared.txt"), "second");
}

TEST_F(FileUtilsTest, MissingRefusedAndFolderNamesGiveNothing) {
    first.write("a.txt", "x");
    second.write("secret.txt", "s");
    std::filesystem::create_directories(first.file("folder"));
    // Both folders sit side by side in the system's temporary folder, so this path leads from the
    // first to a file that exists. An empty result therefore means refusal and not absence.
    const std::string escape =
        "../" + std::filesystem::path(second.path()).filename().string() + "/secret.txt";
    FileUtils& fu = FileUtils::instance();
    // "folder/../a.txt" also leads to an existing file, yet is refused for its "..".
    for (const std::string name :
         {"missing.txt", "", "folder", "folder/../a.txt", escape.c_str()}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fu.fullPathForFilename(name), "");
        EXPECT_FALSE(fu.isFileExist(name));
        // The old content must be gone after a failed read, so that a caller cannot take it for
        // the file's.
        std::string out = "stale";
        EXPECT_FALSE(fu.getContents(name, out));
        EXPECT_EQ(out, "");
    }
}

TEST_F(FileUtilsTest, AbsoluteNamesAreTakenAsTheyAre) {
    // This folder is on no search path, so only the absolute name can reach it.
    engine::testing::TempDir elsewhere;
    const std::string path = elsewhere.write("save.xml", "<x/>");
    FileUtils& fu = FileUtils::instance();
    EXPECT_EQ(fu.fullPathForFilename(path), path);
    EXPECT_EQ(fu.getStringFromFile(path), "<x/>");
    std::string out;
    EXPECT_TRUE(fu.readAbsolute(path, out));
    EXPECT_EQ(out, "<x/>");
    EXPECT_FALSE(fu.readAbsolute(elsewhere.file("gone.xml"), out));
    // What is no regular file gives nothing: a folder, and a FIFO no one
    // writes (read, it would wait for a writer forever).
    ASSERT_EQ(::mkfifo(elsewhere.file("pipe").c_str(), 0600), 0);
    for (const std::string& odd : {elsewhere.path(), elsewhere.file("pipe")}) {
        out = "stale";
        EXPECT_FALSE(fu.readAbsolute(odd, out)) << odd;
        EXPECT_EQ(out, "") << odd;
    }
}

TEST_F(FileUtilsTest, ReadsAreBinarySafe) {
    // The length is given because the literal holds a zero byte; without it the string would end
    // after "a".
    const std::string bytes("a\0b\xff\r\n", 6);
    first.write("blob.bin", bytes);
    EXPECT_EQ(FileUtils::instance().getDataFromFile("blob.bin"), bytes);
    first.write("zero.bin", "");
    std::string out = "stale";
    // An empty file counts as read: the result is true, unlike for a missing file, though the text
    // is empty in both cases.
    EXPECT_TRUE(FileUtils::instance().getContents("zero.bin", out));
    EXPECT_EQ(out, "");
}

TEST_F(FileUtilsTest, KvtNamesAreDecipheredOnEveryRead) {
    const std::string plain("plain \x00 bytes \xff", 15);
    std::string enciphered = plain;
    engine::kvt::apply(enciphered);
    // If enciphering changed nothing, the checks below would pass without any deciphering.
    ASSERT_NE(enciphered, plain);
    const std::string path = first.write("Atlas/Image.kvt", enciphered);
    first.write("Atlas/Image.kvt.bak", enciphered);
    FileUtils& fu = FileUtils::instance();
    EXPECT_EQ(fu.getStringFromFile("Atlas/Image.kvt"), plain);
    std::string out;
    ASSERT_TRUE(fu.readAbsolute(path, out));
    EXPECT_EQ(out, plain);
    // Only the ".kvt" ending counts for reads.
    EXPECT_EQ(fu.getStringFromFile("Atlas/Image.kvt.bak"), enciphered);
}

TEST(KvtTest, KeyIsTheBuildSettingAndTheXorIsItsOwnInverse) {
    // The default of SB_KVT_KEY; a build with another key changes this test
    // only through its CMake cache.
    EXPECT_NE(engine::kvt::key(), 0);
    std::string bytes = "round trip";
    engine::kvt::apply(bytes);
    // Both sides are cast to an unsigned byte, since a plain char may be negative and would then
    // compare unequal.
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>('r') ^ engine::kvt::key());
    engine::kvt::apply(bytes);
    EXPECT_EQ(bytes, "round trip");
    EXPECT_TRUE(engine::kvt::isEnciphered("a/b.kvt"));
    EXPECT_FALSE(engine::kvt::isEnciphered("a/b.kvt.png"));
    // For a reload the ".kvt" may be followed by another ending; for a plain read, checked just
    // above, it may not.
    EXPECT_TRUE(engine::kvt::isEncipheredForReload("a/b.kvt.png"));
    EXPECT_FALSE(engine::kvt::isEncipheredForReload("a/b.png"));
}

TEST_F(FileUtilsTest, WritablePathIsMadeAndEndsWithSlash) {
    FileUtils& fu = FileUtils::instance();
    // Neither save nor state exists yet, so both levels have to be made.
    fu.setWritablePath(first.file("save/state"));
    EXPECT_EQ(fu.getWritablePath(), first.file("save/state") + "/");
    EXPECT_TRUE(std::filesystem::is_directory(first.file("save/state")));
}

}  // namespace
