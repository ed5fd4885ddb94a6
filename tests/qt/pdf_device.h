#pragma once
// The print device of the PDF tests: it keeps each ended job and writes it as the PDF file.
#include <string>

#include "platform/print_device.h"
#include "qt/qt_print_device.h"

namespace qt_testing {

struct PdfDevice : platform::PrintDevice {
  std::string path;
  platform::RecordedDocument printed;
  int jobs = 0;
  platform::EndDocResult Print(const platform::RecordedDocument& document) override {
    ++jobs;
    printed = document;
    return qtui::WritePdf(document, path);
  }
};

// The PDF's page has 0.25 in margins: a report inch x lies at (x + 0.25) * 72 points.
inline double Points(double inches) { return (inches + 0.25) * 72; }

}  // namespace qt_testing
