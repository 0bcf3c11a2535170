#!/usr/bin/env python3
"""Checks that every source file includes only its own layer and the layers below it.

    scripts/check_layers.py [--root DIR]

Prints each include against the order with the file, its line and the rule it breaks, and exits with 1 when
there is any. The libraries of CMakeLists.txt follow the same order, one static library per layer.
"""

import argparse
import fnmatch
import os
import re
import sys

# Bottom up. A folder ("board/") takes every file below it; a file pattern ("board/MatchRule*") takes the
# matching files of that folder and wins over the folder's own layer.
LAYERS = [
    ("engine and platform", ["engine/", "platform/"]),
    ("common", ["common/"]),
    ("level with the board's rules",
     ["level/", "board/MatchRule*", "board/ToolNeed*", "board/ClearRecord*", "board/ClearCause*",
      "board/SwapAction*", "board/GameEndReason*"]),
    ("manager with the models of meta", ["manager/", "meta/"]),
    ("board with its view", ["board/", "boardview/"]),
    ("scenes", ["game/", "menu/", "meta/Dialog*", "meta/Panel*", "meta/Layer*", "meta/Node*"]),
    ("app", ["app/"]),
    ("tools", ["tools/"]),
    ("host", ["host/"]),
]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    """The index of the path's layer in LAYERS, or None for a path outside them (tests, benchmarks)."""
    folder_match = None
    for index, (_, patterns) in enumerate(LAYERS):
        for pattern in patterns:
            if pattern.endswith("/"):
                if path.startswith(pattern) and folder_match is None:
                    folder_match = index
            elif os.path.dirname(path) == os.path.dirname(pattern) and fnmatch.fnmatch(path, pattern):
                return index
    return folder_match


def source_files(root):
    folders = sorted({pattern.split("/")[0] for _, patterns in LAYERS for pattern in patterns})
    for folder in folders:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def violations(root):
    top_folders = {entry for entry in os.listdir(root) if os.path.isdir(os.path.join(root, entry))}
    for path in source_files(root):
        own = layer_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match or match.group(1).split("/")[0] not in top_folders:
                    continue
                included = match.group(1)
                other = layer_of(included)
                if other is None:
                    yield f"{path}:{number}: includes {included}, which belongs to no layer of the game"
                elif other > own:
                    yield (f"{path}:{number}: includes {included}: {LAYERS[own][0]} may not use {LAYERS[other][0]} "
                           f"(a file includes only its own layer and those below)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    found = list(violations(args.root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the order of the layers, bottom up: "
              + "; ".join(name for name, _ in LAYERS))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
