#include "report/print_command.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "entry/depth_text.h"
#include "entry/header_fields.h"
#include "report/text_fitting.h"

namespace report {

namespace {

const char* const kLogoPicture = "logo.svg";
const char* const kCrLf = "\r\n";

// Widths of one-line header values: the left column from PageLeft + 0.1 to PageRight - 2,
// the right one from PageRight - 1.9 to PageRight.
constexpr double kLeftValueWidth = 4.775;
constexpr double kRightValueWidth = 1.9;
// Height in inches of a header row. The cells and the grid lines are both placed by it; the
// title's centre (0.15) and frame (0.28) are written out and must change with it.
constexpr double kRowStep = 0.3;

// The logo's box on page 1.
constexpr double kLogoWidth = 2.98;
constexpr double kLogoHeight = 0.55;

// Spaces alone count as blank: an empty text gives false, a lone tab gives true.
bool HasNonBlank(const std::string& text) {
  return text.find_first_not_of(' ') != std::string::npos;
}

// " at " stands between a date and a time only when both hold more than blanks.
std::string DateAndTime(const std::string& date, const std::string& time) {
  if (HasNonBlank(date) && HasNonBlank(time)) return date + " at " + time;
  // With either side blank the two are joined as they stand, so an empty date and the time "9:00"
  // give just "9:00".
  return date + time;
}

// Digits after the first point of a depth's general number form (0 when it has none).
int DecimalsOf(const std::string& general) {
  // CharPos counts from 1 and gives size + 1 when there is no point: "12.5" yields 4 - 3 = 1,
  // while "12" yields 2 - 3 = -1, which the max turns into 0.
  const int point = CharPos(general, '.');
  return std::max(0, static_cast<int>(general.size()) - point);
}

}  // namespace

std::string GeneralNumberText(const std::string& text) {
  std::string_view body(text);
  const size_t first = body.find_first_not_of(' ');
  if (first == std::string_view::npos) return text;
  body = body.substr(first, body.find_last_not_of(' ') - first + 1);
  // The number has to fill the whole trimmed text. "12.5 ft" comes back unchanged, and the four
  // characters after its point then count as decimals in CountDepthDecimals.
  if (entry::NumberPrefixLength(body) != body.size()) return text;
  return entry::DepthText(entry::LeadingNumber(body));
}

// Rounds the depth's shortest decimal form (the digits the program shows for it) rather than
// its binary value, so that a typed 2.675 gives 2.68; halves round away from zero.
std::string FormatDepth(double value, int decimals) {
  decimals = std::max(decimals, 0);
  std::string shortest = entry::DepthText(value);
  // The sign is taken off so that the digits are rounded by magnitude; this is what sends halves
  // away from zero on both sides, -2.5 with no decimals giving -3.
  const bool negative = !shortest.empty() && shortest[0] == '-';
  if (negative) shortest.erase(0, 1);
  const size_t point = shortest.find('.');
  std::string whole = shortest.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : shortest.substr(point + 1);
  const size_t wanted = static_cast<size_t>(decimals);
  if (fraction.size() > wanted) {
    // The first dropped digit alone decides: 2.349 to one decimal looks at the 4 and stays 2.3.
    const bool roundUp = fraction[wanted] >= '5';
    fraction.resize(wanted);
    if (roundUp) {
      // Whole part and kept decimals are joined so that a carry can cross the point. For 9.96 to
      // one decimal, "99" becomes "00", k reaches 0, a 1 goes in front, and "100" splits into "10"
      // and "0".
      std::string digits = whole + fraction;
      size_t k = digits.size();
      while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
      if (k == 0)
        digits.insert(digits.begin(), '1');
      else
        ++digits[k - 1];
      // The split is counted from the right, because a carry may have added a digit on the left.
      whole = digits.substr(0, digits.size() - wanted);
      fraction = digits.substr(digits.size() - wanted);
    }
  } else {
    fraction.append(wanted - fraction.size(), '0');
  }
  std::string out = wanted > 0 ? whole + "." + fraction : whole;
  // A value that rounds to nothing prints without a sign.
  if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(out.begin(), '-');
  return out;
}

std::string DepthThatFits(platform::Printer& printer, double value, int decimals, double width) {
  std::string text = FormatDepth(value, decimals);
  const int fits = FitChars(printer, text, width);
  if (fits == static_cast<int>(text.size())) return text;
  // Each decimal left out makes the text a character shorter (or keeps its length when the
  // rounding carries into a new digit), so no text longer than the part that fits is tried.
  for (int d = std::min(decimals - 1, fits); d >= 0; --d) {
    text = FormatDepth(value, d);
    if (printer.TextWidth(text) < width) return text;
  }
  std::string marks(text.size(), '#');
  marks.resize(static_cast<size_t>(FitChars(printer, marks, width)));
  return marks;
}

void ShowWarning(platform::Desktop& desktop, const std::string& message,
                 const std::string& outcome) {
  platform::ShowWarning(desktop, message + kCrLf + kCrLf + outcome);
}

void RefuseReport(ReportContext& ctx, const std::string& message, const std::string& outcome) {
  ShowWarning(ctx.desktop, message, outcome);
  ctx.printer.KillDoc();
}

void Report::MenuPrint_Click() {
  // state_ outlives a click, so the figures and the flag of an earlier print are cleared before
  // the first run.
  state_.StringOverflow = 0;
  state_.SealOverflow = 0;
  state_.StringSlack = 0;
  state_.SealSlack = 0;
  state_.SecondPassNeeded = false;
  state_.FirstPass = true;
  PrintReport();
  // A run that stops at the empty-log warning never reaches a branch, so the flag is still false
  // and the warning is not shown twice.
  if (state_.SecondPassNeeded) {
    // SecondPassNeeded is still set during the second run, so FirstPass has to be false by then or
    // EndJob would discard that job too.
    state_.FirstPass = false;
    AdjustTextRows(state_);
    PrintReport();
  }
}

void Report::CountDepthDecimals() {
  int most = 0;
  if (!entry::InfoOf(form_.LogTypeNo).lithologyTable) {
    for (int row = 1; row <= entry::kTableRows; ++row) {
      most = std::max(most, DecimalsOf(GeneralNumberText(form_.StringToDepth(row).Text())));
      most = std::max(most, DecimalsOf(GeneralNumberText(form_.SealToDepth(row).Text())));
    }
  } else {
    for (const entry::LithologyRecord& record : form_.LithologyRecords.All())
      most = std::max(most, DecimalsOf(entry::DepthText(record.ToDepth)));
  }
  // A text from a log file may hold any number of characters after a point; the count must
  // not wrap around.
  state_.DepthDecimals =
      static_cast<int16_t>(std::min(most, static_cast<int>(std::numeric_limits<int16_t>::max())));
}

void Report::PrintReport() {
  PageGeometry& g = geometry_;
  state_.DepthDecimals = 0;
  CountDepthDecimals();
  g.PageTop = 0.5;
  g.PageLeft = 0.625;
  g.PageRight = 7.5;
  g.PageBottom = 10.25;
  g.PageStep = 8.75;
  g.HeaderHeight = 0;
  g.BottomLimit = 0;

  if (entry::InfoOf(form_.LogTypeNo).lithologyTable && form_.LithologyRecords(1).ToDepth == 0) {
    ShowWarning(form_.desktop(), "The log has not been entered!", "Report cancelled.");
    return;
  }

  g.DepthFormat = state_.DepthDecimals == 0
                      ? "0"
                      : "0." + std::string(static_cast<size_t>(state_.DepthDecimals), '0');

  PrintHeaderBlock();
  DrawHeaderGrid();

  const bool logo = form_.PrintLogo.Value() != 0;
  if (logo)
    printer_.PaintPictureScaled(kLogoPicture, g.PageLeft, g.PageBottom - 0.5, kLogoWidth,
                                kLogoHeight);
  g.BottomLimit = logo ? g.PageBottom - 0.75 : g.PageBottom - 0.2;

  // The branches start from the report font and the grid's line width.
  printer_.SetFontName(kReportFont);
  printer_.SetFontSize(9);
  printer_.SetFontBold(false);
  printer_.SetFontItalic(false);
  printer_.SetDrawWidth(2);
  printer_.SetDrawStyle(0);

  ReportContext ctx{form_, printer_, form_.desktop(), state_, geometry_};
  const BranchOutcome outcome = entry::InfoOf(form_.LogTypeNo).lithologyTable
                                    ? PrintLithologyPages(ctx)
                                    : PrintWellDiagram(ctx);
  if (outcome == BranchOutcome::Discarded) return;
  EndJob();
}

void Report::PrintHeaderBlock() {
  const PageGeometry& g = geometry_;
  const double left = g.PageLeft;
  const double right = g.PageRight - 2;
  const bool well = !entry::InfoOf(form_.LogTypeNo).lithologyTable;

  // The job opens with an empty line, which draws nothing.
  printer_.SetFontName(kOpeningLineFont);
  printer_.SetFontSize(12);
  printer_.SetFontBold(false);
  printer_.SetFontItalic(false);
  printer_.SetCurrentX(0);
  printer_.SetCurrentY(0);
  printer_.Print("", true);

  printer_.SetFontName(kReportFont);
  printer_.SetFontBold(true);
  printer_.SetFontSize(9);
  printer_.SetCurrentX(g.PageLeft + 0.025);
  printer_.SetCurrentY(g.PageTop);
  printer_.Print("Report Date:", true);
  printer_.SetFontBold(false);
  printer_.SetCurrentX(g.PageLeft + 0.1);
  printer_.Print(form_.desktop().ShortDate(), true);

  const std::string title = entry::InfoOf(form_.LogTypeNo).reportTitle;
  printer_.SetFontBold(true);
  printer_.SetFontSize(14);
  const double centreX = (g.PageLeft + 0.85 + g.PageRight - 2) / 2;
  const double centreY = g.PageTop + 0.15;
  printer_.SetCurrentX(centreX - printer_.TextWidth(title) / 2);
  printer_.SetCurrentY(centreY - printer_.TextHeight(title) / 2);
  printer_.Print(title, true);
  printer_.SetFontSize(9);

  // The cells row by row, the left one first: each header field that has one, and the total
  // depth, which comes from the log's tables.
  struct Cell {
    int row;
    bool onRight;
    const entry::HeaderField* field;  // nullptr for the total depth
  };
  std::vector<Cell> cells = {{2, true, nullptr}};
  for (const entry::HeaderField& f : entry::kHeaderFields)
    if (f.cell != entry::HeaderCell::None) cells.push_back({f.cellRow, f.cellOnRight, &f});
  std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    return a.row != b.row ? a.row < b.row : !a.onRight && b.onRight;
  });

  bool wrappedBefore = false;
  for (const Cell& c : cells) {
    const double x = c.onRight ? right : left;
    const double y = g.PageTop + kRowStep * c.row;
    const double width = c.onRight ? kRightValueWidth : kLeftValueWidth;
    if (!c.field) {
      const std::string lastDepth = entry::DepthText(LastToDepth(form_.LithologyRecords));
      const std::string totalDepth =
          (well ? form_.TotalDepth.Text() : lastDepth) + " " + form_.Units.Text();
      PrintCell("Total Depth:", &totalDepth, x, y, width);
      continue;
    }
    const std::string& label = c.field->label(form_).Caption();
    const std::string& text = c.field->control(form_).Text();
    std::string value;
    switch (c.field->cell) {
      case entry::HeaderCell::None:
        break;
      case entry::HeaderCell::Text:
        PrintCell(label, &text, x, y, width);
        break;
      case entry::HeaderCell::WithUnitsAndDatum:
        value = text + " " + form_.Units.Text() + " " + form_.Datum.Text();
        PrintCell(label, text.empty() ? nullptr : &value, x, y, width);
        break;
      case entry::HeaderCell::WithTime:
        value = DateAndTime(text, (c.field + 1)->control(form_).Text());
        PrintCell(label, &value, x, y, width);
        break;
      case entry::HeaderCell::WithUnitsInAWell:
        value = well ? text + " " + form_.Units.Text() : text;
        PrintCell(label, text.empty() ? nullptr : &value, x, y, width);
        break;
      case entry::HeaderCell::Wrapped: {
        // The block ends 0.05 in below the longer of the wrapped texts.
        const double end = PrintWrappedCell(label, text, x, y, width);
        if (!wrappedBefore || end + 0.05 > g.PageTop + g.HeaderHeight)
          geometry_.HeaderHeight = end - g.PageTop + 0.05;
        wrappedBefore = true;
        break;
      }
    }
  }
}

void Report::PrintLabel(const std::string& label, double columnLeft, double rowTop) {
  printer_.SetFontBold(true);
  printer_.SetCurrentX(columnLeft + 0.025);
  printer_.SetCurrentY(rowTop);
  printer_.Print(label, true);
  printer_.SetFontBold(false);
}

void Report::PrintCell(const std::string& label, const std::string* value, double columnLeft,
                       double rowTop, double width) {
  PrintLabel(label, columnLeft, rowTop);
  if (value == nullptr) return;
  printer_.SetCurrentX(columnLeft + 0.1);
  // The width runs up to the column's right line: a cut value stops a blank short of it.
  printer_.Print(value->substr(0, static_cast<size_t>(FitCharsWithGap(printer_, *value, width, 1))),
                 true);
}

double Report::PrintWrappedCell(const std::string& label, const std::string& text,
                                double columnLeft, double rowTop, double width) {
  PrintLabel(label, columnLeft, rowTop);
  // The lines follow the label's; wrapped in one pass, so that a comment of many thousand
  // lines is not copied again for each of them.
  PrintText(printer_, text, columnLeft + 0.1, printer_.CurrentY(), width, true, 'L');
  return printer_.CurrentY();
}

void Report::DrawHeaderGrid() {
  const PageGeometry& g = geometry_;
  const double bottom = g.PageTop + g.HeaderHeight;
  printer_.SetDrawWidth(2);
  printer_.SetDrawStyle(0);

  // The title cell's inner frame, 0.02 in inside its grid lines.
  const double x1 = g.PageLeft + 0.87, y1 = g.PageTop + 0.02;
  const double x2 = g.PageRight - 2.02, y2 = g.PageTop + 0.28;
  printer_.Line(x1, y1, x2, y1);
  printer_.Line(x2, y1, x2, y2);
  printer_.Line(x2, y2, x1, y2);
  printer_.Line(x1, y2, x1, y1);

  printer_.Line(g.PageLeft, g.PageTop, g.PageRight, g.PageTop);
  // The seventh line, at 2.6, is the top of the wrapped row. That row's bottom is drawn separately
  // because its height follows its text.
  for (int k = 1; k <= 7; ++k)
    printer_.Line(g.PageLeft, g.PageTop + kRowStep * k, g.PageRight, g.PageTop + kRowStep * k);
  printer_.Line(g.PageLeft, bottom, g.PageRight, bottom);
  printer_.Line(g.PageLeft, g.PageTop, g.PageLeft, bottom);
  // Only the first row has three cells, so the date cell's right edge stops at that row's bottom.
  printer_.Line(g.PageLeft + 0.85, g.PageTop, g.PageLeft + 0.85, g.PageTop + kRowStep);
  printer_.Line(g.PageRight - 2, g.PageTop, g.PageRight - 2, bottom);
  printer_.Line(g.PageRight, g.PageTop, g.PageRight, bottom);
}

void Report::EndJob() {
  // The measuring run of a monitoring well is never printed.
  if (state_.FirstPass && state_.SecondPassNeeded) {
    printer_.KillDoc();
    return;
  }
  const platform::EndDocResult result = printer_.EndDoc();
  if (result.outcome != platform::EndDocOutcome::Failed) return;
  const std::string why = result.error.empty() ? "The printer reported an error." : result.error;
  ShowWarning(form_.desktop(), why, "The report was not printed.");
}

}  // namespace report
