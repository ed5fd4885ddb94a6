#pragma once
// The output device of the print job: the system's default printer when there is one,
// otherwise a PDF file that the user names in a save dialog.
#include <QPagedPaintDevice>
#include <string>

#include "platform/desktop.h"
#include "platform/print_device.h"

namespace qtui {

// One printer dot, the unit of DrawWidth: the dot of the 300-dpi laser printers the report's
// line widths were chosen on, so that 1 is a hairline and 10 a heavy rule (1/30 in).
constexpr double kPrinterDotInches = 1.0 / 300;

// Draws the document onto the device, page after page, the inches of the recording measured
// from the top-left corner of the device's printable area. False when the device cannot be
// painted on.
bool PlayDocument(const platform::RecordedDocument& document, QPagedPaintDevice& device);

class QtPrintDevice : public platform::PrintDevice {
 public:
  // The desktop asks for the PDF file's name when the system has no printer.
  explicit QtPrintDevice(platform::Desktop& desktop) : desktop_(desktop) {}
  platform::EndDocResult Print(const platform::RecordedDocument& document) override;

 private:
  platform::EndDocResult PrintToPdf(const platform::RecordedDocument& document);
  platform::Desktop& desktop_;
};

// Writes the document as a PDF file (US Letter, 0.25 in margins), through a temporary file that
// replaces the file only once the whole document is written.
platform::EndDocResult WritePdf(const platform::RecordedDocument& document,
                                const std::string& path);

}  // namespace qtui
