#!/usr/bin/env python3
"""Seeded random scripts for the headless runner (`saucebridge --script`).

A script plays what devices and users do to the game: taps and tap bursts,
drags, touches held for many seconds across scene changes, the back key and
bursts of it, every host method the program registers (with good and with
wrong arguments), backup imports, and trips to the background with absences
from a blink to an hour. The same seed, frame, length and vocabulary give the
same script, byte for byte.

The vocabulary comes from the program and the source, so new parts join by
themselves: the host methods from `saucebridge --host-methods`, the saved-value
keys of backup imports from the string literals under src/ that look like
keys. Every script is valid for the runner's reader: points lie inside the
frame, a host text is quoted (or single-spaced words without '#').

    soakgen.py --seed 7 --frame 1280x720 --seconds 600 --binary build/asan/src/app/runner/saucebridge
"""

import argparse
import pathlib
import random
import re
import subprocess
import sys

REPO = pathlib.Path(__file__).resolve().parents[2]

# The game's design height and its narrow and wide design widths: a frame
# narrower than WIDE_ASPECT shows the narrow design whole, a wider one keeps
# the height and shows as much width as the frame's shape gives.
DESIGN_HEIGHT = 720
NARROW_WIDTH = 1180
WIDE_WIDTH = 1560
WIDE_ASPECT = 1.64

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
GOOD_INTS = [0, 1, 2, 3, 4, 5]
WRONG_INTS = [-1, -7, 6, 99, 1000, 2184, INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1]

# How often each kind of action is chosen; aimed taps only when the script
# knows where live buttons are.
WEIGHTS = {
    "tap": 36,
    "aimed_tap": 30,
    "tap_burst": 5,
    "drag": 10,
    "hold": 5,
    "back": 5,
    "back_burst": 2,
    "host": 14,
    "backup": 5,
    "absence": 2,
    "odd_lifecycle": 1,
}

# The share of aimed taps that start on the screen the run starts on (the
# rest on any live button known, those of what it opens too).
ROOT_SHARE = 0.75
# The share of aimed taps on a button whose popup's close button is known
# that close it afterwards.
CLOSE_SHARE = 0.8

STROKE_VERBS = ("down", "move", "up", "cancel")
USER_VERBS = STROKE_VERBS + ("tap", "back")  # what a user does on the screen
KEY_LITERAL = re.compile(r'"([A-Z][A-Za-z0-9]*(?:_[A-Za-z0-9%]+){2,})"')
FORMAT_FIELD = re.compile(r"%0?\d*d")


def host_methods_from_binary(binary):
    """The (name, kind) pairs a script can call; kind is "", "int" or "text"."""
    out = subprocess.run([str(binary), "--host-methods"], check=True, capture_output=True,
                         text=True, timeout=60).stdout
    return parse_host_methods(out)


def parse_host_methods(text):
    methods = []
    for line in text.splitlines():
        words = line.split()
        if not words:
            continue
        kind = words[1] if len(words) > 1 else ""
        if kind not in ("", "int", "text"):
            raise ValueError(f"unknown host method form: {line!r}")
        methods.append((words[0], kind))
    return methods


def saved_keys_from_source(root=REPO):
    """Key-like string literals under src/ (formats keep their %d fields)."""
    keys = set()
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            keys.update(KEY_LITERAL.findall(path.read_text(errors="replace")))
    return sorted(keys)


def touch_area(frame):
    """Where touches go, (width, height) from the origin: design points that
    are shown, inside the design and inside the frame's pixels, so they are
    in bounds however a reader bounds them."""
    width, height = frame
    if width / height < WIDE_ASPECT:
        shown = NARROW_WIDTH
    else:
        shown = min(WIDE_WIDTH, DESIGN_HEIGHT * width / height)
    return min(width, shown), min(height, DESIGN_HEIGHT)


class Script:
    """Events at times, written in the runner's script form."""

    def __init__(self):
        self.events = []  # (time, order, text)

    def add(self, at, text):
        self.events.append((round(at, 3), len(self.events), text))

    def text(self, header):
        lines = [f"# {line}" for line in header]
        lines += [f"{at:.3f} {text}" for at, text in self.as_a_device_sends()]
        return "\n".join(lines) + "\n"

    def as_a_device_sends(self):
        """The events in time order, input as a device sends it: no touch or
        key while in the background, held touches cancelled on the way
        there, and no move or end for a touch that is not down."""
        out, down, background = [], {}, False
        for at, _, text in sorted(self.events):
            verb, *rest = text.split()
            if verb == "background" and not background:
                for tid, point in sorted(down.items()):
                    out.append((at, f"cancel {tid} {point}"))
                down.clear()
            if verb in ("background", "foreground"):
                background = verb == "background"
            elif verb in USER_VERBS:
                if background:
                    continue
                if verb in STROKE_VERBS:
                    tid, point = rest[0], " ".join(rest[1:])
                    if (verb == "down") == (tid in down):
                        continue
                    if verb == "down" or verb == "move":
                        down[tid] = point
                    else:
                        del down[tid]
            out.append((at, text))
        return out


class Generator:
    def __init__(self, seed, frame, seconds, methods, keys, targets=(), start=None,
                 closers=None):
        self.rng = random.Random(seed)
        # Live buttons' middles (design points), each with the buttons a tap
        # on it shows, if known: {button: [buttons]} or a plain list.
        follow = targets if isinstance(targets, dict) else {t: [] for t in targets}
        self.follow = {k: v for k, v in follow.items() if v}
        self.roots = list(follow)
        # The buttons that close what a button opens: {button: [buttons]}.
        self.closers = {k: v for k, v in (closers or {}).items() if v and k in follow}
        self.targets = list(dict.fromkeys([*follow, *(p for v in follow.values() for p in v)]))
        self.start = start
        self.area = touch_area(frame)
        self.seconds = seconds
        self.methods = [m for m in methods if m[1] in ("", "int", "text")]
        self.keys = keys or ["Game_Scene_Gems_Value"]
        self.script = Script()
        self.id_free_at = {i: 0.0 for i in range(1, 10)}  # touch ids; taps use 0

    # -- building blocks --------------------------------------------------

    def point(self):
        w, h = self.area
        r = self.rng
        if r.random() < 0.15:  # corners and edges, where buttons sit
            x = r.choice([r.uniform(0, w * 0.12), r.uniform(w * 0.88, w)])
            y = r.choice([r.uniform(0, h * 0.12), r.uniform(h * 0.88, h)])
        else:
            x, y = r.uniform(0, w), r.uniform(0, h)
        return min(x, w - 0.5), min(y, h - 0.5)

    def near(self, p, spread):
        w, h = self.area
        x = min(max(p[0] + self.rng.uniform(-spread, spread), 0), w - 0.5)
        y = min(max(p[1] + self.rng.uniform(-spread, spread), 0), h - 0.5)
        return x, y

    @staticmethod
    def xy(p):
        return f"{p[0]:.1f} {p[1]:.1f}"

    def take_id(self, t):
        """A touch id that is up at `t`, if one is."""
        free = [i for i, at in self.id_free_at.items() if at < t]
        return self.rng.choice(free) if free else None

    def stroke(self, t, steps, spread, gap):
        """A touch down, moving, then up (or cancelled); the time it ends."""
        tid = self.take_id(t)
        if tid is None:
            return t
        p = self.point()
        self.script.add(t, f"down {tid} {self.xy(p)}")
        for _ in range(steps):
            t += gap()
            p = self.near(p, spread)
            self.script.add(t, f"move {tid} {self.xy(p)}")
        t += gap()
        end = "cancel" if self.rng.random() < 0.2 else "up"
        self.script.add(t, f"{end} {tid} {self.xy(p)}")
        self.id_free_at[tid] = t
        return t

    def int_arg(self):
        pool = GOOD_INTS if self.rng.random() < 0.6 else WRONG_INTS
        return self.rng.choice(pool)

    def key(self):
        key = self.rng.choice(self.keys)
        fields = [self.rng.choice([0, 0, 1, 2, 3, 5, 8, 9, 10, -1, 99, 2184]) for _ in range(4)]
        values = iter(fields)
        return FORMAT_FIELD.sub(lambda m: (m.group(0) % next(values)), key)

    def entry(self):
        r = self.rng
        key = self.key()
        if r.random() < 0.3:
            value = r.choice(["true", "false", "True", "1", ""])
            return f'<boolean name="{key}" value="{value}" />'
        if r.random() < 0.65:
            value = str(r.choice([r.randrange(0, 11), r.randrange(0, 5001)]))
        else:
            value = r.choice([str(r.choice(WRONG_INTS)), "99999999999", "-99999999999", "abc",
                              "", "+", "-", "12abc", "0x10", "1e5", " 7"])
        if r.random() < 0.08:  # other types the scanner must pass over
            return r.choice([f'<string name="{key}">{value}</string>',
                             f'<string name="note">a # b &amp; "c"  d</string>',
                             f'<long name="{key}" value="{value}" />',
                             f'<float name="{key}" value="0.5" />'])
        return f'<int name="{key}" value="{value}" />'

    def backup_text(self):
        r = self.rng
        parts = ["<?xml version='1.0' encoding='utf-8' standalone='yes' ?>", "<map>"]
        parts += [self.entry() for _ in range(r.randrange(1, 40))]
        parts.append("</map>")
        text = r.choice([" ", "    ", ""]).join(parts)  # the device's file has indents
        damage = r.random()
        if damage < 0.15:  # cut short
            text = text[: r.randrange(1, len(text))]
        elif damage < 0.25:  # a quote or bracket lost
            i = r.randrange(len(text))
            text = text[:i] + text[i + 1:]
        return text

    def junk_text(self):
        r = self.rng
        choices = [
            lambda: "x",
            lambda: "<map>",
            lambda: "<int name=",
            lambda: '<int name="' + "K" * r.randrange(200, 400) + '" value="1" />',
            lambda: "".join(chr(r.randrange(0x21, 0x7f)) for _ in range(r.randrange(1, 200))),
            lambda: "é ü 日本 " * r.randrange(1, 5),
            lambda: "<" * r.randrange(1, 500),
            lambda: "",
            lambda: '  "quoted" \\ and # not a comment  ',
        ]
        return r.choice(choices)()

    def text_arg(self, text):
        """A host text as the script writes it: quoted, or (now and then,
        when they say it exactly) as single-spaced words."""
        words = text.split(" ")
        plain = all(words) and "#" not in text and not any(w.startswith('"') for w in words)
        if plain and self.rng.random() < 0.5:
            return text
        return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'

    def host_line(self, method):
        name, kind = method
        if kind == "int":
            return f"host {name} int {self.int_arg()}"
        if kind == "text":
            text = self.backup_text() if self.rng.random() < 0.7 else self.junk_text()
            return f"host {name} text {self.text_arg(text)}"
        return f"host {name}"

    # -- actions: each takes the time it starts and gives the time it ends --

    def tap(self, t):
        self.script.add(t, f"tap {self.xy(self.point())}")
        return t

    def aimed_tap(self, t):
        """A tap on a button a dump showed live, a point or two off its
        middle (mostly one of the screen the run starts on, else any); when
        the survey knows what it opens, mostly a tap on one of those soon
        after."""
        pool = self.roots if self.rng.random() < ROOT_SHARE else self.targets
        first = target = self.rng.choice(pool)
        self.script.add(t, f"tap {self.xy(self.near(target, 2))}")
        while target in self.follow and self.rng.random() < 0.7:
            t += self.rng.uniform(1.0, 2.5)
            target = self.rng.choice(self.follow[target])
            self.script.add(t, f"tap {self.xy(self.near(target, 2))}")
        if first in self.closers and self.rng.random() < CLOSE_SHARE:
            t += self.rng.uniform(1.0, 2.5)  # back to the screen it started on
            self.script.add(t, f"tap {self.xy(self.near(self.rng.choice(self.closers[first]), 2))}")
        return t

    def tap_burst(self, t):
        p = self.point()
        for _ in range(self.rng.randrange(2, 10)):
            self.script.add(t, f"tap {self.xy(self.near(p, 6))}")
            t += self.rng.choice([0, 1 / 60, 0.05, 0.1])
        return t

    def drag(self, t):
        return self.stroke(t, self.rng.randrange(1, 15), 80,
                           lambda: self.rng.choice([1 / 60, 1 / 30, 0.1]))

    def hold(self, t):
        # Ends later by itself; the rest of the script goes on meanwhile.
        length = self.rng.uniform(1, 40)
        steps = self.rng.randrange(0, 4)
        self.stroke(t, steps, 30, lambda: length / (steps + 1))
        return t

    def back(self, t):
        self.script.add(t, "back")
        return t

    def back_burst(self, t):
        for _ in range(self.rng.randrange(2, 7)):
            self.script.add(t, "back")
            t += self.rng.choice([0, 1 / 60, 0.1, 0.3])
        return t

    def host(self, t):
        if self.methods:
            self.script.add(t, self.host_line(self.rng.choice(self.methods)))
        return t

    def backup(self, t):
        texts = [m for m in self.methods if m[1] == "text"]
        if texts:
            name = self.rng.choice(texts)[0]
            self.script.add(t, f"host {name} text {self.text_arg(self.backup_text())}")
        return t

    def absence(self, t):
        """Background, perhaps host calls meanwhile, foreground."""
        r = self.rng
        if r.random() < 0.95:
            away = r.choice([0, 1 / 60, 0.5, 3, 10, 30, 61, 200, 361])
        else:
            away = r.choice([600, 1800, 3600])
        self.script.add(t, "background")
        if self.methods and away > 0 and r.random() < 0.4:
            for _ in range(r.randrange(1, 3)):
                self.script.add(t + r.uniform(0, away), self.host_line(r.choice(self.methods)))
        self.script.add(t + away, "foreground")
        return t + away

    def odd_lifecycle(self, t):
        """What some devices do: two backgrounds, or a foreground alone."""
        r = self.rng
        words = r.choice([["background", "background", "foreground"], ["foreground"],
                          ["background", "foreground", "foreground"]])
        for word in words:
            self.script.add(t, word)
            t += r.choice([0, 0.1, 2])
        return t

    # -- the whole script -------------------------------------------------

    def run(self):
        kinds = [k for k in WEIGHTS if k != "aimed_tap" or self.targets]
        weights = [WEIGHTS[k] for k in kinds]
        t = self.rng.uniform(0, 2) if self.start is None else self.start
        while t < self.seconds:
            kind = self.rng.choices(kinds, weights)[0]
            t = getattr(self, kind)(t)
            # Mostly a second or two apart, sometimes a flurry, sometimes idle.
            gap = self.rng.choice([0, 1 / 60, 0.2]) if self.rng.random() < 0.2 \
                else self.rng.expovariate(1 / 1.5)
            if self.rng.random() < 0.03:
                gap += self.rng.uniform(10, 60)
            t += gap
        return self.script


def generate(seed, frame, seconds, methods, keys, header=(), targets=(), opening=(),
             closers=None):
    """The script text for this seed; `header` lines come first as comments.
    `targets` are live buttons to aim a share of the taps at, `closers` the
    buttons closing what each of them opens; `opening` (time, event) pairs
    come first, the random events after the last of them and a few seconds
    more (a backup import then has its restart behind it)."""
    start = max(at for at, _ in opening) + 6 if opening else None
    generator = Generator(seed, frame, seconds, methods, keys, targets, start, closers)
    for at, text in opening:
        generator.script.add(at, text)
    return generator.run().text(list(header))


def foreground_seconds(text, seconds):
    """How much of a run of `seconds` the script spends in the foreground."""
    total, since = 0.0, 0.0
    for line in text.splitlines():
        words = line.split()
        if line.startswith("#") or len(words) < 2 or words[1] not in ("background", "foreground"):
            continue
        at = min(float(words[0]), seconds)
        if words[1] == "background" and since is not None:
            total, since = total + at - since, None
        elif words[1] == "foreground" and since is None:
            since = at
    return total + (seconds - since if since is not None else 0.0)


def parse_frame(text):
    w, h = text.lower().split("x")
    return int(w), int(h)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--frame", type=parse_frame, default=(1280, 720))
    parser.add_argument("--seconds", type=float, default=600)
    parser.add_argument("--binary", help="the saucebridge program, asked for its host methods")
    parser.add_argument("--methods", help="a file of `saucebridge --host-methods` output")
    args = parser.parse_args(argv)
    if args.methods:
        methods = parse_host_methods(pathlib.Path(args.methods).read_text())
    elif args.binary:
        methods = host_methods_from_binary(args.binary)
    else:
        parser.error("--binary or --methods is needed for the host methods")
    sys.stdout.write(generate(args.seed, args.frame, args.seconds, methods,
                              saved_keys_from_source()))


if __name__ == "__main__":
    main()
