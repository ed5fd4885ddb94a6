// AdjustTextRows: the bands of each well table move up into the free room recorded above them,
// from the bottom up, by just the overflow or by all the free room there is.
#include <gtest/gtest.h>

#include <vector>

#include "report/report_context.h"

namespace {

using report::ReportState;
using report::TextRow;

void ExpectRows(const std::vector<TextRow>& actual, const std::vector<TextRow>& expected,
                const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_DOUBLE_EQ(actual[i].Top, expected[i].Top) << what << " row " << i + 1;
    EXPECT_DOUBLE_EQ(actual[i].Slack, expected[i].Slack) << what << " row " << i + 1;
  }
}

TEST(AdjustTextRows, MovesBandsUpByTheOverflowOrByTheFreeRoom) {
  // Three bands with 0, 0.25 and 0.125 in of free room above them.
  const std::vector<TextRow> three = {{3.5, 0}, {4.0, 0.25}, {4.5, 0.125}};
  // A longer table of an earlier report that this one leaves alone: no row, no slack.
  const std::vector<TextRow> leftOver = {{3.5, 0}, {4, 0.5}, {5, 0.5}, {6, 0.5}, {7, 0.5}};
  struct Case {
    // The rows, free room and overflow before the call, then the rows and free room it leaves;
    // flat, since a nested struct makes GCC 12 at -O3 warn falsely (-Wmaybe-uninitialized).
    const char* what;
    std::vector<TextRow> rowsBefore;
    double slackBefore, overflow;
    std::vector<TextRow> rows;
    double slack;
  } cases[] = {
      {"overflow 0.3125: row 3 takes it all, row 2 the rest of it",
       three,
       0.375,
       0.3125,
       {{3.5, 0}, {3.8125, 0.0625}, {4.1875, 0}},
       0.0625},
      {"overflow 0.5: all the free room is used",
       three,
       0.375,
       0.5,
       {{3.5, 0}, {3.75, 0}, {4.125, 0}},
       0},
      {"overflow 0: nothing moves", three, 0.375, 0, three, 0.375},
      {"one row never moves", {{3.5, 0}}, 0, 0.4, {{3.5, 0}}, 0},
      {"an array left from a longer report", leftOver, 0, 0, leftOver, 0},
      {"overflow without free room", leftOver, 0, 0.7, leftOver, 0},
      {"free room without overflow", leftOver, 2, 0, leftOver, 2},
  };
  for (const Case& c : cases) {
    // The same case in either table, with the other table's rows untouched beside it.
    for (bool seal : {true, false}) {
      ReportState state;
      std::vector<TextRow>& rows = seal ? state.SealTextRows : state.StringTextRows;
      double& slack = seal ? state.SealSlack : state.StringSlack;
      double& overflow = seal ? state.SealOverflow : state.StringOverflow;
      std::vector<TextRow>& other = seal ? state.StringTextRows : state.SealTextRows;
      rows = c.rowsBefore;
      slack = c.slackBefore;
      overflow = c.overflow;
      other = leftOver;

      report::AdjustTextRows(state);
      ExpectRows(rows, c.rows, c.what);
      EXPECT_DOUBLE_EQ(slack, c.slack) << c.what;
      EXPECT_DOUBLE_EQ(overflow, c.overflow) << c.what;
      ExpectRows(other, leftOver, c.what);
    }
  }
}

}  // namespace
