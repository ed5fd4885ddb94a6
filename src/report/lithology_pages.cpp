// The lithology pages of a boring log or test pit: scale, page count, page furniture and the
// intervals on each page.
#include <cstdint>
#include <string>
#include <vector>

#include "entry/depth_text.h"
#include "report/pattern_boxes.h"
#include "report/report_context.h"
#include "report/text_fitting.h"

namespace report {
namespace {

constexpr char kScaleTitle[] = "Log Report Scale";
constexpr char kCancelled[] = "Report cancelled.";
constexpr int16_t kMostPages = INT16_MAX;

// Which log types show a column.
enum class ShownOn { Both, BoringLog, TestPit };

// The column's vertical line in the title grid, at its left edge: from the grid's top to its
// bottom, or, under the one title that spans two columns ("Penetration"), the line that starts
// the spanning cell, the line between the spanned columns from under that title, and the line
// that ends the cell.
enum class GridLine { Full, SpanStart, UnderSpan, SpanEnd };

// What a column's row shows: a depth worked out from the record, or one of its texts.
enum class DepthValue { None, Top, Thickness, BottomElevation };

// One column of the lithology table. Places are inches right of LogColumnRight, those of the
// graphic log right of PageLeft; a column reaches to the next one's left edge, the last to
// PageRight.
struct Column {
  ShownOn shownOn = ShownOn::Both;
  bool fromPageLeft = false;
  double left = 0;
  GridLine grid = GridLine::Full;
  // The titles, centred on their x or left-aligned at it: the first line (none when null) its
  // height above TableTop, the second line (null: the units in parentheses, cut to the column).
  bool centred = false;
  const char* title1 = nullptr;
  double title1X = 0;
  double title1Above = 0;
  const char* title2 = nullptr;
  double title2X = 0;
  // The row: a depth placed by its right edge and kept narrower than a width, or a text wrapped
  // at textX in textWidth (0: up to PageRight).
  DepthValue depth = DepthValue::None;
  double depthRight = 0;
  double depthCut = 0;
  std::string entry::LithologyRecord::*text = nullptr;
  double textX = 0;
  double textWidth = 0;
  char align = 'L';
};

using entry::LithologyRecord;
// clang-format off
constexpr Column kColumns[] = {
    {.shownOn = ShownOn::Both, .fromPageLeft = true, .left = 0, .grid = GridLine::Full,
     .centred = false, .title1 = "Graphical", .title1X = 0.05, .title1Above = 0.37,
     .title2 = "Log", .title2X = 0.05},
    {.shownOn = ShownOn::Both, .left = 0.15, .grid = GridLine::Full, .centred = true,
     .title1 = "Top Depth", .title1X = 0.45, .title1Above = 0.37,
     .depth = DepthValue::Top, .depthRight = 0.7, .depthCut = 0.55},
    {.shownOn = ShownOn::Both, .left = 0.75, .grid = GridLine::Full, .centred = true,
     .title1 = "Thick.", .title1X = 0.975, .title1Above = 0.37,
     .depth = DepthValue::Thickness, .depthRight = 1.15, .depthCut = 0.4},
    {.shownOn = ShownOn::Both, .left = 1.2, .grid = GridLine::Full, .centred = true,
     .title1 = "Bt.Elev.", .title1X = 1.45, .title1Above = 0.37,
     .depth = DepthValue::BottomElevation, .depthRight = 1.65, .depthCut = 0.45},
    {.shownOn = ShownOn::Both, .left = 1.7, .grid = GridLine::Full, .centred = true,
     .title1 = "Strata", .title1X = 1.95, .title1Above = 0.37, .title2 = "Code", .title2X = 1.95,
     .text = &LithologyRecord::StrataCode, .textX = 1.7, .textWidth = 0.5, .align = 'C'},
    {.shownOn = ShownOn::Both, .left = 2.2, .grid = GridLine::Full, .centred = false,
     .title1 = "Material", .title1X = 2.25, .title1Above = 0.37, .title2 = "Description",
     .title2X = 2.25,
     .text = &LithologyRecord::Description, .textX = 2.25, .textWidth = 0.9, .align = 'L'},
    {.shownOn = ShownOn::Both, .left = 3.2, .grid = GridLine::Full, .centred = true,
     .title1 = "Sample", .title1X = 3.45, .title1Above = 0.37, .title2 = "No.", .title2X = 3.45,
     .text = &LithologyRecord::SampleNo, .textX = 3.225, .textWidth = 0.45, .align = 'C'},
    {.shownOn = ShownOn::Both, .left = 3.7, .grid = GridLine::Full, .centred = false,
     .title1 = "Sampling", .title1X = 3.75, .title1Above = 0.37, .title2 = "Method",
     .title2X = 3.75,
     .text = &LithologyRecord::SamplingMethod, .textX = 3.75, .textWidth = 0.75, .align = 'L'},
    {.shownOn = ShownOn::BoringLog, .left = 4.5, .grid = GridLine::SpanStart, .centred = true,
     .title1 = "Penetration", .title1X = 5.05, .title1Above = 0.39, .title2 = "Type",
     .title2X = 4.8,
     .text = &LithologyRecord::Penetration, .textX = 4.55, .textWidth = 0.55, .align = 'L'},
    {.shownOn = ShownOn::BoringLog, .left = 5.1, .grid = GridLine::UnderSpan, .centred = true,
     .title2 = "Rate", .title2X = 5.35,
     .text = &LithologyRecord::Rate, .textX = 5.125, .textWidth = 0.45, .align = 'C'},
    {.shownOn = ShownOn::BoringLog, .left = 5.6, .grid = GridLine::SpanEnd, .centred = false,
     .title2 = "Remarks", .title2X = 5.65,
     .text = &LithologyRecord::Remarks, .textX = 5.65, .align = 'L'},
    {.shownOn = ShownOn::TestPit, .left = 4.5, .grid = GridLine::Full, .centred = false,
     .title2 = "Remarks", .title2X = 4.55,
     .text = &LithologyRecord::Remarks, .textX = 4.55, .align = 'L'},
};
// clang-format on

// The columns of a log type, left to right.
std::vector<const Column*> ColumnsOf(bool boringLog) {
  std::vector<const Column*> columns;
  for (const Column& column : kColumns)
    if (column.shownOn == ShownOn::Both ||
        column.shownOn == (boringLog ? ShownOn::BoringLog : ShownOn::TestPit))
      columns.push_back(&column);
  return columns;
}

// The record that Insert Row opens, until its row is stored: no depth and no text. Record 1
// always holds a depth when the log is printed.
bool IsBlankRecord(const entry::RecordArray& records, int i) {
  const entry::LithologyRecord& r = records(i);
  return i >= 2 && r.ToDepth == 0 && r.StrataPattern.empty() && r.StrataCode.empty() &&
         r.Description.empty() && r.SampleNo.empty() && r.SamplingMethod.empty() &&
         r.Penetration.empty() && r.Rate.empty() && r.Remarks.empty();
}

class LithologyPages {
 public:
  explicit LithologyPages(ReportContext& ctx)
      : ctx_(ctx), form_(ctx.form), printer_(ctx.printer), g_(ctx.geometry) {}

  BranchOutcome Run();

 private:
  // The first record that ends above the record before it, or 0 when the depths run down.
  int FirstRecordOutOfOrder() const;
  bool AskScale();
  // The number of pages the log fills at the scale, or 0 when it would pass 32767.
  int16_t CountPages() const;
  bool AcceptPageCount();
  void PageFurniture(int page);
  void ColumnTitles();
  void TitleGrid();
  void LayOutRecords();
  void LeaderAndSeparator(double y);
  // The notices' small italic (bold for an omission), and the rows' font that follows them.
  void NoticeFont(bool bold);
  void RowFont();
  // Moves the band of a notice up so that the notice ends above the text floor, when it would
  // not where it stands and the rows above it leave room. False when they do not.
  bool PlaceNotice(bool bold);
  void Notice(const char* text, bool bold);
  void PrintRow(const entry::LithologyRecord& record, double fromDepth);
  void PrintDepth(double value, double rightEdge, double cutWidth, double y0);
  // The width a column's text is counted and printed in; the last column's runs to PageRight.
  double TextWidth(const Column& column) const {
    return column.textWidth != 0 ? column.textWidth
                                 : g_.PageRight - (LogColumnRight + column.textX);
  }
  void TotalDepthLabel();
  bool AcceptOmittedText();

  double FirstTableTop() const { return g_.PageTop + g_.HeaderHeight + 0.45; }
  double FirstBottomLimit() const {
    return form_.PrintLogo.Value() != 0 ? g_.PageBottom - 0.75 : g_.PageBottom - 0.2;
  }
  // Where record i begins. The record after a blank one begins at the last depth above it: a
  // log file rebuilds its From depth from the blank's To of 0, the window from the depth
  // before the blank, and both must print alike.
  double FromDepthOf(int i) const;

  ReportContext& ctx_;
  entry::Form1& form_;
  platform::Printer& printer_;
  PageGeometry& g_;

  bool boringLog_ = true;
  std::vector<const Column*> columns_;
  const Column* topDepth_ = nullptr;
  double LogScale = 0;
  double LogLength = 0;
  int16_t PageCount = 0;
  double TableTop = 0;
  double PageStartPosition = 0;
  double PageEndPosition = 0;
  double LogPosition = 0;
  int PageFirstRecord = 1;
  bool PageFull = false;
  bool TextOmitted = false;
  bool PageTextOmitted = false;
  bool TextHeldBack = false;
  double TextBandTop = 0;
  double LastTextBottom = 0;
  double LogColumnRight = 0;
  // The page place of the last box laid out, under which the T.D. label goes.
  double lastBoxY_ = 0;
  double lastBoxHeight_ = 0;
  // The page footer's top and left edge; nothing of the table prints in the footer's band.
  double footerTop_ = 0;
  double footerLeft_ = 0;
  // The lowest y at which a text or notice of this page's rows may end (see LayOutRecords).
  double textFloor_ = 0;
  // The bottom of the lowest text or notice printed on this page (0: none).
  double lowestPrinted_ = 0;
  bool lastPage_ = false;
  // The record whose row lines were counted last, and their number.
  int countedRecord_ = 0;
  int countedLines_ = 1;
};

BranchOutcome LithologyPages::Run() {
  boringLog_ = entry::InfoOf(form_.LogTypeNo).penetration;
  // A header block that reaches the bottom limit (pages of comments) leaves page 1 no room
  // for the table, and every page after it would hold nothing but a stretch of boxes.
  if (!(FirstBottomLimit() - FirstTableTop() > 0)) {
    RefuseReport(ctx_, "The header block leaves no room on the page for the log.", kCancelled);
    return BranchOutcome::Discarded;
  }
  // A log file can hold To depths out of order; the boxes cannot run back up over the log.
  if (const int k = FirstRecordOutOfOrder(); k != 0) {
    RefuseReport(ctx_, "Record " + std::to_string(k) + " ends above the record before it.",
                 kCancelled);
    return BranchOutcome::Discarded;
  }
  if (!AskScale() || !AcceptPageCount()) {
    printer_.KillDoc();
    return BranchOutcome::Discarded;
  }

  PageFirstRecord = 1;
  LogPosition = 0;
  TableTop = FirstTableTop();
  TextOmitted = false;
  PageFull = false;
  TextHeldBack = false;
  LogColumnRight = g_.PageLeft + 0.5;
  columns_ = ColumnsOf(boringLog_);
  for (const Column* column : columns_)
    if (column->depth == DepthValue::Top) topDepth_ = column;
  lastBoxY_ = TableTop;
  lastBoxHeight_ = 0;

  for (int page = 1; page <= PageCount; ++page) {
    TextBandTop = 0;
    LastTextBottom = 0;
    PageTextOmitted = false;
    lowestPrinted_ = 0;
    lastPage_ = page == PageCount;
    PageFurniture(page);
    LayOutRecords();
  }

  TotalDepthLabel();
  if (!AcceptOmittedText()) {
    printer_.KillDoc();
    return BranchOutcome::Discarded;
  }
  return BranchOutcome::Completed;
}

int LithologyPages::FirstRecordOutOfOrder() const {
  const auto& records = form_.LithologyRecords;
  double above = records(1).ToDepth;
  for (int i = 2; i <= records.Count(); ++i) {
    if (IsBlankRecord(records, i)) continue;
    if (records(i).ToDepth < above) return i;
    above = records(i).ToDepth;
  }
  return 0;
}

bool LithologyPages::AskScale() {
  const std::string prompt =
      "ENTER LOG SCALE\r\n\r\n(NOTE: This is the units of depth per printed inch.)";
  LogScale = 0;
  while (!(LogScale > 0)) {
    const std::string answer = ctx_.desktop.InputBox(prompt, kScaleTitle);
    if (answer.empty()) return false;
    LogScale = entry::LeadingNumber(answer);
    if (!(LogScale > 0)) {
      ctx_.desktop.Beep();
      continue;
    }
    LogLength = LastToDepth(form_.LithologyRecords) / LogScale;
    PageCount = CountPages();
    if (PageCount == 0) {
      ShowWarning(ctx_.desktop, "This scale gives the Log Report more than 32767 pages.",
                  "Please enter a larger scale.");
      LogScale = 0;
    }
  }
  return true;
}

double LithologyPages::FromDepthOf(int i) const {
  const auto& records = form_.LithologyRecords;
  if (i < 2 || !IsBlankRecord(records, i - 1)) return records(i).FromDepth;
  int above = i - 1;
  while (IsBlankRecord(records, above)) --above;
  return records(above).ToDepth;
}

// The page ends are summed as the page loop sums them, so the last page counted is the one on
// which the last box ends.
int16_t LithologyPages::CountPages() const {
  double pageEnd = FirstBottomLimit() - FirstTableTop();
  int16_t count = 1;
  while (pageEnd < LogLength) {
    if (count == kMostPages) return 0;
    pageEnd += g_.PageStep;
    ++count;
  }
  return count;
}

bool LithologyPages::AcceptPageCount() {
  const std::string text = "The Log Report will be  " + std::to_string(PageCount) +
                           " pages at this scale.\r\n\r\nIs this acceptable?";
  return ctx_.desktop.MsgBox(text, kScaleTitle, platform::MsgButtons::YesNo,
                             platform::MsgIcon::None,
                             platform::MsgDefault::First) == platform::MsgResult::Yes;
}

void LithologyPages::PageFurniture(int page) {
  // The empty line opens every page with output of its own.
  printer_.SetFontName(kOpeningLineFont);
  printer_.SetFontSize(10);
  printer_.Print("", true);
  printer_.SetFontName(kReportFont);
  printer_.SetFontBold(false);
  printer_.SetFontItalic(false);

  const std::string footer = "Page  " + std::to_string(page) + " of  " + std::to_string(PageCount);
  footerTop_ = g_.PageBottom - (printer_.TextHeight(footer) + 0.05);
  footerLeft_ = g_.PageRight - printer_.TextWidth(footer);
  printer_.SetCurrentY(footerTop_);
  printer_.SetCurrentX(footerLeft_);
  printer_.Print(footer, true);

  if (page == 1) {
    g_.BottomLimit = FirstBottomLimit();
    PageStartPosition = 0;
    PageEndPosition = g_.BottomLimit - TableTop;
  } else {
    g_.BottomLimit = g_.PageBottom - 0.2;
    PageStartPosition = PageEndPosition;
    PageEndPosition = PageEndPosition + g_.PageStep;
    const std::string date = ctx_.desktop.ShortDate();
    const double dateLeft = g_.PageRight - printer_.TextWidth(date);
    printer_.SetCurrentX(dateLeft);
    printer_.SetCurrentY(g_.PageTop);
    printer_.Print(date, true);
    printer_.SetFontBold(true);
    printer_.SetCurrentX(g_.PageLeft);
    printer_.SetCurrentY(g_.PageTop);
    printer_.Print(form_.IDLabel.Caption(), false);
    printer_.SetFontBold(false);
    // A long ID stops a blank short of the date.
    const std::string id = " " + form_.ID.Text();
    const double room = dateLeft - printer_.CurrentX();
    printer_.Print(id.substr(0, static_cast<size_t>(FitCharsWithGap(printer_, id, room, 1))), true);
  }

  ColumnTitles();
  TitleGrid();
}

void LithologyPages::ColumnTitles() {
  auto left = [&](const std::string& title, double x, double y) {
    printer_.SetCurrentX(x);
    printer_.SetCurrentY(y);
    printer_.Print(title, true);
  };
  auto place = [&](const Column& column, const std::string& title, double x, double y) {
    const double at = (column.fromPageLeft ? g_.PageLeft : LogColumnRight) + x;
    left(title, column.centred ? at - printer_.TextWidth(title) / 2 : at, y);
  };

  printer_.SetFontSize(9);
  printer_.SetFontBold(true);
  const std::string units = "(" + form_.Units.Text() + ")";
  double y = TableTop - 0.225;
  for (size_t k = 0; k < columns_.size(); ++k) {
    const Column& column = *columns_[k];
    if (column.title2 != nullptr) {
      place(column, column.title2, column.title2X, y);
      continue;
    }
    // The units are typed: a long text is cut a blank inside its column's grid lines, not run
    // over them.
    const double from = LogColumnRight + column.left;
    const double to = LogColumnRight + columns_[k + 1]->left;
    const std::string shown =
        units.substr(0, static_cast<size_t>(FitCharsWithGap(printer_, units, to - from, 2)));
    left(shown, (from + to) / 2 - printer_.TextWidth(shown) / 2, y);
  }
  for (const Column* column : columns_)
    if (column->title1 != nullptr)
      place(*column, column->title1, column->title1X, TableTop - column->title1Above);
  printer_.SetFontBold(false);
}

void LithologyPages::TitleGrid() {
  const double c = LogColumnRight;
  const double top = TableTop - 0.41;
  const double bottom = TableTop - 0.05;
  printer_.SetDrawWidth(2);
  printer_.Line(g_.PageLeft, top, g_.PageRight, top);
  printer_.Line(g_.PageLeft, bottom, g_.PageRight, bottom);
  const Column* spanStart = nullptr;
  const Column* spanEnd = nullptr;
  for (const Column* column : columns_) {
    if (column->grid == GridLine::SpanStart) spanStart = column;
    if (column->grid == GridLine::SpanEnd) spanEnd = column;
    if (column->grid == GridLine::Full || column->grid == GridLine::SpanStart) {
      const double x = (column->fromPageLeft ? g_.PageLeft : c) + column->left;
      printer_.Line(x, top, x, bottom);
    }
  }
  printer_.Line(g_.PageRight, top, g_.PageRight, bottom);
  if (spanStart != nullptr && spanEnd != nullptr) {
    const double underSpan = TableTop - 0.24;
    printer_.Line(c + spanStart->left, underSpan, c + spanEnd->left, underSpan);
    for (const Column* column : columns_)
      if (column->grid == GridLine::UnderSpan)
        printer_.Line(c + column->left, underSpan, c + column->left, bottom);
    printer_.Line(c + spanEnd->left, top, c + spanEnd->left, bottom);
  }
}

void LithologyPages::LayOutRecords() {
  const auto& records = form_.LithologyRecords;
  const double lineHeight = printer_.TextHeight("X");
  // Row texts may end up to 0.05 in below the bottom limit, but never in the page footer's band.
  // On the last page the T.D. label goes 0.05 in below the lowest of the last box and the rows'
  // texts: a row that ends below the last box leaves the label its line above the footer.
  textFloor_ = footerTop_;
  if (lastPage_) {
    const double logEnd = TableTop + LogLength - PageStartPosition;
    textFloor_ = MinValue(footerTop_, MaxValue(logEnd, footerTop_ - (0.05 + lineHeight)));
  }
  for (int i = PageFirstRecord; i <= records.Count(); ++i) {
    if (IsBlankRecord(records, i)) continue;
    const entry::LithologyRecord& record = records(i);
    const double fromDepth = FromDepthOf(i);

    // Box: each box starts where the one before it ended.
    const double boxTop = LogPosition;
    const bool topClosed = !(boxTop > fromDepth / LogScale);
    double boxBottom = record.ToDepth / LogScale;
    if (boxBottom < boxTop) boxBottom = boxTop;  // never back up over the boxes laid
    bool bottomClosed = true;
    if (boxBottom > PageEndPosition) {
      boxBottom = PageEndPosition;
      bottomClosed = false;
      PageFull = true;
    }
    LogPosition = boxBottom;

    const double y = TableTop + boxTop - PageStartPosition;
    const double h = boxBottom - boxTop;
    lastBoxY_ = y;
    lastBoxHeight_ = h;
    PaintPattern(printer_, g_.PageLeft, y, 0.5, h, topClosed, true, bottomClosed, true, 3,
                 record.StrataPattern);
    if (!topClosed || !bottomClosed)
      DrawContinuationMarks(printer_, g_.PageLeft, y, 0.5, h, topClosed, bottomClosed, 3);

    TextBandTop = LastTextBottom + 0.05 > y ? LastTextBottom + 0.05 : y;

    // A record that runs on over many pages comes first on each of them; its long texts are
    // wrapped once.
    if (i != countedRecord_) {
      countedRecord_ = i;
      countedLines_ = 1;
      for (const Column* column : columns_)
        if (column->text != nullptr)
          countedLines_ = static_cast<int>(
              MaxValue(CountWrappedLines(printer_, record.*column->text, TextWidth(*column)),
                       countedLines_));
    }
    const int rowLines = countedLines_;

    const bool noRoom = TextBandTop + rowLines * lineHeight > g_.BottomLimit ||
                        TextBandTop + 0.05 + rowLines * lineHeight > textFloor_ || PageTextOmitted;
    if (noRoom && !PageTextOmitted && PageFull) {
      if (PlaceNotice(false)) {
        LeaderAndSeparator(y);
        Notice("LITHOLOGY DATA PRINTED ON NEXT PAGE", false);
      }
      TextHeldBack = true;
    } else if (noRoom && !TextOmitted) {
      if (PlaceNotice(true)) {
        if (topClosed) LeaderAndSeparator(y);
        Notice("LITHOLOGY DATA OMITTED DUE TO LACK OF SPACE", true);
      }
      TextHeldBack = true;
      TextOmitted = true;
      PageTextOmitted = true;
    } else if (noRoom) {
      TextHeldBack = true;
      PageTextOmitted = true;
    } else if (topClosed || TextHeldBack) {
      if (topClosed) LeaderAndSeparator(y);
      PrintRow(record, fromDepth);
      lowestPrinted_ = MaxValue(lowestPrinted_, LastTextBottom);
      TextHeldBack = false;
    }

    if (PageFull) {
      PageFirstRecord = i;
      TextBandTop = 0;
      LastTextBottom = 0;
      TableTop = g_.PageTop + 0.75;
      printer_.NewPage();
      PageFull = false;
      return;
    }
  }
}

void LithologyPages::LeaderAndSeparator(double y) {
  const double c = LogColumnRight;
  printer_.SetDrawWidth(1);
  printer_.SetDrawStyle(2);
  printer_.Line(c, y, c + 0.25, TextBandTop);
  printer_.Line(c + 0.25, TextBandTop, g_.PageRight, TextBandTop);
  printer_.SetDrawStyle(0);
}

void LithologyPages::NoticeFont(bool bold) {
  printer_.SetFontSize(7);
  printer_.SetFontItalic(true);
  if (bold) printer_.SetFontBold(true);
}

void LithologyPages::RowFont() {
  printer_.SetFontSize(9);
  printer_.SetFontBold(false);
  printer_.SetFontItalic(false);
}

// A notice whose band lies too low (a box that begins near the page's end) is moved up, its
// leader then running up from the box; never above the table's top or the rows above it.
bool LithologyPages::PlaceNotice(bool bold) {
  NoticeFont(bold);
  const double top = textFloor_ - (0.05 + printer_.TextHeight("X"));
  RowFont();
  if (!(TextBandTop > top)) return true;
  const double highest = LastTextBottom > 0 ? LastTextBottom + 0.05 : TableTop;
  if (top < highest) return false;
  TextBandTop = top;
  return true;
}

void LithologyPages::Notice(const char* text, bool bold) {
  NoticeFont(bold);
  printer_.SetCurrentX(LogColumnRight + 0.35);
  printer_.SetCurrentY(TextBandTop + 0.05);
  printer_.Print(text, true);
  lowestPrinted_ = MaxValue(lowestPrinted_, printer_.CurrentY());
  RowFont();
}

void LithologyPages::PrintRow(const entry::LithologyRecord& record, double fromDepth) {
  const double c = LogColumnRight;
  const double y0 = TextBandTop + 0.05;

  // A row whose texts are all empty still takes one line; the blank stands at the right edge
  // of the top depth.
  printer_.SetCurrentX(c + topDepth_->depthRight);
  printer_.SetCurrentY(y0);
  printer_.Print(" ", true);
  LastTextBottom = printer_.CurrentY();

  for (const Column* column : columns_) {
    switch (column->depth) {
      case DepthValue::None:
        break;
      case DepthValue::Top:
        PrintDepth(fromDepth, c + column->depthRight, column->depthCut, y0);
        break;
      case DepthValue::Thickness:
        PrintDepth(record.ToDepth - fromDepth, c + column->depthRight, column->depthCut, y0);
        break;
      case DepthValue::BottomElevation:
        PrintDepth(entry::LeadingNumber(form_.Elevation.Text()) - record.ToDepth,
                   c + column->depthRight, column->depthCut, y0);
        break;
    }
  }

  for (const Column* column : columns_) {
    if (column->text == nullptr) continue;
    PrintText(printer_, record.*column->text, c + column->textX, y0, TextWidth(*column), true,
              column->align);
    if (printer_.CurrentY() > LastTextBottom) LastTextBottom = printer_.CurrentY();
  }
}

// Right-aligned at the edge; a number too wide for its column keeps to it with fewer decimals.
void LithologyPages::PrintDepth(double value, double rightEdge, double cutWidth, double y0) {
  const std::string s = DepthThatFits(printer_, value, ctx_.state.DepthDecimals, cutWidth);
  printer_.SetCurrentY(y0);
  printer_.SetCurrentX(rightEdge - printer_.TextWidth(s));
  printer_.Print(s, true);
}

void LithologyPages::TotalDepthLabel() {
  const auto& records = form_.LithologyRecords;
  const std::string label = FormatDepth(LastToDepth(records), ctx_.state.DepthDecimals) + " " +
                            form_.Units.Text() + " T.D.";
  // Below the last box, or below the texts of the last rows where they run lower.
  double above = lastBoxY_ + lastBoxHeight_;
  if (lowestPrinted_ > above) above = lowestPrinted_;
  const double top = above + 0.05;
  printer_.SetCurrentX(g_.PageLeft);
  printer_.SetCurrentY(top);
  // Long units stop at the page's edge; under a box that ends at the page's end, where the
  // label's line meets the footer's, a blank short of the footer.
  const int shown = top + printer_.TextHeight(label) > footerTop_
                        ? FitCharsWithGap(printer_, label, footerLeft_ - g_.PageLeft, 1)
                        : FitChars(printer_, label, g_.PageRight - g_.PageLeft);
  printer_.Print(label.substr(0, static_cast<size_t>(shown)), true);
}

bool LithologyPages::AcceptOmittedText() {
  if (!TextOmitted) return true;
  return ctx_.desktop.MsgBox(
             "Lithology data will be omitted at this scale.\r\n\r\nIs this acceptable?",
             kScaleTitle, platform::MsgButtons::YesNo, platform::MsgIcon::None,
             platform::MsgDefault::First) == platform::MsgResult::Yes;
}

}  // namespace

double LastToDepth(const entry::RecordArray& records) {
  int last = records.Count();
  while (IsBlankRecord(records, last)) --last;
  return records(last).ToDepth;
}

BranchOutcome PrintLithologyPages(ReportContext& ctx) { return LithologyPages(ctx).Run(); }

}  // namespace report
