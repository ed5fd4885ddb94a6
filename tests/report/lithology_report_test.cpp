// The lithology report through the whole print command, for a log edited in the window and
// then saved and opened again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "entry/form1.h"
#include "logfile/file_commands.h"
#include "logfile/temp_folder.h"
#include "report/recorded_job.h"
#include "support/records.h"
#include "support/report_bench.h"
#include "support/scripted_desktop.h"

namespace {

using entry::LithologyRecord;
using platform::DrawOp;
using platform::MsgResult;
using platform::RecordedDocument;
using testing_support::Record;

// SimpleMetrics at 9 pt: a character is 0.0625 in wide and a line 0.15 in tall.
constexpr double kLine = 0.15;
// Page 1's table top with empty comments and methods: header 2.1 in, a line and 0.05 in.
constexpr double kTableTop1 = 0.5 + 2.1 + kLine + 0.05 + 0.45;
constexpr double kC = 1.125;  // LogColumnRight

auto Fields(const DrawOp& op) {
  return std::tie(op.kind, op.page, op.x, op.y, op.x2, op.y2, op.r, op.a0, op.a1, op.w, op.h,
                  op.text, op.picture, op.font, op.drawWidth, op.drawStyle);
}

bool SameJob(const RecordedDocument& a, const RecordedDocument& b) {
  if (a.pageCount != b.pageCount || a.ops.size() != b.ops.size()) return false;
  for (size_t k = 0; k < a.ops.size(); ++k)
    if (Fields(a.ops[k]) != Fields(b.ops[k])) return false;
  return true;
}

struct LithologyReport : ::testing::Test, testing_support::ReportBench {
  testing_support::TempFolder folder;
  logfile::SystemFileSystem system;
  logfile::FileCommands files{form, system};

  void SetUp() override {
    form.Load();
    form.Units.SetText("ft");
    form.Elevation.SetText("100");
    form.PrintLogo.SetValue(0);
  }

  const RecordedDocument& PrintAtScale5() {
    desktop.AnswerInput("5").AnswerMsgBox(MsgResult::Yes);
    report.MenuPrint_Click();
    EXPECT_TRUE(desktop.AllAnswered());
    return device.jobs.back();
  }

  std::vector<const DrawOp*> TextsAt(const RecordedDocument& doc, double y) const {
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : doc.ops)
      if (op.kind == DrawOp::Kind::Text && std::abs(op.y - y) < 1e-9) texts.push_back(&op);
    return texts;
  }
};

// Insert Row leaves a blank record: the window keeps the next record's From at the depth above
// the blank, a log file rebuilds it from the blank's To of 0. Either way the blank prints
// nothing and the next record its own interval.
TEST_F(LithologyReport, ABlankRecordPrintsTheSameRightAfterTheInsertionAndAfterSaveAndOpen) {
  form.LithologyRecords.Assign({Record(0, 5, "Sand", "CL"), Record(5, 12, "Clay, stiff", "CL"),
                                Record(12, 20, "Gravel", "CL")});
  form.RecordCount = 3;
  form.TabStrip1.UserSelectTab(2);
  desktop.AnswerInput("2");
  form.InsertBttn_Click();
  ASSERT_EQ(form.LithologyRecords.Count(), 4);
  ASSERT_EQ(form.LithologyRecords(3).FromDepth, 5);
  const RecordedDocument inserted = PrintAtScale5();

  desktop.AnswerFile(folder.Path("blank.cvn"));
  files.SaveAs_Click();
  desktop.AnswerFile(folder.Path("blank.cvn"));
  files.Open_Click();
  ASSERT_TRUE(desktop.AllAnswered());
  ASSERT_EQ(form.LithologyRecords.Count(), 4);
  ASSERT_EQ(form.LithologyRecords(3).FromDepth, 0);  // rebuilt from the blank's To
  const RecordedDocument opened = PrintAtScale5();

  EXPECT_TRUE(SameJob(inserted, opened));

  // Three boxes, each closed at both ends, and no continuation marks.
  std::vector<double> edges;
  int marks = 0;
  for (const DrawOp& op : opened.ops) {
    if (op.kind != DrawOp::Kind::Line || op.drawWidth != 3) continue;
    if (op.y == op.y2 && std::min(op.x, op.x2) == 0.625 && std::max(op.x, op.x2) == kC)
      edges.push_back(op.y);
    if (op.x2 < 0.625) ++marks;
  }
  const std::vector<double> expected = {kTableTop1,       kTableTop1 + 1,   kTableTop1 + 1,
                                        kTableTop1 + 2.4, kTableTop1 + 2.4, kTableTop1 + 4};
  ASSERT_EQ(edges.size(), expected.size());
  for (size_t k = 0; k < edges.size(); ++k) EXPECT_NEAR(edges[k], expected[k], 1e-9) << k;
  EXPECT_EQ(marks, 0);

  // Three rows; the second is the clay's own: Top Depth 5, 7 thick, bottom at 88.
  int separators = 0;
  double clayRow = 0;
  for (const DrawOp& op : opened.ops) {
    if (op.kind == DrawOp::Kind::Line && op.drawStyle == 2 && op.x2 == 7.5) ++separators;
    if (op.kind == DrawOp::Kind::Text && op.text == "Clay, stiff") clayRow = op.y;
  }
  EXPECT_EQ(separators, 3);
  ASSERT_GT(clayRow, kTableTop1 + 1);
  std::vector<std::string> row;
  for (const DrawOp* op : TextsAt(opened, clayRow)) row.push_back(op->text);
  EXPECT_EQ(row, (std::vector<std::string>{" ", "5", "7", "88", "Clay, stiff"}));
}

}  // namespace
