#!/usr/bin/env python3
"""Writes the Vellacort logo that the report prints on page 1, resources/logo.svg.

The picture is 4.72 in by 0.86 in (one unit of its view box is 0.01 in); the report scales it
into 2.98 in by 0.55 in. Every letter is drawn here as plain geometry, so the logo looks the
same whatever fonts a machine has and needs nothing of the SVG renderer beyond paths.
Run it again after a change: python3 tools/make_logo.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "logo.svg")

WIDTH, HEIGHT = 472, 86
NAVY = "#1b365d"
STEEL = "#5d7fa8"
MIST = "#a9bdd6"
SLATE = "#4a5563"


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


class Letters:
    """Geometric capitals of cap height h and stroke width s, as filled polygons and stroked
    arcs, each placed from the top-left corner of its box."""

    def __init__(self, h, s):
        self.h, self.s = h, s

    def widths(self):
        h = self.h
        return {"V": 0.80 * h, "E": 0.58 * h, "L": 0.52 * h, "A": 0.84 * h, "C": 0.92 * h,
                "O": 1.00 * h, "R": 0.66 * h, "T": 0.68 * h, "G": 0.98 * h, "I": self.s,
                "N": 0.78 * h, "M": 0.96 * h, "Y": 0.78 * h}

    def slant(self, dx, dy):
        """Horizontal thickness of a diagonal stroke that runs dx across over dy down."""
        return self.s * math.hypot(dx, dy) / dy

    def vee(self, x, y, w, h):
        """Two diagonals from the top corners meeting in a level flat on the baseline."""
        t = self.slant(w / 2, h)
        inner = h * (w / 2 - t) / (w / 2 - t / 2)
        return [(x, y), (x + t, y), (x + w / 2, y + inner), (x + w - t, y), (x + w, y),
                (x + w / 2 + t / 2, y + h), (x + w / 2 - t / 2, y + h)]

    def glyph(self, c, x, y):
        h, s, w = self.h, self.s, self.widths()[c]
        fills, arcs = [], []

        def rect(x0, y0, x1, y1):
            fills.append([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])

        if c == "V":
            fills.append(self.vee(x, y, w, h))
        elif c == "A":
            # the V turned over, with its bar between the inner edges
            fills.append([(px, 2 * y + h - py) for px, py in reversed(self.vee(x, y, w, h))])
            t = self.slant(w / 2, h)
            apex = h - h * (w / 2 - t) / (w / 2 - t / 2)

            def inner_left(yy):
                return x + w / 2 - (w / 2 - t) * (yy - apex) / (h - apex)
            # reaching a little into the legs, so that no seam shows where they meet
            top, bottom, o = 0.64 * h - s / 2, 0.64 * h + s / 2, s / 3
            fills.append([(inner_left(top) - o, y + top),
                          (2 * x + w - inner_left(top) + o, y + top),
                          (2 * x + w - inner_left(bottom) + o, y + bottom),
                          (inner_left(bottom) - o, y + bottom)])
        elif c == "E":
            rect(x, y, x + s, y + h)
            rect(x, y, x + w, y + s)
            rect(x, y + h / 2 - s / 2, x + w - 0.08 * h, y + h / 2 + s / 2)
            rect(x, y + h - s, x + w, y + h)
        elif c == "L":
            rect(x, y, x + s, y + h)
            rect(x, y + h - s, x + w, y + h)
        elif c == "T":
            rect(x, y, x + w, y + s)
            rect(x + w / 2 - s / 2, y, x + w / 2 + s / 2, y + h)
        elif c == "I":
            rect(x, y, x + s, y + h)
        elif c == "N":
            t = self.slant(w - s, h)
            rect(x, y, x + s, y + h)
            rect(x + w - s, y, x + w, y + h)
            fills.append([(x, y), (x + t, y), (x + w, y + h), (x + w - t, y + h)])
        elif c == "M":
            rect(x, y, x + s, y + h)
            rect(x + w - s, y, x + w, y + h)
            fills.append(self.vee(x, y, w, h))
        elif c == "Y":
            arms = 0.56 * h
            fills.append(self.vee(x, y, w, arms))
            rect(x + w / 2 - s / 2, y + arms - s / 2, x + w / 2 + s / 2, y + h)
        elif c in "COG":
            r = (h - s) / 2
            cx, cy = x + h / 2, y + h / 2
            if c == "O":
                arcs.append("M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0" % (
                    f(cx - r), f(cy), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r)))
            else:
                # open on the right; the G turns in at the middle with a bar
                a0 = math.radians(42)
                a1 = math.radians(-42) if c == "C" else 0.0
                arcs.append("M%s,%s A%s,%s 0 1,0 %s,%s" % (
                    f(cx + r * math.cos(a0)), f(cy - r * math.sin(a0)), f(r), f(r),
                    f(cx + r * math.cos(a1)), f(cy - r * math.sin(a1))))
                if c == "G":
                    rect(cx + 0.04 * h, cy - s / 2, cx + r + s / 2, cy + s / 2)
        elif c == "R":
            bowl = 0.56 * h
            r = (bowl - s) / 2
            rect(x, y, x + s, y + h)
            arcs.append("M%s,%s H%s A%s,%s 0 0,1 %s,%s H%s" % (
                f(x + s / 2), f(y + s / 2), f(x + w - s / 2 - r), f(r), f(r),
                f(x + w - s / 2 - r), f(y + bowl - s / 2), f(x + s / 2)))
            # the leg starts inside the bowl's lower stroke and ends level on the baseline
            x0 = x + 0.36 * w
            t = self.slant(x + w - x0, h - bowl + s)
            fills.append([(x0, y + bowl - s), (x0 + t, y + bowl - s), (x + w, y + h),
                          (x + w - t, y + h)])
        return fills, arcs


def text_run(letters, text, x, y, tracking, colour, separator_gap=None):
    """Shapes of a line of capitals; words are separated by a small centred dot."""
    fills, strokes, dots = [], [], []
    widths = letters.widths()
    cursor = x
    for i, c in enumerate(text):
        if c == " ":
            continue
        if c == "|":
            gap = separator_gap
            dots.append((cursor - tracking + (tracking + gap) / 2, y + letters.h / 2))
            cursor += gap
            continue
        shapes, arcs = letters.glyph(c, cursor, y)
        fills += shapes
        strokes += arcs
        cursor += widths[c] + tracking
    # one path for the run: every shape runs clockwise, so overlaps join without seams
    d = "".join("M" + "L".join("%s,%s" % (f(px), f(py)) for px, py in shape) + "Z"
                for shape in fills)
    out = ['<path fill="%s" d="%s"/>' % (colour, d)]
    if strokes:
        out.append('<g fill="none" stroke="%s" stroke-width="%s">%s</g>' % (
            colour, f(letters.s), "".join('<path d="%s"/>' % d for d in strokes)))
    for cx, cy in dots:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
            f(cx), f(cy), f(letters.s * 0.9), colour))
    return "\n".join(out), cursor - tracking - x


def run_width(letters, text, tracking, separator_gap=0):
    widths = letters.widths()
    total, n = 0.0, 0
    for c in text:
        if c == " ":
            continue
        if c == "|":
            total += separator_gap
            continue
        total += widths[c]
        n += 1
    return total + tracking * (n - 1)


def band(cx, cy, r, y0, y1, colour):
    """The part of the disc between the levels y0 and y1."""
    def half(y):
        return math.sqrt(max(r * r - (y - cy) ** 2, 0.0))
    a, b = half(y0), half(y1)
    return ('<path fill="%s" d="M%s,%s A%s,%s 0 0,0 %s,%s H%s A%s,%s 0 0,0 %s,%s Z"/>' % (
        colour, f(cx - a), f(y0), f(r), f(r), f(cx - b), f(y1), f(cx + b), f(r), f(r),
        f(cx + a), f(y0)))


def emblem():
    """A disc cut as a geologic section: ground layers under a clear sky, and a boring
    drilled through them."""
    cx, cy, r = 43.0, 43.0, 40.0
    out = ['<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (f(cx), f(cy), f(r))]
    layers = [(30, 40, NAVY), (43, 53, STEEL), (56, 65, MIST), (68, 84, NAVY)]
    for y0, y1, colour in layers:
        out.append(band(cx, cy, r, y0, min(y1, cy + r), colour))
    # the boring: a white shaft with a pointed bit, under the mast of the rig on the ground
    bx, bw = 51.0, 6.0
    mid = bx + bw / 2
    out.append('<polygon fill="#ffffff" points="%s"/>' % pts(
        [(bx, 27), (bx + bw, 27), (bx + bw, 70), (mid, 76), (bx, 70)]))
    legs = [((bx - 2.5, 27), (mid, 7)), ((bx + bw + 2.5, 27), (mid, 7))]

    def leg_x(leg, yy):
        (x0, y0), (x1, y1) = leg
        return x0 + (x1 - x0) * (yy - y0) / (y1 - y0)
    mast = ['M%s,%sL%s,%s' % (f(a[0]), f(a[1]), f(b[0]), f(b[1])) for a, b in legs]
    for yy in (20.0, 13.5):
        mast.append('M%s,%sH%s' % (f(leg_x(legs[0], yy)), f(yy), f(leg_x(legs[1], yy))))
    out.append('<path fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round" '
               'd="%s"/>' % (NAVY, "".join(mast)))
    out.append('<rect fill="%s" x="%s" y="5" width="5" height="3"/>' % (NAVY, f(mid - 2.5)))
    out.append('<rect fill="%s" x="%s" y="26" width="%s" height="2.4"/>' % (
        NAVY, f(bx - 11), f(bw + 22)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="3.4"/>' % (
        f(cx), f(cy), f(r + 0.5), NAVY))
    return "\n".join(out)


def main():
    text_left, text_right = 104.0, 468.0
    word = Letters(36.0, 6.6)
    span = text_right - text_left
    tracking = (span - run_width(word, "VELLACORT", 0)) / 8
    wordmark, _ = text_run(word, "VELLACORT", text_left, 12.0, tracking, NAVY)

    tag = Letters(9.6, 1.55)
    tagline = "GEOLOGY | ENVIRONMENT | ENGINEERING"
    gap = 14.0
    letters = sum(1 for c in tagline if c not in " |")
    tag_tracking = (span - run_width(tag, tagline, 0, gap)) / (letters - 1)
    taglinesvg, _ = text_run(tag, tagline, text_left, 68.0, tag_tracking, SLATE, gap)

    rule = '<rect fill="%s" x="%s" y="57.6" width="%s" height="1.8"/>' % (
        STEEL, f(text_left), f(span))
    svg = "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="4.72in" height="0.86in" '
        'viewBox="0 0 %d %d">' % (WIDTH, HEIGHT),
        "<title>Vellacort</title>",
        emblem(), wordmark, rule, taglinesvg,
        "</svg>", ""])
    with open(OUT, "w") as out:
        out.write(svg)


if __name__ == "__main__":
    main()
