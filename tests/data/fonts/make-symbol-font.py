#!/usr/bin/python3
# Makes GlyphmoorTestSymbol.ttf: a symbol font as Qt sees one, with only an
# MS-Symbol character map (platform 3, encoding 0) holding a blank and two
# square glyphs at U+F020, U+F041 and U+F042 (so "A" and "B" draw squares).
# Qt gives such a font no fallback: every other character draws nothing.
# Usage: python3 make-symbol-font.py GlyphmoorTestSymbol.ttf
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4
import sys

def box():
    pen = TTGlyphPen(None)
    pen.moveTo((100, 0)); pen.lineTo((100, 700)); pen.lineTo((500, 700)); pen.lineTo((500, 0)); pen.closePath()
    return pen.glyph()

def empty():
    return TTGlyphPen(None).glyph()

family = "Glyphmoor Test Symbol"
names = [".notdef", "space", "boxA", "boxB"]
fb = FontBuilder(1000, isTTF=True)
fb.setupGlyphOrder(names)
fb.setupCharacterMap({0xF020: "space", 0xF041: "boxA", 0xF042: "boxB"})
fb.setupGlyf({".notdef": empty(), "space": empty(), "boxA": box(), "boxB": box()})
fb.setupHorizontalMetrics({n: (600, 0) for n in names})
fb.setupHorizontalHeader(ascent=800, descent=-200)
fb.setupNameTable({"familyName": family, "styleName": "Regular"})
fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200, ulCodePageRange1=1 << 31)
fb.setupPost()
# The MS-Symbol character map (platform 3, encoding 0) alone.
cmap = fb.font["cmap"]
for t in cmap.tables:
    t.platformID = 3; t.platEncID = 0
cmap.tables = [t for t in cmap.tables if t.platformID == 3][:1]
fb.save(sys.argv[1])
