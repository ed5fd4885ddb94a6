// The print command given odd values, as pasted or read from a log file: the report ends with a
// clear Warning and prints nothing, or prints pages whose every place is a finite number.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "entry/form1.h"
#include "platform/font_metrics.h"
#include "report/print_command.h"
#include "report/recorded_job.h"
#include "support/records.h"
#include "support/report_bench.h"
#include "support/scripted_desktop.h"
#include "support/warning_box.h"

namespace {

using entry::LithologyRecord;
using platform::DrawOp;
using platform::RecordedDocument;

// The seven numeric fields are tested whatever the kind of op, so a NaN or infinity fails even in
// a field that kind does not draw with. A document with no ops returns true, so the result alone
// does not show that anything was printed.
bool AllPlacesFinite(const RecordedDocument& document) {
  for (const DrawOp& op : document.ops)
    for (double v : {op.x, op.y, op.x2, op.y2, op.w, op.h, op.r})
      if (!std::isfinite(v)) return false;
  return true;
}

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += piece;
  return text;
}

struct OddInput : ::testing::Test, testing_support::ReportBench {
  void SetUp() override {
    form.Load();
    form.Units.SetText("ft");
  }

  void SetToDepths(const std::vector<double>& toDepths) {
    std::vector<LithologyRecord> records = testing_support::RecordsTo(toDepths);
    for (LithologyRecord& r : records) r.Description = "silty sand";
    testing_support::PutRecords(form, std::move(records));
  }
};

TEST_F(OddInput, AHeaderBlockThatFillsThePageCancelsTheLogWithAWarning) {
  const std::string fills[] = {Repeat("\r\n", 50000), std::string(100000, 'a'),
                               Repeat("word ", 20000)};
  SetToDepths({10});
  for (const std::string& text : fills) {
    for (bool inComments : {true, false}) {
      form.Comments.SetText(inComments ? text : "");
      form.Methods.SetText(inComments ? "" : text);
      desktop.shown.clear();
      desktop.AnswerMsgBox(platform::MsgResult::OK);
      report.MenuPrint_Click();
      ASSERT_EQ(desktop.shown.size(), 1u);
      testing_support::ExpectWarning(
          desktop.shown[0],
          "The header block leaves no room on the page for the log.\r\n\r\nReport cancelled.");
      EXPECT_TRUE(device.jobs.empty());
      EXPECT_FALSE(job.JobOpen());
    }
  }
}

TEST_F(OddInput, ALongHeaderThatLeavesRoomStillPrints) {
  // 1000 characters, a hundredth of the texts in the test above.
  form.Comments.SetText(Repeat("word ", 200));
  SetToDepths({10});
  desktop.AnswerInput("100").AnswerMsgBox(platform::MsgResult::Yes);
  report.MenuPrint_Click();
  ASSERT_EQ(device.jobs.size(), 1u);
  EXPECT_TRUE(AllPlacesFinite(device.jobs[0]));
}

// Odd depths and scale answers: each ends in the expected prompts and, when it prints, a job
// of finite places.
TEST_F(OddInput, OddDepthsAndScalesEndCleanly) {
  struct Case {
    std::vector<double> toDepths;
    std::vector<std::string> answers;  // to the scale prompt, in turn
    bool prints;
    bool tooManyPages = false;  // warned about after the first answer, then asked again
    bool outOfOrder = false;    // refused with a Warning before the scale is asked
  } cases[] = {
      {{1e308}, {"100", ""}, false, true},
      {{1e308}, {"1e308"}, true},
      {{-5}, {"100"}, true},
      {{1e-300}, {"100"}, true},
      {{1e-300}, {"1e-300"}, true},
      {{10, 5, 20}, {}, false, false, true},
      {{10, 10, 10}, {"1"}, true},
      {{10}, {"-0", "  ", "0x10", "nan", "inf", ""}, false},
      {{10}, {"1e-300", ""}, false, true},
      {{10}, {"1e999"}, true},
  };
  for (const Case& c : cases) {
    SetToDepths(c.toDepths);
    device.jobs.clear();
    if (c.outOfOrder) desktop.AnswerMsgBox(platform::MsgResult::OK);
    for (size_t k = 0; k < c.answers.size(); ++k) {
      desktop.AnswerInput(c.answers[k]);
      if (k == 0 && c.tooManyPages) desktop.AnswerMsgBox(platform::MsgResult::OK);
    }
    if (c.prints) desktop.AnswerMsgBox(platform::MsgResult::Yes);
    report.MenuPrint_Click();
    SCOPED_TRACE(testing::Message()
                 << c.toDepths[0] << ", " << (c.answers.empty() ? "" : c.answers[0]));
    EXPECT_TRUE(desktop.AllAnswered());
    ASSERT_EQ(device.jobs.size(), c.prints ? 1u : 0u);
    if (c.prints) {
      EXPECT_TRUE(AllPlacesFinite(device.jobs[0]));
    }
    EXPECT_FALSE(job.JobOpen());
  }
}

// Well values no one can type but a log file or a paste can hold: each is refused with its
// Warning and nothing prints, or the well prints.
TEST_F(OddInput, OddWellDepthsAreRefusedOrPrint) {
  using Rows = std::vector<std::pair<std::string, std::string>>;  // From, To texts
  const Rows sameDepth(10, {"10", "10"});
  struct Case {
    std::string td, su;
    Rows strings, seals;
    std::string message;  // empty: the well prints
  } cases[] = {
      {"30", "-5", {{"", "30"}}, {}, "The Total Depth and Standup Length cannot be negative"},
      {"30", "-1e308", {{"", "30"}}, {}, "The Total Depth and Standup Length cannot be negative"},
      {"-5", "10", {}, {}, "The Total Depth and Standup Length cannot be negative"},
      {"30", "2", {{"", "-5"}, {"", "30"}}, {}, "A String Depth is above the one before it"},
      {"30", "2", {{"", "20"}, {"20", "10"}}, {}, "A String Depth is above the one before it"},
      {"30",
       "2",
       {{"", "30"}},
       {{"", "20"}, {"20", "10"}},
       "A Filter or Seal Depth is above the one before it"},
      {"1e999", "0", {{"", "1e308"}}, {{"", "1e999"}}, ""},
      {"1e-300", "0", {{"", "1e-300"}}, {}, ""},
      {"30", "2", sameDepth, sameDepth, ""},
      {"30", "2", Rows(10, {"0", "0"}), {}, ""},
  };
  form.LogType(2).SetValue(1);
  for (const Case& c : cases) {
    form.TotalDepth.SetText(c.td);
    form.StringStandUp.SetText(c.su);
    for (int i = 1; i <= 10; ++i) {
      const bool s = static_cast<size_t>(i) <= c.strings.size();
      form.StringFromDepth(i).SetText(s ? c.strings[i - 1].first : "");
      form.StringToDepth(i).SetText(s ? c.strings[i - 1].second : "");
      form.StringType(i).SetListIndex(s ? 2 : -1);
      const bool f = static_cast<size_t>(i) <= c.seals.size();
      form.SealFromDepth(i).SetText(f ? c.seals[i - 1].first : "");
      form.SealToDepth(i).SetText(f ? c.seals[i - 1].second : "");
      form.SealOrFilter(i).SetListIndex(f ? 1 : -1);
    }
    desktop.shown.clear();
    device.jobs.clear();
    if (!c.message.empty()) desktop.AnswerMsgBox(platform::MsgResult::OK);
    report.MenuPrint_Click();
    if (c.message.empty()) {
      EXPECT_TRUE(desktop.shown.empty()) << c.td << " " << c.su;
      ASSERT_EQ(device.jobs.size(), 1u) << c.td << " " << c.su;
      EXPECT_TRUE(AllPlacesFinite(device.jobs[0])) << c.td << " " << c.su;
    } else {
      ASSERT_EQ(desktop.shown.size(), 1u) << c.message;
      testing_support::ExpectWarning(
          desktop.shown[0], c.message + " for this well.\r\n\r\nReport Printout cancelled!");
      EXPECT_TRUE(device.jobs.empty()) << c.message;
    }
    EXPECT_FALSE(job.JobOpen());
  }
}

// Typed texts of any length that the report prints on one line: every text stays on the page,
// and the units stay in their columns.
TEST_F(OddInput, LongTypedTextsStayOnThePage) {
  const std::string longText(100000, 'u');
  for (bool well : {false, true}) {
    form.LogType(well ? 2 : 1).SetValue(1);
    form.Units.SetText(longText);
    form.ID.SetText(longText);
    // This text and the two depths below begin with a number and run on into other characters; the
    // report must still print.
    form.Elevation.SetText("5280" + longText);
    form.TorqDimLevel.SetText(longText);
    form.TotalDepth.SetText("30" + std::string(5000, ' ') + "x");
    form.StringStandUp.SetText("2" + longText);
    form.StringToDepth(1).SetText("30");
    form.StringType(1).SetListIndex(2);
    form.StringDescription(1).SetText(longText);
    form.SealToDepth(1).SetText("30");
    SetToDepths({10, 20});
    device.jobs.clear();
    // Two pages, so that the ID heads the second one too.
    if (!well) desktop.AnswerInput("2").AnswerMsgBox(platform::MsgResult::Yes);
    report.MenuPrint_Click();
    ASSERT_EQ(device.jobs.size(), 1u) << well;
    const RecordedDocument& printed = device.jobs[0];
    if (!well) {
      EXPECT_EQ(printed.pageCount, 2);
    }
    int unitTitles = 0;
    for (const DrawOp& op : printed.ops) {
      // Lines and pictures are not checked here, only texts with something in them.
      if (op.kind != DrawOp::Kind::Text || op.text.empty()) continue;
      const double width = metrics.TextWidth(op.font, op.text);
      // Both ends are held between 0.625 and 7.5, so a text starting at the left limit may be at
      // most 6.875 wide. The width is measured in the op's own font, and 1e-9 allows for rounding.
      EXPECT_GE(op.x, 0.625 - 1e-9) << op.text.substr(0, 20);
      EXPECT_LE(op.x + width, 7.5 + 1e-9) << op.text.substr(0, 20);
      // The units are all the letter u, so a text starting with "(u" is a unit title, even when it
      // has been cut short.
      if (op.text.starts_with("(u") && !well) {
        ++unitTitles;
        EXPECT_LE(width, 0.6);
      }
    }
    if (!well) {
      // Without this count the width check would also pass if no unit title were printed.
      EXPECT_EQ(unitTitles, 6);
    }
  }
}

}  // namespace
