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
import os
import pathlib
import re
import shlex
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
        saves = DRIVER.soaksaves.first_imports(DRIVER.CASES)
        self.assertGreaterEqual(len(saves), 10)  # most kept cases import a played save
        plans = [DRIVER.case_plan(seed, frames, 600, clock, saves) for seed in range(1, 201)]
        self.assertTrue(0.4 < sum(p.save is not None for p in plans) / len(plans) < 0.8)
        with tempfile.TemporaryDirectory() as work:
            for seed in range(1, 9):
                plan = plans[seed - 1]
                case = pathlib.Path(work) / str(seed)
                for path in DRIVER.write_case(case, seed, plan, methods(), keys(), saves):
                    if plan.save is not None and path.name == "run-0.txt":
                        save = saves[plan.save][2]
                        # Signed in for the day, the import ends with the sign-in.
                        self.assertIn(save.rsplit("</map>", 1)[0] if plan.signed else save,
                                      path.read_text())
                        ends = re.search(DRIVER.soaksaves.SIGN_IN_TIME_OF_DAY
                                         + r'\\" value=\\"\d+\\" /></map>"$',
                                         path.read_text().split("\n")[2])
                        self.assertEqual(plan.signed, bool(ends))
                    args = DRIVER.script_args(path.read_text())
                    done = subprocess.run([str(BINARY), *args, "--seconds", "0", "--save",
                                           f"{work}/save", "--script", str(path)],
                                          capture_output=True, text=True)
                    self.assertEqual(done.returncode, 0, done.stderr[-2000:])
                    self.assertNotRegex(done.stdout + done.stderr, DRIVER.UNTAKEN_HOST_CALL)

    def test_aimed_taps_land_on_the_targets_and_an_opening_comes_first(self):
        # The candy button opens the machine with its upgrade button.
        follow = {(60.0, 590.0): [(551.0, 247.0)], (1220.0, 60.0): []}
        targets = [(551.0, 247.0), (60.0, 590.0), (1220.0, 60.0)]
        opening = [(2.0, "host DownSaveDataJava text \"<map></map>\"")]
        closers = {(60.0, 590.0): [(858.0, 540.0)], (5.0, 5.0): [(9.0, 9.0)]}
        on_target = taps = followed = closed = 0

        def at(p, x, y):
            return abs(x - p[0]) <= 2 and abs(y - p[1]) <= 2

        for seed in range(6):
            text = soakgen.generate(seed, (1280, 720), 600, methods(), keys(), (), follow,
                                    opening, closers)
            evs = events(text)
            self.assertEqual(evs[0][:2], (2.0, "host"))
            self.assertFalse([e for e in evs[1:] if e[0] < 8.0], "events before the restart")
            candy = -10.0
            for when, verb, rest in evs:
                if verb == "tap":
                    taps += 1
                    x, y = map(float, rest)
                    on_target += any(at(p, x, y) for p in targets)
                    followed += at(targets[0], x, y) and 1 <= when - candy <= 2.5
                    closed += at((858.0, 540.0), x, y) and 1 <= when - candy <= 5
                    self.assertFalse(at((9.0, 9.0), x, y), "a closer of no target")
                    candy = when if at(targets[1], x, y) else candy
        self.assertGreater(on_target / taps, 0.25)
        self.assertGreater(followed, 10)
        self.assertGreater(closed, 10)
        plain = [e for e in events(scripts([3])[0]) if e[1] == "tap"]
        self.assertFalse([e for e in plain if (float(e[2][0]), float(e[2][1])) in targets])

    def test_saved_keys_come_from_the_source(self):
        keys = soakgen.saved_keys_from_source()
        self.assertIn("Game_Map_Select_Goto_Id", keys)
        self.assertIn("Game_Map_%d_Money_Value", keys)
        self.assertFalse([k for k in keys if re.search(r"[/.\s]", k)], "file names are no keys")


class Saves(unittest.TestCase):
    """The saves left by a kept case's runs, signed in for the day or not,
    and what the survey finds on them, with the program."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cases = pathlib.Path(cls.work.name) / "cases"
        (cases / "candy").mkdir(parents=True)
        for name in ("run-0.txt", "run-1.txt"):  # the machine, then its lesson
            (cases / "candy" / name).write_bytes(
                (REPO / "tests" / "soak" / "cases" / "candy-machine" / name).read_bytes())
        cls.saves, failed = DRIVER.soaksaves.saves_left(
            cases, lambda scripts, keep: DRIVER.play_case(BINARY, scripts, 120,
                                                          after_run=keep)[0], 2)
        cls.assertEqual(cls(), failed, [])

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def types_after(self, event, seconds=12):
        script = pathlib.Path(self.work.name) / "run.txt"
        args = ["--frame", "1280x720", "--seconds", str(seconds), *DRIVER.soaksaves.SURVEY_CLOCK]
        script.write_text(f"# args: {shlex.join(args)}\n2 {event}\n")
        with tempfile.TemporaryDirectory() as save:
            run = DRIVER.Run(script, args, strict_assets=False)
            run.play(BINARY, pathlib.Path(save) / "save", 120)
        self.assertIsNone(run.failure)
        return run.types

    def test_each_run_leaves_a_save_and_signed_in_it_opens_on_the_map(self):
        self.assertEqual([name for name, _, _ in self.saves], ["candy after run-0",
                                                               "candy after run-1"])
        _, _, event = self.saves[1]  # the lesson done: the next launch signs in first
        self.assertIn("MapSignLayer", self.types_after(event))
        signed = DRIVER.soaksaves.signed_in(event, DRIVER.soaksaves.SURVEY_CLOCK)
        self.assertEqual({"SceneLevelMap"}, {"SceneLevelMap", "MapSignLayer"}
                         & self.types_after(signed))

    def test_the_sign_in_is_made_at_the_launch_the_clock_gives(self):
        cases = [
            (["--start-time", "2026-12-27T12:00", "--utc-offset", "+00:00"], 1798372800, 43200),
            (["--start-time", "2027-01-04T00:05", "--utc-offset", "+05:30"], 1799001300, 300),
            (["--start-time", "2037-12-31T23:59", "--utc-offset", "-12:00"], 2145959940, 86340),
            # Past 2038-01-19T03:14:07Z the store's 32-bit field wraps.
            (["--start-time", "2038-01-19T03:15", "--utc-offset", "+00:00"], -2147483596, 11700),
        ]
        for clock, stamp, time_of_day in cases:
            with self.subTest(clock=clock):
                text = DRIVER.soaksaves.signed_in('host X text "<map><a/></map>"', clock)
                self.assertRegex(text, r'^host X text "<map><a/><boolean name=\\"'
                                 r'Game_Bool_Sign_Day_True\\" value=\\"false\\" />.*</map>"$')
                self.assertIn(f'Sign_Day_Time_Value\\" value=\\"{stamp}\\"', text)
                self.assertIn(f'Save_Sign_Day_Time_Value\\" value=\\"{time_of_day}\\"', text)
        self.assertEqual(DRIVER.soaksaves.signed_in('host X text "<map/>"', []),
                         'host X text "<map/>"')

    def test_the_survey_finds_what_a_button_opens_and_what_closes_it(self):
        survey = DRIVER.soaksaves.Survey(BINARY, self.saves, 120, DRIVER.Run)
        survey.prepare([(1280, 720)], 4)
        self.assertEqual(survey.failures, [])
        candy = survey.buttons((1280, 720), 1, signed=True)[(60.0, 590.0)]
        self.assertIn((551.0, 247.0), candy)  # the machine's upgrade button
        closing = survey.closing((1920, 1080))  # a frame of the same shape
        self.assertIn((858.0, 540.0), closing[(60.0, 590.0)])
        self.assertNotIn((551.0, 247.0), closing[(60.0, 590.0)])


# A stand-in for the program: two host methods; a script calling Boom gets a
# sanitizer-style report (and status 0, as a recovering sanitizer would give),
# one calling Hang never ends. Every run shows the scene FakeMap, ends on a
# tree holding a FakePopup with one button, and saves Fake_Level 5; a script
# saying "# missing art" is told of a sprite frame the pack lacks.
FAKE_PROGRAM = textwrap.dedent("""\
    #!/usr/bin/env python3
    import os, sys, time
    args = sys.argv[1:]
    if args == ["--host-methods"]:
        print("Boom\\nHang\\nFine int")
        sys.exit(0)
    if args == ["--help"]:
        sys.exit(0)
    script = open(args[args.index("--script") + 1]).read()
    save = args[args.index("--save") + 1]
    os.makedirs(save, exist_ok=True)
    with open(os.path.join(save, "saucebridge_preferences.xml"), "w") as f:
        f.write('<map><int name="Fake_Level" value="5" /></map>')
    print("0.000 scene FakeMap")
    if "host Boom" in script:
        print("x.cpp:1:2: runtime error: boom", file=sys.stderr)
    if "host Hang" in script:
        time.sleep(60)
    if "# missing art" in script:
        print("[W] sprite: no sprite frame named Fake/Plank.png", file=sys.stderr)
    print("Scene tag=-1 z=0 pos=(0.0,0.0) scale=(1.00,1.00) op=255")
    print("  FakePopup tag=-1 z=0 pos=(0.0,0.0) scale=(1.00,1.00) op=255")
    print("    Button tag=-1 z=0 pos=(100.0,200.0) scale=(1.00,1.00) op=255 normal b.png")
    print("      Sprite tag=-1 z=-1 pos=(20.0,10.0) scale=(1.00,1.00) op=255 b.png")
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

    def test_a_failing_survey_run_fails_the_soak_and_is_kept(self):
        cases = self.dir / "cases"
        (cases / "boom").mkdir(parents=True)
        (cases / "boom" / "run-0.txt").write_text(
            "# args: --frame 1280x720 --seconds 5\n"
            '2 host DownSaveDataJava text "<map><boolean name=\\"Cooking_Save_Data\\" '
            'value=\\"true\\" /> host Boom</map>"\n')
        out = self.dir / "failures"
        done = self.soak("run", "--binary", str(self.fake), "--seeds", "1", "--seconds", "5",
                         "--timeout", "5", "--cases", str(cases), "--out", str(out),
                         "--frames", "1280x720")
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        self.assertIn("kept case boom failed while its saves were made", done.stdout)
        self.assertRegex(done.stdout, r"soak: survey-1 FAILED: sanitizer report")
        kept = out / "survey-1"
        self.assertIn("host Boom", (kept / "run-0.txt").read_text())
        again = self.soak("replay", "--binary", str(self.fake), "--timeout", "5", str(kept))
        self.assertEqual(again.returncode, 1, again.stdout)

    def test_a_passing_case_replays_clean(self):
        case = self.dir / "case"
        case.mkdir()
        (case / "run-0.txt").write_text("# args: --frame 1280x720 --seconds 5\n"
                                        "1.000 host Fine int 3\n")
        done = self.soak("replay", "--binary", str(self.fake), str(case))
        self.assertEqual(done.returncode, 0, done.stdout)

    def case(self, *lines):
        case = self.dir / "case"
        case.mkdir(exist_ok=True)
        (case / "run-0.txt").write_text("\n".join(["# args: --frame 1280x720 --seconds 5",
                                                   *lines, "1.000 host Fine int 3", ""]))
        return case

    def test_a_replay_fails_when_its_run_does_not_reach_what_it_expects(self):
        cases = [
            (["# expect: scene FakeMap", "# expect: node FakePopup",
              "# expect: saved Fake_Level 5"], None),
            (["# expect: scene GameScene"], "expected scene GameScene never shown"),
            (["# expect: node MapCandiesLayer"], "expected MapCandiesLayer not in the tree"),
            (["# expect: saved Fake_Level 6"], "expected saved Fake_Level 6, the save holds 5"),
            (["# expect: saved Game_Scene_Gems_Value 150"], "the save holds nothing"),
        ]
        for lines, failure in cases:
            with self.subTest(lines=lines):
                done = self.soak("replay", "--binary", str(self.fake), str(self.case(*lines)))
                self.assertEqual(done.returncode, 1 if failure else 0, done.stdout)
                if failure:
                    self.assertIn(failure, done.stdout)
        for bad in ("# expect: saved Fake_Level", "# expect: scene", "# expect: popup X"):
            with self.assertRaises(ValueError, msg=bad):
                DRIVER.soakexpect.expectations(bad + "\n")

    def test_missing_art_fails_a_soak_run_and_a_replay(self):
        case = self.case("# missing art")
        done = self.soak("replay", "--binary", str(self.fake), str(case))
        self.assertEqual(done.returncode, 1, done.stdout)
        self.assertIn("1 missing sprite frames or files: Fake/Plank.png", done.stdout)
        run = DRIVER.Run(case / "run-0.txt", ["--seconds", "5"])
        run.play(self.fake, self.dir / "save", 10)
        self.assertIn("missing sprite frames or files: Fake/Plank.png", run.failure or "")
        self.assertEqual(run.buttons((1280, 720)), [(100.0, 200.0)])

    def test_missing_art_after_a_mid_play_import_is_listed_not_failed(self):
        for at, fails in (("1.000", True), ("30.000", False)):
            with self.subTest(at=at):
                case = self.case("# missing art", f'{at} host DownSaveDataJava text "<map/>"')
                run = DRIVER.Run(case / "run-0.txt", ["--seconds", "5"])
                run.play(self.fake, self.dir / "save", 10)
                self.assertEqual(run.missing, {"Fake/Plank.png"})
                self.assertEqual(bool(run.failure), fails, run.failure)
        # The run after a mid-play import plays on the save it left.
        case = self.dir / "carried"
        case.mkdir()
        (case / "run-0.txt").write_text("# args: --frame 1280x720 --seconds 5\n"
                                        '30.000 host DownSaveDataJava text "<map/>"\n')
        (case / "run-1.txt").write_text("# args: --frame 1280x720 --seconds 5\n# missing art\n")
        runs, _ = DRIVER.play_case(self.fake, sorted(case.glob("run-*.txt")), 10)
        self.assertEqual([r.missing for r in runs], [set(), {"Fake/Plank.png"}])
        self.assertIsNone(runs[-1].failure)

    def test_the_first_seed_is_new_each_soak_and_can_be_pinned(self):
        def first(*args, env=None):
            done = subprocess.run([sys.executable, str(SOAK), "run", "--binary", str(self.fake),
                                   "--seeds", "1", "--seconds", "5", "--timeout", "1",
                                   "--cases", str(self.dir), "--out", str(self.dir / "out"),
                                   *args],
                                  capture_output=True, text=True, env=env)
            seed = int(re.search(r"^soak: first seed (\d+)", done.stdout, re.M).group(1))
            self.assertIn(f"--first-seed {seed}", done.stdout)
            self.assertIn(f"soak: 1 seeds from {seed} ", done.stdout)
            return seed
        self.assertEqual(len({first() for _ in range(3)}), 3)
        self.assertEqual(first("--first-seed", "77"), 77)
        env = dict(os.environ, SB_SOAK_FIRST_SEED="4242")
        self.assertEqual(first(env=env), 4242)
        self.assertEqual(first("--first-seed", "5", env=env), 5)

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
