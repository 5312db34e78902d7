#!/usr/bin/python3
"""Writes copies of the Courier Prime faces with correct style names.

Debian's fonts-courier-prime labels all four faces "Light, Regular" (weight 300, no bold or italic
flags), so a font matcher cannot tell them apart and a request for the regular face may get the bold
italic one. The copies say which face each file is; the program loads them at start-up.

usage: fixfonts.py SOURCE_DIR OUTPUT_DIR
"""
import os
import sys

from fontTools.ttLib import TTFont

FACES = [
    ("Courier Prime.otf", "Regular", 400, False, False),
    ("Courier Prime Bold.otf", "Bold", 700, True, False),
    ("Courier Prime Italic.otf", "Italic", 400, False, True),
    ("Courier Prime Bold Italic.otf", "Bold Italic", 700, True, True),
]
FAMILY = "Courier Prime"


def fix(source, target, style, weight, bold, italic):
    font = TTFont(source)
    ps_name = "CourierPrime-" + style.replace(" ", "")
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17):
            names.removeNames(nameID=record.nameID)
    for name_id, text in ((1, FAMILY), (2, style), (3, ps_name), (4, f"{FAMILY} {style}"), (6, ps_name),
                          (16, FAMILY), (17, style)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    os2 = font["OS/2"]
    os2.usWeightClass = weight
    selection = os2.fsSelection & ~(0b1 | 0b100000 | 0b1000000)
    if italic:
        selection |= 0b1
    if bold:
        selection |= 0b100000
    if not bold and not italic:
        selection |= 0b1000000
    os2.fsSelection = selection
    font["head"].macStyle = (1 if bold else 0) | (2 if italic else 0)
    if "CFF " in font:
        top = font["CFF "].cff.topDictIndex[0]
        font["CFF "].cff.fontNames = [ps_name]
        top.FullName = f"{FAMILY} {style}"
        top.FamilyName = FAMILY
        top.Weight = "Bold" if bold else "Regular"
    font.save(target)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source_dir, output_dir = sys.argv[1:]
    os.makedirs(output_dir, exist_ok=True)
    for file, style, weight, bold, italic in FACES:
        source = os.path.join(source_dir, file)
        if not os.path.isfile(source):
            sys.exit(f"missing font file: {source}")
        fix(source, os.path.join(output_dir, "CourierPrime-" + style.replace(" ", "") + ".otf"), style, weight,
            bold, italic)


if __name__ == "__main__":
    main()
