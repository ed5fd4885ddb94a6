#pragma once
// The report as a display list, and the device that an ended print job is given to. Abstract
// so that the report is composed and checked without a printer in tests and printed on the
// real printer (or a PDF file) in the program.
#include <string>
#include <vector>

#include "platform/font_metrics.h"
#include "platform/printer.h"

namespace platform {

// One drawn thing, in inches on its page (pages count from 1).
struct DrawOp {
  enum class Kind { Text, Line, Arc, PicturePart, PictureScaled };
  Kind kind = Kind::Text;
  int page = 1;
  // Text: top-left corner (x, y). Line: (x, y) to (x2, y2). Arc: centre (x, y), radius r,
  // angles a0 to a1. Pictures: box (x, y, w, h).
  double x = 0, y = 0, x2 = 0, y2 = 0, r = 0, a0 = 0, a1 = 0, w = 0, h = 0;
  std::string text;     // Text: Windows-1252
  std::string picture;  // Pictures: resource name
  FontSpec font;        // Text
  int drawWidth = 1;    // Line, Arc: printer dots
  int drawStyle = 0;    // Line, Arc: 0 solid, 2 dotted
};

struct RecordedDocument {
  std::vector<DrawOp> ops;
  int pageCount = 1;
};

// Where an ended job goes: the printer, or a PDF file.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  virtual EndDocResult Print(const RecordedDocument& document) = 0;
};

}  // namespace platform
