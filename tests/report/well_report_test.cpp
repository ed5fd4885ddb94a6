// A monitoring-well log through the Print command: the measuring run reaches no device, one
// command prints one job with the header block once, and a refused report prints nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/form1.h"
#include "platform/font_metrics.h"
#include "report/print_command.h"
#include "report/recorded_job.h"
#include "support/report_bench.h"
#include "support/scripted_desktop.h"
#include "support/warning_box.h"

namespace {

using platform::DrawOp;
using platform::RecordedDocument;

// The match is on the whole text of one drawing operation, so a line that merely contains the text
// adds nothing. It covers the operations of the entire document, which is how a header drawn twice
// would show up as 2.
int Count(const RecordedDocument& document, const std::string& text) {
  int n = 0;
  for (const DrawOp& op : document.ops)
    if (op.kind == DrawOp::Kind::Text && op.text == text) ++n;
  return n;
}

// Both tests start from the same well of 30 ft, with strings ending at 20 and 30 and seals ending
// at 18 and 30. Just the lower end of each row is entered here, because the tests check the upper
// ends that are worked out from it.
struct WellReport : ::testing::Test, testing_support::ReportBench {
  void SetUp() override {
    form.Load();
    form.LogType(2).SetValue(1);  // a new log: switched without a question
    form.Units.SetText("ft");
    form.TotalDepth.SetText("30");
    form.StringStandUp.SetText("2");
    form.StringToDepth(1).SetText("20");
    form.StringType(1).SetListIndex(2);  // Riser
    form.StringDescription(1).SetText("riser pipe");
    form.StringToDepth(2).SetText("30");
    form.StringType(2).SetListIndex(4);  // Screen
    form.SealToDepth(1).SetText("18");
    form.SealOrFilter(1).SetListIndex(2);  // Seal
    form.SealToDepth(2).SetText("30");
    form.SealOrFilter(2).SetListIndex(1);  // Filter Pack
  }
};

// One click has to account for two jobs: one killed while measuring, one printed.
TEST_F(WellReport, OnePrintCommandPrintsOneJobWithTheHeaderBlockOnce) {
  report.MenuPrint_Click();
  EXPECT_TRUE(desktop.shown.empty());
  // The measuring run's job was thrown away before it reached the device.
  EXPECT_EQ(job.killedJobs, 1);
  EXPECT_EQ(job.printedJobs, 1);
  // This must stop the test on failure, since the next line indexes the first job.
  ASSERT_EQ(device.jobs.size(), 1u);
  const RecordedDocument& printed = device.jobs[0];
  EXPECT_EQ(printed.pageCount, 1);
  EXPECT_EQ(Count(printed, "M O N I T O R I N G   W E L L   L O G"), 1);
  EXPECT_EQ(Count(printed, "Report Date:"), 1);
  EXPECT_EQ(Count(printed, "30 ft T.D."), 1);
  EXPECT_EQ(Count(printed, "riser pipe"), 1);
  // The first string starts at the surface and ends at its entered depth of 20.
  EXPECT_EQ(Count(printed, "0 - 20"), 1);
  EXPECT_EQ(Count(printed, "18 - 30"), 1);
  // Nobody typed these two depths: each row begins where the row above it ends, so 20 and 18 come
  // from the first rows.
  EXPECT_EQ(form.StringFromDepth(2).Text(), "20");
  EXPECT_EQ(form.SealFromDepth(2).Text(), "18");
  EXPECT_TRUE(report.state().SecondPassNeeded);
  EXPECT_FALSE(report.state().FirstPass);
}

// The first case sets the total depth to 25, less than the seal depth of 30 left by SetUp. The
// second leaves both lengths blank. The cases share one fixture, so the job counts at the end of
// the loop cover the earlier case too.
TEST_F(WellReport, ARefusedReportWarnsOnceAndPrintsNothing) {
  struct Case {
    std::string totalDepth, standup, message;
  } cases[] = {
      {"25", "2", "Filter or Seal Depth exceeds the Total Depth for this well."},
      {"", "", "The Total Depth and Standup Length give no depth to draw for this well."},
  };
  for (const Case& c : cases) {
    form.TotalDepth.SetText(c.totalDepth);
    form.StringStandUp.SetText(c.standup);
    // Clearing first makes the size check below count this case's boxes alone.
    desktop.shown.clear();
    desktop.AnswerMsgBox(platform::MsgResult::OK);
    report.MenuPrint_Click();
    ASSERT_EQ(desktop.shown.size(), 1u) << c.message;
    testing_support::ExpectWarning(desktop.shown[0],
                                   c.message + "\r\n\r\nReport Printout cancelled!");
    EXPECT_TRUE(device.jobs.empty());
    EXPECT_EQ(job.printedJobs, 0);
    EXPECT_FALSE(job.JobOpen());
  }
}

}  // namespace
