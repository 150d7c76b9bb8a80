// The program's run as a user steers it: Ctrl-C, a long run, the servers it
// names in its log, and a trip to the background with a request on the wire.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/engine/tools/RunTool.h"

namespace {

using engine::testing::readWholeFile;

class RunControlTest : public ::testing::Test {
protected:
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), SB_PROGRAM);
        return sbtest::runTool(args, dir.file("output.txt"));
    }
    std::string output() { return readWholeFile(dir.file("output.txt")); }

    engine::testing::TempDir dir;
};

// Ctrl-C during a run: the frame ends, the game saves, the summary is
// printed and the status is the shell's for an interrupt. A run beyond a day
// of game time says how long it is when it starts.
TEST_F(RunControlTest, AnInterruptSavesAndPrintsTheSummary) {
    const std::string save = dir.file("save");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        execl(SB_PROGRAM, SB_PROGRAM, "--seconds", "1e9", "--scenes", "--save", save.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(pipeEnds[1]);
    std::string text;
    bool signalled = false;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
        // The first scene line is printed once the run has begun.
        if (!signalled && text.find(" scene SceneLoading\n") != std::string::npos) {
            ::kill(pid, SIGINT);
            signalled = true;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 130) << text;
    EXPECT_NE(text.find("saucebridge: --seconds 1e+09 is 11574 days of game time; Ctrl-C ends "
                        "the run sooner"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("saucebridge: interrupted; ran "), std::string::npos) << text;
    EXPECT_NE(text.find("saucebridge: saved in " + save + "\n"), std::string::npos) << text;
    EXPECT_NE(readWholeFile(save + "/saucebridge_preferences.xml").find("<map>"),
              std::string::npos);
}

// The log names the server a request went to, as --web-host gave it.
TEST_F(RunControlTest, TheLogNamesTheWebHostGiven) {
    engine::testing::LoopbackHttpServer server;
    server.route("/play_ads.txt", {404, "", true, false, std::chrono::milliseconds(0)});
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    ASSERT_EQ(run({"--seconds", "2", "--log", "--web-host", host, "--save", dir.file("save")}), 0)
        << output();
    EXPECT_NE(output().find("GET http://" + host + "/play_ads.txt answered 404"), std::string::npos)
        << output();
    EXPECT_EQ(output().find("web_host/"), std::string::npos) << output();
}

// Past the first lesson, the sign-in popup's "Double" and a watched video
// send the save to the save server; the game goes to the background in the
// same moment and stays there 30 s. The absence takes no 30 s of wall time,
// and the upload is answered once the game is back.
TEST_F(RunControlTest, ABackgroundWithAnUploadInFlightTakesNoWallTime) {
    engine::testing::LoopbackHttpServer server;
    server.route("/", {200, "", true, false, std::chrono::milliseconds(50)});
    const std::string save = dir.file("save");
    std::filesystem::create_directories(save);
    std::ofstream(save + "/saucebridge_preferences.xml")
        << "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
           "    <boolean name=\"Game_Teach_Id_29_Sign\" value=\"false\" />\n"
           "    <boolean name=\"Game_Teach_Id_0_Sign\" value=\"false\" />\n</map>\n";
    std::ofstream(dir.file("away.txt")) << "10 tap 649 158\n"
                                           "12 host SucceedAdsVideoAwardJava\n"
                                           "12.2 background\n"
                                           "42 foreground\n";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(run({"--seconds", "45", "--log", "--script", dir.file("away.txt"), "--save", save,
                   "--save-server", "127.0.0.1:" + std::to_string(server.port())}),
              0)
        << output();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(wall, 10.0) << output();
    ASSERT_EQ(server.received().size(), 1u) << output();
    EXPECT_EQ(output().find("the upload failed"), std::string::npos) << output();
}

}  // namespace
