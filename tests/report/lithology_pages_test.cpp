// The lithology pages of a boring log or test pit on the recorded job: the scale prompt, the
// page count, the page furniture and the records laid out page by page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "entry/form1.h"
#include "platform/font_metrics.h"
#include "report/recorded_job.h"
#include "report/report_context.h"
#include "support/records.h"
#include "support/scripted_desktop.h"
#include "support/warning_box.h"

namespace {

using entry::LithologyRecord;
using platform::DrawOp;
using platform::MsgResult;
using platform::RecordedDocument;
using report::BranchOutcome;
using testing_support::Record;
using testing_support::ScriptedDesktop;

constexpr double kEps = 1e-9;
// SimpleMetrics at 9 pt: a character is 0.0625 in wide and a line 0.15 in tall.
constexpr double kLine = 0.15;
// Header block of comments and methods both empty: 2.1 in, one line and 0.05 in.
constexpr double kHeaderHeight = 2.1 + kLine + 0.05;
constexpr double kTableTop1 = 0.5 + kHeaderHeight + 0.45;
constexpr double kC = 1.125;  // LogColumnRight
// The top of the page footer, a line of 10 pt 0.05 in above the page's bottom.
constexpr double kFooterTop = 10.25 - (10 / 60.0 + 0.05);

// A text of n lines of one letter each.
std::string Lines(int n) {
  std::string s = "a";
  for (int i = 1; i < n; ++i) s += "\r\na";
  return s;
}

struct LithologyPages : ::testing::Test {
  ScriptedDesktop desktop;
  entry::Form1 form{desktop};
  platform::SimpleMetrics metrics;
  report::RecordedJob job{metrics, nullptr};
  report::ReportState state;
  report::PageGeometry geometry;
  RecordedDocument doc;

  void SetUp() override {
    form.Load();
    form.ID.SetText("B-7");
    form.Units.SetText("ft");
    form.PrintLogo.SetValue(0);
    geometry.HeaderHeight = kHeaderHeight;
  }

  void Log(std::vector<LithologyRecord> records) {
    testing_support::PutRecords(form, std::move(records));
  }
  void TestPit() {
    form.LoadingLog = true;
    form.LogType(3).SetValue(1);
    form.LoadingLog = false;
  }

  // Page 1's room for the log: from the first table top to the bottom limit.
  double Room() const {
    const double bottom = form.PrintLogo.Value() ? 10.25 - 0.75 : 10.25 - 0.2;
    return bottom - (0.5 + kHeaderHeight + 0.45);
  }

  // Runs the branch as the print command does: the job is open with the header block, the
  // printer is left in "Times New Roman" 9 regular with line width 2, and the job is ended when
  // the branch completes. doc is what was printed (empty when discarded).
  BranchOutcome Print() {
    job.SetFontName("Courier New");
    job.SetFontSize(12);
    job.Print("", true);
    job.SetFontName("Times New Roman");
    job.SetFontSize(9);
    job.SetFontBold(false);
    job.SetDrawWidth(2);
    report::ReportContext ctx{form, job, desktop, state, geometry};
    const BranchOutcome outcome = report::PrintLithologyPages(ctx);
    if (outcome == BranchOutcome::Completed) job.EndDoc();
    doc = outcome == BranchOutcome::Completed ? job.lastPrinted() : RecordedDocument{};
    return outcome;
  }
  // Scale 1 and Yes to the page count.
  BranchOutcome PrintAtScale(const std::string& scale = "1") {
    desktop.AnswerInput(scale).AnswerMsgBox(MsgResult::Yes);
    return Print();
  }

  std::vector<const DrawOp*> Ops(DrawOp::Kind kind, int page) const {
    std::vector<const DrawOp*> ops;
    for (const DrawOp& op : doc.ops)
      if (op.kind == kind && op.page == page) ops.push_back(&op);
    return ops;
  }
  const DrawOp* Text(std::string_view text, int page) const {
    for (const DrawOp* op : Ops(DrawOp::Kind::Text, page))
      if (op->text == text) return op;
    return nullptr;
  }
  const DrawOp* TextAt(std::string_view text, int page, double y) const {
    for (const DrawOp* op : Ops(DrawOp::Kind::Text, page))
      if (op->text == text && std::abs(op->y - y) < 1e-6) return op;
    return nullptr;
  }
  int CountText(std::string_view text) const {
    int n = 0;
    for (const DrawOp& op : doc.ops)
      if (op.kind == DrawOp::Kind::Text && op.text == text) ++n;
    return n;
  }
  bool HasLine(int page, double x1, double y1, double x2, double y2, int width, int style) const {
    for (const DrawOp* op : Ops(DrawOp::Kind::Line, page))
      if (std::abs(op->x - x1) < kEps && std::abs(op->y - y1) < kEps &&
          std::abs(op->x2 - x2) < kEps && std::abs(op->y2 - y2) < kEps && op->drawWidth == width &&
          op->drawStyle == style)
        return true;
    return false;
  }
  // What the table printed in the page footer's band: every text but the footer that ends
  // below the footer's top, and every dotted line that reaches below it.
  std::vector<std::string> InFooterBand(int page) const {
    std::vector<std::string> found;
    for (const DrawOp* op : Ops(DrawOp::Kind::Text, page))
      if (op->text.rfind("Page  ", 0) != 0 && op->y + op->font.size / 60 > kFooterTop + kEps)
        found.push_back(op->text);
    for (const DrawOp* op : Ops(DrawOp::Kind::Line, page))
      if (op->drawStyle == 2 && std::max(op->y, op->y2) > kFooterTop + kEps)
        found.push_back("dotted line at " + std::to_string(std::max(op->y, op->y2)));
    return found;
  }
  // The dotted separators of a page, by their y.
  std::vector<double> Separators(int page) const {
    std::vector<double> ys;
    for (const DrawOp* op : Ops(DrawOp::Kind::Line, page))
      if (op->drawStyle == 2 && std::abs(op->x2 - 7.5) < kEps && std::abs(op->y - op->y2) < kEps)
        ys.push_back(op->y);
    return ys;
  }
  // The box edges across the graphic column (top and bottom edges), by their y.
  std::vector<double> BoxEdges(int page) const {
    std::vector<double> ys;
    for (const DrawOp* op : Ops(DrawOp::Kind::Line, page))
      if (op->drawWidth == 3 && std::abs(op->y - op->y2) < kEps &&
          std::abs(std::min(op->x, op->x2) - 0.625) < kEps &&
          std::abs(std::max(op->x, op->x2) - 1.125) < kEps)
        ys.push_back(op->y);
    return ys;
  }
  // Continuation marks: fan lines from the box's left corner at y, pointing up (-1: the top
  // of a box) or down (+1: the bottom of a box) along the side.
  int Marks(int page, double cornerY, int towards) const {
    int n = 0;
    for (const DrawOp* op : Ops(DrawOp::Kind::Line, page))
      if (op->drawWidth == 3 && std::abs(op->x - 0.625) < kEps && op->x2 < 0.625 &&
          std::abs(op->y - cornerY) < kEps && std::abs(op->y2 - (cornerY - towards * 0.1)) < kEps)
        ++n;
    return n;
  }
};

// --- Scale prompt and page count -------------------------------------------------------------

TEST_F(LithologyPages, ScalePromptRefusesUntilAPositiveLeadingNumber) {
  Log({Record(0, 30)});
  desktop.AnswerInput("0").AnswerInput("-3").AnswerInput("abc").AnswerInput("10 ft");
  desktop.AnswerMsgBox(MsgResult::Yes);
  EXPECT_EQ(Print(), BranchOutcome::Completed);
  EXPECT_EQ(desktop.beeps, 3);
  ASSERT_EQ(desktop.shown.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(desktop.shown[i].kind, testing_support::ShownPrompt::Kind::InputBox);
    EXPECT_EQ(desktop.shown[i].title, "Log Report Scale");
    EXPECT_EQ(desktop.shown[i].text,
              "ENTER LOG SCALE\r\n\r\n(NOTE: This is the units of depth per printed inch.)");
  }
  const auto& question = desktop.shown[4];
  EXPECT_EQ(question.text,
            "The Log Report will be  1 pages at this scale.\r\n\r\nIs this acceptable?");
  EXPECT_EQ(question.title, "Log Report Scale");
  EXPECT_EQ(question.buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(question.icon, platform::MsgIcon::None);
  EXPECT_EQ(question.defaultButton, platform::MsgDefault::First);
  // At 10 ft an inch, 30 ft is 3 in of log: the T.D. label lies 0.05 in below it.
  const DrawOp* td = Text("30 ft T.D.", 1);
  ASSERT_NE(td, nullptr);
  EXPECT_NEAR(td->y, kTableTop1 + 3 + 0.05, kEps);
  EXPECT_NEAR(td->x, 0.625, kEps);
}

TEST_F(LithologyPages, EmptyScaleOrNoToThePageCountDiscardsTheJob) {
  Log({Record(0, 30)});
  desktop.AnswerInput("");
  EXPECT_EQ(Print(), BranchOutcome::Discarded);
  desktop.AnswerInput("5").AnswerMsgBox(MsgResult::No);
  EXPECT_EQ(Print(), BranchOutcome::Discarded);
  EXPECT_EQ(job.killedJobs, 2);
  EXPECT_EQ(job.printedJobs, 0);
  EXPECT_FALSE(job.JobOpen());
  EXPECT_EQ(desktop.beeps, 0);
}

TEST_F(LithologyPages, PageCountIsThePageOnWhichTheLastBoxEnds) {
  struct Case {
    bool logo;
    double extra;  // log length beyond page 1's room, in inches at scale 1
    int pages;
  };
  const Case cases[] = {
      {false, -0.5, 1}, {false, 0, 1},     // within page 1; ending exactly at its end
      {false, 8.75, 2}, {false, 8.76, 3},  // one page step more; a little more
      {true, 0, 1},     {true, 0.01, 2},   // with the logo, page 1 has 0.55 in less
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "logo " << c.logo << ", extra " << c.extra);
    form.PrintLogo.SetValue(c.logo ? 1 : 0);
    // Summed as the page ends are, so that the exact cases stay exact.
    Log({Record(0, Room() + c.extra)});
    desktop.shown.clear();
    EXPECT_EQ(PrintAtScale(), BranchOutcome::Completed);
    EXPECT_EQ(desktop.shown.back().text, "The Log Report will be  " + std::to_string(c.pages) +
                                             " pages at this scale.\r\n\r\nIs this acceptable?");
    EXPECT_EQ(doc.pageCount, c.pages);
    const std::string footer =
        "Page  " + std::to_string(c.pages) + " of  " + std::to_string(c.pages);
    EXPECT_NE(Text(footer, c.pages), nullptr);
    // The box closes on the last page.
    EXPECT_EQ(BoxEdges(c.pages).size(), c.pages == 1 ? 2u : 1u);
  }
  // A log 0.3 in longer than page 1's room with the logo fits on one page without it.
  Log({Record(0, Room() + 0.3)});
  form.PrintLogo.SetValue(0);
  PrintAtScale();
  EXPECT_EQ(doc.pageCount, 1);
}

TEST_F(LithologyPages, AScaleGivingMoreThan32767PagesIsRefused) {
  // The page ends summed to page 32767.
  double end = Room();
  for (int p = 2; p <= 32767; ++p) end += 8.75;
  Log({Record(0, end)});
  desktop.AnswerInput("1").AnswerMsgBox(MsgResult::No);
  Print();
  EXPECT_EQ(desktop.Last().text,
            "The Log Report will be  32767 pages at this scale.\r\n\r\nIs this acceptable?");

  Log({Record(0, std::nextafter(end, 1e9))});
  desktop.shown.clear();
  desktop.AnswerInput("1").AnswerMsgBox(MsgResult::OK);
  desktop.AnswerInput("1e-300").AnswerMsgBox(MsgResult::OK);
  desktop.AnswerInput("2").AnswerMsgBox(MsgResult::No);
  EXPECT_EQ(Print(), BranchOutcome::Discarded);
  ASSERT_EQ(desktop.shown.size(), 6u);
  for (int i : {1, 3})
    testing_support::ExpectWarning(desktop.shown[i],
                                   "This scale gives the Log Report more than 32767 pages.\r\n\r\n"
                                   "Please enter a larger scale.");
  EXPECT_EQ(desktop.shown[4].kind, testing_support::ShownPrompt::Kind::InputBox);
  EXPECT_NE(desktop.shown[5].text.find("  16384 pages"), std::string::npos);
}

// --- Page furniture --------------------------------------------------------------------------

TEST_F(LithologyPages, FooterAndTitlesOfPageOne) {
  Log({Record(0, 5)});
  PrintAtScale();
  const DrawOp* footer = Text("Page  1 of  1", 1);
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->font, (platform::FontSpec{"Times New Roman", 10, false, false}));
  EXPECT_NEAR(footer->x, 7.5 - 13 * 10 / 144.0, kEps);
  EXPECT_NEAR(footer->y, 10.25 - (10 / 60.0 + 0.05), kEps);

  struct Title {
    const char* text;
    double x;
  };
  const double first = kTableTop1 - 0.37, second = kTableTop1 - 0.225;
  auto centred = [](double centre, int chars) { return centre - chars * 0.0625 / 2; };
  for (const Title& t :
       {Title{"Graphical", 0.675}, Title{"Top Depth", centred(kC + 0.45, 9)},
        Title{"Thick.", centred(kC + 0.975, 6)}, Title{"Bt.Elev.", centred(kC + 1.45, 8)},
        Title{"Strata", centred(kC + 1.95, 6)}, Title{"Material", kC + 2.25},
        Title{"Sample", centred(kC + 3.45, 6)}, Title{"Sampling", kC + 3.75}}) {
    const DrawOp* op = Text(t.text, 1);
    ASSERT_NE(op, nullptr) << t.text;
    EXPECT_NEAR(op->x, t.x, kEps) << t.text;
    EXPECT_NEAR(op->y, first, kEps) << t.text;
    EXPECT_EQ(op->font, (platform::FontSpec{"Times New Roman", 9, true, false})) << t.text;
  }
  for (const Title& t : {Title{"Log", 0.675}, Title{"Code", centred(kC + 1.95, 4)},
                         Title{"Description", kC + 2.25}, Title{"No.", centred(kC + 3.45, 3)},
                         Title{"Method", kC + 3.75}, Title{"Type", centred(kC + 4.8, 4)},
                         Title{"Rate", centred(kC + 5.35, 4)}, Title{"Remarks", kC + 5.65}}) {
    const DrawOp* op = Text(t.text, 1);
    ASSERT_NE(op, nullptr) << t.text;
    EXPECT_NEAR(op->x, t.x, kEps) << t.text;
    EXPECT_NEAR(op->y, second, kEps) << t.text;
  }
  EXPECT_EQ(CountText("(ft)"), 3);
  const DrawOp* penetration = Text("Penetration", 1);
  ASSERT_NE(penetration, nullptr);
  EXPECT_NEAR(penetration->y, kTableTop1 - 0.39, kEps);
  EXPECT_NEAR(penetration->x, centred(kC + 5.05, 11), kEps);

  // The grid's top line lies 0.04 in below the header block's bottom border.
  const double top = 0.5 + kHeaderHeight + 0.04, bottom = kTableTop1 - 0.05;
  EXPECT_TRUE(HasLine(1, 0.625, top, 7.5, top, 2, 0));
  EXPECT_TRUE(HasLine(1, 0.625, bottom, 7.5, bottom, 2, 0));
  for (double x : {0.625, kC + 0.15, kC + 0.75, kC + 1.2, kC + 1.7, kC + 2.2, kC + 3.2, kC + 3.7,
                   kC + 4.5, 7.5, kC + 5.6})
    EXPECT_TRUE(HasLine(1, x, top, x, bottom, 2, 0)) << x;
  EXPECT_TRUE(HasLine(1, kC + 4.5, kTableTop1 - 0.24, kC + 5.6, kTableTop1 - 0.24, 2, 0));
  EXPECT_TRUE(HasLine(1, kC + 5.1, kTableTop1 - 0.24, kC + 5.1, bottom, 2, 0));
  // No continuation line on page 1, and no grid line at the graphic column's right edge.
  EXPECT_EQ(Text("12/21/2026", 1), nullptr);
  EXPECT_FALSE(HasLine(1, kC, top, kC, bottom, 2, 0));
}

TEST_F(LithologyPages, PageTwoHasTheContinuationLineAndATableFromOneAndAQuarterInches) {
  form.IDLabel.SetCaption("Boring No.:");
  Log({Record(0, Room() + 2)});
  PrintAtScale();
  ASSERT_EQ(doc.pageCount, 2);
  const DrawOp* date = Text("12/21/2026", 2);
  ASSERT_NE(date, nullptr);
  EXPECT_NEAR(date->y, 0.5, kEps);
  EXPECT_NEAR(date->x, 7.5 - 10 * 10 / 144.0, kEps);
  EXPECT_FALSE(date->font.bold);
  EXPECT_DOUBLE_EQ(date->font.size, 10);
  const DrawOp* label = Text("Boring No.:", 2);
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->x, 0.625, kEps);
  EXPECT_NEAR(label->y, 0.5, kEps);
  EXPECT_TRUE(label->font.bold);
  const DrawOp* id = Text(" B-7", 2);
  ASSERT_NE(id, nullptr);
  EXPECT_NEAR(id->x, 0.625 + 11 * 10 / 144.0, kEps);
  EXPECT_NEAR(id->y, 0.5, kEps);
  EXPECT_FALSE(id->font.bold);

  EXPECT_NEAR(Text("Graphical", 2)->y, 0.88, kEps);
  EXPECT_NEAR(Text("Log", 2)->y, 1.025, kEps);
  EXPECT_NEAR(Text("Penetration", 2)->y, 0.86, kEps);
  EXPECT_TRUE(HasLine(2, 0.625, 0.84, 7.5, 0.84, 2, 0));
  EXPECT_TRUE(HasLine(2, 0.625, 1.2, 7.5, 1.2, 2, 0));
  EXPECT_TRUE(HasLine(2, 7.5, 0.84, 7.5, 1.2, 2, 0));
  EXPECT_NE(Text("Page  2 of  2", 2), nullptr);
  // The box goes on from 1.25 for the 2 in left over, open at the top.
  EXPECT_EQ(Marks(2, 1.25, -1), 10);
  const std::vector<double> edges = BoxEdges(2);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_NEAR(edges[0], 1.25 + 2, 1e-6);
  const DrawOp* td = Text(report::FormatDepth(Room() + 2, 0) + " ft T.D.", 2);
  ASSERT_NE(td, nullptr);
  EXPECT_NEAR(td->y, 1.25 + 2 + 0.05, 1e-6);
}

// A typed text too long for its place is cut a blank short of what stops it: the units between
// the title grid's lines, the ID on later pages before the date. A text that fits is whole.
TEST_F(LithologyPages, ACutTextStopsABlankShortOfItsNeighbour) {
  form.Units.SetText("metres below ground");
  form.ID.SetText(std::string(200, 'G'));
  Log({Record(0, Room() + 2)});
  PrintAtScale();
  ASSERT_EQ(doc.pageCount, 2);
  const double blank9 = 0.0625, char10 = 10 / 144.0;
  struct Column {
    double from, to;
  };
  for (int page : {1, 2}) {
    const double y = (page == 1 ? kTableTop1 : 1.25) - 0.225;
    int units = 0;
    for (const DrawOp* op : Ops(DrawOp::Kind::Text, page)) {
      if (op->text.rfind("(me", 0) != 0) continue;
      const Column column = units == 0   ? Column{kC + 0.15, kC + 0.75}
                            : units == 1 ? Column{kC + 0.75, kC + 1.2}
                                         : Column{kC + 1.2, kC + 1.7};
      ++units;
      EXPECT_NEAR(op->y, y, kEps);
      EXPECT_GE(op->x, column.from + blank9 - kEps) << op->text;
      EXPECT_LE(op->x + static_cast<double>(op->text.size()) * blank9, column.to - blank9 + kEps)
          << op->text;
      EXPECT_LT(op->text.size(), 21u);
    }
    EXPECT_EQ(units, 3);
  }
  const DrawOp* date = Text("12/21/2026", 2);
  ASSERT_NE(date, nullptr);
  for (const DrawOp* op : Ops(DrawOp::Kind::Text, 2)) {
    if (op->text.rfind(" GGG", 0) != 0) continue;
    EXPECT_LE(op->x + static_cast<double>(op->text.size()) * char10, date->x - char10 + kEps);
    EXPECT_GT(op->x + static_cast<double>(op->text.size() + 2) * char10,
              date->x - char10);  // no more cut
  }

  form.Units.SetText("m");
  form.ID.SetText("B-7");
  PrintAtScale();
  EXPECT_EQ(CountText("(m)"), 6);
  EXPECT_NE(Text(" B-7", 2), nullptr);
}

TEST_F(LithologyPages, TestPitHasNoPenetrationColumns) {
  TestPit();
  LithologyRecord r = Record(0, 5, "clay");
  r.Penetration = "SPT";
  r.Rate = "12";
  r.Remarks = std::string(27, 'r');  // 1.6875 in: one line at 1.825 in
  Log({r});
  PrintAtScale();
  for (const char* title : {"Penetration", "Type", "Rate", "SPT", "12"})
    EXPECT_EQ(Text(title, 1), nullptr) << title;
  const DrawOp* remarks = Text("Remarks", 1);
  ASSERT_NE(remarks, nullptr);
  EXPECT_NEAR(remarks->x, kC + 4.55, kEps);
  const double top = kTableTop1 - 0.41, bottom = kTableTop1 - 0.05;
  EXPECT_TRUE(HasLine(1, kC + 4.5, top, kC + 4.5, bottom, 2, 0));
  EXPECT_FALSE(HasLine(1, kC + 5.6, top, kC + 5.6, bottom, 2, 0));
  EXPECT_FALSE(HasLine(1, kC + 5.1, kTableTop1 - 0.24, kC + 5.1, bottom, 2, 0));
  const DrawOp* row = Text(r.Remarks, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_NEAR(row->x, kC + 4.55, kEps);
}

// --- Rows ------------------------------------------------------------------------------------

TEST_F(LithologyPages, ARowPrintsItsDepthsRightAlignedAndItsTextsInTheirColumns) {
  state.DepthDecimals = 2;
  form.Elevation.SetText("100 ft");
  LithologyRecord r = Record(0, 2.5, "silty clay");
  r.StrataCode = "CL";
  r.SampleNo = "S1";
  r.SamplingMethod = "split spoon";  // 0.6875 in: one line in 0.75 in
  r.Penetration = "SPT";
  r.Rate = "12";
  r.Remarks = "wet";
  LithologyRecord deep = Record(2.5, 123456.25);
  Log({r, deep});
  PrintAtScale("100000");
  const double y0 = kTableTop1 + 0.05;
  struct Expect {
    std::string text;
    double x;
  };
  auto right = [](double edge, const std::string& s) {
    return edge - static_cast<double>(s.size()) * 0.0625;
  };
  for (const Expect& e :
       {Expect{" ", kC + 0.7}, Expect{"0.00", right(kC + 0.7, "0.00")},
        Expect{"2.50", right(kC + 1.15, "2.50")}, Expect{"97.50", right(kC + 1.65, "97.50")},
        Expect{"CL", kC + 1.7 + 0.25 - 0.0625}, Expect{"silty clay", kC + 2.25},
        Expect{"S1", kC + 3.225 + 0.225 - 0.0625}, Expect{"split spoon", kC + 3.75},
        Expect{"SPT", kC + 4.55}, Expect{"12", kC + 5.125 + 0.225 - 0.0625},
        Expect{"wet", kC + 5.65}}) {
    const DrawOp* op = TextAt(e.text, 1, y0);
    ASSERT_NE(op, nullptr) << e.text;
    EXPECT_NEAR(op->x, e.x, kEps) << e.text;
    EXPECT_EQ(op->font, (platform::FontSpec{"Times New Roman", 9, false, false})) << e.text;
  }
  // The first separator lies on the table top, 0.05 in below the title grid; its leader is level.
  EXPECT_TRUE(HasLine(1, kC, kTableTop1, kC + 0.25, kTableTop1, 1, 2));
  EXPECT_TRUE(HasLine(1, kC + 0.25, kTableTop1, 7.5, kTableTop1, 1, 2));

  // Too wide for their columns, the depths are printed right-aligned with fewer decimals.
  const double y1 = kTableTop1 + 0.05 + kLine + 0.05 + 0.05;
  for (const Expect& e :
       {Expect{"2.50", right(kC + 0.7, "2.50")}, Expect{"123454", right(kC + 1.15, "123454")},
        Expect{"-123356", right(kC + 1.65, "-123356")}}) {
    const DrawOp* op = TextAt(e.text, 1, y1);
    ASSERT_NE(op, nullptr) << e.text;
    EXPECT_NEAR(op->x, e.x, kEps) << e.text;
  }
}

// A number wider than its column keeps inside it and reads as its value: as many decimals as
// fit, rounded as the depth format rounds, right-aligned at the column's edge. A whole number
// that alone is too wide fills its column with marks.
TEST_F(LithologyPages, ANumberWiderThanItsColumnIsPrintedInsideItWithFewerDecimals) {
  state.DepthDecimals = 3;
  form.Elevation.SetText("5280.5");
  Log({Record(0, 10.25), Record(10.25, 1250.5), Record(1250.5, 1275.125),
       Record(1275.125, 1001275.625)});
  PrintAtScale("1000000");
  struct Row {
    std::string top, thickness, bottomElevation;
  };
  const Row rows[] = {
      {"0.000", "10.250", "5270.25"},  // 5270.250 is eight characters, 0.5 in in 0.45 in
      {"10.250", "1240.3", "4030.00"},
      {"1250.500", "24.625", "4005.38"},
      {"1275.125", "######", "-995995"},  // a thickness of a million does not fit whole
  };
  std::vector<double> bands = Separators(1);
  ASSERT_EQ(bands.size(), 4u);
  auto right = [](double edge, const std::string& s) {
    return edge - static_cast<double>(s.size()) * 0.0625;
  };
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const double y0 = bands[k] + 0.05;
    struct Expect {
      std::string text;
      double edge, left;
    };
    for (const Expect& e :
         {Expect{rows[k].top, kC + 0.7, kC + 0.15}, Expect{rows[k].thickness, kC + 1.15, kC + 0.75},
          Expect{rows[k].bottomElevation, kC + 1.65, kC + 1.2}}) {
      const DrawOp* op = TextAt(e.text, 1, y0);
      ASSERT_NE(op, nullptr) << e.text;
      EXPECT_NEAR(op->x, right(e.edge, e.text), kEps) << e.text;
      EXPECT_GT(op->x, e.left) << e.text;  // inside its column
    }
  }
}

TEST_F(LithologyPages, RowsStackAtLeastAGapBelowTheRowBefore) {
  // Three thin records: their rows, not their boxes, set the bands. An empty row takes one line.
  LithologyRecord wrapped = Record(0.01, 0.02, "one two three four five");  // 2 lines in 0.9 in
  LithologyRecord remarks = Record(0.02, 0.03);
  remarks.Remarks = "aaaaaaa bbbbbbb ccccccc";  // a word a line at 0.725 in on a boring log
  Log({Record(0, 0.01), wrapped, remarks, Record(0.03, 1)});
  PrintAtScale();
  const std::vector<double> bands = Separators(1);
  ASSERT_EQ(bands.size(), 4u);
  EXPECT_NEAR(bands[0], kTableTop1, kEps);
  EXPECT_NEAR(bands[1], bands[0] + 0.05 + 1 * kLine + 0.05, 1e-9);
  EXPECT_NEAR(bands[2], bands[1] + 0.05 + 2 * kLine + 0.05, 1e-9);
  EXPECT_NEAR(bands[3], bands[2] + 0.05 + 3 * kLine + 0.05, 1e-9);
  // The leader runs from the box's top down to its band.
  EXPECT_TRUE(HasLine(1, kC, kTableTop1 + 0.01, kC + 0.25, bands[1], 1, 2));
  const DrawOp* bottomElevation = Text("-1", 1);  // empty elevation: 0 - To depth
  ASSERT_NE(bottomElevation, nullptr);
  EXPECT_NEAR(bottomElevation->y, bands[3] + 0.05, 1e-9);
}

// --- Outcomes of a record at the page end ----------------------------------------------------

TEST_F(LithologyPages, ABoxEndingExactlyAtThePageEndIsNotCut) {
  Log({Record(0, Room(), "first"), Record(Room(), Room() + 1, "second")});
  PrintAtScale();
  ASSERT_EQ(doc.pageCount, 2);
  // Its bottom edge lies on the page end; the next record's box begins there with a sliver.
  const std::vector<double> edges = BoxEdges(1);
  ASSERT_GE(edges.size(), 3u);
  EXPECT_NEAR(edges[0], kTableTop1, kEps);
  EXPECT_NEAR(edges[1], 10.05, 1e-9);
  EXPECT_EQ(Marks(1, 10.05 + 0.01, +1), 10);
  // The second record finds no room at the page end: the notice, then its row on page 2, where
  // its box begins exactly at the page's top and so is closed, with its leader and separator.
  // Its band would lie in the page footer's band: the notice is moved up to end at the footer's
  // top, its separator with it, and its leader runs up to it from the box.
  const double noticeTop = kFooterTop - 7 / 60.0;
  const DrawOp* notice = Text("LITHOLOGY DATA PRINTED ON NEXT PAGE", 1);
  ASSERT_NE(notice, nullptr);
  EXPECT_NEAR(notice->y, noticeTop, 1e-9);
  EXPECT_TRUE(HasLine(1, kC, 10.05, kC + 0.25, noticeTop - 0.05, 1, 2));
  EXPECT_TRUE(HasLine(1, kC + 0.25, noticeTop - 0.05, 7.5, noticeTop - 0.05, 1, 2));
  const DrawOp* second = Text("second", 2);
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(second->y, 1.25 + 0.05, 1e-9);
  EXPECT_EQ(Marks(2, 1.25, -1), 0);
  EXPECT_TRUE(HasLine(2, kC + 0.25, 1.25, 7.5, 1.25, 1, 2));
}

// The row of a record that fills the page whose text would end in the footer's band: held back
// to the next page like a row that lacks room, with its notice above the footer.
TEST_F(LithologyPages, NothingOfTheTablePrintsInTheFooterBand) {
  // The row's 39 lines from 4.15 end at 10.05: within 0.05 in of the bottom limit, but below
  // the footer's top.
  Log({Record(0, 0.9, "first"), Record(0.9, Room() + 1, Lines(39))});
  PrintAtScale();
  ASSERT_EQ(doc.pageCount, 2);
  EXPECT_TRUE(InFooterBand(1).empty()) << testing::PrintToString(InFooterBand(1));
  const DrawOp* notice = Text("LITHOLOGY DATA PRINTED ON NEXT PAGE", 1);
  ASSERT_NE(notice, nullptr);
  EXPECT_NEAR(notice->y, kTableTop1 + 0.9 + 0.05, kEps);
  EXPECT_EQ(CountText("a"), 39);
  EXPECT_NEAR(Text("a", 2)->y, 1.25 + 0.05, kEps);

  // Rows that end in the band at the foot of a page that they do not fill: the first that does
  // not end above the footer is left out, with the notice.
  LithologyRecord remarks = Record(0.9, 1, "second");
  remarks.Remarks = Lines(39);
  Log({Record(0, 0.9, "first"), remarks, Record(1, Room() + 1, "third")});
  desktop.AnswerInput("1").AnswerMsgBox(MsgResult::Yes).AnswerMsgBox(MsgResult::Yes);
  Print();
  EXPECT_TRUE(InFooterBand(1).empty()) << testing::PrintToString(InFooterBand(1));
  EXPECT_EQ(Text("second", 1), nullptr);
  EXPECT_NE(Text("LITHOLOGY DATA OMITTED DUE TO LACK OF SPACE", 1), nullptr);

  // A box that begins in the footer's band when the rows above leave no room to move its notice
  // up: the notice, its leader and its separator are left out; the row goes to the next page.
  Log({Record(0, Room() - 0.1, Lines(44)), Record(Room() - 0.1, Room() + 1, "held")});
  PrintAtScale();
  ASSERT_EQ(doc.pageCount, 2);
  EXPECT_TRUE(InFooterBand(1).empty()) << testing::PrintToString(InFooterBand(1));
  EXPECT_EQ(CountText("LITHOLOGY DATA PRINTED ON NEXT PAGE"), 0);
  EXPECT_EQ(Separators(1).size(), 1u);
  ASSERT_NE(Text("held", 2), nullptr);
  EXPECT_NEAR(Text("held", 2)->y, 1.25 + 0.05, kEps);
}

// The T.D. label goes 0.05 in below the lowest of the last box and what the last rows printed;
// on the last page a row that would leave the label no line above the footer lacks room.
TEST_F(LithologyPages, TheTotalDepthLabelGoesBelowTheLastRowsTexts) {
  struct Case {
    std::vector<LithologyRecord> records;
    double label;  // its top
    bool omitted;
  };
  LithologyRecord leader = Record(0.2, 0.3, Lines(3));
  const Case cases[] = {
      // the texts end above the box's bottom: under the box, as always
      {{Record(0, 2, Lines(5))}, kTableTop1 + 2 + 0.05, false},
      // five lines below a box of half an inch
      {{Record(0, 0.5, Lines(5))}, kTableTop1 + 0.05 + 5 * kLine + 0.05, false},
      // thin boxes: the rows stack below each other and their leaders run down to them
      {{Record(0, 0.1, Lines(2)), Record(0.1, 0.2, Lines(2)), leader},
       kTableTop1 + 3 * 0.05 + 2 * 0.05 + 7 * kLine + 0.05,
       false},
      // 43 lines end 0.2 in above the footer: the label's line fits below them
      {{Record(0, 5, Lines(43))}, kTableTop1 + 0.05 + 43 * kLine + 0.05, false},
      // 44 lines would leave it none: the row is left out, and the label goes under the box
      {{Record(0, 5, Lines(44))}, kTableTop1 + 5 + 0.05, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Log(c.records);
    desktop.AnswerInput("1").AnswerMsgBox(MsgResult::Yes);
    if (c.omitted) desktop.AnswerMsgBox(MsgResult::Yes);
    EXPECT_EQ(Print(), BranchOutcome::Completed);
    EXPECT_TRUE(desktop.AllAnswered());
    ASSERT_EQ(doc.pageCount, 1);
    const DrawOp* td = nullptr;
    for (const DrawOp* op : Ops(DrawOp::Kind::Text, 1))
      if (op->text.ends_with(" ft T.D.")) td = op;
    ASSERT_NE(td, nullptr);
    EXPECT_NEAR(td->y, c.label, 1e-9);
    EXPECT_NEAR(td->x, 0.625, kEps);
    EXPECT_EQ(CountText("LITHOLOGY DATA OMITTED DUE TO LACK OF SPACE"), c.omitted ? 1 : 0);
    EXPECT_TRUE(InFooterBand(1).empty()) << testing::PrintToString(InFooterBand(1));
  }
}

TEST_F(LithologyPages, ABoxRunningPastThePageWithARowThatFits) {
  Log({Record(0, Room() + 1, "long interval")});
  PrintAtScale();
  ASSERT_EQ(doc.pageCount, 2);
  EXPECT_NE(Text("long interval", 1), nullptr);
  EXPECT_EQ(Marks(1, 10.05, +1), 10);
  EXPECT_EQ(BoxEdges(1).size(), 1u);  // the top edge only
  // Page 2: the box goes on with an open top and marks, and nothing of the row is repeated.
  EXPECT_EQ(Marks(2, 1.25, -1), 10);
  EXPECT_EQ(Text("long interval", 2), nullptr);
  EXPECT_TRUE(Separators(2).empty());
  EXPECT_EQ(CountText("LITHOLOGY DATA PRINTED ON NEXT PAGE"), 0);
}

TEST_F(LithologyPages, ABoxRunningPastThePageWithARowThatDoesNotFit) {
  // 46 lines from the table top reach 0.1 in below the bottom limit. The box runs on to page 3.
  LithologyRecord r = Record(0, Room() + 8.75 + 1, Lines(46));
  r.Remarks = "held";
  Log({r});
  PrintAtScale();
  ASSERT_EQ(doc.pageCount, 3);
  const DrawOp* notice = Text("LITHOLOGY DATA PRINTED ON NEXT PAGE", 1);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->font, (platform::FontSpec{"Times New Roman", 7, false, true}));
  EXPECT_NEAR(notice->x, kC + 0.35, kEps);
  EXPECT_NEAR(notice->y, kTableTop1 + 0.05, kEps);
  EXPECT_TRUE(HasLine(1, kC + 0.25, kTableTop1, 7.5, kTableTop1, 1, 2));
  EXPECT_EQ(Text("held", 1), nullptr);
  // The row at the top of page 2, with the record's own top depth, without leader or separator.
  const DrawOp* held = Text("held", 2);
  ASSERT_NE(held, nullptr);
  EXPECT_NEAR(held->y, 1.25 + 0.05, kEps);
  EXPECT_EQ(held->font, (platform::FontSpec{"Times New Roman", 9, false, false}));
  EXPECT_NE(Text("0", 2), nullptr);
  EXPECT_TRUE(Separators(2).empty());
  // Printed once: nothing of it on page 3. Held back, not omitted: no closing question.
  EXPECT_EQ(Text("held", 3), nullptr);
  EXPECT_EQ(desktop.shown.size(), 2u);
  EXPECT_EQ(job.printedJobs, 1);
}

TEST_F(LithologyPages, AHeldBackRowThatDoesNotFitTheNextPageEitherIsOmittedThere) {
  // 60 lines fit on no page; the box ends on page 2, where its top is open.
  Log({Record(0, Room() + 1, Lines(60))});
  desktop.AnswerInput("1").AnswerMsgBox(MsgResult::Yes).AnswerMsgBox(MsgResult::Yes);
  Print();
  ASSERT_EQ(doc.pageCount, 2);
  EXPECT_NE(Text("LITHOLOGY DATA PRINTED ON NEXT PAGE", 1), nullptr);
  const DrawOp* omitted = Text("LITHOLOGY DATA OMITTED DUE TO LACK OF SPACE", 2);
  ASSERT_NE(omitted, nullptr);
  EXPECT_NEAR(omitted->y, 1.25 + 0.05, kEps);
  EXPECT_TRUE(Separators(2).empty());  // no leader under an open top
  EXPECT_EQ(desktop.shown.back().text,
            "Lithology data will be omitted at this scale.\r\n\r\nIs this acceptable?");
}

// The first omission prints the notice once in the report; later rows of that page print
// nothing, and the record that fills the page has its row at the top of the next page.
TEST_F(LithologyPages, OmittedRowsAndTheClosingQuestion) {
  LithologyRecord filler = Record(Room() - 1, Room() + 2, "filler");
  auto log = [&] {
    Log({Record(0, 1, Lines(60)), Record(1, 2, "short"), Record(2, Room() - 1, "gone"), filler,
         Record(Room() + 2, Room() + 3, Lines(60)), Record(Room() + 3, Room() + 4, "after")});
  };
  log();
  desktop.AnswerInput("1").AnswerMsgBox(MsgResult::Yes).AnswerMsgBox(MsgResult::Yes);
  EXPECT_EQ(Print(), BranchOutcome::Completed);
  ASSERT_EQ(doc.pageCount, 2);
  const DrawOp* notice = Text("LITHOLOGY DATA OMITTED DUE TO LACK OF SPACE", 1);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->font, (platform::FontSpec{"Times New Roman", 7, true, true}));
  EXPECT_NEAR(notice->y, kTableTop1 + 0.05, kEps);
  EXPECT_EQ(CountText("LITHOLOGY DATA OMITTED DUE TO LACK OF SPACE"), 1);
  EXPECT_EQ(CountText("LITHOLOGY DATA PRINTED ON NEXT PAGE"), 0);
  // Page 1 has the one separator of the omitted record; the later rows are silent.
  EXPECT_EQ(Separators(1).size(), 1u);
  for (const char* text : {"short", "gone", "filler"}) EXPECT_EQ(Text(text, 1), nullptr) << text;
  // Page 2: the filler's row at the top, the second omission silent, then rows are silent too.
  const DrawOp* filled = Text("filler", 2);
  ASSERT_NE(filled, nullptr);
  EXPECT_NEAR(filled->y, 1.25 + 0.05, kEps);
  EXPECT_EQ(Text("after", 2), nullptr);
  // The boxes are still drawn: the first closes on page 1, the last at the end of page 2.
  EXPECT_EQ(BoxEdges(2).size(), 5u);  // the filler's bottom, then both edges of the last two
  ASSERT_EQ(desktop.shown.size(), 3u);
  EXPECT_EQ(desktop.shown[2].text,
            "Lithology data will be omitted at this scale.\r\n\r\nIs this acceptable?");
  EXPECT_EQ(desktop.shown[2].title, "Log Report Scale");
  EXPECT_EQ(desktop.shown[2].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(desktop.shown[2].icon, platform::MsgIcon::None);
  EXPECT_EQ(desktop.shown[2].defaultButton, platform::MsgDefault::First);

  // No to the closing question prints nothing.
  log();
  desktop.AnswerInput("1").AnswerMsgBox(MsgResult::Yes).AnswerMsgBox(MsgResult::No);
  EXPECT_EQ(Print(), BranchOutcome::Discarded);
  EXPECT_EQ(job.printedJobs, 1);
  EXPECT_EQ(job.killedJobs, 1);
  EXPECT_FALSE(job.JobOpen());
}

TEST_F(LithologyPages, ARecordThroughAWholePageIsMarkedAtItsTopOnly) {
  // Its row is printed on page 1 only.
  Log({Record(0, Room() + 8.75 + 1, "through"), Record(Room() + 8.75 + 1, Room() + 8.75 + 2)});
  PrintAtScale();
  ASSERT_EQ(doc.pageCount, 3);
  EXPECT_NE(Text("through", 1), nullptr);
  EXPECT_EQ(Text("through", 2), nullptr);
  EXPECT_EQ(Text("through", 3), nullptr);
  // Page 2: open at both ends, marked at the top only.
  EXPECT_EQ(Marks(2, 1.25, -1), 10);
  EXPECT_EQ(Marks(2, 10.0, +1), 0);
  EXPECT_TRUE(BoxEdges(2).empty());
  EXPECT_EQ(Separators(3).size(), 1u);  // the second record's
}

// A log file can hold To depths out of order: the report names the first record that ends
// above the one before it and prints nothing. Equal depths and blank records are in order.
TEST_F(LithologyPages, ARecordEndingAboveTheOneBeforeItIsRefusedWithAWarning) {
  const LithologyRecord blank;
  struct Case {
    std::vector<LithologyRecord> records;
    int refused;  // the record named, 0 when the log prints
  };
  const Case cases[] = {
      {{Record(0, 5), Record(5, 3, "Sand"), Record(3, 8), Record(8, 6)}, 2},
      {{Record(0, 5), Record(5, 8), Record(8, 6)}, 3},
      {{Record(0, 5), blank, Record(0, 3)}, 3},
      {{Record(0, 5), Record(5, 5), Record(5, 8)}, 0},
      {{Record(0, 5), blank, Record(0, 8)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "refused " << c.refused);
    Log(c.records);
    desktop.shown.clear();
    const int killed = job.killedJobs, printed = job.printedJobs;
    if (c.refused == 0) {
      EXPECT_EQ(PrintAtScale("5"), BranchOutcome::Completed);
      EXPECT_EQ(job.printedJobs, printed + 1);
      continue;
    }
    desktop.AnswerMsgBox(MsgResult::OK);
    EXPECT_EQ(Print(), BranchOutcome::Discarded);
    ASSERT_EQ(desktop.shown.size(), 1u);  // not even the scale is asked
    testing_support::ExpectWarning(desktop.shown[0], "Record " + std::to_string(c.refused) +
                                                         " ends above the record before it.\r\n\r\n"
                                                         "Report cancelled.");
    EXPECT_EQ(job.killedJobs, killed + 1);
    EXPECT_EQ(job.printedJobs, printed);
    EXPECT_FALSE(job.JobOpen());
  }
}

// An insertion leaves a blank record until its row is stored; printing then must not lay the
// boxes after it back from the top of the log.
TEST_F(LithologyPages, ABlankRecordFromAnInsertionDoesNotMoveTheBoxesBack) {
  Log({Record(0, 2, "upper"), LithologyRecord{}, Record(2, 4, "lower")});
  PrintAtScale();
  const std::vector<double> edges = BoxEdges(1);
  EXPECT_EQ(std::count_if(edges.begin(), edges.end(),
                          [](double y) { return std::abs(y - kTableTop1) < 1e-9; }),
            1);
  EXPECT_NEAR(*std::max_element(edges.begin(), edges.end()), kTableTop1 + 4, 1e-9);
  const DrawOp* lower = Text("lower", 1);
  ASSERT_NE(lower, nullptr);
  EXPECT_GT(lower->y, kTableTop1 + 2);
  const DrawOp* td = Text("4 ft T.D.", 1);
  ASSERT_NE(td, nullptr);
  EXPECT_NEAR(td->y, kTableTop1 + 4 + 0.05, 1e-9);
}

}  // namespace
