/*
 * Checks the parser of run scripts and the two checks made on what it yields. parseRunScript turns
 * the text into events ordered by time, each with its line number, or returns false with an error
 * that names the line. checkHostEvents then compares the host events with the methods registered
 * on a host, and eventsPastTheEnd describes the events a run of a given length would not reach.
 * Many tests compare messages word for word, so a change of wording there has to be made here too.
 */
#include "app/runner/RunScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/DesktopHost.h"

using namespace runner;

TEST(RunScriptTest, ParsesEveryActionAndSortsByTime) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(
        parseRunScript("# a run\n"
                       "2 tap 10 20\n"
                       "1 down 3 1.5 2.5   # finger 3\n"
                       "\n"
                       "4 host onVideoEnd int 7\n"
                       "4 host onSave text hello world\n"
                       "5 back\n"
                       "6 background\n",
                       events, error))
        << error;
    // Eight lines give six events: the comment line and the empty line yield none.
    ASSERT_EQ(events.size(), 6u);
    // The line for 1 s stands after the one for 2 s in the script, so finding it first shows the
    // sorting.
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Down);
    EXPECT_EQ(events[0].touchId, 3);
    EXPECT_EQ(events[0].point, engine::Vec2(1.5f, 2.5f));
    EXPECT_EQ(events[1].kind, ScriptEvent::Kind::Tap);
    // Two events share 4 s and are expected in the order they were written, the int before the
    // text.
    EXPECT_EQ(events[2].intArg, 7);
    EXPECT_EQ(events[3].textArg, "hello world");
    EXPECT_EQ(events[5].kind, ScriptEvent::Kind::Background);
}

// A byte order mark before the first line; a quoted host text keeps its
// runs of spaces and '#', with escaped quotes and backslashes; the plain
// form still joins its words; each event knows its line.
TEST(RunScriptTest, ByteOrderMarkQuotedTextsAndLineNumbers) {
    std::vector<ScriptEvent> events;
    std::string error;
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows: joined to the next literal, the 1 of "1 tap" would become part of the last
    // escape. With the C++ escapes undone, the quoted text in the script reads "a  #1 \"b\" \\".
    ASSERT_TRUE(
        parseRunScript("\xEF\xBB\xBF"
                       "1 tap 10 20\n"
                       "\n"
                       "2 host Save text \"a  #1 \\\"b\\\" \\\\\"  # a comment\n"
                       "3 host Save text plain   words # comment\n"
                       "4 host Save text \"\"\n",
                       events, error))
        << error;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Tap);
    EXPECT_EQ(events[0].line, 1);
    EXPECT_EQ(events[1].textArg, "a  #1 \"b\" \\");
    EXPECT_EQ(events[1].line, 3);
    EXPECT_EQ(events[2].textArg, "plain words");
    // A quoted empty text is a valid argument, not a missing one.
    EXPECT_EQ(events[3].textArg, "");
}

TEST(RunScriptTest, PointsOutsideTheVisibleAreaAreRefused) {
    // The area's edges belong to it, so 0 0 and 1280 720 are good while 1280.5 and -1 are not.
    // 1e308 is a finite double but far beyond a float's range, and it must be refused with the
    // same message. The rows cover tap, down, move and up.
    const struct {
        const char* line;
        bool good;
    } cases[] = {
        {"1 tap 0 0", true},          {"1 tap 1280 720", true},   {"1 down 2 640 360", true},
        {"1 tap 1280.5 10", false},   {"1 tap 10 -1", false},     {"1 tap 1e308 10", false},
        {"1 move 1 10 1e308", false}, {"1 up 1 -1e308 5", false},
    };
    for (const auto& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_EQ(parseRunScript(c.line, events, error, {0, 0, 1280, 720}), c.good) << c.line;
        if (!c.good) {
            EXPECT_NE(error.find("line 1: the point"), std::string::npos) << error;
            EXPECT_NE(error.find("outside the visible area (x 0 to 1280, y 0 to 720, in design "
                                 "units)"),
                      std::string::npos)
                << error;
        }
    }
    // An area that does not start at the design's corner.
    std::vector<ScriptEvent> events;
    std::string error;
    // The area is given as x, y, width and height, so its right edge is 100 + 1080 = 1180. An x of
    // 50 lies left of it, and 1180 itself is still accepted below.
    EXPECT_FALSE(parseRunScript("1 tap 50 50", events, error, {100, 0, 1080, 720}));
    EXPECT_NE(error.find("(x 100 to 1180, y 0 to 720"), std::string::npos) << error;
    EXPECT_TRUE(parseRunScript("1 tap 1180 50", events, error, {100, 0, 1080, 720})) << error;
}

TEST(RunScriptTest, BadLinesNameTheirLine) {
    // Each line breaks one rule: a missing or negative time, a missing or non-numeric argument, an
    // int too large for 32 bits, words left over, an unknown action, or quotes that are unclosed,
    // run into other text or stand where a plain word is due.
    const char* bad[] = {"tap 1 2",
                         "1 tap 1",
                         "1 tap x y",
                         "-1 back",
                         "1 down 1 2",
                         "1 host",
                         "1 host n int",
                         "1 host n int 99999999999",
                         "1 back now",
                         "1 jump 1 2",
                         "1 host n text \"open",
                         "1 host n text \"a\"b",
                         "1 host n text a \"b\"",
                         "1 host \"n\"",
                         "\"1\" back"};
    for (const char* line : bad) {
        std::vector<ScriptEvent> events;
        std::string error;
        const std::string text = std::string("0 back\n") + line + "\n";
        EXPECT_FALSE(parseRunScript(text, events, error)) << line;
        // rfind with position 0 matches only at the start, so the message has to begin with the
        // line's number.
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << line << " -> " << error;
    }
}

// A bad line's words are quoted with their control bytes escaped, so an
// error message never carries a NUL, an escape sequence or a line break.
TEST(RunScriptTest, ControlBytesOfABadLineAreEscaped) {
    using namespace std::string_literals;
    // The script is a std::string made with the s suffix where it holds a NUL; from a plain char
    // pointer the first row would end at "1 ju". The expected texts hold a backslash, an x and two
    // hex digits, not the byte itself.
    const struct {
        std::string line;
        const char* error;
    } cases[] = {
        {"1 ju\0mp"s, "line 1: unknown action 'ju\\x00mp'"},
        {"1 \x1b[2J"s, "line 1: unknown action '\\x1b[2J'"},
        {"1 \"a\rb\x7f\"", "line 1: unknown action 'a\\x0db\\x7f'"},
        {"1 caf\xC3\xA9", "line 1: unknown action 'caf\xC3\xA9'"},  // UTF-8 stays as it is
    };
    for (const auto& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(parseRunScript(c.line, events, error));
        EXPECT_EQ(error, c.error);
    }
    engine::DesktopHost host;
    std::vector<ScriptEvent> events;
    std::string error;
    // The parser takes any method name, even one with a control byte. It is checkHostEvents that
    // refuses it, and its message has to escape the byte as well.
    ASSERT_TRUE(parseRunScript("1 host On\x01Saved\n"s, events, error)) << error;
    EXPECT_FALSE(checkHostEvents(events, host, error));
    EXPECT_EQ(error.rfind("line 1: no host method 'On\\x01Saved'", 0), 0u) << error;
}

// A script stops when it is read on an unknown method and on a known one
// given an argument it does not take.
TEST(RunScriptTest, HostEventsAreCheckedAgainstTheHostsMethods) {
    engine::DesktopHost host;
    // The bodies are empty because only names and argument kinds are compared. onVideoEnd is
    // registered first, yet the error below lists onSaved first, in alphabetical order.
    host.registerNatives(
        "test/Host",
        {engine::NativeMethod{"onVideoEnd", engine::jni::kIntArg,
                              engine::NativeMethod::IntArg([](int32_t) {})},
         engine::NativeMethod{"onSaved", engine::jni::kNoArg, engine::NativeMethod::NoArg([] {})}});
    const struct {
        const char* script;
        const char* error;  // empty: good
    } cases[] = {
        {"1 host onVideoEnd int 3\n2 host onSaved\n", ""},
        {"1 back\n\n5 host NoSuchMethod\n",
         "line 3: no host method 'NoSuchMethod' (there are onSaved, onVideoEnd)"},
        {"1 host onVideoEnd\n", "line 1: host method 'onVideoEnd' takes 'int N', not nothing"},
        {"1 host onVideoEnd text 3\n",
         "line 1: host method 'onVideoEnd' takes 'int N', not 'text ...'"},
        {"1 back\n2 host onSaved text hello\n",
         "line 2: host method 'onSaved' takes nothing, not 'text ...'"},
        {"1 host onSaved int 3\n", "line 1: host method 'onSaved' takes nothing, not 'int N'"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        // Each script is well formed, so a failure here would lie in the parser and not in the
        // check under test.
        ASSERT_TRUE(parseRunScript(c.script, events, error)) << error;
        // An empty expected text marks a good script, for which the check must return true.
        EXPECT_EQ(checkHostEvents(events, host, error), *c.error == 0) << c.script;
        if (*c.error) {
            EXPECT_EQ(error, c.error);
        }
    }
}

// The run's last frame starts at 29.983 s for 30 s: the events after that
// would never be played, and one line says how many and from when on.
TEST(RunScriptTest, EventsPastTheEndAreNamedInOneLine) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(parseRunScript("29.98 back\n40 tap 1 1\n# end\n29.99 back\n", events, error))
        << error;
    EXPECT_EQ(eventsPastTheEnd(events, 30),
              "2 lines from 29.99 s on (the first line 4) lie past the end of the run (--seconds "
              "30) and do not happen");
    // An event exactly at the end is past it too, as the last frame starts 1/60 s earlier. A
    // single event gets its own wording.
    EXPECT_EQ(eventsPastTheEnd(events, 40),
              "line 2 at 40 s lies past the end of the run (--seconds 40) and does not happen");
    // A run of no length plays nothing, so all three events are named, from the earliest on.
    EXPECT_EQ(eventsPastTheEnd(events, 0).rfind("3 lines from 29.98 s on (the first line 1)", 0),
              0u);
    // With 0.01 s more a frame starts at 40 s and plays the last event; an empty text means
    // nothing is left out.
    EXPECT_EQ(eventsPastTheEnd(events, 40.01), "");
}
