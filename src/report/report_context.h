#pragma once
// What the parts of one report share: the main window, the printer, the desktop for prompts,
// the page geometry of the run and the report state kept between runs.
#include <cstdint>
#include <string>
#include <vector>

#include "entry/form1.h"
#include "platform/desktop.h"
#include "platform/printer.h"

namespace report {

// The report's face, and the fixed-pitch face of the empty line that opens the job and each
// page.
inline constexpr const char* kReportFont = "Times New Roman";
inline constexpr const char* kOpeningLineFont = "Courier New";

// The page frame of one run, in inches from the top-left corner of the printable area.
struct PageGeometry {
  double PageLeft = 0.625;
  double PageTop = 0.5;
  double PageRight = 7.5;
  double PageBottom = 10.25;
  double PageStep = 8.75;
  double HeaderHeight = 0;
  double BottomLimit = 0;
  std::string DepthFormat = "0";  // "0", or "0." and DepthDecimals zeros
};

// The text band of one well-table row on the report.
struct TextRow {
  double Top = 0;
  double Slack = 0;
};

// Report state that lives for the whole run of the program.
struct ReportState {
  bool FirstPass = false;
  bool SecondPassNeeded = false;
  double StringOverflow = 0;
  double SealOverflow = 0;
  double StringSlack = 0;
  double SealSlack = 0;
  int16_t DepthDecimals = 0;
  // Numbered from 1: element i - 1 is row i.
  std::vector<TextRow> StringTextRows;
  std::vector<TextRow> SealTextRows;
};

struct ReportContext {
  entry::Form1& form;
  platform::Printer& printer;
  platform::Desktop& desktop;
  ReportState& state;
  PageGeometry& geometry;
};

// How a branch of the report ended: normally (the job stays open for the end of the run), or
// with the job discarded by the branch itself.
enum class BranchOutcome { Completed, Discarded };

// A Warning box with an OK button: the message, a blank line, then what comes of it
// (print_command.cpp).
void ShowWarning(platform::Desktop& desktop, const std::string& message,
                 const std::string& outcome);
// How a branch refuses to print: the Warning, then the job is thrown away (print_command.cpp).
void RefuseReport(ReportContext& ctx, const std::string& message, const std::string& outcome);

// The lithology pages of a boring log or test pit (lithology_pages.cpp).
BranchOutcome PrintLithologyPages(ReportContext& ctx);
// The monitoring-well diagram (well_diagram.cpp).
BranchOutcome PrintWellDiagram(ReportContext& ctx);
// Moves the well tables' text bands up into free room between the two runs (text_rows.cpp).
void AdjustTextRows(ReportState& state);

// The To depth of the last record that holds one: the blank record that Insert Row opens
// holds none, also when the log ends in it (lithology_pages.cpp).
double LastToDepth(const entry::RecordArray& records);

// A depth in the report's depth format: at least one digit before the point and exactly
// `decimals` after it, rounded (print_command.cpp).
std::string FormatDepth(double value, int decimals);
// The depth as FormatDepth gives it when it is narrower than the width in the printer's font;
// otherwise with as many decimals as make it so, rounded the same way. A whole number too wide
// for the width gives "#" marks that fill it, not a cut number that would read as another
// (print_command.cpp).
std::string DepthThatFits(platform::Printer& printer, double value, int decimals, double width);

}  // namespace report
