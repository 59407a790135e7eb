#!/usr/bin/python3
"""Builds VlmHackDings, the plug-in's icon font: "1" is a save symbol (a floppy
disk), "3" a bypass symbol (a power sign).

Usage: make_icon_font.py OUTPUT.ttf
Set SOURCE_DATE_EPOCH for reproducible bytes (fontTools takes its timestamps from it).
"""

import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = "VlmHackDings"
STYLE = "Regular"
UNITS_PER_EM = 1000
ASCENT = 800
DESCENT = 200
ADVANCE = 1000          # icons are wide: one em square each
SPACE_ADVANCE = 500

# Every icon fills the same box, centred on the line box (ascent + descent) so that
# centred text puts it in the middle of a button.
ICON_LEFT, ICON_RIGHT = 110, 890
ICON_BOTTOM, ICON_TOP = -90, 690

# Quadratic arcs are split into steps no wider than this, which keeps them within
# a fraction of a unit of a true circle.
MAX_ARC_STEP = math.radians(30.0)


# A contour is a list of points (x, y, on_curve).

def arc(cx, cy, r, start, end):
    """Points along a circular arc from angle start to end (radians), first point
    included, last point included."""
    steps = max(1, math.ceil(abs(end - start) / MAX_ARC_STEP))
    step = (end - start) / steps
    control_radius = r / math.cos(step / 2.0)
    points = [(cx + r * math.cos(start), cy + r * math.sin(start), True)]
    for i in range(steps):
        mid = start + (i + 0.5) * step
        a = start + (i + 1) * step
        points.append((cx + control_radius * math.cos(mid), cy + control_radius * math.sin(mid), False))
        points.append((cx + r * math.cos(a), cy + r * math.sin(a), True))
    return points


def rounded_rect(left, bottom, right, top, radius, cut_top_right=0):
    """Rectangle with rounded corners; optionally its top-right corner cut at 45 degrees."""
    points = []
    points += arc(left + radius, bottom + radius, radius, math.pi, 1.5 * math.pi)
    if cut_top_right:
        points += arc(right - radius, bottom + radius, radius, 1.5 * math.pi, 2.0 * math.pi)
        points += [(right, top - cut_top_right, True), (right - cut_top_right, top, True)]
    else:
        points += arc(right - radius, bottom + radius, radius, 1.5 * math.pi, 2.0 * math.pi)
        points += arc(right - radius, top - radius, radius, 0.0, 0.5 * math.pi)
    points += arc(left + radius, top - radius, radius, 0.5 * math.pi, math.pi)
    return points


def signed_area(contour):
    """Twice the signed area of the control polygon: positive when anticlockwise."""
    area = 0.0
    for (x0, y0, _), (x1, y1, _) in zip(contour, contour[1:] + contour[:1]):
        area += x0 * y1 - x1 * y0
    return area


def oriented(contour, solid):
    """TrueType fills clockwise contours; holes run the other way."""
    clockwise = signed_area(contour) < 0
    return contour if clockwise == solid else list(reversed(contour))


def draw_glyph(contours):
    pen = TTGlyphPen(None)
    for contour in contours:
        # Start on an on-curve point; drop the closing duplicate if there is one.
        start = next(i for i, p in enumerate(contour) if p[2])
        points = contour[start:] + contour[:start]
        if len(points) > 1 and points[0] == points[-1]:
            points = points[:-1]
        pen.moveTo(_round(points[0]))
        pending = []
        for x, y, on_curve in points[1:] + points[:1]:
            if on_curve:
                if pending:
                    pen.qCurveTo(*pending, _round((x, y)))
                else:
                    pen.lineTo(_round((x, y)))
                pending = []
            else:
                pending.append(_round((x, y)))
        pen.closePath()
    return pen.glyph()


def _round(point):
    return (round(point[0]), round(point[1]))


def floppy_disk():
    """Body with a clipped corner, the metal shutter with its slot at the top and
    the paper label at the bottom."""
    body = rounded_rect(ICON_LEFT, ICON_BOTTOM, ICON_RIGHT, ICON_TOP, 70, cut_top_right=150)
    shutter = rounded_rect(250, 430, 660, ICON_TOP - 70, 24)
    slot = rounded_rect(520, 470, 600, ICON_TOP - 110, 16)
    label = rounded_rect(230, ICON_BOTTOM + 70, 770, 320, 36)
    return [oriented(body, True), oriented(shutter, False), oriented(slot, True), oriented(label, False)]


def power_sign():
    """An open ring with round ends and a bar through its gap."""
    cx = (ICON_LEFT + ICON_RIGHT) / 2.0
    outer = (ICON_RIGHT - ICON_LEFT) / 2.0 - 20.0
    stroke = 96.0
    inner = outer - stroke
    cy = ICON_BOTTOM + outer
    half_gap = math.radians(36.0)
    top = math.pi / 2.0
    right_end = top - half_gap
    left_end = top + half_gap - 2.0 * math.pi
    cap = stroke / 2.0
    mid = (outer + inner) / 2.0

    ring = []
    ring += arc(cx, cy, outer, right_end, left_end)
    ring += arc(cx + mid * math.cos(left_end), cy + mid * math.sin(left_end), cap,
                left_end, left_end - math.pi)[1:-1]
    ring += arc(cx, cy, inner, left_end, right_end)
    ring += arc(cx + mid * math.cos(right_end), cy + mid * math.sin(right_end), cap,
                right_end + math.pi, right_end)[1:-1]

    bar_half = stroke / 2.0
    bar = rounded_rect(cx - bar_half, cy + 40.0, cx + bar_half, ICON_TOP, bar_half - 1.0)
    return [oriented(ring, True), oriented(bar, True)]


def notdef():
    box = rounded_rect(ICON_LEFT, ICON_BOTTOM, ICON_RIGHT, ICON_TOP, 0)
    hole = rounded_rect(ICON_LEFT + 60, ICON_BOTTOM + 60, ICON_RIGHT - 60, ICON_TOP - 60, 0)
    return [oriented(box, True), oriented(hole, False)]


def build(path):
    glyphs = {
        ".notdef": draw_glyph(notdef()),
        "space": TTGlyphPen(None).glyph(),
        "one": draw_glyph(floppy_disk()),
        "three": draw_glyph(power_sign()),
    }
    order = [".notdef", "space", "one", "three"]

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({ord(" "): "space", ord("1"): "one", ord("3"): "three"})
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    metrics = {}
    for name in order:
        advance = SPACE_ADVANCE if name == "space" else ADVANCE
        glyph = glyf[name]
        glyph.recalcBounds(glyf)
        metrics[name] = (advance, getattr(glyph, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    fb.setupNameTable({
        "copyright": "Copyright Velmor",
        "familyName": FAMILY,
        "styleName": STYLE,
        "uniqueFontIdentifier": FAMILY + "-" + STYLE + ";1.000",
        "fullName": FAMILY,
        "version": "Version 1.000",
        "psName": FAMILY + "-" + STYLE,
    })
    fb.setupOS2(usWeightClass=400, sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=DESCENT, achVendID="VLMR", fsType=0)
    fb.setupPost()
    fb.save(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build(sys.argv[1])
