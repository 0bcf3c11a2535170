#!/usr/bin/env python3
"""The include check: each case is a tiny tree of one including file and the file it includes."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")

# (the including file, the included file, the start of the message, or None when the include is allowed)
CASES = [
    ("common/A.cpp", "manager/B.h", "common/A.cpp:1: includes manager/B.h: common may not use manager"),
    ("board/PanelGameX.cpp", "game/LayerGame.h", "board/PanelGameX.cpp:1: includes game/LayerGame.h: board"),
    ("board/MatchRuleX.cpp", "board/PanelGame.h", "board/MatchRuleX.cpp:1: includes board/PanelGame.h: level"),
    ("meta/Model.cpp", "meta/DialogShop.h", "meta/Model.cpp:1: includes meta/DialogShop.h: manager"),
    ("level/Cell.cpp", "tests/support/X.h", "level/Cell.cpp:1: includes tests/support/X.h, which belongs to no layer"),
    ("level/Cell.cpp", "board/ClearRecord.h", None),
    ("board/PanelGameX.cpp", "manager/TovelManager.h", None),
    ("meta/DialogShop.cpp", "game/LayerGame.h", None),
    ("menu/LayerMenu.cpp", "game/LayerGame.h", None),
    ("host/main.cpp", "tools/autoplay/HeadlessPlayer.h", None),
    ("engine/sdl/Window.cpp", "platform/Bridge.h", None),
]


def run_check(including, included):
    with tempfile.TemporaryDirectory() as root:
        for path, text in ((included, ""), (including, f'#include "{included}"\n')):
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as source:
                source.write(text)
        return subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_each_include_is_judged_by_the_layers_of_both_files(self):
        for including, included, message in CASES:
            with self.subTest(including=including, included=included):
                result = run_check(including, included)
                if message is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertTrue(result.stdout.startswith(message), result.stdout)


if __name__ == "__main__":
    unittest.main()
