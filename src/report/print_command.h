#pragma once
// The File menu's Print command: composes the log as a report on the printer.
#include <string>

#include "entry/form1.h"
#include "platform/printer.h"
#include "report/report_context.h"

namespace report {

class Report {
 public:
  // The window and the printer must outlive the report; prompts go to the window's desktop.
  Report(entry::Form1& form, platform::Printer& printer) : form_(form), printer_(printer) {}

  // One run of the composer, or two for a monitoring well (a measuring run whose job is
  // discarded, then the printing run).
  void MenuPrint_Click();

  // The pass state, kept for the whole run of the program, and the geometry of the last run.
  const ReportState& state() const { return state_; }
  const PageGeometry& geometry() const { return geometry_; }

 private:
  void PrintReport();
  void CountDepthDecimals();
  void PrintHeaderBlock();
  // A header cell's label, in bold at the row top; the print position is left on the line
  // below it.
  void PrintLabel(const std::string& label, double columnLeft, double rowTop);
  // A header cell: its label, then the value (when there is one) cut to the width on the line
  // below.
  void PrintCell(const std::string& label, const std::string* value, double columnLeft,
                 double rowTop, double width);
  // The last row's cell: the label, then the text word-wrapped below it. Returns the print
  // position below the last line.
  double PrintWrappedCell(const std::string& label, const std::string& text, double columnLeft,
                          double rowTop, double width);
  void DrawHeaderGrid();
  void EndJob();

  entry::Form1& form_;
  platform::Printer& printer_;
  ReportState state_;
  PageGeometry geometry_;
};

// The depth as the report's depth decimals count it: a text that reads as a number as a whole
// in its shortest form ("12.50" gives "12.5"), any other text unchanged.
std::string GeneralNumberText(const std::string& text);

}  // namespace report
