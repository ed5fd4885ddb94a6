#include "report/pattern_boxes.h"

namespace report {

void PaintPattern(platform::Printer&, double, double, double, double, bool, bool, bool, bool, int,
                  const std::string&) {}
void DrawContinuationMarks(platform::Printer&, double, double, double, double, bool, bool, int) {}

}  // namespace report
