#pragma once
// Boxes filled with a strata pattern picture, and the marks of a box that a page break cuts.
// Inches in the printer's coordinates; line widths in printer dots.
#include <string>

#include "platform/printer.h"

namespace report {

// Paints the top-left w x h inches of the code's picture at (x, y) (nothing for a code without
// one) and draws the flagged edges in the order top, right, bottom, left. A height below
// 0.01 in counts as 0.01 in. Leaves DrawWidth at lineWidth.
void PaintPattern(platform::Printer& printer, double x, double y, double w, double h, bool top,
                  bool right, bool bottom, bool left, int lineWidth, const std::string& code);

// Marks the open end of a box: at the top corners when the top is open, else at the bottom
// corners when the bottom is open, else nothing.
void DrawContinuationMarks(platform::Printer& printer, double x, double y, double w, double h,
                           bool topClosed, bool bottomClosed, int lineWidth);

}  // namespace report
