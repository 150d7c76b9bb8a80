// The scripts a new user meets: scripts/setup without root or sudo,
// scripts/build and scripts/test with a wrong preset, scripts/run from
// another folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::readWholeFile;

const std::string kRoot = SB_SOURCE_DIR;

class ScriptsTest : public ::testing::Test {
protected:
    int run(std::vector<std::string> args) { return sbtest::runTool(args, dir.file("output.txt")); }
    std::string output() { return readWholeFile(dir.file("output.txt")); }
    void script(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << "#!/bin/sh\n" << text;
        fs::permissions(path, fs::perms::owner_all);
    }

    engine::testing::TempDir dir;
};

// A user who is not root, on a machine without sudo, with packages missing.
TEST_F(ScriptsTest, SetupWithoutRootOrSudoSaysWhatIsNeeded) {
    const std::string bin = dir.file("bin");
    script(bin + "/id", "echo 1000\n");
    // Every package but clang-format is installed.
    script(bin + "/dpkg-query",
           "shift 2; for p in \"$@\"; do [ \"$p\" = clang-format ] || "
           "echo \"$p install ok installed\"; done\n");
    for (const char* tool : {"bash", "dirname", "awk", "grep", "mkdir", "tail"}) {
        for (const char* folder : {"/usr/bin/", "/bin/"}) {
            if (fs::exists(std::string(folder) + tool) && !fs::exists(bin + "/" + tool)) {
                fs::create_symlink(std::string(folder) + tool, bin + "/" + tool);
            }
        }
    }
    EXPECT_EQ(run({"/usr/bin/env", "PATH=" + bin, kRoot + "/scripts/setup"}), 2) << output();
    EXPECT_EQ(output().rfind("setup: 1 package missing: clang-format\n", 0), 0u) << output();
    script(bin + "/dpkg-query", "exit 1\n");  // none is installed
    EXPECT_EQ(run({"/usr/bin/env", "PATH=" + bin, kRoot + "/scripts/setup"}), 2) << output();
    EXPECT_EQ(output().rfind("setup: 18 packages missing: cmake ninja-build", 0), 0u) << output();
    EXPECT_NE(output().find("installing them needs root or sudo"), std::string::npos) << output();
    EXPECT_NE(output().find("apt-get install --no-install-recommends cmake ninja-build"),
              std::string::npos)
        << output();
    EXPECT_NE(output().find("libpugixml-dev"), std::string::npos) << output();
}

// The README's figures that the scripts make: the count of packages the
// setup installs, and every stage .ci/run runs, by the name it prints.
TEST_F(ScriptsTest, TheReadmeNamesTheSetupsPackagesAndEveryCiStage) {
    const std::string readme = readWholeFile(kRoot + "/README.md");
    const std::string setup = readWholeFile(kRoot + "/scripts/setup");
    const size_t from = setup.find("PACKAGES=(");
    const size_t to = setup.find(')', from);
    ASSERT_NE(to, std::string::npos);
    std::istringstream names(setup.substr(from + 10, to - from - 10));
    int packages = 0;
    for (std::string name; names >> name;) ++packages;
    EXPECT_NE(readme.find("\"setup: installing " + std::to_string(packages) + " packages\""),
              std::string::npos)
        << packages;
    std::istringstream ci(readWholeFile(kRoot + "/.ci/run"));
    int stages = 0;
    for (std::string line; std::getline(ci, line);) {
        if (line.rfind("stage \"", 0) != 0) continue;
        const std::string stage = line.substr(7, line.find('"', 7) - 7);
        EXPECT_NE(readme.find("`" + stage + "`"), std::string::npos) << stage;
        ++stages;
    }
    EXPECT_GE(stages, 10);
}

TEST_F(ScriptsTest, AWrongPresetNamesTheValidOnes) {
    for (const char* name : {"build", "test"}) {
        EXPECT_EQ(run({kRoot + "/scripts/" + name, "foo"}), 2) << name;
        EXPECT_NE(output().find("no preset 'foo'; the presets are: debug release asan tsan fuzz"),
                  std::string::npos)
            << output();
    }
}

// A long step says one line; its output goes to its log, and only when it
// fails is the end of the log shown.
TEST_F(ScriptsTest, AStepSaysOneLineAndShowsItsLogsEndOnFailure) {
    const std::string prelude = "source " + kRoot + "/scripts/common.sh; logs=" + dir.path() + "; ";
    EXPECT_EQ(run({"/bin/bash", "-c", prelude + "step ok.log 'counting' seq 100"}), 0);
    EXPECT_EQ(output(), "counting (log: " + dir.file("ok.log") + ")\n");
    EXPECT_EQ(readWholeFile(dir.file("ok.log")).size(), 292u);  // 1 to 100, one a line
    EXPECT_EQ(run({"/bin/bash", "-c", prelude + "step bad.log 'failing' sh -c 'seq 100; exit 3'"}),
              1);
    const std::string text = output();
    EXPECT_NE(text.find("failed: failing; the end of " + dir.file("bad.log") + ":\n76\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n100\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n75\n"), std::string::npos) << text;
}

// A tree another user built: build/ cannot be written, and the build says
// so with status 2 instead of failing on a log it cannot write. As root the
// build runs as nobody, for whom the root-owned folder is not writable.
TEST_F(ScriptsTest, ABuildFolderThatCannotBeWrittenIsNamed) {
    const std::string repo = dir.file("repo");
    fs::create_directories(repo + "/scripts");
    for (const char* file : {"scripts/build", "scripts/common.sh", "CMakePresets.json"})
        fs::copy_file(kRoot + "/" + file, repo + "/" + file);
    fs::create_directories(repo + "/build/logs");
    std::ofstream(repo + "/build/logs/build-debug.log") << "ninja: no work to do.\n";
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    for (const std::string& folder : {dir.path(), repo, repo + "/scripts"})
        fs::permissions(folder, readOnly | fs::perms::owner_write);
    fs::permissions(repo + "/build", readOnly);
    std::vector<std::string> args{repo + "/scripts/build"};
    if (geteuid() == 0) {
        if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to drop root with";
        args.insert(args.begin(),
                    {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    EXPECT_EQ(run(args), 2) << output();
    EXPECT_NE(output().find("scripts/build: " + repo + "/build is not writable by "),
              std::string::npos)
        << output();
    EXPECT_EQ(output().find("no work to do"), std::string::npos) << output();
    fs::permissions(repo + "/build", fs::perms::owner_all);
}

// scripts/test with setup, build and ctest standing in: on success the
// step line, the count and the time; on failure each failing test with its
// output (a long one cut), ctest's summary and where the whole log is, and
// no passing test.
TEST_F(ScriptsTest, TestPrintsTheCountOrTheFailingTestsWithTheirOutput) {
    const std::string repo = dir.file("repo");
    fs::create_directories(repo + "/scripts");
    for (const char* file : {"scripts/test", "scripts/common.sh", "CMakePresets.json"})
        fs::copy_file(kRoot + "/" + file, repo + "/" + file);
    script(repo + "/scripts/setup", "exit 0\n");
    script(repo + "/scripts/build", "mkdir -p " + repo + "/build/logs\n");
    std::string longOutput;
    for (int i = 1; i <= 100; ++i) longOutput += "output " + std::to_string(i) + "\n";
    const std::string failing =
        "Test project /x\n    Start 1: A.Good\n    Start 2: A.Bad\n    Start 3: A.Long\n"
        "1/3 Test #1: A.Good ....   Passed    0.03 sec\n"
        "2/3 Test #2: A.Bad .....***Failed    0.02 sec\nwhy it failed\n\n"
        "3/3 Test #3: A.Long ....***Exception: SegFault  0.02 sec\n" +
        longOutput +
        "\n67% tests passed, 2 tests failed out of 3\n\nTotal Test time (real) =   0.03 sec\n\n"
        "The following tests FAILED:\n\t  2 - A.Bad (Failed)\n\t  3 - A.Long (SEGFAULT)\n"
        "Errors while running CTest\n";
    std::ofstream(dir.file("failing.log")) << failing;
    std::ofstream(dir.file("passing.log"))
        << "Test project /x\n    Start 1: A.Good\n1/1 Test #1: A.Good ....   Passed    0.03 sec\n"
           "\n100% tests passed, 0 tests failed out of 1\n\nTotal Test time (real) =   0.03 sec\n";
    const std::string bin = dir.file("bin");
    script(bin + "/ctest", "cat " + dir.file("log") + "; exit $(cat " + dir.file("status") + ")\n");
    const std::string path = "PATH=" + bin + ":" + getenv("PATH");
    fs::copy_file(dir.file("passing.log"), dir.file("log"));
    std::ofstream(dir.file("status")) << "0\n";
    EXPECT_EQ(run({"/usr/bin/env", path, repo + "/scripts/test"}), 0) << output();
    EXPECT_EQ(output(), "test: running the debug tests (log: " + repo +
                            "/build/logs/test-debug.log)\n"
                            "100% tests passed, 0 tests failed out of 1\n"
                            "Total Test time (real) =   0.03 sec\n");
    fs::copy_file(dir.file("failing.log"), dir.file("log"), fs::copy_options::overwrite_existing);
    std::ofstream(dir.file("status")) << "8\n";
    EXPECT_EQ(run({"/usr/bin/env", path, repo + "/scripts/test"}), 1) << output();
    const std::string text = output();
    EXPECT_EQ(text.find("A.Good"), std::string::npos) << text;
    EXPECT_NE(text.find("2/3 Test #2: A.Bad .....***Failed    0.02 sec\nwhy it failed\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("output 79\n... (the rest of this output is in the log)\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("output 80\n"), std::string::npos) << text;
    EXPECT_NE(text.find("67% tests passed, 2 tests failed out of 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t  3 - A.Long (SEGFAULT)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("their whole output is in " + repo + "/build/logs/test-debug.log"),
              std::string::npos)
        << text;
    EXPECT_EQ(readWholeFile(repo + "/build/logs/test-debug.log"), failing);
}

// scripts/run with the program in place (setup and build stand in): the
// user's relative paths are read and written from the user's own folder.
TEST_F(ScriptsTest, RunTakesRelativePathsFromTheCallersFolder) {
    const std::string repo = dir.file("repo");
    fs::create_directories(repo + "/scripts");
    fs::copy_file(kRoot + "/scripts/run", repo + "/scripts/run");
    fs::copy_file(kRoot + "/scripts/common.sh", repo + "/scripts/common.sh");
    script(repo + "/scripts/setup", "exit 0\n");
    script(repo + "/scripts/build", "exit 0\n");
    fs::create_directories(repo + "/build/release/src/app/runner");
    fs::create_symlink(SB_PROGRAM, repo + "/build/release/src/app/runner/saucebridge");
    fs::create_directories(dir.file("caller"));
    std::ofstream(dir.file("caller/road.txt")) << "2.5 back\n";
    EXPECT_EQ(
        run({"/bin/sh", "-c",
             "cd " + dir.file("caller") +
                 " && ../repo/scripts/run --seconds 3 --scenes --script road.txt --save mysave"}),
        0)
        << output();
    EXPECT_NE(output().find("saved in " + dir.file("caller/mysave") + "\n"), std::string::npos)
        << output();
    EXPECT_TRUE(fs::exists(dir.file("caller/mysave/saucebridge_preferences.xml")));
    EXPECT_FALSE(fs::exists(repo + "/mysave"));
}

}  // namespace
