#include "report/pattern_boxes.h"

#include "report/pattern_store.h"

namespace report {

namespace {

// A box thinner than this would vanish on paper; it is drawn, and outlined, this tall.
constexpr double kMinimumHeight = 0.01;
// A mark: a fan of lines 0.1 in long along the side, its base 0.025 in wide.
constexpr double kMarkLength = 0.1;
constexpr double kMarkWidth = 0.025;
constexpr int kMarkLines = 10;

}  // namespace

void PaintPattern(platform::Printer& printer, double x, double y, double w, double h, bool top,
                  bool right, bool bottom, bool left, int lineWidth, const std::string& code) {
  if (h < kMinimumHeight) h = kMinimumHeight;
  if (auto picture = PatternResource(code)) printer.PaintPicturePart(*picture, x, y, w, h);
  printer.SetDrawWidth(lineWidth);
  if (top) printer.Line(x, y, x + w, y);
  if (right) printer.Line(x + w, y, x + w, y + h);
  if (bottom) printer.Line(x + w, y + h, x, y + h);
  if (left) printer.Line(x, y + h, x, y);
}

void DrawContinuationMarks(platform::Printer& printer, double x, double y, double w, double h,
                           bool topClosed, bool bottomClosed, int lineWidth) {
  if (h < kMinimumHeight) h = kMinimumHeight;
  printer.SetDrawWidth(lineWidth);
  double cornerY, baseY;
  if (!topClosed) {
    cornerY = y;
    baseY = y + kMarkLength;
  } else if (!bottomClosed) {
    cornerY = y + h;
    baseY = y + h - kMarkLength;
  } else {
    return;
  }
  for (int i = 1; i <= kMarkLines; ++i) {
    double d = i * kMarkWidth / kMarkLines;
    printer.Line(x, cornerY, x - d, baseY);
    printer.Line(x + w, cornerY, x + w + d, baseY);
  }
  printer.Line(x - kMarkWidth, baseY, x, baseY);
  printer.Line(x + w + kMarkWidth, baseY, x + w, baseY);
}

}  // namespace report
