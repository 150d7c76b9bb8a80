#!/usr/bin/env python3
"""tools/check-layers on the tree as it is, and on copies of its layer
files with planted includes: an upward include (quoted or in angle
brackets), a sideways one between two restaurants, an allow-list line
without a reason and one that no longer matches."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "../.."))
CHECK = os.path.join(ROOT, "tools/check-layers")


def run(root):
    done = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="check-layers-")
        os.makedirs(os.path.join(self.tmp, "tools"))
        for name in ("layers.txt", "layers-allowed.txt"):
            shutil.copy(os.path.join(ROOT, "tools", name), os.path.join(self.tmp, "tools"))
        for top in ("engine", "src"):
            shutil.copytree(os.path.join(ROOT, top), os.path.join(self.tmp, top),
                            ignore=shutil.ignore_patterns("*.txt", "*.md"))

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def plant(self, path, line):
        with open(os.path.join(self.tmp, path), "a", encoding="utf-8") as f:
            f.write(line + "\n")
        with open(os.path.join(self.tmp, path), encoding="utf-8") as f:
            return sum(1 for _ in f)

    def test_the_tree_keeps_its_layers(self):
        code, out = run(ROOT)
        self.assertEqual(code, 0, out)
        code, out = run(self.tmp)
        self.assertEqual(code, 0, out)

    def test_an_upward_or_sideways_include_fails_with_file_and_line(self):
        cases = [
            ("src/data/DataGame.h", '#include "level/scene/GameScene.h"', "data/", "level/"),
            ("engine/core/Node.h", '#include "toolkit/GameControl.h"', "engine/", "toolkit/"),
            ("src/restaurants/cake/GameSceneCake.cpp",
             '#include "restaurants/waffle/GameSceneWaffle.h"', "a folder of the same layer",
             "restaurants/waffle/"),
            ("src/party/PartySandbeach.cpp", '#include "restaurants/cake/GameSceneCake.h"',
             "a folder of the same layer", "restaurants/cake/"),
            # Angle brackets find project headers through the same include folders.
            ("src/data/DataGame.h", "#include <map/CandyMachine.h>", "data/", "map/"),
            ("src/level/scene/GameScene.cpp", "#  include <features/ClothingHintLayer.h>", "level/",
             "features/"),
        ]
        for path, include, own, target in cases:
            with self.subTest(path=path):
                line = self.plant(path, include)
                code, out = run(self.tmp)
                self.assertEqual(code, 1, out)
                self.assertIn(f"{path}:{line}:", out)
                self.assertIn(own, out)
                self.assertIn(target, out)
                self.tearDown()
                self.setUp()

    def test_downward_and_listed_includes_pass(self):
        self.plant("src/app/Utils.cpp", '#include "level/scene/GameScene.h"')
        self.plant("src/level/scene/GameScene.cpp", '#include "data/GlobalRecords.h"')
        self.plant("src/level/scene/GameScene.cpp", "#include <data/GlobalRecords.h>")
        # System headers that share a name with a layer's folder are no layer's.
        self.plant("src/data/DataGame.h", "#include <map>")
        self.plant("src/data/DataGame.h", "#include <gtest/gtest.h>")
        code, out = run(self.tmp)
        self.assertEqual(code, 0, out)

    def test_a_stale_or_unexplained_allow_list_line_fails(self):
        allowed = "tools/layers-allowed.txt"
        self.plant(allowed, "src/data/CSVFile.cpp -> app/Utils.h  # not there")
        code, out = run(self.tmp)
        self.assertEqual(code, 1, out)
        self.assertIn("no longer includes app/Utils.h", out)
        self.tearDown()
        self.setUp()
        self.plant(allowed, "src/data/CSVFile.cpp -> app/Utils.h")
        code, out = run(self.tmp)
        self.assertEqual(code, 2, out)
        self.assertIn("needs its reason", out)


if __name__ == "__main__":
    unittest.main()
