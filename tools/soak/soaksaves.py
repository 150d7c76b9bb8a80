"""The played saves a soak's seeds may start from, and the survey of what
each shows.

A save is (name, time, host line): a backup import the seed's first run
plays at that time. They come from the kept cases (tests/soak/cases/): the
first import of a played save in each kept script, and the save each run of
a kept case leaves, played once at the start of a soak (a kept case's later
runs hold what no import gives, such as a finished lesson). A seed may start
from a save signed in for its day: the import then also holds that day's
sign-in, so the map opens on itself rather than under the day's sign-in.

The survey finds the live buttons of the map each save opens on, per frame
and with and without the day's sign-in (one short run each), and what each
of those buttons opens (one run per button, on the first save that shows
it).
"""

import calendar
import concurrent.futures
import pathlib
import re
import shlex
import tempfile
import threading
import time

import soakexpect
import soakgen

# Where a seed's first run imports its save: before the map's atlases load.
START_SLOT = 2.0
IMPORT = "host DownSaveDataJava text "
# The day's sign-in as the store keeps it: whether it is due, when it was
# last made (device clock seconds, 32-bit) and at what local time of day.
SIGN_IN_DUE = "Game_Bool_Sign_Day_True"
SIGN_IN_STAMP = "Game_Int_Sign_Day_Time_Value"
SIGN_IN_TIME_OF_DAY = "Game_Int_Save_Sign_Day_Time_Value"
# A survey run: the import, then the map it opens on, dumped.
SURVEY_SECONDS = 10
SURVEY_CLOCK = ["--start-time", "2026-12-27T12:00", "--utc-offset", "+00:00"]
# After a tap, the survey waits this long for what it opens.
SURVEY_TAP_WAIT = 2.5
# The node a popup or a lesson shades what lies under it with.
SHADE = "LayerColor"


def first_imports(cases):
    """The first backup import of a played save in each script of the kept
    cases, in name order, moved to the start-up slot when it came later."""
    saves = []
    for script in sorted(pathlib.Path(cases).glob("*/run-*.txt")):
        for line in script.read_text().splitlines():
            at, _, event = line.partition(" ")
            if event.startswith(IMPORT) and "Cooking_Save_Data" in event:
                saves.append((script.parent.name, min(float(at), START_SLOT), event))
                break
    return saves


def import_event(save_text):
    """The host line importing a store file's text (one line, quoted)."""
    text = " ".join(save_text.split())
    return IMPORT + '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def saves_left(cases, play, jobs):
    """The save each passing run of each kept case leaves, as an import:
    (saves, [(case, failure)] for the cases whose replay failed; the saves
    of their runs before the failure are kept). `play(scripts, after_run)`
    plays a case's scripts on one fresh save folder, calling
    `after_run(run, save)` after each run that passed."""
    folders = sorted(p for p in pathlib.Path(cases).iterdir()
                     if p.is_dir() and any(p.glob("run-*.txt")))

    def one(folder):
        left = []

        def keep(run, save):
            path = pathlib.Path(save) / soakexpect.SAVE_FILE
            if path.is_file():
                left.append((f"{folder.name} after {run.script_path.stem}", START_SLOT,
                             import_event(path.read_text(errors="replace"))))

        runs = play(sorted(folder.glob("run-*.txt")), keep)
        return left, (runs[-1].failure if runs and runs[-1].failure else None)

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(one, folders))
    saves = [save for left, _ in results for save in left]
    failed = [(folder.name, failure) for folder, (_, failure) in zip(folders, results) if failure]
    return saves, failed


def clock_now(clock):
    """(device clock seconds, local seconds of the day) at the launch the
    clock options give, or at this machine's now without them."""
    if not clock:
        now = int(time.time())
        local = time.localtime(now)
        return now, local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec
    options = dict(zip(clock[::2], clock[1::2]))
    local = calendar.timegm(time.strptime(options["--start-time"], "%Y-%m-%dT%H:%M"))
    sign, hours, minutes = re.fullmatch(r"([+-])(\d\d):(\d\d)", options["--utc-offset"]).groups()
    offset = (int(hours) * 3600 + int(minutes) * 60) * (1 if sign == "+" else -1)
    return local - offset, local % 86400


def signed_in(event, clock):
    """The import `event` with the day's sign-in made at the launch `clock`
    gives (its entries come last, so they win over the save's own)."""
    now, time_of_day = clock_now(clock)
    stamp = (now + 2**31) % 2**32 - 2**31  # as the store's 32-bit field holds it
    entries = (f'<boolean name=\\"{SIGN_IN_DUE}\\" value=\\"false\\" />'
               f'<int name=\\"{SIGN_IN_STAMP}\\" value=\\"{stamp}\\" />'
               f'<int name=\\"{SIGN_IN_TIME_OF_DAY}\\" value=\\"{time_of_day}\\" />')
    at = event.rfind("</map>")
    if at < 0:
        return event
    return event[:at] + entries + event[at:]


class Survey:
    """What the map each save opens on shows, made once at the start of a
    soak, side by side: its live buttons per frame and sign-in form (one
    short run each), what a tap on each of them opens (one run per button,
    on the first save that shows it with nothing shaded over it, else the
    first), and what a tap on each of those then does (one run per pair):
    the buttons it opens in turn, or that it closes what the first opened.
    `found` is {(touch area, save, signed): {button: [buttons it opens]}},
    `closers` {(touch area, button): [buttons closing what it opens]} (one
    frame of each shape is surveyed: they show the same design points), and
    `failures` the runs that failed (their scripts), which fail the soak.
    `run_type(path, args, strict_assets)` makes a run that plays."""

    def __init__(self, binary, saves, timeout, run_type):
        self.binary, self.saves, self.timeout = binary, saves, timeout
        self.run_type = run_type
        self.found, self.closers = {}, {}
        self.failures = []
        self.runs = 0
        self.lock = threading.Lock()

    def prepare(self, frames, jobs):
        # Frames of one shape show the same design points: one is surveyed.
        frames = list({soakgen.touch_area(frame): frame for frame in reversed(frames)}.values())
        keys = [(frame, save, False) for frame in frames for save in range(len(self.saves))]
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            maps = dict(zip(keys, pool.map(lambda key: self.make(*key), keys)))
            # Signed in for the day, a map shown bare shows the same.
            signed = [(frame, save, True) for frame, save, _ in keys
                      if maps[(frame, save, False)][1]]
            maps.update(zip(signed, pool.map(lambda key: self.make(*key), signed)))
            for frame, save, _ in keys:
                maps.setdefault((frame, save, True), maps[(frame, save, False)])
            runs = len(keys) + len(signed)
            keys = list(maps)
            where = {}  # (frame, button) -> (save, signed) to tap it on
            for covered in (False, True):
                for frame, save, signed in keys:
                    if maps[(frame, save, signed)][1] == covered:
                        for point in maps[(frame, save, signed)][0]:
                            where.setdefault((frame, point), (save, signed))
            opened = dict(zip(where, pool.map(
                lambda tap: self.make(tap[0], *where[tap], [tap[1]]), where)))
            new = {tap: [p for p in opened[tap][0] if p not in maps[(tap[0], *where[tap])][0]]
                   for tap in where}
            pairs = [(tap, point) for tap in where for point in new[tap]]
            then = dict(zip(pairs, pool.map(
                lambda pair: self.make(pair[0][0], *where[pair[0]], [pair[0][1], pair[1]]),
                pairs)))
        self.runs = runs + len(where) + len(pairs)
        area = soakgen.touch_area
        for key in keys:
            shown = maps[key][0]
            self.found[(area(key[0]), *key[1:])] = {
                point: [p for p in new[(key[0], point)] if p not in shown] for point in shown}
        for (tap, point), (after, _) in then.items():
            # What the first tap opened is gone and the map it was on is back.
            if tap[1] in after and not set(new[tap]) & set(after):
                self.closers.setdefault((area(tap[0]), tap[1]), []).append(point)

    def buttons(self, frame, save, signed=False):
        if save is None:
            return {}
        return self.found.get((soakgen.touch_area(frame), save, signed), {})

    def closing(self, frame):
        """{button: [buttons closing what it opens]} for one frame."""
        area = soakgen.touch_area(frame)
        return {point: c for (a, point), c in self.closers.items() if a == area}

    def make(self, frame, save, signed, taps=()):
        """The live buttons after the save's import and taps on `taps`, and
        whether a shade (a popup's or a lesson's) lies over them."""
        name, at, event = self.saves[save]
        if signed:
            event = signed_in(event, SURVEY_CLOCK)
        seconds = SURVEY_SECONDS + SURVEY_TAP_WAIT * len(taps)
        args = ["--frame", f"{frame[0]}x{frame[1]}", "--seconds", f"{seconds:g}", *SURVEY_CLOCK]
        lines = [f"# soak: a survey run on the save of kept case {name}"
                 + (", signed in for the day" if signed else ""),
                 f"# args: {shlex.join(args)}", f"{at:g} {event}"]
        lines += [f"{SURVEY_SECONDS + SURVEY_TAP_WAIT * i:g} tap {x:.1f} {y:.1f}"
                  for i, (x, y) in enumerate(taps)]
        with tempfile.TemporaryDirectory(prefix="soak-survey-") as work:
            path = pathlib.Path(work) / "run-0.txt"
            path.write_text("\n".join(lines) + "\n")
            run = self.run_type(path, args, False)
            run.play(self.binary, pathlib.Path(work) / "save", self.timeout)
            if run.failure:
                with self.lock:
                    self.failures.append((path.read_text(), run))
                return [], True
            return run.buttons(frame), SHADE in run.types
