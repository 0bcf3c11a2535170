#!/usr/bin/env python3
"""Writes the placeholder tutorial pictures under assets/pic/help/: a plain framed panel per picture.

Run from the repository root: tools/make_help_pictures.py
"""
import struct
import zlib
from pathlib import Path

WIDTH, HEIGHT, BORDER = 560, 240, 8
PANEL = (255, 246, 224, 235)
FRAME = (150, 92, 40, 255)
# 6 carries the level's critter and 11 the cat and the penguin (the board adds them).
PICTURES = ["help_page_1.png", "help_page_6.png", "help_page_11.png"]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def panel_png():
    rows = bytearray()
    for y in range(HEIGHT):
        rows.append(0)  # no filter
        for x in range(WIDTH):
            edge = x < BORDER or y < BORDER or x >= WIDTH - BORDER or y >= HEIGHT - BORDER
            rows.extend(FRAME if edge else PANEL)
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def main():
    folder = Path("assets/pic/help")
    folder.mkdir(parents=True, exist_ok=True)
    for name in PICTURES:
        (folder / name).write_bytes(panel_png())


if __name__ == "__main__":
    main()
