#!/usr/bin/env python3
"""Tests of the soak: the generator is deterministic per seed, covers its
vocabulary and writes scripts the program accepts; the driver notices and
keeps a failing seed.

    soak_test.py --binary build/debug/src/app/runner/saucebridge
"""

import argparse
import functools
import importlib.machinery
import importlib.util
import pathlib
import re
import subprocess
import sys
import tempfile
import textwrap
import unittest

REPO = pathlib.Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, str(REPO / "tools" / "soak"))
import soakgen  # noqa: E402

SOAK = REPO / "tools" / "soak" / "soak"
BINARY = None  # set from --binary
FRAMES = [(1280, 720), (1024, 768), (2400, 1080)]


def load_driver():
    loader = importlib.machinery.SourceFileLoader("soak_driver", str(SOAK))
    driver = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(driver)
    return driver


DRIVER = load_driver()


@functools.cache
def methods():
    return soakgen.host_methods_from_binary(BINARY)


@functools.cache
def keys():
    return soakgen.saved_keys_from_source()


def scripts(seeds, seconds=600, frame=(1280, 720)):
    return [soakgen.generate(seed, frame, seconds, methods(), keys()) for seed in seeds]


def events(text):
    """(time, verb, words after the verb) per event line."""
    out = []
    for line in text.splitlines():
        if line and not line.startswith("#"):
            at, verb, *rest = line.split(" ")
            out.append((float(at), verb, rest))
    return out


class Generator(unittest.TestCase):
    def test_a_seed_gives_the_same_script_and_another_seed_another(self):
        first = scripts(range(5), seconds=300)
        self.assertEqual(first, scripts(range(5), seconds=300))
        self.assertEqual(len(set(first)), 5)
        self.assertNotEqual(scripts([1], frame=(1024, 768)), scripts([1]))

    def test_the_scripts_cover_the_whole_vocabulary(self):
        texts = scripts(range(8))
        all_events = [e for text in texts for e in events(text)]
        verbs = {verb for _, verb, _ in all_events}
        self.assertEqual(verbs, {"tap", "down", "move", "up", "cancel", "back", "host",
                                 "background", "foreground"})
        called = {(rest[0], rest[1] if len(rest) > 1 else "") for _, verb, rest in all_events
                  if verb == "host"}
        self.assertEqual(called, set(methods()))  # every method, in its own form
        ints = {int(rest[2]) for _, verb, rest in all_events if verb == "host" and
                len(rest) > 1 and rest[1] == "int"}
        self.assertTrue(ints & set(soakgen.GOOD_INTS) and ints & set(soakgen.WRONG_INTS), ints)
        joined = "\n".join(texts)
        self.assertIn('<int name="', joined)  # backup imports
        self.assertRegex(joined, r'value="(99999999999|abc|-2147483648)"')  # with wrong values
        self.assertRegex(joined, r'text "?[^<"\n]')  # and text that is no backup at all
        self.assertRegex(joined, r'text "[^\n]*#')  # quoted texts keep '#'
        self.assertRegex(joined, r'text "[^\n]*    <int')  # and indents
        self.assertRegex(joined, r"text <\?xml")  # some come as plain words

    def test_scripts_hold_long_touches_and_long_absences(self):
        texts = scripts(range(20))
        longest_hold = longest_absence = 0.0
        for text in texts:
            down, background = {}, None
            for at, verb, rest in events(text):
                if verb == "down":
                    down[rest[0]] = at
                elif verb in ("up", "cancel"):
                    longest_hold = max(longest_hold, at - down.pop(rest[0]))
                elif verb == "background" and background is None:
                    background = at
                elif verb == "foreground" and background is not None:
                    longest_absence = max(longest_absence, at - background)
                    background = None
        self.assertGreater(longest_hold, 10)  # long past the first scene changes
        self.assertGreaterEqual(longest_absence, 600)

    def test_input_comes_as_a_device_sends_it(self):
        for frame in FRAMES:
            width, height = soakgen.touch_area(frame)
            for text in scripts(range(4), frame=frame):
                down, background = set(), False
                for at, verb, rest in events(text):
                    if verb in ("tap", "down", "move", "up", "cancel"):
                        x, y = map(float, rest[-2:])
                        self.assertTrue(0 <= x < width and 0 <= y < height, (frame, x, y))
                    if verb in soakgen.USER_VERBS:
                        self.assertFalse(background, f"{verb} at {at} in the background")
                    if verb in soakgen.STROKE_VERBS:
                        self.assertEqual(verb == "down", rest[0] not in down, f"{verb} at {at}")
                        (down.add if verb in ("down", "move") else down.discard)(rest[0])
                    if verb == "background":
                        self.assertFalse(down, f"touches still held at {at}")
                        background = True
                    if verb == "foreground":
                        background = False

    def test_the_program_accepts_every_script_with_its_options(self):
        frames = [soakgen.parse_frame(f) for f in DRIVER.FRAMES.split(",")]
        clock = DRIVER.takes_clock_options(BINARY)
        with tempfile.TemporaryDirectory() as work:
            for seed in range(1, 9):
                plan = DRIVER.case_plan(seed, frames, 600, clock)
                case = pathlib.Path(work) / str(seed)
                for path in DRIVER.write_case(case, seed, plan, methods(), keys()):
                    args = DRIVER.script_args(path.read_text())
                    done = subprocess.run([str(BINARY), *args, "--seconds", "0", "--save",
                                           f"{work}/save", "--script", str(path)],
                                          capture_output=True, text=True)
                    self.assertEqual(done.returncode, 0, done.stderr[-2000:])
                    self.assertNotRegex(done.stdout + done.stderr, DRIVER.UNTAKEN_HOST_CALL)

    def test_saved_keys_come_from_the_source(self):
        keys = soakgen.saved_keys_from_source()
        self.assertIn("Game_Map_Select_Goto_Id", keys)
        self.assertIn("Game_Map_%d_Money_Value", keys)
        self.assertFalse([k for k in keys if re.search(r"[/.\s]", k)], "file names are no keys")


# A stand-in for the program: two host methods; a script calling Boom gets a
# sanitizer-style report (and status 0, as a recovering sanitizer would give),
# one calling Hang never ends.
FAKE_PROGRAM = textwrap.dedent("""\
    #!/usr/bin/env python3
    import sys, time
    args = sys.argv[1:]
    if args == ["--host-methods"]:
        print("Boom\\nHang\\nFine int")
        sys.exit(0)
    if args == ["--help"]:
        sys.exit(0)
    script = open(args[args.index("--script") + 1]).read()
    if "host Boom" in script:
        print("x.cpp:1:2: runtime error: boom", file=sys.stderr)
    if "host Hang" in script:
        time.sleep(60)
    """)


class Driver(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.dir = pathlib.Path(self.work.name)
        self.fake = self.dir / "fake"
        self.fake.write_text(FAKE_PROGRAM)
        self.fake.chmod(0o755)

    def tearDown(self):
        self.work.cleanup()

    def soak(self, *args):
        return subprocess.run([sys.executable, str(SOAK), *args], capture_output=True, text=True)

    def test_a_failing_seed_is_reported_kept_and_replayed(self):
        out = self.dir / "failures"
        done = self.soak("run", "--binary", str(self.fake), "--seeds", "4", "--seconds", "20",
                         "--timeout", "1", "--jobs", "4", "--out", str(out))
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        kept = sorted(out.glob("seed-*"))
        self.assertTrue(kept, done.stdout)
        reasons = ""
        for case in kept:
            self.assertIn(f"soak: {case.name.replace('-', ' ')} FAILED", done.stdout)
            last = sorted(case.glob("run-*.txt"))[-1].read_text()
            self.assertRegex(last, r"host (Boom|Hang)")
            self.assertIn("replay", (case / "replay.sh").read_text())
            reasons += (case / "replay.sh").read_text()
            again = self.soak("replay", "--binary", str(self.fake), "--timeout", "1", str(case))
            self.assertEqual(again.returncode, 1, again.stdout)
        self.assertRegex(reasons, r"sanitizer report|time-out")

    def test_a_passing_case_replays_clean(self):
        case = self.dir / "case"
        case.mkdir()
        (case / "run-0.txt").write_text("# args: --frame 1280x720 --seconds 5\n"
                                        "1.000 host Fine int 3\n")
        done = self.soak("replay", "--binary", str(self.fake), str(case))
        self.assertEqual(done.returncode, 0, done.stdout)

    def test_a_kept_script_sets_only_the_run_options(self):
        driver = DRIVER
        self.assertEqual(driver.script_args("# args: --frame 10x10 --seconds 5\n"),
                         ["--frame", "10x10", "--seconds", "5"])
        for line in ("# args: --save /elsewhere --seconds 5", "# args: --script x", "1 back"):
            with self.assertRaises(ValueError, msg=line):
                driver.script_args(line + "\n")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", type=pathlib.Path, required=True)
    opts, rest = parser.parse_known_args()
    BINARY = opts.binary.resolve()
    unittest.main(argv=[sys.argv[0], *rest])
