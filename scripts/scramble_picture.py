#!/usr/bin/env python3
"""Scrambles or unscrambles a picture for the game's scrambled sprite sheets (a sheet listed with ",e").

The game inverts every byte of one window, 32 bytes from offset 16, as far as the file reaches, before it
decodes the picture (engine::ScrambleWindow). Inverting twice restores a file, so both commands apply the
same inversion; they only refuse a PNG that already is in the wanted state.

    scripts/scramble_picture.py scramble|unscramble INPUT [OUTPUT]

Without OUTPUT the file is rewritten in place.
"""
import sys

OFFSET = 16
LENGTH = 32


def invert_window(data):
    data = bytearray(data)
    for i in range(OFFSET, min(len(data), OFFSET + LENGTH)):
        data[i] ^= 0xFF
    return bytes(data)


def is_scrambled_png(data):
    """A PNG's width (bytes 16..19, big-endian) starts with a zero byte unless it was inverted."""
    if data[12:16] != b"IHDR" or len(data) <= OFFSET:
        return None
    return data[OFFSET] == 0xFF


def main(argv):
    if len(argv) not in (3, 4) or argv[1] not in ("scramble", "unscramble"):
        sys.stderr.write(__doc__)
        return 2
    command, source = argv[1], argv[2]
    target = argv[3] if len(argv) == 4 else source
    with open(source, "rb") as f:
        data = f.read()
    scrambled = is_scrambled_png(data)
    if scrambled is not None and scrambled == (command == "scramble"):
        sys.stderr.write("%s: already %sd\n" % (source, command))
        return 1
    with open(target, "wb") as f:
        f.write(invert_window(data))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
