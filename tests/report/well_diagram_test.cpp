// The monitoring-well diagram on the recorded job: scale, tables, fill, casing and the drawings
// of each string type, the From fix-up in the main window, the two passes and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "entry/form1.h"
#include "entry/item_lists.h"
#include "platform/font_metrics.h"
#include "report/recorded_job.h"
#include "report/report_context.h"
#include "support/scripted_desktop.h"
#include "support/warning_box.h"

namespace {

using entry::Form1;
using platform::DrawOp;
using report::BranchOutcome;
using testing_support::ScriptedDesktop;

constexpr double kEps = 1e-9;
constexpr double kPi = std::numbers::pi;
// At 9 pt SimpleMetrics makes every character 0.0625 in wide and a line 0.15 in tall.
constexpr double kChar = 0.0625;
constexpr double kLine = 0.15;
constexpr double L = 0.625, R = 7.5, X = 4.0625;
constexpr int kDotted = 2;

bool Near(double a, double b) { return std::abs(a - b) < kEps; }

// The page as PrintReport leaves it for the branch: a header block 2.5 in tall and the logo
// printed, so that the diagram has 6 in below the ground line; a total depth of 60 then gives
// 10 units an inch and the ground line at 3.5 when there is no standup.
struct WellDiagram : ::testing::Test {
  ScriptedDesktop desktop;
  Form1 form{desktop};
  platform::SimpleMetrics metrics;
  report::RecordedJob job{metrics, nullptr};
  report::ReportState state;
  report::PageGeometry geometry;
  report::ReportContext ctx{form, job, desktop, state, geometry};

  void SetUp() override {
    form.Load();
    geometry.HeaderHeight = 2.5;
    geometry.BottomLimit = 9.5;
    geometry.DepthFormat = "0";
    form.Units.SetText("ft");
    form.TotalDepth.SetText("60");
  }

  static int ItemIndex(const forms::Control& list, const std::string& text) {
    const auto& items = list.Items();
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
  }
  void StringRow(int i, const std::string& from, const std::string& to, const std::string& type,
                 const std::string& description = "") {
    form.StringFromDepth(i).SetText(from);
    form.StringToDepth(i).SetText(to);
    form.StringType(i).SetListIndex(ItemIndex(form.StringType(i), type));
    form.StringDescription(i).SetText(description);
  }
  void SealRow(int i, const std::string& from, const std::string& to, const std::string& fill,
               const std::string& description = "") {
    form.SealFromDepth(i).SetText(from);
    form.SealToDepth(i).SetText(to);
    form.SealOrFilter(i).SetListIndex(ItemIndex(form.SealOrFilter(i), fill));
    form.SealDescription(i).SetText(description);
  }

  // One pass on a fresh job; its drawing stays in job.Current() unless the pass discarded it.
  BranchOutcome Pass(bool first) {
    job.KillDoc();
    state.FirstPass = first;
    return PrintWellDiagram(ctx);
  }
  // The passes of one print command, as the Print command runs them.
  BranchOutcome PrintCommand() {
    state.StringOverflow = state.SealOverflow = state.StringSlack = state.SealSlack = 0;
    state.SecondPassNeeded = false;
    BranchOutcome outcome = Pass(true);
    if (outcome == BranchOutcome::Discarded || !state.SecondPassNeeded) return outcome;
    job.KillDoc();
    report::AdjustTextRows(state);
    return Pass(false);
  }

  const std::vector<DrawOp>& Ops() const { return job.Current().ops; }
  std::vector<DrawOp> Texts(const std::string& text) const {
    std::vector<DrawOp> found;
    for (const DrawOp& op : Ops())
      if (op.kind == DrawOp::Kind::Text && op.text == text) found.push_back(op);
    return found;
  }
  // The only printed text equal to text; fails when there is none or more than one.
  DrawOp Text(const std::string& text) const {
    auto found = Texts(text);
    EXPECT_EQ(found.size(), 1u) << "printed \"" << text << "\"";
    return found.empty() ? DrawOp{} : found.front();
  }
  std::vector<DrawOp> Kind(DrawOp::Kind kind) const {
    std::vector<DrawOp> found;
    for (const DrawOp& op : Ops())
      if (op.kind == kind) found.push_back(op);
    return found;
  }
  std::vector<DrawOp> Lines(int width, int style = 0) const {
    std::vector<DrawOp> found;
    for (const DrawOp& op : Kind(DrawOp::Kind::Line))
      if (op.drawWidth == width && op.drawStyle == style) found.push_back(op);
    return found;
  }
  // Where the line was drawn in the list of operations, or -1.
  int LineAt(double x1, double y1, double x2, double y2, int width, int style = 0) const {
    for (size_t k = 0; k < Ops().size(); ++k) {
      const DrawOp& op = Ops()[k];
      if (op.kind == DrawOp::Kind::Line && op.drawWidth == width && op.drawStyle == style &&
          Near(op.x, x1) && Near(op.y, y1) && Near(op.x2, x2) && Near(op.y2, y2))
        return static_cast<int>(k);
    }
    return -1;
  }
  bool HasLine(double x1, double y1, double x2, double y2, int width, int style = 0) const {
    return LineAt(x1, y1, x2, y2, width, style) >= 0;
  }
  // The edges of a box drawn as PaintPattern draws them: 1 top, 2 right, 4 bottom, 8 left.
  int BoxEdges(double x, double y, double w, double h, int width) const {
    return (HasLine(x, y, x + w, y, width) ? 1 : 0) |
           (HasLine(x + w, y, x + w, y + h, width) ? 2 : 0) |
           (HasLine(x + w, y + h, x, y + h, width) ? 4 : 0) |
           (HasLine(x, y + h, x, y, width) ? 8 : 0);
  }
  // Every text printed, in order, for a short look at what a pass printed.
  std::vector<std::string> AllTexts() const {
    std::vector<std::string> texts;
    for (const DrawOp& op : Kind(DrawOp::Kind::Text)) texts.push_back(op.text);
    return texts;
  }
};

TEST_F(WellDiagram, TitlesGridGroundLineAndTotalDepthWithoutStandup) {
  EXPECT_EQ(PrintCommand(), BranchOutcome::Completed);
  EXPECT_TRUE(state.SecondPassNeeded);
  const double G = 3.5;

  // Titles: bold 9 pt, centred in their columns, the first line at G - 0.37, the second lower.
  auto descriptions = Texts("Description");
  ASSERT_EQ(descriptions.size(), 2u);
  EXPECT_NEAR(descriptions[0].x, L + 0.5 - 11 * kChar / 2, kEps);
  EXPECT_NEAR(descriptions[0].y, G - 0.37, kEps);
  EXPECT_TRUE(descriptions[0].font.bold);
  EXPECT_EQ(descriptions[0].font.size, 9);
  EXPECT_NEAR(descriptions[1].x, R - 0.5 - 11 * kChar / 2, kEps);
  EXPECT_NEAR(Text("of String").y, G - 0.225, kEps);
  EXPECT_NEAR(Text("Type").x, L + 1.375 - 4 * kChar / 2, kEps);
  // Twelve characters of the test metrics pass 0.7 in: the title line is cut a blank inside the
  // column on both sides, to 9.
  EXPECT_NEAR(Text("Annular F").x, R - 1.375 - 9 * kChar / 2, kEps);
  EXPECT_NEAR(Text("Material").y, G - 0.225, kEps);
  EXPECT_EQ(Texts("of Material").size(), 1u);
  auto depths = Texts("Depth: From - To");
  ASSERT_EQ(depths.size(), 2u);
  EXPECT_NEAR(depths[0].x, L + 2.375 - 16 * kChar / 2, kEps);
  EXPECT_NEAR(depths[1].x, R - 2.375 - 16 * kChar / 2, kEps);
  EXPECT_EQ(Texts("(ft)").size(), 2u);

  // The grid: two rules across each table and the column edges between them, width 2.
  EXPECT_EQ(Lines(2).size(), 12u);
  for (double y : {G - 0.05, G - 0.41}) {
    EXPECT_TRUE(HasLine(L, y, L + 3, y, 2));
    EXPECT_TRUE(HasLine(R - 3, y, R, y, 2));
  }
  for (double x : {L, L + 1, L + 1.75, L + 3, R - 3, R - 1.75, R - 1, R})
    EXPECT_TRUE(HasLine(x, G - 0.41, x, G - 0.05, 2)) << x;

  // No standup: no labels, and the casing is a box 0.01 in tall at the ground line.
  EXPECT_TRUE(Texts("Standup").empty());
  EXPECT_EQ(BoxEdges(X - 0.125, G, 0.25, 0.01, 3), 15);

  // No filter-and-seal row: one fill box from the ground line down to the total depth.
  EXPECT_EQ(BoxEdges(X - 0.25, G, 0.5, 6, 3), 15);

  DrawOp td = Text("60 ft T.D.");
  EXPECT_NEAR(td.x, X - 10 * kChar / 2, kEps);
  EXPECT_NEAR(td.y, G + 6 + 0.05, kEps);
  EXPECT_FALSE(td.font.bold);
  EXPECT_EQ(td.font.size, 9);
}

TEST_F(WellDiagram, StandupLabelsAndCasingAboveTheGroundLine) {
  form.StringStandUp.SetText("2.5");
  EXPECT_EQ(PrintCommand(), BranchOutcome::Completed);
  // (60 + 2.5) / 6.25 in keeps 10 units an inch; the ground line drops by the standup.
  const double G = 2.5 + 0.5 + 0.35 + 0.25, top = G - 0.25;
  EXPECT_NEAR(Text("Standup").y, top - 0.32, kEps);
  EXPECT_NEAR(Text("Standup").x, X - 7 * kChar / 2, kEps);
  EXPECT_NEAR(Text("2.5 ft").y, top - 0.175, kEps);
  EXPECT_NEAR(Text("2.5 ft").x, X - 6 * kChar / 2, kEps);
  EXPECT_EQ(BoxEdges(X - 0.125, top, 0.25, 0.25, 3), 15);
  EXPECT_NEAR(Text("String").y, G - 0.37, kEps);
  EXPECT_NEAR(Text("60 ft T.D.").y, G + 6 + 0.05, kEps);
}

TEST_F(WellDiagram, FromFixUpWritesIntoTheWindowAndEndsTheTableAtARowThatRunsUpwards) {
  StringRow(1, "", "3", "Riser");
  StringRow(2, "3", "8", "Screen");
  StringRow(3, "", "5", "Screen", "refused");
  StringRow(4, "", "9", "Cap", "never read");
  SealRow(1, "", "10", "Seal");
  SealRow(2, "", "20", "Filter Pack");
  SealRow(3, "", "20", "Seal", "no deeper");
  form.LogSaved = true;

  EXPECT_EQ(PrintCommand(), BranchOutcome::Completed);
  EXPECT_EQ(form.StringFromDepth(1).Text(), "0");
  EXPECT_EQ(form.StringToDepth(3).Text(), "");
  EXPECT_EQ(form.StringFromDepth(3).Text(), "");
  EXPECT_EQ(form.StringFromDepth(4).Text(), "");
  EXPECT_EQ(form.StringToDepth(4).Text(), "9");
  EXPECT_EQ(form.StringDescription(3).Text(), "refused");
  EXPECT_EQ(form.SealFromDepth(1).Text(), "0");
  EXPECT_EQ(form.SealFromDepth(2).Text(), "10");
  EXPECT_EQ(form.SealToDepth(3).Text(), "");
  EXPECT_TRUE(form.LogSaved);
  EXPECT_EQ(desktop.beeps, 0);
  EXPECT_TRUE(desktop.shown.empty());

  EXPECT_EQ(Texts("0 - 3").size(), 1u);
  EXPECT_EQ(Texts("3 - 8").size(), 1u);
  EXPECT_EQ(Texts("0 - 10").size(), 1u);
  EXPECT_EQ(Texts("10 - 20").size(), 1u);
  EXPECT_TRUE(Texts("refused").empty());
  EXPECT_TRUE(Texts("never read").empty());
  EXPECT_TRUE(Texts("Cap").empty());
  EXPECT_EQ(state.StringTextRows.size(), 2u);
  // The fill below the seals starts where their stack ended.
  EXPECT_EQ(BoxEdges(X - 0.25, 3.5 + 2, 0.5, 4, 3), 15);

  // The table's last To is row 2's 8: a total depth of 7.5 is refused, by the string table.
  form.TotalDepth.SetText("7.5");
  SealRow(1, "0", "5", "Seal");
  SealRow(2, "", "", "");
  desktop.AnswerMsgBox(platform::MsgResult::OK);
  EXPECT_EQ(PrintCommand(), BranchOutcome::Discarded);
  ASSERT_EQ(desktop.shown.size(), 1u);
  testing_support::ExpectWarning(
      desktop.shown[0],
      "String Depth exceeds the Total Depth for this well.\r\n\r\nReport Printout cancelled!");
}

TEST_F(WellDiagram, CentralizerBowsAreLinesUpToAQuarterInchAndArcsAbove) {
  StringRow(1, "0", "2.5", "Centralizer");
  StringRow(2, "2.5", "7.5", "Riser w/Centralizer");
  EXPECT_EQ(PrintCommand(), BranchOutcome::Completed);

  // 0.25 in tall: two straight lines a side, out to 0.125 in beyond the casing at mid-height.
  const double y1 = 3.5, m1 = 3.625, e1 = 3.75;
  EXPECT_TRUE(HasLine(X - 0.125, y1, X - 0.25, m1, 10));
  EXPECT_TRUE(HasLine(X - 0.25, m1, X - 0.125, e1, 10));
  EXPECT_TRUE(HasLine(X + 0.125, y1, X + 0.25, m1, 10));
  EXPECT_TRUE(HasLine(X + 0.25, m1, X + 0.125, e1, 10));

  // 0.5 in tall: an arc a side of radius 0.3125 and half-angle 53.13 degrees.
  auto arcs = Kind(DrawOp::Kind::Arc);
  ASSERT_EQ(arcs.size(), 2u);
  const double t = std::asin(0.8);
  EXPECT_NEAR(t * 180 / kPi, 53.13, 0.005);
  const DrawOp& left = arcs[0];
  const DrawOp& right = arcs[1];
  EXPECT_NEAR(left.r, 0.3125, kEps);
  EXPECT_NEAR(left.x, X - 0.25 + 0.3125, kEps);
  EXPECT_NEAR(left.y, e1 + 0.25, kEps);
  EXPECT_NEAR(left.a0, kPi - t, kEps);
  EXPECT_NEAR(left.a1, kPi + t, kEps);
  EXPECT_EQ(left.drawWidth, 10);
  EXPECT_NEAR(right.r, 0.3125, kEps);
  EXPECT_NEAR(right.x, X + 0.25 - 0.3125, kEps);
  EXPECT_NEAR(right.a0, 2 * kPi - t, kEps);
  EXPECT_NEAR(right.a1, t, kEps);
  // The arcs leave and meet the casing's edges at the interval's top and bottom.
  EXPECT_NEAR(left.x + left.r * std::cos(left.a0), X - 0.125, kEps);
  EXPECT_NEAR(left.y - left.r * std::sin(left.a0), e1, kEps);
  EXPECT_NEAR(right.x + right.r * std::cos(right.a0), X + 0.125, kEps);
  EXPECT_NEAR(right.y - right.r * std::sin(right.a0), e1 + 0.5, kEps);
  EXPECT_NEAR(right.y - right.r * std::sin(right.a1), e1, kEps);
  // Bows first, then the casing over them.
  EXPECT_LT(LineAt(X - 0.25, m1, X - 0.125, e1, 10), LineAt(X + 0.125, y1, X + 0.125, e1, 3));
  EXPECT_EQ(BoxEdges(X - 0.125, e1, 0.25, 0.5, 3), 15);
}

TEST_F(WellDiagram, CapPackerScreenAndAnEmptyType) {
  StringRow(1, "0", "1", "Cap");
  StringRow(2, "1", "6", "Shale Packer");
  StringRow(3, "6", "16", "", "no type");
  StringRow(4, "16", "26", "Screen");
  EXPECT_EQ(PrintCommand(), BranchOutcome::Completed);

  // Cap: 10 % wider than the casing, open at the top, width 8.
  EXPECT_EQ(BoxEdges(X - 0.1375, 3.5, 0.275, 0.1, 8), 2 | 4 | 8);

  // Packer: a cup of radius 0.353553 whose lowest point lies 0.025 in above the interval's end,
  // then the casing, then three marks at its foot.
  const double y = 3.6, end = 4.1, p = 0.25 / std::sin(kPi / 4);
  auto arcs = Kind(DrawOp::Kind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].r, 0.353553, 1e-6);
  EXPECT_NEAR(arcs[0].x, X, kEps);
  EXPECT_NEAR(arcs[0].y + arcs[0].r, end - 0.025, kEps);
  EXPECT_NEAR(arcs[0].a0, 5 * kPi / 4, kEps);
  EXPECT_NEAR(arcs[0].a1, 7 * kPi / 4, kEps);
  EXPECT_EQ(arcs[0].drawWidth, 10);
  EXPECT_NEAR(arcs[0].y, end - 0.025 - p, kEps);
  EXPECT_EQ(BoxEdges(X - 0.125, y, 0.25, 0.5, 3), 15);
  const int marks = LineAt(X - 0.125, end - 0.05, X - 0.125, end, 10);
  EXPECT_GT(marks, LineAt(X + 0.125, y, X + 0.125, end, 3));
  EXPECT_TRUE(HasLine(X + 0.125, end - 0.05, X + 0.125, end, 10));
  EXPECT_TRUE(HasLine(X - 0.125, end - 0.025, X + 0.125, end - 0.025, 10));

  // No type: nothing in its interval, its texts print, and the next row starts below it.
  EXPECT_EQ(BoxEdges(X - 0.125, end, 0.25, 1, 3), 0);
  // Its band starts below the packer row's type text, two lines ("Shale", "Packer") at 0.7 in
  // from the band at 3.75 that the cap's one-line row left.
  EXPECT_NEAR(Text("Packer").y, 3.75 + 0.05 + kLine, kEps);
  EXPECT_NEAR(Text("no type").y, 3.75 + 0.05 + 2 * kLine + 0.05 + 0.05, kEps);
  EXPECT_EQ(Texts("6 - 16").size(), 1u);
  EXPECT_EQ(BoxEdges(X - 0.125, 5.1, 0.25, 1, 3), 15);
  // The screen box inside the casing has no edges of its own.
  EXPECT_EQ(BoxEdges(X - 0.1, 5.1 + 0.01, 0.2, 0.98, 3), 0);
  auto pictures = Kind(DrawOp::Kind::PicturePart);
  EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [](const DrawOp& op) {
    return op.picture == "patterns/SH.pbm" && Near(op.x, X - 0.1) && Near(op.y, 5.11) &&
           Near(op.w, 0.2) && Near(op.h, 0.98);
  }));
}

TEST_F(WellDiagram, FillPatternsFollowTheSealOrFilterText) {
  SealRow(1, "0", "10", "Back Fill");
  SealRow(2, "10", "20", "Filter Pack");
  SealRow(3, "20", "30", "Seal");
  SealRow(4, "30", "40", "");
  EXPECT_EQ(PrintCommand(), BranchOutcome::Completed);
  const char* codes[] = {"OTH3", "SL", "PEAT", "OTH5", "OTH5"};
  auto pictures = Kind(DrawOp::Kind::PicturePart);
  std::vector<std::string> fills;
  for (const DrawOp& op : pictures)
    if (Near(op.x, X - 0.25) && Near(op.w, 0.5)) fills.push_back(op.picture);
  std::vector<std::string> expected;
  for (const char* code : codes) expected.push_back(std::string("patterns/") + code + ".pbm");
  EXPECT_EQ(fills, expected);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(BoxEdges(X - 0.25, 3.5 + row, 0.5, 1, 3), 15) << row;
  EXPECT_EQ(BoxEdges(X - 0.25, 7.5, 0.5, 2, 3), 15);  // the fill down to the total depth
}

TEST_F(WellDiagram, RowTextsAtTheirBandsWithLeadersAndAFittedDepthRange) {
  geometry.DepthFormat = "0.000";
  form.TotalDepth.SetText("20000");
  StringRow(1, "0", "10000", "Riser", "riser pipe");
  StringRow(2, "10000", "20000", "Screen w/Centralizer");
  SealRow(1, "0", "20000", "Filter Pack", "sand");
  EXPECT_EQ(PrintCommand(), BranchOutcome::Completed);
  const double G = 3.5, y2 = G + 10000 / (20000 / 6.0);

  EXPECT_NEAR(Text("riser pipe").x, L + 0.05, kEps);
  EXPECT_NEAR(Text("riser pipe").y, G + 0.05, kEps);
  EXPECT_NEAR(Text("Riser").x, L + 1.05, kEps);
  EXPECT_NEAR(Text("sand").x, R - 0.95, kEps);
  EXPECT_NEAR(Text("Filter Pack").x, R - 1.7, kEps);
  EXPECT_NEAR(Text("Filter Pack").y, G + 0.05, kEps);
  // 17 characters fit in 1.2 in and are centred; 21 do not: the range takes a second line
  // after its " - ", each line centred.
  EXPECT_NEAR(Text("0.000 - 10000.000").x, L + 2.375 - 17 * kChar / 2, kEps);
  DrawOp from = Text("10000.000 -");
  EXPECT_NEAR(from.x, L + 2.375 - 11 * kChar / 2, kEps);
  EXPECT_NEAR(from.y, y2 + 0.05, kEps);
  DrawOp to = Text("20000.000");
  EXPECT_NEAR(to.x, L + 2.375 - 9 * kChar / 2, kEps);
  EXPECT_NEAR(to.y, y2 + 0.05 + kLine, kEps);
  EXPECT_NEAR(Text("0.000 - 20000.000").x, R - 2.375 - 17 * kChar / 2, kEps);

  // Leaders and separators, dotted and 1 wide; the empty description still takes one line.
  EXPECT_TRUE(HasLine(X - 0.125, G, X - 0.25, G, 1, kDotted));
  EXPECT_TRUE(HasLine(X - 0.25, G, L + 2.9, G, 1, kDotted));
  EXPECT_TRUE(HasLine(L + 2.9, G, L, G, 1, kDotted));
  EXPECT_TRUE(HasLine(X - 0.25, y2, L + 2.9, y2, 1, kDotted));
  EXPECT_TRUE(HasLine(X + 0.25, G, R - 2.9, G, 1, kDotted));
  EXPECT_TRUE(HasLine(R - 2.9, G, R, G, 1, kDotted));
  EXPECT_EQ(Lines(1, kDotted).size(), 8u);
  EXPECT_EQ(job.DrawStyle(), 0);
}

// A row is as tall as its longest text: a type that wraps in its 0.7 in column beside a
// one-line description pushes the next row's band below its last line, in both passes.
TEST_F(WellDiagram, ATypeTextLongerThanTheDescriptionSetsTheRowHeight) {
  for (const char* type : {"Screen w/Centralizer", "Riser w/Centralizer", "Riser"}) {
    SCOPED_TRACE(type);
    StringRow(1, "0", "1", type, "pipe");
    StringRow(2, "1", "60", "Riser", "next");
    EXPECT_EQ(PrintCommand(), BranchOutcome::Completed);
    const double G = 3.5;
    // The type text's lines, in the type column from the first row's text top down.
    double lastLine = 0;
    int lines = 0;
    for (const DrawOp& op : Kind(DrawOp::Kind::Text))
      if (Near(op.x, L + 1.05) && op.y < Text("next").y) {
        ++lines;
        lastLine = op.y;
      }
    EXPECT_EQ(lines, std::string(type) == "Riser" ? 1 : 3);  // "w/Centralizer" is cut too
    const double band2 = G + 0.05 + lines * kLine + 0.05;
    EXPECT_NEAR(lastLine + kLine + 0.05, band2, kEps);
    EXPECT_NEAR(state.StringTextRows[1].Top, band2, kEps);
    EXPECT_NEAR(Text("next").y, band2 + 0.05, kEps);
    EXPECT_TRUE(HasLine(L + 2.9, band2, L, band2, 1, kDotted));
  }
}

// A depth range too wide for its column takes a second line, broken after the " - ", inside the
// column; a depth too wide for a line alone keeps to it with fewer decimals. The row is as tall
// as its range in both passes, so the next band starts below the range's last line.
TEST_F(WellDiagram, ARangeTooWideForItsColumnTakesASecondLine) {
  // A deep well makes the first row's interval thin: the texts set where the second band goes.
  form.TotalDepth.SetText("1000000000");
  struct Case {
    const char* format;
    std::string first, second;
  } cases[] = {
      {"0.000000000", "5.500000000 -", "123458.789000000"},
      {"0.00000000000000000000", "5.500000000000000 -", "123458.789000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    geometry.DepthFormat = c.format;
    StringRow(1, "5.5", "123458.789", "Riser", "pipe");
    StringRow(2, "123458.789", "1000000000", "Riser", "next");
    SealRow(1, "5.5", "123458.789", "Seal", "seal");
    SealRow(2, "123458.789", "1000000000", "Filter Pack", "sand");
    EXPECT_EQ(PrintCommand(), BranchOutcome::Completed);
    const double G = 3.5;
    for (double centre : {L + 2.375, R - 2.375}) {
      std::vector<DrawOp> lines;
      for (const std::string& text : {c.first, c.second})
        for (const DrawOp& op : Texts(text))
          if (std::abs(op.x + static_cast<double>(op.text.size()) * kChar / 2 - centre) < kEps)
            lines.push_back(op);
      ASSERT_EQ(lines.size(), 2u) << centre;
      EXPECT_NEAR(lines[0].y, G + 0.05, kEps);
      EXPECT_NEAR(lines[1].y, G + 0.05 + kLine, kEps);
      for (const DrawOp& line : lines)
        EXPECT_LT(static_cast<double>(line.text.size()) * kChar, 1.2);
    }
    const double band2 = G + 0.05 + 2 * kLine + 0.05;
    EXPECT_NEAR(state.StringTextRows[1].Top, band2, kEps);
    EXPECT_NEAR(state.SealTextRows[1].Top, band2, kEps);
    EXPECT_NEAR(Text("next").y, band2 + 0.05, kEps);
    EXPECT_NEAR(Text("sand").y, band2 + 0.05, kEps);
  }
}

// Thin intervals with long texts at the foot of the page: the measuring pass records the bands
// and the free room above them, and the printing pass prints them moved up just enough.
TEST_F(WellDiagram, BandsMoveUpIntoFreeRoomBetweenThePasses) {
  SealRow(1, "0", "10", "Back Fill", "one");
  SealRow(2, "10", "58", "Filter Pack", "two");
  SealRow(3, "58", "59", "Seal", "a\r\nb\r\nc");
  SealRow(4, "59", "60", "Seal", "four");

  state.SealSlack = state.SealOverflow = 0;
  EXPECT_EQ(Pass(true), BranchOutcome::Completed);
  // The measuring pass prints no table text, leader or separator.
  EXPECT_EQ(AllTexts(), (std::vector<std::string>{"Description", "of String", "String", "Type",
                                                  "Depth: From - To", "(ft)", "Description",
                                                  "of Material", "Annular F", "Material",
                                                  "Depth: From - To", "(ft)", "60 ft T.D."}));
  EXPECT_TRUE(Lines(1, kDotted).empty());
  ASSERT_EQ(state.SealTextRows.size(), 4u);
  const double tops[] = {3.5, 4.5, 9.3, 9.85}, slacks[] = {0, 0.75, 4.55, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(state.SealTextRows[i].Top, tops[i], kEps) << i;
    EXPECT_NEAR(state.SealTextRows[i].Slack, slacks[i], kEps) << i;
  }
  EXPECT_NEAR(state.SealSlack, 5.3, kEps);
  EXPECT_NEAR(state.SealOverflow, 10.05 - 9.5, kEps);
  // The total depth equals the last seal's To: no fill below it.
  EXPECT_FALSE(HasLine(X - 0.25, 9.5, X + 0.25, 9.5, 3));

  report::AdjustTextRows(state);
  EXPECT_EQ(Pass(false), BranchOutcome::Completed);
  EXPECT_NEAR(Text("four").y, 9.3 + 0.05, kEps);
  EXPECT_NEAR(Text("a").y, 8.75 + 0.05, kEps);
  EXPECT_NEAR(Text("c").y, 8.75 + 0.05 + 2 * kLine, kEps);
  EXPECT_NEAR(Text("58 - 59").y, 8.75 + 0.05, kEps);
  EXPECT_NEAR(Text("two").y, 4.5 + 0.05, kEps);
  // A moved band's leader runs slanted from its interval to the band.
  EXPECT_TRUE(HasLine(X + 0.25, 9.3, R - 2.9, 8.75, 1, kDotted));
  EXPECT_TRUE(HasLine(R - 2.9, 8.75, R, 8.75, 1, kDotted));
  EXPECT_TRUE(Texts("FILTER & SEAL DATA OMITTED DUE TO LACK OF SPACE").empty());
}

TEST_F(WellDiagram, TextsThatStillDoNotFitGiveTheNoticeOnce) {
  // Ten rows 0.1 in tall with five-line descriptions: each band is 0.85 in below the last, and
  // the eighth is the first whose text would pass the bottom limit.
  for (int i = 1; i <= 10; ++i)
    StringRow(i, std::to_string(i - 1), std::to_string(i), "Riser",
              "l1\r\nl2\r\nl3\r\nl4\r\nrow " + std::to_string(i));
  EXPECT_EQ(PrintCommand(), BranchOutcome::Completed);
  EXPECT_NEAR(state.StringSlack, 0, kEps);

  const std::string notice = "STRING DATA OMITTED DUE TO LACK OF SPACE";
  DrawOp shown = Text(notice);
  const double band8 = 3.5 + 7 * 0.85;
  EXPECT_NEAR(shown.y, band8 + 0.05, kEps);
  EXPECT_NEAR(shown.x, L + 2.9 - static_cast<double>(notice.size() * 7) / 144.0, kEps);
  EXPECT_TRUE(shown.font.bold);
  EXPECT_TRUE(shown.font.italic);
  EXPECT_EQ(shown.font.size, 7);
  EXPECT_EQ(Texts("row 7").size(), 1u);
  for (const char* gone : {"row 8", "row 9", "row 10", "7 - 8", "8 - 9"})
    EXPECT_TRUE(Texts(gone).empty()) << gone;
  // Rows 1 to 7 and the notice's row get their leaders; the rows after it get none.
  EXPECT_EQ(Lines(1, kDotted).size(), 8u * 3);
  EXPECT_TRUE(HasLine(L + 2.9, band8, L, band8, 1, kDotted));
  // Every interval is still drawn, and the font is back to regular for the T.D. label.
  EXPECT_EQ(BoxEdges(X - 0.125, 3.5 + 0.9, 0.25, 0.1, 3), 15);
  EXPECT_FALSE(Text("60 ft T.D.").font.italic);
  EXPECT_EQ(Text("60 ft T.D.").font.size, 9);
}

TEST_F(WellDiagram, TotalDepthAboveATableIsRefusedInThePrintingPassOnly) {
  struct Case {
    std::string sealTo, stringTo, message;
  } cases[] = {
      {"30", "40", "Filter or Seal Depth exceeds the Total Depth for this well."},
      {"10", "40", "String Depth exceeds the Total Depth for this well."},
  };
  for (const Case& c : cases) {
    SealRow(1, "0", c.sealTo, "Seal");
    StringRow(1, "0", c.stringTo, "Riser");
    form.TotalDepth.SetText("20");
    desktop.shown.clear();
    EXPECT_EQ(Pass(true), BranchOutcome::Completed);
    EXPECT_TRUE(desktop.shown.empty());

    desktop.AnswerMsgBox(platform::MsgResult::OK);
    job.KillDoc();
    const int killed = job.killedJobs;
    EXPECT_EQ(PrintCommand(), BranchOutcome::Discarded);
    ASSERT_EQ(desktop.shown.size(), 1u);
    testing_support::ExpectWarning(desktop.shown[0],
                                   c.message + "\r\n\r\nReport Printout cancelled!");
    EXPECT_FALSE(job.JobOpen());
    EXPECT_EQ(job.killedJobs, killed + 2);  // the measuring job and the refused one
    EXPECT_EQ(job.printedJobs, 0);
  }
}

// A well with nothing to scale, or no room below the header: one Warning that says why, the job
// thrown away in the measuring pass, no second pass, and nothing written into the window.
TEST_F(WellDiagram, NoDepthScaleIsWarnedOnceAndNothingPrints) {
  struct Case {
    std::string td, su;
    double headerHeight;
    std::string message;
  } cases[] = {
      {"", "", 2.5, "The Total Depth and Standup Length give no depth to draw for this well."},
      {"0", "0", 2.5, "The Total Depth and Standup Length give no depth to draw for this well."},
      {"-5", "", 2.5, "The Total Depth and Standup Length give no depth to draw for this well."},
      {"60", "", 8.5, "The header block leaves no room on the page for the well diagram."},
      {"60", "3", 9.5, "The header block leaves no room on the page for the well diagram."},
      {"1e308", "1e308", 2.5,
       "The Total Depth and Standup Length are too large to draw for this well."},
  };
  for (const Case& c : cases) {
    form.TotalDepth.SetText(c.td);
    form.StringStandUp.SetText(c.su);
    geometry.HeaderHeight = c.headerHeight;
    StringRow(1, "", "10", "Riser");
    desktop.shown.clear();
    desktop.AnswerMsgBox(platform::MsgResult::OK);
    EXPECT_EQ(PrintCommand(), BranchOutcome::Discarded) << c.message;
    ASSERT_EQ(desktop.shown.size(), 1u);
    testing_support::ExpectWarning(desktop.shown[0],
                                   c.message + "\r\n\r\nReport Printout cancelled!");
    EXPECT_FALSE(state.SecondPassNeeded);
    EXPECT_FALSE(job.JobOpen());
    EXPECT_EQ(job.printedJobs, 0);
    EXPECT_EQ(form.StringFromDepth(1).Text(), "");
  }
}

}  // namespace
