#!/usr/bin/env python3
"""Writes the configuration of the activities under assets/:

- "config/xml_name_list.plist", the rivals of the ranking race: a property-list dictionary whose
  "list_names" text holds one rival a line as name, avatar ("1" a man's picture, "2" a woman's) and country,
  joined by ",". The race takes its 49 rivals from these lines at random; the reader drops spaces and lines
  of fewer than 4 characters, so every name here is one word of at least 4 letters.
- "screen/guanqia_config/achievement", the two reward ladders: a tag text with the blocks "star" (climbed
  by levels won) and "succ_box" (granted on reaching the level of a rung), one rung a line, either
  "need,item,count" or "need::award text".

Run from the repository root: tools/make_activity_config.py (with --check: only report files that differ)
"""
import sys
from pathlib import Path

ASSETS = Path("assets")
NAME_LIST = "config/xml_name_list.plist"
ACHIEVEMENT = "screen/guanqia_config/achievement"
MAN = "1"
WOMAN = "2"

# (country, men, women): names common in that country.
RIVALS = [
    ("us", ["Jacob", "Tyler", "Mason", "Logan"], ["Emily", "Madison", "Hailey", "Brooke"]),
    ("gb", ["Oliver", "Harry", "Alfie"], ["Amelia", "Poppy", "Isla"]),
    ("de", ["Lukas", "Jonas", "Felix"], ["Hannah", "Lena", "Marie"]),
    ("fr", ["Hugo", "Louis", "Mathis"], ["Chloe", "Manon", "Camille"]),
    ("es", ["Pablo", "Diego", "Javier"], ["Lucia", "Paula", "Carmen"]),
    ("it", ["Marco", "Luca", "Matteo"], ["Giulia", "Chiara", "Sofia"]),
    ("br", ["Thiago", "Rafael", "Gustavo"], ["Beatriz", "Larissa", "Camila"]),
    ("mx", ["Santiago", "Emiliano"], ["Ximena", "Valeria"]),
    ("nl", ["Daan", "Sven"], ["Fenna", "Sanne"]),
    ("se", ["Erik", "Nils"], ["Astrid", "Ebba"]),
    ("pl", ["Jakub", "Kacper"], ["Zuzanna", "Natalia"]),
    ("tr", ["Emre", "Burak"], ["Elif", "Zeynep"]),
    ("jp", ["Haruto", "Sota"], ["Yuna", "Hina"]),
    ("kr", ["Minjun", "Jihoon"], ["Seoyeon", "Jiwoo"]),
    ("in", ["Arjun", "Rohan"], ["Ananya", "Priya"]),
    ("au", ["Cooper", "Riley"], ["Matilda", "Ruby"]),
    ("ca", ["Owen", "Nathan"], ["Avery", "Claire"]),
]


# Rungs of the ladders, in order. "giftbag1" is the gift bag, which the game grants in its own way.
STAR_LADDER = [
    "5,same,1",
    "12::beforelineline,1;coin_little,50",
    "20,hammer,1",
    "30::beforebombbomb,1;beforesame,1",
    "45,giftbag1,1",
    "60::coin_big,200;life_unlimited,1",
    "80,same,2",
    "100::coin_big,300;hammer,2;beforesame,2",
]
SUCC_BOX_LADDER = [
    "10,beforelineline,1",
    "20::coin_little,50;beforesame,1",
    "35,hammer,1",
    "50::coin_big,100;beforebombbomb,1",
    "75,same,1",
    "100::coin_big,200;life_unlimited,2",
    "150::coin_big,300;hammer,2;beforelineline,2",
]


def rival_lines():
    result = []
    for country, men, women in RIVALS:
        result += [name + "," + MAN + "," + country for name in men]
        result += [name + "," + WOMAN + "," + country for name in women]
    return result


def name_list():
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n'
            '<dict>\n'
            '<key>list_names</key>\n'
            '<string>\n' + "\n".join(rival_lines()) + '\n</string>\n'
            '</dict>\n'
            '</plist>\n')


def ladder(name, rungs):
    tag = "[" + name + "]"
    return tag + "\n" + "\n".join(rungs) + "\n" + tag + "\r\n"


def all_files():
    return {
        NAME_LIST: name_list(),
        ACHIEVEMENT: ladder("star", STAR_LADDER) + ladder("succ_box", SUCC_BOX_LADDER),
    }


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, text in sorted(all_files().items()):
        path = ASSETS / name
        if check:
            if not path.exists() or path.read_bytes() != text.encode():
                stale.append(name)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(text.encode())
    for name in stale:
        print("differs from its generator: " + name)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
