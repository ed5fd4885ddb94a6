// Unsaved edits: every change the user makes marks the log changed, with keys or without, and
// File > Exit or the close box asks before unsaved edits are lost.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entry/form1.h"
#include "support/records.h"
#include "support/scripted_desktop.h"
#include "support/user_actions.h"
#include "support/warning_box.h"

namespace {

using entry::Form1;
using platform::MsgResult;
using testing_support::Choose;
using testing_support::Click;
using testing_support::Focus;
using testing_support::ScriptedDesktop;

struct UnsavedEdits : ::testing::Test {
  ScriptedDesktop desktop;
  Form1 form{desktop};
  int ended = 0;
  void SetUp() override {
    form.endProgram = [this] { ++ended; };
    form.Show();
    form.Methods.SetText("SS\r\nST");  // as a log read from a file leaves it
    testing_support::PutRecords(form, testing_support::RecordsTo({5, 10, 15}));
    form.TabStrip1.UserSelectTab(2);
  }
  void TearDown() override { EXPECT_TRUE(desktop.AllAnswered()); }
};

TEST_F(UnsavedEdits, AChangeMadeWithTheMouseAloneMarksTheLogChanged) {
  const struct {
    const char* what;
    std::function<void(UnsavedEdits&)> change;
  } cases[] = {
      {"the logo check box", [](UnsavedEdits& t) { Click(t.form.PrintLogo); }},
      {"a string type", [](UnsavedEdits& t) { Choose(t.form.StringType(2), 3); }},
      {"an annular fill", [](UnsavedEdits& t) { Choose(t.form.SealOrFilter(1), 0); }},
      {"a strata pattern",
       [](UnsavedEdits& t) {
         Focus(t.form.StrataPattern(2));
         t.form.StrataDropDown.UserChoose(1);  // CL  -Clay
         EXPECT_EQ(t.form.LithologyRecords(2).StrataPattern, "CL");
       }},
      {"a sampling method",
       [](UnsavedEdits& t) {
         Focus(t.form.SamplingMethod(1));
         t.form.SamplerDropDown.UserChoose(1);
         EXPECT_EQ(t.form.LithologyRecords(1).SamplingMethod, "ST");
       }},
      {"Insert Row",
       [](UnsavedEdits& t) {
         const int n = t.form.LithologyRecords.Count();
         t.desktop.AnswerInput("2");
         Click(t.form.InsertBttn);
         EXPECT_EQ(t.form.LithologyRecords.Count(), n + 1);
       }},
      {"Delete Row",
       [](UnsavedEdits& t) {
         const int n = t.form.LithologyRecords.Count();
         t.desktop.AnswerInput("2");
         Click(t.form.DeleteBttn);
         EXPECT_EQ(t.form.LithologyRecords.Count(), n - 1);
       }},
      {"a paste", [](UnsavedEdits& t) { t.form.Remarks(1).UserSetText("pasted"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form.LogSaved = true;
    form.LogUntouched = true;
    c.change(*this);
    EXPECT_FALSE(form.LogSaved);
    EXPECT_FALSE(form.LogUntouched);
  }
}

TEST_F(UnsavedEdits, WhatChangesNothingMarksNothing) {
  const struct {
    const char* what;
    std::function<void(UnsavedEdits&)> action;
  } cases[] = {
      {"moving about",
       [](UnsavedEdits& t) {
         Focus(t.form.ToDepth(3));
         Click(t.form.PgDnBttn);
         Click(t.form.PgUpBttn);
         t.form.TabStrip1.UserSelectTab(1);
         t.form.TabStrip1.UserSelectTab(2);
       }},
      {"a separator of the strata list",
       [](UnsavedEdits& t) {
         Focus(t.form.StrataPattern(1));
         t.form.StrataDropDown.UserChoose(13);
       }},
      {"a pick list left without a choice",
       [](UnsavedEdits& t) {
         Focus(t.form.StrataPattern(1));
         Focus(t.form.Description(3));
       }},
      {"Insert Row given up",
       [](UnsavedEdits& t) {
         t.desktop.AnswerInput("");
         Click(t.form.InsertBttn);
       }},
      {"the item already chosen",
       [](UnsavedEdits& t) {
         t.form.StringType(1).SetListIndex(2);
         Choose(t.form.StringType(1), 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form.LogSaved = true;
    form.LogUntouched = true;
    c.action(*this);
    EXPECT_TRUE(form.LogSaved);
    EXPECT_TRUE(form.LogUntouched);
  }
}

// After a change made with the mouse, a change of log type asks before it empties fields.
TEST_F(UnsavedEdits, AfterAMouseChangeTheLogTypeQuestionComes) {
  Choose(form.StringType(1), 2);
  form.TabStrip1.UserSelectTab(1);
  form.TorqDimLevel.SetText("140 lb");
  desktop.AnswerMsgBox(MsgResult::No);
  Click(form.LogType(3));
  EXPECT_EQ(desktop.shown.size(), 1u);
  EXPECT_EQ(form.TorqDimLevel.Text(), "140 lb");
  EXPECT_EQ(form.LogType(1).Value(), 1);
}

// ---------------------------------------------------------------------------------------------
// File > Exit and the close box with unsaved edits.

TEST_F(UnsavedEdits, ExitAndCloseAskFirstAndNoKeepsEverything) {
  testing_support::Type(form.Remarks(2), "wet");
  form.LogFilePath = "/logs/b1.cvn";
  const struct {
    const char* what;
    std::function<void(Form1&)> end;
  } ways[] = {{"File > Exit", [](Form1& f) { f.Exit.UserClick(); }},
              {"the close box", [](Form1& f) { f.UserClose(); }}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    desktop.shown.clear();
    desktop.AnswerMsgBox(MsgResult::No);
    way.end(form);
    ASSERT_EQ(desktop.shown.size(), 1u);
    testing_support::ExpectWarningQuestion(
        desktop.Last(),
        "Exiting will discard all entered data that has not been saved!\r\n\r\n"
        "Are you sure you wish to exit?");
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(form.LogSaved);
    EXPECT_FALSE(form.LogUntouched);
    EXPECT_EQ(form.LogFilePath, "/logs/b1.cvn");
    EXPECT_EQ(form.LithologyRecords(2).Remarks, "wet");
    EXPECT_EQ(form.ActiveControl(), &form.Remarks(2));

    desktop.AnswerMsgBox(MsgResult::Yes);
    way.end(form);
    EXPECT_EQ(ended, 1);
    ended = 0;
    form.Show();  // the close box unloaded it
  }
}

TEST_F(UnsavedEdits, WithNothingUnsavedExitEndsAtOnce) {
  testing_support::Type(form.Remarks(2), "wet");
  form.LogSaved = true;  // as after a save
  form.Exit.UserClick();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(desktop.shown.empty());
}

}  // namespace
