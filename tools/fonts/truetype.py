#!/usr/bin/python3
"""Writes TrueType copies of the corrected Courier Prime faces for PDF output.

The PDF library embeds subsets of TrueType fonts only, and the Courier Prime faces are CFF
OpenType. The outlines become quadratic (cu2qu); every advance stays as it is, so PDF pages are
spaced exactly as the screen's faces space them.

usage: truetype.py SOURCE_DIR OUTPUT_DIR   (SOURCE_DIR holds the CourierPrime-*.otf copies)
"""
import os
import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

FACES = ["Regular", "Bold", "Italic", "BoldItalic"]
MAX_ERR = 1.0  # font units: far below a pixel at any print size


def to_truetype(font):
    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyph_set)
        # PostScript outlines run the other way round from TrueType ones.
        glyph_set[name].draw(Cu2QuPen(pen, MAX_ERR, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    font["loca"] = newTable("loca")
    font["glyf"] = glyf
    del font["CFF "]
    for table in ("VORG",):
        if table in font:
            del font[table]
    hmtx = font["hmtx"]
    for name, glyph in glyf.glyphs.items():
        glyph.recalcBounds(glyf)
        hmtx[name] = (hmtx[name][0], getattr(glyph, "xMin", 0))
    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxZones",):
        setattr(maxp, field, 1)
    for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    font["maxp"] = maxp
    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = order
    font.sfntVersion = "\000\001\000\000"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source_dir, output_dir = sys.argv[1:]
    os.makedirs(output_dir, exist_ok=True)
    for face in FACES:
        source = os.path.join(source_dir, f"CourierPrime-{face}.otf")
        if not os.path.isfile(source):
            sys.exit(f"missing font file: {source}")
        font = TTFont(source)
        to_truetype(font)
        font.save(os.path.join(output_dir, f"CourierPrime-{face}.ttf"))


if __name__ == "__main__":
    main()
