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

  const RecordedDocument& PrintAtScale(const std::string& scale) {
    desktop.AnswerInput(scale).AnswerMsgBox(MsgResult::Yes);
    report.MenuPrint_Click();
    EXPECT_TRUE(desktop.AllAnswered());
    return device.jobs.back();
  }

  // The first text printed at the place, or "(none)".
  static std::string TextAt(const RecordedDocument& doc, int page, double x, double y) {
    for (const DrawOp& op : doc.ops)
      if (op.kind == DrawOp::Kind::Text && op.page == page && std::abs(op.x - x) < 1e-9 &&
          std::abs(op.y - y) < 1e-9)
        return op.text;
    return "(none)";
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

// Delete Row after an insertion can leave the blank record last. The log's total depth is the
// To depth of the last record that holds one, in the header, under the last box and in the
// page count alike, also after a save and an open.
TEST_F(LithologyReport, ALogEndingInABlankRecordPrintsTheTotalDepthOfTheLastRealRecord) {
  struct Case {
    std::vector<double> toDepths;
    const char* insertAbove;
    const char* deleted;
    std::string totalDepth, label;
    int pages;  // at 1 ft an inch
  } cases[] = {
      {{5, 12.5, 20.25, 30}, "4", "5", "20.25 ft", "20.25 ft T.D.", 3},
      // Deleting the record below the blank drops the deepest interval with it.
      {{5, 12.5, 20.25}, "3", "4", "12.5 ft", "12.5 ft T.D.", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.totalDepth);
    std::vector<LithologyRecord> records;
    double from = 0;
    for (double to : c.toDepths) {
      records.push_back(Record(from, to, "interval", "CL"));
      from = to;
    }
    form.LithologyRecords.Assign(records);
    form.RecordCount = static_cast<int16_t>(records.size());
    form.TabStrip1.UserSelectTab(2);
    desktop.AnswerInput(c.insertAbove);
    form.InsertBttn_Click();
    desktop.AnswerInput(c.deleted);
    form.DeleteBttn_Click();
    ASSERT_EQ(form.LithologyRecords.Count(), static_cast<int>(c.toDepths.size()));
    ASSERT_EQ(form.LithologyRecords(form.LithologyRecords.Count()), LithologyRecord{});

    std::vector<RecordedDocument> printed;
    printed.push_back(PrintAtScale("1"));
    desktop.AnswerFile(folder.Path("blank.cvn"));
    files.SaveAs_Click();
    const std::string file = folder.Read("blank.cvn");
    EXPECT_TRUE(file.ends_with("0,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n")) << file;
    desktop.AnswerFile(folder.Path("blank.cvn"));
    files.Open_Click();
    ASSERT_TRUE(desktop.AllAnswered());
    printed.push_back(PrintAtScale("1"));

    for (const RecordedDocument& doc : printed) {
      // The header's Total Depth value, in the right column on the line below its label.
      EXPECT_EQ(TextAt(doc, 1, 7.5 - 2 + 0.1, 0.5 + 0.6 + kLine), c.totalDepth);
      ASSERT_EQ(doc.pageCount, c.pages);
      EXPECT_EQ(desktop.shown[desktop.shown.size() - 1].text,
                "The Log Report will be  " + std::to_string(c.pages) +
                    " pages at this scale.\r\n\r\nIs this acceptable?");
      // The label 0.05 in below the last box, on the last page.
      const double end = c.toDepths[c.toDepths.size() - 2];
      double pageEnd = 10.05 - kTableTop1, pageStart = 0;
      while (pageEnd < end) {
        pageStart = pageEnd;
        pageEnd += 8.75;
      }
      const double tableTop = pageStart == 0 ? kTableTop1 : 1.25;
      bool label = false;
      for (const DrawOp& op : doc.ops)
        if (op.kind == DrawOp::Kind::Text && op.text == c.label) {
          label = true;
          EXPECT_EQ(op.page, c.pages);
          EXPECT_NEAR(op.x, 0.625, 1e-9);
          EXPECT_NEAR(op.y, tableTop + end - pageStart + 0.05, 1e-6);
        }
      EXPECT_TRUE(label) << c.label;
    }
    EXPECT_TRUE(SameJob(printed[0], printed[1]));
  }
}

}  // namespace
