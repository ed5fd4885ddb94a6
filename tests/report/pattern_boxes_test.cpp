/*
 * Runs PaintPattern and DrawContinuationMarks on a RecordedJob and compares the operations it
 * recorded with expected ones, by kind, place, line width and order. The fixture's job keeps
 * adding to one list, so a test that paints twice finds the second box's operations after the
 * first's. Cases that must start from an empty list build a job of their own. Expected outlines go
 * through ExpectLines, which takes the index where the lines begin, so that a picture recorded
 * before them can be skipped.
 */
#include "report/pattern_boxes.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/font_metrics.h"
#include "report/recorded_job.h"

namespace {

using platform::DrawOp;
using Kind = platform::DrawOp::Kind;

struct Segment {
  double x1, y1, x2, y2;
};

// The lines must be the last operations in the list, as the count is compared exactly. Start and
// end points are not interchangeable: the same edge drawn the other way round fails.
void ExpectLines(const std::vector<DrawOp>& ops, size_t from, const std::vector<Segment>& lines,
                 int width) {
  ASSERT_EQ(ops.size(), from + lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    const DrawOp& op = ops[from + i];
    EXPECT_EQ(op.kind, Kind::Line);
    EXPECT_DOUBLE_EQ(op.x, lines[i].x1);
    EXPECT_DOUBLE_EQ(op.y, lines[i].y1);
    EXPECT_DOUBLE_EQ(op.x2, lines[i].x2);
    EXPECT_DOUBLE_EQ(op.y2, lines[i].y2);
    EXPECT_EQ(op.drawWidth, width);
    EXPECT_EQ(op.drawStyle, 0);
  }
}

class PatternBoxes : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the metrics must stay above the job that
  // is constructed from them.
  platform::SimpleMetrics metrics;
  report::RecordedJob job{metrics, nullptr};
  const std::vector<DrawOp>& ops() { return job.Current().ops; }
};

TEST_F(PatternBoxes, PaintsThePictureThenTheFlaggedEdgesInOrder) {
  report::PaintPattern(job, 1, 2, 0.5, 3, true, true, true, true, 3, "CL");
  ASSERT_FALSE(ops().empty());
  EXPECT_EQ(ops()[0].kind, Kind::PicturePart);
  EXPECT_EQ(ops()[0].picture, "patterns/CL.pbm");
  EXPECT_DOUBLE_EQ(ops()[0].x, 1);
  EXPECT_DOUBLE_EQ(ops()[0].y, 2);
  // The column and row counts work out at 96 to the inch: 0.5 in gives 48 and 3 in gives 288.
  EXPECT_DOUBLE_EQ(ops()[0].w, 0.5);  // columns 0 to 47
  EXPECT_DOUBLE_EQ(ops()[0].h, 3);    // rows 0 to 287
  // The edges run clockwise from the top left corner: top, right, bottom, left.
  ExpectLines(ops(), 1, {{1, 2, 1.5, 2}, {1.5, 2, 1.5, 5}, {1.5, 5, 1, 5}, {1, 5, 1, 2}}, 3);
  EXPECT_EQ(job.DrawWidth(), 3);
}

TEST_F(PatternBoxes, DrawsOnlyTheEdgesAskedFor) {
  // the cap of a well: open at the top, line width 8
  report::PaintPattern(job, 1, 2, 0.5, 0.2, false, true, true, true, 8, "OTH5");
  ExpectLines(ops(), 1, {{1.5, 2, 1.5, 2.2}, {1.5, 2.2, 1, 2.2}, {1, 2.2, 1, 2}}, 8);
  // a screen insert: the pattern with no outline
  report::PaintPattern(job, 1, 3, 0.25, 1, false, false, false, false, 3, "SH");
  // One picture and three edges from the cap, then a lone picture at index 4.
  ASSERT_EQ(ops().size(), 5u);
  EXPECT_EQ(ops()[4].kind, Kind::PicturePart);
  EXPECT_EQ(ops()[4].picture, "patterns/SH.pbm");
}

TEST_F(PatternBoxes, EveryBoxStartsAtTheTopOfThePicture) {
  report::PaintPattern(job, 1, 2, 0.5, 1, true, true, false, true, 3, "LS");
  report::PaintPattern(job, 1, 3, 0.5, 1, false, true, true, true, 3, "LS");
  std::vector<DrawOp> pictures;
  for (const DrawOp& op : ops())
    if (op.kind == Kind::PicturePart) pictures.push_back(op);
  ASSERT_EQ(pictures.size(), 2u);
  // the part drawn is always the top-left w x h of the picture, placed at the box
  EXPECT_DOUBLE_EQ(pictures[0].y, 2);
  EXPECT_DOUBLE_EQ(pictures[1].y, 3);
  EXPECT_DOUBLE_EQ(pictures[1].h, 1);
}

TEST_F(PatternBoxes, ACodeWithoutAPictureLeavesTheBoxWhiteWithItsEdges) {
  for (const char* code : {"", "BO", "XX"}) {
    report::RecordedJob fresh(metrics, nullptr);
    report::PaintPattern(fresh, 1, 2, 0.5, 1, true, true, true, true, 3, code);
    // Starting at index 0 also proves that no picture was recorded before the edges.
    ExpectLines(fresh.Current().ops, 0,
                {{1, 2, 1.5, 2}, {1.5, 2, 1.5, 3}, {1.5, 3, 1, 3}, {1, 3, 1, 2}}, 3);
  }
}

TEST_F(PatternBoxes, ABoxThinnerThanOneHundredthOfAnInchIsDrawnThatTall) {
  report::PaintPattern(job, 1, 2, 0.5, 0, true, false, true, false, 3, "CL");
  EXPECT_DOUBLE_EQ(ops()[0].h, 0.01);
  ExpectLines(ops(), 1, {{1, 2, 1.5, 2}, {1.5, 2.01, 1, 2.01}}, 3);
  report::RecordedJob marks(metrics, nullptr);
  report::DrawContinuationMarks(marks, 1, 2, 0.5, -1, true, false, 3);
  // The height of -1 is raised to 0.01 as well, so the open bottom lies at 2.01 and not at 1.
  EXPECT_DOUBLE_EQ(marks.Current().ops[0].y, 2.01);
}

// Builds 22 lines: ten pairs, left then right, fanning out from the box corners, and two short
// lines closing the fans at the base. The spread grows by 0.0025 a step, from x - 0.0025 to x -
// 0.025 on the left.
std::vector<Segment> Marks(double x, double w, double corner, double base) {
  std::vector<Segment> lines;
  for (int i = 1; i <= 10; ++i) {
    double d = i * 0.025 / 10;
    lines.push_back({x, corner, x - d, base});
    lines.push_back({x + w, corner, x + w + d, base});
  }
  lines.push_back({x - 0.025, base, x, base});
  lines.push_back({x + w + 0.025, base, x + w, base});
  return lines;
}

TEST_F(PatternBoxes, ContinuationMarksPointToTheOpenEnd) {
  // The box runs from y 2 to 5, and the fans reach 0.1 into it from the open end: base 2.1 at the
  // top, 4.9 at the bottom.
  struct Case {
    bool topClosed, bottomClosed;
    std::vector<Segment> lines;
  } cases[] = {
      {false, true, Marks(1, 0.5, 2, 2.1)},   // top open: fans at the top corners
      {false, false, Marks(1, 0.5, 2, 2.1)},  // through the whole page: the top only
      {true, false, Marks(1, 0.5, 5, 4.9)},   // bottom open
      {true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.topClosed << c.bottomClosed);
    report::RecordedJob fresh(metrics, nullptr);
    report::DrawContinuationMarks(fresh, 1, 2, 0.5, 3, c.topClosed, c.bottomClosed, 3);
    ExpectLines(fresh.Current().ops, 0, c.lines, 3);
    EXPECT_EQ(fresh.DrawWidth(), 3);
  }
}

}  // namespace
