#!/usr/bin/env python3
"""Writes the page pictures of the information windows as SVG files under resources/info/.

Each page is a vector page of formatted text at the natural size of its place in the window
(twips / 1440 inches). Lines are broken here, with the widths of Liberation Sans (metric
compatible with Arial), and the body size is reduced in half points until the page fits.
Run it again after changing a text: python3 tools/make_info_pages.py
"""
import os
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "info")
PX = 96  # pixels an inch

# Advance widths of Arial / Liberation Sans in 1/1000 em (regular; bold is about 6 % wider).
_W = {
    " ": 278, "!": 278, '"': 355, "#": 556, "$": 556, "%": 889, "&": 667, "'": 191, "(": 333,
    ")": 333, "*": 389, "+": 584, ",": 278, "-": 333, ".": 278, "/": 278, ":": 278, ";": 278,
    "<": 584, "=": 584, ">": 584, "?": 556, "@": 1015, "[": 278, "]": 278, "_": 556,
    "A": 667, "B": 667, "C": 722, "D": 722, "E": 667, "F": 611, "G": 778, "H": 722, "I": 278,
    "J": 500, "K": 667, "L": 556, "M": 833, "N": 722, "O": 778, "P": 667, "Q": 778, "R": 722,
    "S": 667, "T": 611, "U": 722, "V": 667, "W": 944, "X": 667, "Y": 667, "Z": 611,
    "a": 556, "b": 556, "c": 500, "d": 556, "e": 556, "f": 278, "g": 556, "h": 556, "i": 222,
    "j": 222, "k": 500, "l": 222, "m": 833, "n": 556, "o": 556, "p": 556, "q": 556, "r": 333,
    "s": 500, "t": 278, "u": 556, "v": 500, "w": 722, "x": 500, "y": 500, "z": 500,
    "\u00a9": 737, "\u2013": 556, "\u2014": 1000, "\u2019": 222, "\u201c": 333, "\u201d": 333,
}


def width(text, size_px, bold=False):
    w = sum(_W.get(c, 556) for c in text) / 1000.0 * size_px
    return w * (1.06 if bold else 1.0)


def wrap(text, size_px, max_px, bold=False):
    lines, line = [], ""
    for word in text.split(" "):
        trial = word if not line else line + " " + word
        if width(trial, size_px, bold) <= max_px or not line:
            line = trial
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def layout(blocks, w_px, h_px, body_pt):
    """Lays the blocks out; returns the SVG elements, or None when they do not fit."""
    margin = 14
    body = body_pt * 96 / 72
    y = margin
    out = []
    for kind, text in blocks:
        if kind == "title":
            size = body * 1.5
            y += size
            out.append(f'<text x="{w_px / 2:.1f}" y="{y:.1f}" font-size="{size:.2f}" '
                       f'font-weight="bold" text-anchor="middle">{escape(text)}</text>')
            y += size * 0.55
            out.append(f'<line x1="{margin}" y1="{y:.1f}" x2="{w_px - margin}" y2="{y:.1f}" '
                       f'stroke="#1f3b5c" stroke-width="1.2"/>')
            y += body * 0.9
        elif kind == "heading":
            y += body * 0.35
            for line in wrap(text, body * 1.1, w_px - 2 * margin, bold=True):
                y += body * 1.1 * 1.25
                out.append(f'<text x="{margin}" y="{y:.1f}" font-size="{body * 1.1:.2f}" '
                           f'font-weight="bold" fill="#1f3b5c">{escape(line)}</text>')
            y += body * 0.2
        elif kind == "item":
            # A bold label leading its text; the lines after it are indented.
            label, _, rest = text.partition("\t")
            sub = label == "\u2013"
            indent = margin + (34 if sub else 0)
            hang = indent + 18
            label_w = width(label + " ", body, bold=not sub)
            words = rest.split(" ")
            first, line, lines = True, "", []
            for word in words:
                avail = (w_px - indent - margin - label_w) if first else (w_px - hang - margin)
                trial = word if not line else line + " " + word
                if width(trial, body) <= avail or not line:
                    line = trial
                else:
                    lines.append(line)
                    line, first = word, False
            if line:
                lines.append(line)
            for i, line in enumerate(lines):
                y += body * 1.3
                if i == 0:
                    weight = "" if sub else ' font-weight="bold"'
                    out.append(f'<text x="{indent}" y="{y:.1f}" font-size="{body:.2f}"{weight}>'
                               f'{escape(label)}</text>')
                    out.append(f'<text x="{indent + label_w:.1f}" y="{y:.1f}" '
                               f'font-size="{body:.2f}">{escape(line)}</text>')
                else:
                    out.append(f'<text x="{hang}" y="{y:.1f}" font-size="{body:.2f}">'
                               f'{escape(line)}</text>')
            y += body * (0.15 if sub else 0.35)
        elif kind in ("para", "point"):
            label, _, rest = text.partition("\t") if kind == "point" else ("", "", text)
            indent = margin + (26 if kind == "point" else 0)
            lines = wrap(rest, body, w_px - indent - margin)
            for i, line in enumerate(lines):
                y += body * 1.3
                if i == 0 and label:
                    out.append(f'<text x="{indent - 8}" y="{y:.1f}" font-size="{body:.2f}" '
                               f'font-weight="bold" text-anchor="end">{escape(label)}</text>')
                out.append(f'<text x="{indent}" y="{y:.1f}" font-size="{body:.2f}">'
                           f'{escape(line)}</text>')
            y += body * 0.45
        elif kind == "center":
            y += body * 1.3
            out.append(f'<text x="{w_px / 2:.1f}" y="{y:.1f}" font-size="{body:.2f}" '
                       f'text-anchor="middle">{escape(text)}</text>')
        elif kind == "big":
            size = body * 2.6
            y += size
            out.append(f'<text x="{w_px / 2:.1f}" y="{y:.1f}" font-size="{size:.2f}" '
                       f'font-weight="bold" fill="#1f3b5c" text-anchor="middle">'
                       f'{escape(text)}</text>')
            y += body * 0.6
        elif kind == "space":
            y += body * float(text)
    if y > h_px - margin * 0.5:
        return None
    return out


def page(name, twips_w, twips_h, blocks):
    w_px = twips_w / 1440 * PX
    h_px = twips_h / 1440 * PX
    for tenth in range(100, 60, -5):
        elements = layout(blocks, w_px, h_px, tenth / 10)
        if elements is not None:
            break
    else:
        raise SystemExit(f"{name}: the text does not fit")
    svg = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{twips_w / 1440:.4f}in" '
        f'height="{twips_h / 1440:.4f}in" viewBox="0 0 {w_px:.2f} {h_px:.2f}">',
        f'<rect x="0.5" y="0.5" width="{w_px - 1:.2f}" height="{h_px - 1:.2f}" fill="#ffffff" '
        f'stroke="#8a9bb0" stroke-width="1"/>',
        '<g font-family="Liberation Sans" fill="#000000">',
        *elements,
        "</g>",
        "</svg>",
    ]
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write("\n".join(svg) + "\n")


page("instruct", 8640, 5010, [
    ("title", "Corvane Instructions"),
    ("point", "1.\tThe entry window has two tabbed sections: \u201cGeneral Information\u201d "
              "for the log as a whole and \u201cSub-Surface Data\u201d for what lies below the "
              "surface."),
    ("point", "2.\tChoose the log type (Boring Log, Monitoring Well or Test Pit) and fill in the "
              "General Information tab. For boring logs and test pits, the sampling methods you "
              "type there, one to a line, become the pick list of the Sampling Method column on "
              "the Sub-Surface Data tab."),
    ("point", "3.\tComplete the records of the Sub-Surface Data tab. Type the bottom depth of each "
              "interval in the To column; the From column fills itself from the row above. Choose "
              "the strata pattern and the sampling method from their pick lists (boring logs and "
              "test pits), or the string type and the annular fill material (monitoring wells). "
              "Page Down and Page Up move through the intervals ten at a time; Insert Row and "
              "Delete Row open or remove an interval by its number."),
    ("point", "4.\tSave the log from the File menu (Save Log File, Save Log File As) to edit it "
              "later. Saved files get the log file extension .cvn automatically."),
    ("point", "5.\tPrint the report with File > Print Corvane Report. Untick \u201cInclude "
              "Vellacort Logo on Report\u201d to leave the logo off. Boring logs and test pits ask "
              "for a scale in units of logged depth per printed inch and say how many pages it "
              "gives; a monitoring well is scaled to fit one page."),
    ("para", "Press Appendix for notes on what to record in each field."),
])

page("appendix1", 8640, 6240, [
    ("title", "General Information: What to Record"),
    ("para", "A complete logging record lets a reader repeat or check the work. Suggested "
             "contents of each field:"),
    ("item", "No.:\tThe boring, well or pit number as it appears on the site plan."),
    ("item", "Units:\tThe unit of every depth and elevation in the log, such as ft or m. It "
             "heads the depth columns of the report."),
    ("item", "Elevation:\tThe ground surface elevation at the location, with its source "
             "(survey, map, GPS) noted in the comments; the Datum field names the reference, "
             "such as MSL or NAVD88."),
    ("item", "Company:\tThe firm responsible for the logging."),
    ("item", "Site:\tThe project or facility name."),
    ("item", "Location:\tWhere on the site the work was done: coordinates, station and offset, "
             "or a description tied to landmarks."),
    ("item", "Logged By:\tThe person who logged the samples."),
    ("item", "Contractor:\tThe drilling or excavation contractor and the crew chief."),
    ("item", "Conditions:\tWeather and ground conditions during the work."),
    ("item", "Equipment:\tThe rig or excavator, the drilling method and tool sizes; for "
             "borings the hammer type and its torque or drop."),
    ("item", "Comments:\tGroundwater levels and when they were read, refusal, backfilling, "
             "and anything a reader needs to judge the log."),
    ("item", "Methods:\tOne sampling method to a line, with its abbreviation, for example "
             "SS = 2 in split spoon or ST = Shelby tube; for a monitoring well, the method of "
             "development."),
])

page("appendix2", 8640, 7410 - 420, [
    ("title", "Sub-Surface Data: What to Record"),
    ("item", "Strata Code:\tA three-digit code for the material, as your office's coding system "
             "defines it, so that logs can be compared and sorted."),
    ("item", "Description:\tDescribe the material in a consistent order:"),
    ("item", "\u2013\tcolour, and mottling if any;"),
    ("item", "\u2013\tgrain size and grading, or plasticity for fine soils;"),
    ("item", "\u2013\tmoisture: dry, moist, wet or saturated;"),
    ("item", "\u2013\tdensity of coarse soils or consistency of fine soils;"),
    ("item", "\u2013\tstructure, bedding, fractures and weathering of rock;"),
    ("item", "\u2013\tminor constituents, odour and staining;"),
    ("item", "\u2013\tthe group name and symbol of the classification used."),
    ("item", "Sample No.:\tThe number on the sample container."),
    ("item", "Penetration:\tThe type of test (for example blows per 6 in of a standard "
             "penetration test) and its rate or result. Test pits have no penetration columns."),
    ("item", "Remarks:\tDrilling observations:"),
    ("item", "\u2013\twater first encountered and water levels;"),
    ("item", "\u2013\tcaving, heaving sands or loss of drilling fluid;"),
    ("item", "\u2013\tchanges in drilling rate or rig chatter;"),
    ("item", "\u2013\tsample recovery, and field screening readings such as PID or FID."),
])

page("background", 8640, 5745, [
    ("title", "Background"),
    ("para", "Corvane grew out of the everyday work of field geologists and engineers: the logs of "
             "borings, test pits and monitoring wells that every site investigation produces and "
             "that every report must carry."),
    ("heading", "One program for every log"),
    ("para", "Environmental, mining, petroleum and geotechnical professionals record the same kind "
             "of information in many different forms. Corvane keeps boring logs, test pits and "
             "monitoring wells in one program and one simple file format, so a log can be "
             "entered in the field office and reopened and corrected later."),
    ("heading", "Report-quality output"),
    ("para", "The printed log is ready for a professional report: a header block with the general "
             "information, a depth-scaled lithology table with strata patterns over as many pages "
             "as the scale needs, or a one-page well-construction diagram with casing, screen, "
             "centralizers and annular fill."),
    ("heading", "Ease of use"),
    ("para", "Everything is typed or picked in one window with two tabs. Depths are checked as "
             "they are entered, pick lists supply the patterns and methods, and the report is "
             "laid out by the program."),
])

page("disclaimer", 8640, 6435, [
    ("title", "License Agreement and Disclaimer"),
    ("heading", "License"),
    ("para", "Corvane is licensed, not sold. You may install and use it on the computers of your "
             "organisation to prepare logs for your own work and for reports to your clients. You "
             "may not sell, rent or sublicense the program, or remove its notices. The logs you "
             "create and the reports you print are yours."),
    ("heading", "Disclaimer of warranty"),
    ("para", "Corvane is provided \u201cas is\u201d, without warranty of any kind, express or "
             "implied, including the warranties of merchantability and fitness for a particular "
             "purpose. The whole risk as to the results and performance of the program is with "
             "you."),
    ("heading", "Limitation of liability"),
    ("para", "In no event shall the authors or distributors be liable for any damages, including "
             "lost profits, lost data or other incidental or consequential damages, arising out of "
             "the use of or inability to use the program, even if advised of the possibility of "
             "such damages."),
    ("heading", "Professional responsibility"),
    ("para", "Corvane records and prints what you enter. The interpretation of the subsurface, "
             "the accuracy of the data and the use of the logs remain the responsibility of the "
             "professional who signs the report. Check every printed log before you issue it."),
])

page("about", 8250, 5610, [
    ("space", "2.2"),
    ("big", "Corvane"),
    ("center", "Geologic Log Reporting"),
    ("space", "1.2"),
    ("center", "Boring logs, test pits and monitoring wells,"),
    ("center", "printed as report-quality graphic logs."),
    ("space", "2.0"),
    ("center", "Version 1.0"),
    ("space", "1.0"),
    ("center", "Copyright \u00a9 2026 Vellacort. All rights reserved."),
    ("center", "This program is protected by copyright law; see the License Agreement."),
])
