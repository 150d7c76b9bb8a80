#!/usr/bin/env python3
"""The launch's CPU: a one-second headless run of the game against an empty
program that loads the same shared libraries (the floor of any program linked
that way), in one run, interleaved.

    bench/launch_bench.py [--runs 20] [--game PATH]... [--seconds 1]

Each --game (default: build/release/src/app/runner/saucebridge) gets its own
floor, a `main() {}` linked to exactly the libraries the game names, so an
older build given first beside the new one shows both forms side by side, and
a last line each later game's change against the first. Beside it, a second
floor for information: the same empty program that also writes one save as
the game's store does at each launch (the backup link, a temporary file
written and synced, renamed over the save, the folder synced), a file as
large as the game's save, since a launch that changes the save must write it
durably. Also timed: the game ending at once (`--help`: the program
loaded, started and ended, no run), which with the saving floor splits the
game's cost above its floor; the floor with libcurl.so.4 added (what linking
the transfer library costs a launch); a static empty program. CPU is user +
system time of the child, from the kernel's accounting of it (wait4), so a
loaded machine mostly stretches the wall time, not these figures. The programs take turns,
in a new order each round.

Each game runs from a copy in the benchmark's folder, as an installed game
runs from the copy the install made: the file as the linker left it cost
about 0.3 ms more per run than a copy of it beside it (the same bytes, system
calls and page faults), which would set a freshly built game beside an older
copy at a disadvantage.
"""

import argparse
import dataclasses
import os
import pathlib
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_GAME = ROOT / "build/release/src/app/runner/saucebridge"


def needed(binary):
    """The shared libraries `binary` names itself (its NEEDED entries)."""
    out = subprocess.run(["readelf", "-d", str(binary)], check=True, capture_output=True,
                         text=True).stdout
    libs = []
    for line in out.splitlines():
        if "(NEEDED)" in line:
            libs.append(line.split("[", 1)[1].split("]", 1)[0])
    return libs


# The store's durable write of "<dir>/<name>", argv[1] and argv[2], of
# argv[3] bytes: the current file becomes the backup (its old one unlinked,
# a second name made), then a temporary file is written, synced, closed and
# renamed over it, and the folder is synced.
SAVING_MAIN = r"""
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    char path[4096], backup[4096], temp[4096];
    snprintf(path, sizeof path, "%s/%s", argv[1], argv[2]);
    snprintf(backup, sizeof backup, "%s.bak", path);
    snprintf(temp, sizeof temp, "%s.tmp-%d-1", path, (int)getpid());
    size_t size = (size_t)atol(argv[3]);
    char* text = malloc(size + 1);
    memset(text, 'x', size);
    struct stat st;
    if (stat(path, &st) == 0) {
        unlink(backup);
        if (link(path, backup) != 0) return 1;
    }
    int fd = open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, text, size) != (ssize_t)size || fsync(fd) != 0) return 1;
    if (close(fd) != 0 || rename(temp, path) != 0) return 1;
    int dir = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || fsync(dir) != 0) return 1;
    close(dir);
    free(text);
    return 0;
}
"""

# What the game's store names its file in the save folder.
SAVE_FILE = "saucebridge_preferences.xml"


def empty_program(path, libs, static=False, main="int main(void) { return 0; }\n"):
    """Links `main` (by default one that does nothing) to `libs`, each kept
    though nothing uses it."""
    src = path.with_suffix(".c")
    src.write_text(main)
    cmd = ["cc", "-O2", "-o", str(path), str(src)]
    if static:
        cmd.append("-static")
    else:
        cmd.append("-Wl,--no-as-needed")
        cmd += ["-l:" + lib for lib in libs if not lib.startswith(("libc.so", "ld-linux"))]
    subprocess.run(cmd, check=True)
    return path


def cpu_ms(argv):
    """Runs `argv` to its end and gives its user + system CPU in ms."""
    with open(os.devnull, "wb") as null:
        proc = subprocess.Popen(argv, stdout=null, stderr=null)
        _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{argv[0]} ended with status {proc.returncode}")
    return (usage.ru_utime + usage.ru_stime) * 1000.0


@dataclasses.dataclass
class Entry:
    """One game's programs, as indexes into the list of programs run."""
    tag: str
    save: pathlib.Path  # the game's save folder
    game: int
    loading: int  # the game ending at once
    floor: int  # the empty program
    saving: int  # the empty program writing one save


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--game", action="append", type=pathlib.Path)
    parser.add_argument("--seconds", default="1", help="game time of each game run")
    args = parser.parse_args()
    games = args.game or [DEFAULT_GAME]
    for game in games:
        if not os.access(game, os.X_OK):
            sys.exit(f"no game at {game}: build the release preset first")

    work = pathlib.Path(tempfile.mkdtemp(prefix="launch_bench."))
    try:
        programs = []  # (label, argv)
        entries = []  # one Entry per game
        for i, game in enumerate(games):
            libs = needed(game)
            tag = f"game {i + 1}" if len(games) > 1 else "game"
            save = work / f"save{i}"
            save.mkdir()
            copy = work / f"game{i}"
            shutil.copyfile(game, copy)
            copy.chmod(0o755)

            def add(label, argv):
                programs.append((f"{tag}: {label}", argv))
                return len(programs) - 1

            entry = Entry(
                tag=tag, save=save,
                game=add(f"{game} ({len(libs)} libraries named)",
                         [str(copy), "--seconds", args.seconds, "--save", str(save),
                          "--assets", str(ROOT / "assets")]),
                loading=add("the game ending at once (--help: loading, start-up, exit)",
                            [str(copy), "--help"]),
                floor=add("empty program, the same libraries",
                          [str(empty_program(work / f"floor{i}", libs))]),
                saving=add("empty program, the same libraries, writing one save",
                           [str(empty_program(work / f"floor{i}_save", libs, main=SAVING_MAIN)),
                            str(work / f"floorsave{i}"), SAVE_FILE, "0"]))
            (work / f"floorsave{i}").mkdir()
            if not any(lib.startswith("libcurl") for lib in libs):
                add("empty program, the same libraries + libcurl.so.4",
                    [str(empty_program(work / f"floor{i}_curl", libs + ["libcurl.so.4"]))])
            entries.append(entry)
        programs.append(("static empty program", [str(empty_program(work / "static", [], True))]))

        for _, argv in programs:  # a first run of each: files into the page cache, the save made
            cpu_ms(argv)
        for e in entries:  # the saving floor writes as much as its game's store
            programs[e.saving][1][3] = str((e.save / SAVE_FILE).stat().st_size)
        samples = [[] for _ in programs]
        # Each round in its own order: a program run straight after the floor
        # with libcurl (forty libraries mapped) cost about 0.3 ms more than
        # after the others, which a fixed order gives the same game each time.
        order = random.Random(1)
        for _ in range(args.runs):
            for k in order.sample(range(len(programs)), len(programs)):
                samples[k].append(cpu_ms(programs[k][1]))
        median = [statistics.median(s) for s in samples]

        print(f"CPU (user + system) of {args.runs} interleaved runs each, ms:")
        for k, (label, _) in enumerate(programs):
            print(f"  median {median[k]:7.2f}  min {min(samples[k]):7.2f}  "
                  f"max {max(samples[k]):7.2f}  {label}")
        for e in entries:
            print(f"{e.tag}: a {args.seconds} s run costs {median[e.game] / median[e.floor]:.2f}x "
                  f"the CPU of an empty program that loads the same libraries (medians)")
        for e in entries:
            floor = median[e.saving]
            print(f"{e.tag}, for information: {median[e.game] / floor:.2f}x the CPU of that empty "
                  f"program writing one save as the store does ({floor:.2f} ms; medians)")
        for e in entries:
            above = median[e.game] - median[e.floor]
            loading = median[e.loading] - median[e.floor]
            save = median[e.saving] - median[e.floor]
            print(f"{e.tag}, for information: of its {above:.2f} ms above the floor, "
                  f"{loading:.2f} ms is loading, starting and ending the program (--help), "
                  f"and about {save:.2f} ms is what one save costs the empty program (medians)")
        first = median[entries[0].game]
        for e in entries[1:]:
            change = median[e.game] - first
            print(f"{e.tag} against game 1: {change:+.2f} ms ({100 * change / first:+.0f} %) "
                  f"of CPU per run (medians)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
