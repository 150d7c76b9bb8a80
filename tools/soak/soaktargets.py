"""Where the live buttons of a screen are, from the tree the program prints
at the end of a run (`saucebridge --dump`), so that a share of a script's
taps lands on them.

A dump line gives a node's type, position in its parent, scale, visibility
and description (a sprite's frame, a button's look and image), indented by
depth. A node's children are placed from its lower left corner: its own
position less its anchor share of its size. Sprites and buttons are anchored
at their middle; a sprite's size is its frame's (read from the pack's atlases
and images), a button's is twice where its image sits; other nodes place
children from their own position. A live button is a shown, enabled button
on a shown branch whose middle lies inside the touch area.
"""

import functools
import pathlib
import plistlib
import re
import struct

DUMP_LINE = re.compile(r"^( *)(\S+) tag=-?\d+ z=-?\d+ pos=\(([-\d.]+),([-\d.]+)\) "
                       r"scale=\(([-\d.]+),([-\d.]+)\) op=\d+( hidden)?(?: name=\"[^\"]*\")?(.*)$")
MIDDLE_ANCHORED = {"Sprite", "Button", "Label", "ProgressTimer"}


class Node:
    def __init__(self, kind, x, y, sx, sy, hidden, extra):
        self.kind, self.x, self.y, self.sx, self.sy = kind, x, y, sx, sy
        self.hidden, self.extra = hidden, extra.strip()
        self.children = []


def parse_dump(text):
    """The root nodes of every tree in `text` (other lines are passed over)."""
    roots, stack = [], []
    for line in text.splitlines():
        m = DUMP_LINE.match(line)
        if not m:
            continue
        depth = len(m.group(1)) // 2
        node = Node(m.group(2), float(m.group(3)), float(m.group(4)), float(m.group(5)),
                    float(m.group(6)), bool(m.group(7)), m.group(8))
        del stack[depth:]
        if depth == 0:
            roots.append(node)
        elif len(stack) == depth:
            stack[-1].children.append(node)
        else:
            continue  # a line out of place: not part of a tree
        stack.append(node)
    return roots


def read_png_size(data):
    if len(data) >= 24 and data[12:16] == b"IHDR":
        return struct.unpack(">II", data[16:24])
    return None


@functools.cache
def frame_sizes(assets):
    """{frame or image name: (width, height)} from the pack's atlases and
    loose images (".kvt" ones deciphered with the key their first byte
    gives, as a PNG starts with 0x89)."""
    sizes = {}
    root = pathlib.Path(assets)
    for path in sorted(root.rglob("*")):
        try:
            if path.suffix == ".plist":
                frames = plistlib.loads(path.read_bytes()).get("frames", {})
                for name, entry in frames.items():
                    size = re.findall(r"-?\d+", str(entry.get("sourceSize", "")))
                    if len(size) == 2:
                        sizes[name] = (int(size[0]), int(size[1]))
            elif path.suffix in (".png", ".kvt"):
                data = path.read_bytes()[:24]
                if path.suffix == ".kvt" and data:
                    data = bytes(b ^ data[0] ^ 0x89 for b in data)
                size = read_png_size(data)
                if size:
                    rel = path.relative_to(root).with_suffix(".png").as_posix()
                    sizes.setdefault(rel, size)
        except (OSError, ValueError, AttributeError, plistlib.InvalidFileException):
            continue
    return sizes


def content_size(node, sizes):
    if node.kind == "Button":
        images = [c for c in node.children if c.kind == "Sprite"]
        return (2 * images[0].x, 2 * images[0].y) if images else (0, 0)
    if node.kind == "Sprite" and node.extra:
        return sizes.get(node.extra.split()[-1], (0, 0))
    return (0, 0)


def live_buttons(text, area, assets):
    """The middles of the live buttons in the last tree of a dump, in design
    points, each once (rounded to a point), in tree order."""
    roots = parse_dump(text)
    if not roots:
        return []
    sizes = frame_sizes(str(assets))
    width, height = area
    found = []

    def walk(node, ox, oy, sx, sy):
        if node.hidden:
            return
        ax, ay = ox + sx * node.x, oy + sy * node.y
        nsx, nsy = sx * node.sx, sy * node.sy
        if node.kind == "Button" and not node.extra.startswith("disabled"):
            if 0 <= ax < width and 0 <= ay < height:
                point = (round(ax, 1), round(ay, 1))
                if point not in found:
                    found.append(point)
        share = 0.5 if node.kind in MIDDLE_ANCHORED else 0.0
        cw, ch = content_size(node, sizes)
        for child in node.children:
            walk(child, ax - nsx * share * cw, ay - nsy * share * ch, nsx, nsy)

    walk(roots[-1], 0.0, 0.0, 1.0, 1.0)
    return found


def dump_types(text):
    """The node types of the last tree of a dump."""
    roots = parse_dump(text)
    types = set()

    def walk(node):
        types.add(node.kind)
        for child in node.children:
            walk(child)

    if roots:
        walk(roots[-1])
    return types
