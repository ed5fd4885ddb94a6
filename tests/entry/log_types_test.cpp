// The log types: the question before fields are cleared, the decline path and each layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/form1.h"
#include "support/records.h"
#include "support/scripted_desktop.h"
#include "support/user_actions.h"
#include "support/warning_box.h"

namespace {

using entry::Form1;
using entry::LithologyRecord;
using entry::LogKind;
using platform::MsgResult;
using testing_support::Click;
using testing_support::ScriptedDesktop;

// Record k ends at depth 5 * k, so record 12 ends at 60. Penetration and Rate are filled in every
// record so that a switch which clears them can be noticed, and the numbered texts show whether
// the other columns kept their own record.
std::vector<LithologyRecord> Records(int n) {
  return testing_support::RecordsOfStep(n, 5, [](LithologyRecord& r, int k) {
    r.Description = "d" + std::to_string(k);
    r.Penetration = "SPT";
    r.Rate = "12";
    r.Remarks = "r" + std::to_string(k);
  });
}

// Each test starts from a loaded window with type 1 selected and the log saved and untouched. A
// switch therefore asks nothing until PressAKey has run.
struct LogTypes : ::testing::Test {
  ScriptedDesktop desktop;
  Form1 form{desktop};
  void SetUp() override { form.Load(); }
  // A key press in the window: after it a change of type asks first.
  void PressAKey() {
    testing_support::Type(form.ID, "B-1");
    // The flags are also set by hand, so the state the type switch looks at is fixed here and does
    // not rest on the key filter, which has its own tests.
    form.LogUntouched = false;
    form.LogSaved = false;
  }
  void Load(int n) { testing_support::PutRecords(form, Records(n)); }
  // These are the two header fields that a change of type empties. SetText is not a key press, so
  // LogUntouched stays as it was and the fill alone brings up no question.
  void FillTypeFields() {
    form.TorqDimLevel.SetText("140 lb");
    form.Methods.SetText("Split Spoon");
  }
  // This returns the number of the selected type, 0 when none is selected and -1 when more than
  // one is. With buttons 1 and 2 both on, the first sets 1 and the second turns it into -1, so a
  // broken exclusive selection cannot pass as a valid type.
  int Selected() {
    int selected = 0;
    for (int i = 1; i <= 3; ++i)
      if (form.LogType(i).Value()) selected = selected ? -1 : i;
    return selected;
  }
  // After a key press, the user's next click of another type asks once, and Yes applies it.
  void ExpectTheNextSwitchAsksOnceAndApplies(int type) {
    SCOPED_TRACE("the next switch");
    // While LoadingLog is true a selection applies without asking, and one caller arrives here
    // with it still set.
    form.LoadingLog = false;
    PressAKey();
    // Callers may have had questions already, so the test compares with this number and not with a
    // fixed count.
    const size_t asked = desktop.shown.size();
    // The answer has to be queued before the click, because the question is put and answered while
    // the click is being handled.
    desktop.AnswerMsgBox(MsgResult::Yes);
    Click(form.LogType(type));
    EXPECT_EQ(desktop.shown.size(), asked + 1);
    EXPECT_EQ(Selected(), type);
    EXPECT_EQ(form.LogTypeNo, entry::KindOf(type));
  }
};

TEST_F(LogTypes, AnUntouchedLogSwitchesWithoutAQuestion) {
  form.LogFilePath = "/logs/b1.cvn";
  FillTypeFields();
  Click(form.LogType(3));
  EXPECT_TRUE(desktop.shown.empty());
  EXPECT_EQ(form.LogTypeNo, LogKind::TestPit);
  EXPECT_EQ(form.IDLabel.Caption(), "Pit No.:");
  // The type's own fields are emptied even when no question was asked.
  EXPECT_EQ(form.TorqDimLevel.Text(), "");
  // Without a prior key press the log stays saved and keeps its file path. After a Yes, in
  // contrast, both are given up.
  EXPECT_TRUE(form.LogSaved);
  EXPECT_EQ(form.LogFilePath, "/logs/b1.cvn");
  ExpectTheNextSwitchAsksOnceAndApplies(1);
}

TEST_F(LogTypes, WhileALogIsReadEachSelectionApplies) {
  // The key press makes the log touched, so LoadingLog is the one thing left that can hold back
  // the question.
  PressAKey();
  form.LoadingLog = true;
  // The value is set by the program, as a reader of files would do it. Two selections in a row
  // must both go through, and the last one decides the type.
  form.LogType(2).SetValue(1);
  form.LogType(3).SetValue(1);
  EXPECT_TRUE(desktop.shown.empty());
  EXPECT_EQ(form.LogTypeNo, LogKind::TestPit);
  ExpectTheNextSwitchAsksOnceAndApplies(1);
}

TEST_F(LogTypes, AfterAKeyPressTheSwitchAsksAndNoKeepsEverything) {
  PressAKey();
  FillTypeFields();
  // A saved log still asks, since the question hangs on LogUntouched and not on LogSaved.
  form.LogSaved = true;  // as after a save
  form.LogFilePath = "/logs/b1.cvn";
  // A No puts button 1 back, and that reselection must neither ask again nor clear anything. Two
  // rounds also show that the decline leaves nothing behind that would silence the next question.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    desktop.AnswerMsgBox(MsgResult::No);
    Click(form.LogType(2));
    ASSERT_EQ(desktop.shown.size(), static_cast<size_t>(attempt)) << "each click asks again";
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(form.LogTypeNo, LogKind::BoringLog);
    EXPECT_EQ(form.TorqDimLevel.Text(), "140 lb");
    EXPECT_EQ(form.Methods.Text(), "Split Spoon");
    EXPECT_EQ(form.IDLabel.Caption(), "Boring No.:");
    EXPECT_TRUE(form.LogSaved);
    EXPECT_EQ(form.LogFilePath, "/logs/b1.cvn");
  }
  testing_support::ExpectWarningQuestion(
      desktop.Last(),
      "Changing the Log Type will cause several data fields to be cleared!\r\n\r\n"
      "Are you sure you wish continue?");
}

TEST_F(LogTypes, YesAppliesMarksTheLogChangedAndForgetsItsFile) {
  PressAKey();
  FillTypeFields();
  form.LogSaved = true;
  form.LogFilePath = "/logs/b1.cvn";
  // The answers are used in the order they are queued: the first click is declined and the second
  // one applies.
  desktop.AnswerMsgBox(MsgResult::No).AnswerMsgBox(MsgResult::Yes);
  Click(form.LogType(3));
  Click(form.LogType(3));
  EXPECT_EQ(desktop.shown.size(), 2u);
  EXPECT_EQ(Selected(), 3);
  EXPECT_EQ(form.LogTypeNo, LogKind::TestPit);
  EXPECT_EQ(form.TorqDimLevel.Text(), "");
  EXPECT_EQ(form.Methods.Text(), "");
  // LogSaved was set to true above, so false here comes from the switch itself.
  EXPECT_FALSE(form.LogSaved);
  EXPECT_EQ(form.LogFilePath, "");
  EXPECT_EQ(form.ID.Text(), "B-1") << "other header fields are kept";
  ExpectTheNextSwitchAsksOnceAndApplies(1);
}

// A SetLogType that is declined while the old button is still selected gets no Click back:
// the next click of the user must still ask.
TEST_F(LogTypes, ADeclineWithoutAReselectionStillAsksNextTime) {
  PressAKey();
  desktop.AnswerMsgBox(MsgResult::No).AnswerMsgBox(MsgResult::No);
  // Calling SetLogType directly leaves button 1 selected the whole time, so there is no
  // reselection whose Click could reset any state kept for the decline.
  form.SetLogType(2);
  EXPECT_EQ(form.LogTypeNo, LogKind::BoringLog);
  Click(form.LogType(2));
  EXPECT_EQ(desktop.shown.size(), 2u);
  EXPECT_EQ(Selected(), 1);
}

TEST_F(LogTypes, TheLayoutOfEachType) {
  struct Case {
    int type;
    const char *id, *torqLabel;
    int torqLeft, torqWidth, torqLabelWidth;
    const char* methods;
    bool penetration;
    int remarksLeft, remarksWidth;
  } cases[] = {
      {3, "Pit No.:", "Pit Dimensions:", 6960, 2235, 1455, "Sampling Methods:", false, 5820, 3435},
      {2, "Well No.:", "Water Level Below Land Surface:", 8520, 675, 3015,
       "Method of Development:", false, 5820, 3435},  // the table of a test pit is left as it was
      {1, "Boring No.:", "Sample Hammer Torque:", 7740, 1455, 2235, "Sampling Methods:", true, 7500,
       1755},
      {2, "Well No.:", "Water Level Below Land Surface:", 8520, 675, 3015,
       "Method of Development:", true, 7500, 1755},
  };
  // The cases run in one window, so their order is part of the test. Type 2 leaves the table
  // columns alone: after the test pit it keeps the wide Remarks, and after the boring log it keeps
  // Penetration and Rate.
  for (const Case& c : cases) {
    FillTypeFields();
    // Nothing has been typed, so the switches go through without a queued answer.
    Click(form.LogType(c.type));
    EXPECT_EQ(form.LogTypeNo, entry::KindOf(c.type));
    EXPECT_EQ(form.IDLabel.Caption(), c.id) << c.type;
    EXPECT_EQ(form.TorqDimLevelLabel.Caption(), c.torqLabel) << c.type;
    EXPECT_EQ(form.TorqDimLevel.Text(), "") << c.type;
    EXPECT_EQ(form.TorqDimLevel.Left(), c.torqLeft) << c.type;
    EXPECT_EQ(form.TorqDimLevel.Width(), c.torqWidth) << c.type;
    // The field grows and shrinks to the left while its right edge stays put: 6960 + 2235, 8520 +
    // 675 and 7740 + 1455 all give 9195.
    EXPECT_EQ(form.TorqDimLevel.Left() + form.TorqDimLevel.Width(), 9195);
    EXPECT_EQ(form.TorqDimLevelLabel.Width(), c.torqLabelWidth) << c.type;
    // The label ends 45 before the field. For the boring log it starts at 7740 - 45 - 2235 = 5460.
    EXPECT_EQ(form.TorqDimLevelLabel.Left() + form.TorqDimLevelLabel.Width() + 45,
              form.TorqDimLevel.Left());
    EXPECT_EQ(form.MethodLabel.Caption(), c.methods) << c.type;
    EXPECT_EQ(form.Methods.Text(), "") << c.type;
    // Emptying Methods rebuilds the pick list, and an empty text yields one empty item. The "Split
    // Spoon" from the fill must be gone.
    EXPECT_EQ(form.SamplerDropDown.Items(), std::vector<std::string>{""}) << "rebuilt";
    EXPECT_EQ(form.PenetrationLabel.Visible(), c.penetration) << c.type;
    EXPECT_EQ(form.RateLabel.Visible(), c.penetration) << c.type;
    EXPECT_EQ(form.RemarksLabel.Left(), c.remarksLeft) << c.type;
    EXPECT_EQ(form.RemarksLabel.Width(), c.remarksWidth) << c.type;
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(form.Penetration(i).Visible(), c.penetration) << c.type << " row " << i;
      EXPECT_EQ(form.Rate(i).Visible(), c.penetration) << c.type << " row " << i;
      EXPECT_EQ(form.Remarks(i).Left(), c.remarksLeft) << c.type << " row " << i;
      // Remarks also keeps its right edge: 5820 + 3435 and 7500 + 1755 are both 9255. The wide
      // form takes up the room of the hidden columns.
      EXPECT_EQ(form.Remarks(i).Width(), c.remarksWidth) << c.type << " row " << i;
    }
    EXPECT_TRUE(form.Header.Visible());
    // Tab 1 is still selected, so the switch may not bring a table to the front.
    EXPECT_FALSE(form.Data.Visible());
    EXPECT_FALSE(form.WellString.Visible());
  }
}

TEST_F(LogTypes, TheFramesFollowTheSelectedTab) {
  form.TabStrip1.UserSelectTab(2);
  form.LoadingLog = true;  // as the file reader selects the type
  form.LogType(2).SetValue(1);
  EXPECT_FALSE(form.Header.Visible());
  EXPECT_FALSE(form.Data.Visible());
  EXPECT_TRUE(form.WellString.Visible());
  EXPECT_TRUE(form.FilterPack.Visible());
  // LoadingLog is still true, so this selection swaps the frames at once, with no question and no
  // new click on the tab.
  form.LogType(3).SetValue(1);
  EXPECT_FALSE(form.Header.Visible());
  EXPECT_TRUE(form.Data.Visible());
  EXPECT_FALSE(form.WellString.Visible());
  EXPECT_FALSE(form.FilterPack.Visible());
}

TEST_F(LogTypes, MonitoringWellAndBackEmptiesTheTable) {
  Load(12);
  Click(form.LogType(2));
  // The store is never left without a record here: the twelve are replaced by a single blank one,
  // which RecordCount reports as 0.
  EXPECT_EQ(form.LithologyRecords.Count(), 1);
  EXPECT_EQ(form.LithologyRecords(1), LithologyRecord{});
  EXPECT_EQ(form.RecordCount, 0);
  Click(form.LogType(1));
  EXPECT_EQ(form.RecordCount, 0);
  // Selecting the tab redraws the cells from the records, so any leftover text would show up here.
  form.TabStrip1.UserSelectTab(2);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(form.ToDepth(i).Text(), "") << i;
    EXPECT_EQ(form.Description(i).Text(), "") << i;
  }
}

TEST_F(LogTypes, TestPitEmptiesThePenetrationTextsOfEveryRecord) {
  Load(12);
  Click(form.LogType(3));
  Click(form.LogType(1));
  // Unlike the monitoring well, a test pit keeps the records. The count is asserted first because
  // the loop below reads all twelve by index.
  ASSERT_EQ(form.LithologyRecords.Count(), 12);
  // Records 11 and 12 lie beyond the ten rows on the page, so clearing the visible cells alone
  // would not be enough.
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(form.LithologyRecords(k).Penetration, "") << k;
    EXPECT_EQ(form.LithologyRecords(k).Rate, "") << k;
    // Not "r" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal before a string here.
    EXPECT_EQ(form.LithologyRecords(k).Remarks, std::string("r") + std::to_string(k)) << k;
    EXPECT_EQ(form.LithologyRecords(k).ToDepth, 5.0 * k) << k;
  }
  EXPECT_EQ(form.RecordCount, 12);
  form.TabStrip1.UserSelectTab(2);
  EXPECT_TRUE(form.Penetration(1).IsShown());
  EXPECT_EQ(form.Penetration(1).Text(), "");
  EXPECT_EQ(form.Description(1).Text(), "d1");
}

TEST_F(LogTypes, ASwitchKeepsThePage) {
  // 25 records fill pages 1 and 2 and half of page 3, so two clicks on page down reach the last
  // one.
  Load(25);
  form.TabStrip1.UserSelectTab(2);
  form.PgDnBttn.UserClick();
  form.PgDnBttn.UserClick();
  form.TabStrip1.UserSelectTab(1);
  Click(form.LogType(2));
  Click(form.LogType(1));
  form.TabStrip1.UserSelectTab(2);
  // The page outlives the records: the well switch has emptied the table, yet page 3 stays, with
  // row 1 as record (3 - 1) * 10 + 1 = 21.
  EXPECT_EQ(form.CurrentPage, 3);
  EXPECT_EQ(form.RecordNo(1).Caption(), "21");
  EXPECT_EQ(form.RecordNo(10).Caption(), "30");
  EXPECT_TRUE(form.PgUpBttn.Enabled());
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(form.ToDepth(i).Text(), "") << i;
}

}  // namespace
