"""What a kept soak case says its runs must reach: "# expect:" lines of a
script ("scene NAME", "node TYPE", "saved KEY VALUE"), and the values a run
left in its save folder to check them against."""

import pathlib
import re

EXPECT = re.compile(r"^# expect: (scene|node|saved) (\S+)(?: (.+))?$")
SAVE_FILE = "saucebridge_preferences.xml"


def expectations(text):
    """(kind, name, value) for each "# expect:" line of a script."""
    found = []
    for line in text.splitlines():
        m = EXPECT.match(line)
        if m:
            if (m.group(1) == "saved") != (m.group(3) is not None):
                raise ValueError(f"bad expectation: {line!r}")
            found.append((m.group(1), m.group(2), m.group(3)))
        elif line.startswith("# expect:"):
            raise ValueError(f"bad expectation: {line!r}")
    return found


def saved_values(save):
    """{key: value as written} of the save folder's store file."""
    path = pathlib.Path(save) / SAVE_FILE
    text = path.read_text(errors="replace") if path.is_file() else ""
    return {m.group(1): m.group(2) for m in
            re.finditer(r'<(?:int|boolean|long|float) name="([^"]+)" value="([^"]*)"', text)}
