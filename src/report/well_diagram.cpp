// The monitoring-well diagram: the well down the middle of the page, fitted to it by a computed
// depth scale, with the well-string table on its left and the filter-and-seal table on its
// right. It is composed twice: the measuring pass records where each row's text band lies, the
// printing pass prints the texts at the bands AdjustTextRows left (text_rows.cpp).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "entry/depth_text.h"
#include "entry/item_lists.h"
#include "report/pattern_boxes.h"
#include "report/report_context.h"
#include "report/text_fitting.h"

namespace report {
namespace {

using forms::ControlArray;

constexpr const char* kCancelled = "Report Printout cancelled!";
constexpr double kPi = std::numbers::pi;
// The width that a row's depth range is printed in, centred in its column.
constexpr double kRangeWidth = 1.2;

double Value(const forms::Control& control) { return entry::LeadingNumber(control.Text()); }

void RegularFont(platform::Printer& printer) {
  printer.SetFontName(kReportFont);
  printer.SetFontSize(9);
  printer.SetFontBold(false);
  printer.SetFontItalic(false);
}

// A text centred on x with its top at y; a typed text too long for the page is cut to the
// page's width.
void PrintCentred(platform::Printer& printer, const PageGeometry& g, const std::string& text,
                  double x, double y) {
  const std::string line =
      text.substr(0, static_cast<size_t>(FitChars(printer, text, g.PageRight - g.PageLeft)));
  printer.SetCurrentX(x - printer.TextWidth(line) / 2);
  printer.SetCurrentY(y);
  printer.Print(line, true);
}

// The number of characters after the point of the depth format ("0.00" has two).
int FormatDecimals(const std::string& format) {
  const auto point = format.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
}

// What differs between the two tables; everything else the row procedure does the same way.
struct WellTable {
  ControlArray& from;
  ControlArray& to;
  ControlArray& kind;  // StringType or SealOrFilter
  ControlArray& description;
  std::vector<TextRow>& textRows;
  double& slack;
  double& overflow;
  double& lastTo;
  bool& runsUpward;  // a row ends above its From depth
  double descriptionX;
  double kindX;
  double depthCentre;
  std::string notice;
};

class WellDiagram {
 public:
  explicit WellDiagram(ReportContext& ctx)
      : ctx_(ctx), form_(ctx.form), printer_(ctx.printer), g_(ctx.geometry), st_(ctx.state) {}

  BranchOutcome Run();

 private:
  bool ScaleAndGroundLine();
  void TitlesAndGrid();
  void SealRows();
  void FillBelowLastSeal();
  void Standup();
  void StringRows();
  bool DepthCheck();
  void TotalDepthLabel();

  // The row procedure of both tables: calls drawing(y, h, kind text) for the interval and
  // leader(y, bandTop) for the dotted leader and separator.
  template <typename Drawing, typename Leader, typename NoticeX>
  void Rows(WellTable& table, Drawing drawing, Leader leader, NoticeX noticeX);
  void DrawStringPieces(double y, double h, const std::string& type);
  void Bows(double y, double h);
  std::vector<std::string> RangeLines(double from, double to, int decimals);
  // RefuseReport with the well's cancellation; false, for the step to return.
  bool Refuse(const std::string& message);

  ReportContext& ctx_;
  entry::Form1& form_;
  platform::Printer& printer_;
  PageGeometry& g_;
  ReportState& st_;

  double TD = 0, SU = 0;
  double LogScale = 0, GroundLine = 0, WellAxis = 0, StackTop = 0;
  double LastSealTo = 0, LastStringTo = 0;
  bool SealRunsUpward = false, StringRunsUpward = false;
};

BranchOutcome WellDiagram::Run() {
  if (!ScaleAndGroundLine()) return BranchOutcome::Discarded;
  TitlesAndGrid();
  SealRows();
  FillBelowLastSeal();
  Standup();
  StringRows();
  if (!DepthCheck()) return BranchOutcome::Discarded;
  TotalDepthLabel();
  st_.SecondPassNeeded = true;
  return BranchOutcome::Completed;
}

bool WellDiagram::Refuse(const std::string& message) {
  RefuseReport(ctx_, message, kCancelled);
  return false;
}

bool WellDiagram::ScaleAndGroundLine() {
  TD = Value(form_.TotalDepth);
  SU = Value(form_.StringStandUp);
  const double top = g_.PageTop + g_.HeaderHeight;
  const double withStandup = g_.BottomLimit - (top + 0.25);
  const double belowGround = g_.BottomLimit - (top + 0.5);
  // The scale needs room below the header and a depth to draw. The measuring pass is the first
  // run of every print command, so refusing there warns once and leaves no second run.
  if (!(belowGround > 0))
    return Refuse("The header block leaves no room on the page for the well diagram.");
  LogScale = MaxValue((SU + TD) / withStandup, TD / belowGround);
  if (!std::isfinite(LogScale))
    return Refuse("The Total Depth and Standup Length are too large to draw for this well.");
  if (!(LogScale > 0))
    return Refuse("The Total Depth and Standup Length give no depth to draw for this well.");
  // No minus can be typed into these; one read from a log file or pasted would draw the
  // standup below the ground or the bottom above it.
  if (TD < 0 || SU < 0)
    return Refuse("The Total Depth and Standup Length cannot be negative for this well.");
  GroundLine = top + MaxValue(0.35 + SU / LogScale, 0.5);
  WellAxis = (g_.PageLeft + g_.PageRight) / 2;
  return true;
}

void WellDiagram::TitlesAndGrid() {
  const double L = g_.PageLeft, R = g_.PageRight, G = GroundLine;
  const std::string units = "(" + form_.Units.Text() + ")";
  struct Title {
    double left, width;
    const char* line1;
    std::string line2;
  };
  const Title titles[] = {
      {L, 1, "Description", "of String"},           {L + 1, 0.75, "String", "Type"},
      {L + 1.75, 1.25, "Depth: From - To", units},  {R - 1, 1, "Description", "of Material"},
      {R - 1.75, 0.75, "Annular Fill", "Material"}, {R - 3, 1.25, "Depth: From - To", units},
  };
  RegularFont(printer_);
  printer_.SetFontBold(true);
  for (const Title& t : titles) {
    PrintText(printer_, t.line1, t.left + 0.025, G - 0.37, t.width - 0.05, false, 'C');
    PrintText(printer_, t.line2, t.left + 0.025, G - 0.225, t.width - 0.05, false, 'C');
  }
  printer_.SetDrawWidth(2);
  printer_.SetDrawStyle(0);
  for (double y : {G - 0.05, G - 0.41}) {
    printer_.Line(L, y, L + 3, y);
    printer_.Line(R - 3, y, R, y);
  }
  for (double x : {L, L + 1, L + 1.75, L + 3, R - 3, R - 1.75, R - 1, R})
    printer_.Line(x, G - 0.41, x, G - 0.05);
  printer_.SetFontBold(false);
}

template <typename Drawing, typename Leader, typename NoticeX>
void WellDiagram::Rows(WellTable& table, Drawing drawing, Leader leader, NoticeX noticeX) {
  const bool measuring = st_.FirstPass;
  const double lineHeight = printer_.TextHeight("X");
  const int decimals = FormatDecimals(g_.DepthFormat);
  double lastTextBottom = 0;
  bool omitted = false;
  StackTop = GroundLine;

  auto dottedLeader = [&](double bandTop) {
    printer_.SetDrawWidth(1);
    printer_.SetDrawStyle(2);
    leader(StackTop, bandTop);
    printer_.SetDrawStyle(0);
  };

  for (int i = 1; i <= entry::kTableRows && !table.to(i).Text().empty(); ++i) {
    // From fix-up: an empty From continues the row above, unless that would run upwards; then
    // the row's To is refused and the table ends here.
    if (table.from(i).Text().empty()) {
      if (i == 1) {
        table.from(i).SetText("0");
      } else if (Value(table.to(i - 1)) < Value(table.to(i))) {
        table.from(i).SetText(table.to(i - 1).Text());
      } else {
        table.to(i).SetText("");
        break;
      }
    }
    if (measuring) table.textRows.resize(static_cast<size_t>(i));

    table.lastTo = Value(table.to(i));
    if (Value(table.to(i)) < Value(table.from(i))) table.runsUpward = true;
    const double h = (Value(table.to(i)) - Value(table.from(i))) / LogScale;
    drawing(StackTop, h, table.kind(i).Text());

    double bandTop;
    const bool recorded = static_cast<size_t>(i) <= table.textRows.size();
    if (measuring || !recorded) {
      bandTop = i == 1 ? StackTop : MaxValue(StackTop, lastTextBottom + 0.05);
      if (measuring) {
        TextRow& row = table.textRows[static_cast<size_t>(i) - 1];
        row.Top = bandTop;
        row.Slack = i == 1 ? 0 : MaxValue(0, StackTop - (lastTextBottom + 0.05));
        table.slack += row.Slack;
      }
    } else {
      bandTop = table.textRows[static_cast<size_t>(i) - 1].Top;
    }

    // The row is as tall as its longest text: "Screen w/Centralizer" takes two lines in the
    // type column even beside a one-line description, and so does a long depth range.
    const std::string& description = table.description(i).Text();
    const std::vector<std::string> range =
        RangeLines(Value(table.from(i)), Value(table.to(i)), decimals);
    const int lines = static_cast<int>(
        MaxValue(MaxValue(MaxValue(CountWrappedLines(printer_, description, 0.9),
                                   CountWrappedLines(printer_, table.kind(i).Text(), 0.7)),
                          static_cast<double>(range.size())),
                 1));

    if (!measuring && (omitted || bandTop + lines * lineHeight > g_.BottomLimit)) {
      if (!omitted) {
        printer_.SetFontBold(true);
        printer_.SetFontItalic(true);
        printer_.SetFontSize(7);
        printer_.SetCurrentX(noticeX(table.notice));
        printer_.SetCurrentY(bandTop + 0.05);
        printer_.Print(table.notice, true);
        RegularFont(printer_);
        dottedLeader(bandTop);
      }
      omitted = true;
    } else {
      lastTextBottom = bandTop + 0.05 + lines * lineHeight;
      if (measuring) {
        table.overflow = MaxValue(0, lastTextBottom - g_.BottomLimit);
      } else {
        const double textTop = bandTop + 0.05;
        PrintText(printer_, description, table.descriptionX, textTop, 0.9, true, 'L');
        PrintText(printer_, table.kind(i).Text(), table.kindX, textTop, 0.7, true, 'L');
        printer_.SetCurrentY(textTop);
        for (const std::string& line : range) {
          printer_.SetCurrentX(table.depthCentre - printer_.TextWidth(line) / 2);
          printer_.Print(line, true);
        }
        dottedLeader(bandTop);
      }
    }
    StackTop += h;
  }
}

// "From - To" on one line when it fits; otherwise broken after the " - ", each line inside the
// width, its depth with as many decimals as fit there.
std::vector<std::string> WellDiagram::RangeLines(double from, double to, int decimals) {
  const std::string range = FormatDepth(from, decimals) + " - " + FormatDepth(to, decimals);
  if (FitChars(printer_, range, kRangeWidth) == static_cast<int>(range.size())) return {range};
  const std::string dash = " -";
  return {DepthThatFits(printer_, from, decimals, kRangeWidth - printer_.TextWidth(dash)) + dash,
          DepthThatFits(printer_, to, decimals, kRangeWidth)};
}

void WellDiagram::SealRows() {
  const double R = g_.PageRight, X = WellAxis;
  LastSealTo = 0;
  LastStringTo = 0;
  SealRunsUpward = false;
  StringRunsUpward = false;
  WellTable table{form_.SealFromDepth,
                  form_.SealToDepth,
                  form_.SealOrFilter,
                  form_.SealDescription,
                  st_.SealTextRows,
                  st_.SealSlack,
                  st_.SealOverflow,
                  LastSealTo,
                  SealRunsUpward,
                  R - 0.95,
                  R - 1.7,
                  R - 2.375,
                  "FILTER & SEAL DATA OMITTED DUE TO LACK OF SPACE"};
  Rows(
      table,
      [&](double y, double h, const std::string& fill) {
        const char* code = fill == entry::kBackFill     ? "OTH3"
                           : fill == entry::kFilterPack ? "SL"
                           : fill == entry::kSeal       ? "PEAT"
                                                        : "OTH5";
        PaintPattern(printer_, X - 0.25, y, 0.5, h, true, true, true, true, 3, code);
      },
      [&](double y, double bandTop) {
        printer_.Line(X + 0.25, y, R - 2.9, bandTop);
        printer_.Line(R - 2.9, bandTop, R, bandTop);
      },
      [&](const std::string&) { return R - 2.9; });
}

void WellDiagram::FillBelowLastSeal() {
  if (LastSealTo < TD)
    PaintPattern(printer_, WellAxis - 0.25, StackTop, 0.5, (TD - LastSealTo) / LogScale, true, true,
                 true, true, 3, "OTH5");
}

void WellDiagram::Standup() {
  const double X = WellAxis, top = GroundLine - SU / LogScale;
  if (SU != 0) {
    RegularFont(printer_);
    PrintCentred(printer_, g_, "Standup", X, top - 0.32);
    PrintCentred(printer_, g_, form_.StringStandUp.Text() + " " + form_.Units.Text(), X,
                 top - 0.175);
  }
  PaintPattern(printer_, X - 0.125, top, 0.25, SU / LogScale, true, true, true, true, 3, "OTH5");
}

// Each bow leaves the casing edge at y, reaches 0.125 in outside it at mid-height and comes
// back at y + h: an arc through those three points, or two straight lines when it is short.
void WellDiagram::Bows(double y, double h) {
  const double X = WellAxis;
  printer_.SetDrawWidth(10);
  if (h > 0.25) {
    const double s = 0.125;
    const double r = s / 2 + h * h / (8 * s);
    const double t = std::asin(std::min(h / (2 * r), 1.0));
    printer_.Circle(X - 0.25 + r, y + h / 2, r, kPi - t, kPi + t);
    printer_.Circle(X + 0.25 - r, y + h / 2, r, 2 * kPi - t, t);
  } else {
    printer_.Line(X - 0.125, y, X - 0.25, y + h / 2);
    printer_.Line(X - 0.25, y + h / 2, X - 0.125, y + h);
    printer_.Line(X + 0.125, y, X + 0.25, y + h / 2);
    printer_.Line(X + 0.25, y + h / 2, X + 0.125, y + h);
  }
}

void WellDiagram::DrawStringPieces(double y, double h, const std::string& type) {
  const double X = WellAxis;
  auto casing = [&] {
    PaintPattern(printer_, X - 0.125, y, 0.25, h, true, true, true, true, 3, "OTH5");
  };
  auto screen = [&] {
    PaintPattern(printer_, X - 0.1, y + 0.01 * h, 0.2, 0.98 * h, false, false, false, false, 3,
                 "SH");
  };
  if (type == entry::kCap) {
    PaintPattern(printer_, X - 0.1375, y, 0.275, h, false, true, true, true, 8, "OTH5");
  } else if (type == entry::kRiser) {
    casing();
  } else if (type == entry::kScreen) {
    casing();
    screen();
  } else if (type == entry::kCentralizer || type == entry::kRiserWithCentralizer) {
    Bows(y, h);
    casing();
  } else if (type == entry::kScreenWithCentralizer) {
    Bows(y, h);
    casing();
    screen();
  } else if (type == entry::kShalePacker) {
    const double p = 0.25 / std::sin(kPi / 4);
    printer_.SetDrawWidth(10);
    printer_.Circle(X, y + h - 0.025 - p, p, 5 * kPi / 4, 7 * kPi / 4);
    casing();
    printer_.SetDrawWidth(10);
    printer_.Line(X - 0.125, y + h - 0.05, X - 0.125, y + h);
    printer_.Line(X + 0.125, y + h - 0.05, X + 0.125, y + h);
    printer_.Line(X - 0.125, y + h - 0.025, X + 0.125, y + h - 0.025);
  }
}

void WellDiagram::StringRows() {
  const double L = g_.PageLeft, X = WellAxis;
  WellTable table{form_.StringFromDepth,
                  form_.StringToDepth,
                  form_.StringType,
                  form_.StringDescription,
                  st_.StringTextRows,
                  st_.StringSlack,
                  st_.StringOverflow,
                  LastStringTo,
                  StringRunsUpward,
                  L + 0.05,
                  L + 1.05,
                  L + 2.375,
                  "STRING DATA OMITTED DUE TO LACK OF SPACE"};
  Rows(
      table, [&](double y, double h, const std::string& type) { DrawStringPieces(y, h, type); },
      [&](double y, double bandTop) {
        printer_.Line(X - 0.125, y, X - 0.25, y);
        printer_.Line(X - 0.25, y, L + 2.9, bandTop);
        printer_.Line(L + 2.9, bandTop, L, bandTop);
      },
      // Right-aligned to end at the leader's bend, measured in the notice's own font.
      [&](const std::string& notice) { return L + 2.9 - printer_.TextWidth(notice); });
}

bool WellDiagram::DepthCheck() {
  if (st_.FirstPass) return true;
  if (TD < LastSealTo) return Refuse("Filter or Seal Depth exceeds the Total Depth for this well.");
  if (TD < LastStringTo) return Refuse("String Depth exceeds the Total Depth for this well.");
  // A row that ends above its From depth (out of order in a log file, or negative) would be
  // drawn upwards over the rows before it.
  if (SealRunsUpward)
    return Refuse("A Filter or Seal Depth is above the one before it for this well.");
  if (StringRunsUpward) return Refuse("A String Depth is above the one before it for this well.");
  return true;
}

void WellDiagram::TotalDepthLabel() {
  RegularFont(printer_);
  PrintCentred(printer_, g_, form_.TotalDepth.Text() + " " + form_.Units.Text() + " T.D.", WellAxis,
               GroundLine + TD / LogScale + 0.05);
}

}  // namespace

BranchOutcome PrintWellDiagram(ReportContext& ctx) { return WellDiagram(ctx).Run(); }

}  // namespace report
