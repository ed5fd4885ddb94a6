// The main window on the real widgets (offscreen), played as a user plays it: what the user
// enters stays as the user meant it. Tab selects the text it lands on, the wheel changes only
// what has the focus and never moves the focus, every change the user makes counts as unsaved,
// and unsaved edits are not lost without a question.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <memory>

#include "logfile/file_commands.h"
#include "logfile/log_file_format.h"
#include "qt/control_binders.h"
#include "qt/form_window.h"
#include "qt/qt_backend.h"
#include "support/memory_file_system.h"
#include "support/records.h"
#include "main_form_fixture.h"

namespace {

using forms::Control;
using logfile::LogFileContents;
using platform::MsgResult;
using qt_testing::Settle;

constexpr const char* kExitWarning =
    "Exiting will discard all entered data that has not been saved!\r\n\r\n"
    "Are you sure you wish to exit?";
constexpr const char* kOpenWarning =
    "Opening a new log will overwrite all entered data!\r\n\r\nAre you sure you wish continue?";

struct EnteredData : qt_testing::ShownMainFormTest {
  testing_support::MemoryFileSystem fs;
  logfile::FileCommands files{form, fs};
  int ended = 0;

  void SetUp() override {
    fs.AddFolder("/logs");
    form.endProgram = [this] { ++ended; };
    form.Open.Click = [this] { files.Open_Click(); };
    ShowForm();
    Settle();
  }
  void TearDown() override {
    ShownMainFormTest::TearDown();
    EXPECT_TRUE(desktop.AllAnswered());
  }

  // The log read from a file, as File > Open does it.
  void Open(const LogFileContents& log) {
    fs.AddFile("/logs/open.cvn", logfile::FormatLogFile(log));
    if (!form.LogSaved) desktop.AnswerMsgBox(MsgResult::Yes);
    desktop.AnswerFile("/logs/open.cvn");
    files.Open_Click();
    Settle();
  }
  // The log as a save writes it, read back.
  LogFileContents Saved() {
    desktop.AnswerFile("/logs/saved.cvn");
    files.SaveAs_Click();
    const auto file = fs.At("/logs/saved.cvn");
    EXPECT_TRUE(file.has_value());
    return logfile::ParseLogFile(file ? file->bytes : "").value_or(LogFileContents{});
  }
  void Click(const Control& control) {
    QWidget* target = Edit(control);
    if (!target) target = W(control);
    QTest::mouseClick(target, Qt::LeftButton);
    Settle();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    Settle();
  }
  void Type(const char* keys) {
    QTest::keyClicks(QApplication::focusWidget(), keys);
    Settle();
  }
  // One notch of the wheel over the middle of the control's widget, down (or up), delivered as
  // the window system delivers it: to the innermost widget there, as a spontaneous event (the
  // only kind that Qt lets give the focus).
  void Wheel(const Control& control, int notches = -1) {
    QWidget* widget = W(control);
    const QPoint middle(widget->width() / 2, widget->height() / 2);
    QWidget* target = widget->childAt(middle);
    if (!target) target = widget;
    const QPointF at = target->mapFrom(widget, middle);
    QWheelEvent wheel(at, target->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
    Settle();
  }
};

LogFileContents BoringLog() {
  LogFileContents log;
  log.ID = "B-1";
  log.CompName = "Vellacort Drilling";
  log.SiteName = "North Lot";
  log.Records = testing_support::RecordsTo({5, 12.5, 20.25});
  return log;
}

// ---------------------------------------------------------------------------------------------
// Tab, Shift+Tab and Enter select the text of the field they land on.

TEST_F(EnteredData, TabIntoAFilledCellSelectsItsTextSoTypingReplacesIt) {
  Open(BoringLog());
  ClickTab(2);
  Click(form.Remarks(2));
  ASSERT_TRUE(KeyboardFocusIn(form.Remarks(2)));
  Key(Qt::Key_Tab);
  ASSERT_TRUE(KeyboardFocusIn(form.ToDepth(3)));
  EXPECT_EQ(Edit(form.ToDepth(3))->selectedText().toStdString(), "20.25");
  Type("22");
  Click(form.Remarks(3));
  EXPECT_EQ(form.ToDepth(3).Text(), "22");
  EXPECT_EQ(Saved().Records.at(2).ToDepth, 22);
  EXPECT_EQ(desktop.beeps, 0);
}

TEST_F(EnteredData, ShiftTabAndEnterSelectTheTextOfTheFieldTheyReach) {
  Open(BoringLog());
  Click(form.SiteName);
  ASSERT_TRUE(KeyboardFocusIn(form.SiteName));
  EXPECT_EQ(Edit(form.SiteName)->selectedText().toStdString(), "")
      << "a click puts the caret, selects nothing";
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(KeyboardFocusIn(form.CompName));
  Type("X");
  EXPECT_EQ(form.CompName.Text(), "X");

  // Enter moves on as Tab does, into Site Name with its text selected.
  Key(Qt::Key_Return);
  ASSERT_TRUE(KeyboardFocusIn(form.SiteName));
  Type("South Lot");
  EXPECT_EQ(form.SiteName.Text(), "South Lot");
}

// ---------------------------------------------------------------------------------------------
// The wheel never moves the focus and changes only the list that has it.

TEST_F(EnteredData, TheWheelOverTheTableLeavesTheFocusWhereTheUserTypes) {
  Open(BoringLog());
  ClickTab(2);
  Click(form.Remarks(1));
  Key(Qt::Key_Tab);
  ASSERT_TRUE(KeyboardFocusIn(form.ToDepth(2)));
  Type("3");  // not below 5: refused if the cell were left
  for (const Control* over : {&form.ToDepth(3), &form.StrataPattern(2), &form.SamplingMethod(3),
                              &form.Description(2), &form.InsertBttn, &form.TabStrip1}) {
    SCOPED_TRACE(over->name());
    Wheel(*over);
    Wheel(*over, +1);
    EXPECT_EQ(KeyboardFocus(), &form.ToDepth(2));
    EXPECT_EQ(form.ActiveControl(), &form.ToDepth(2));
  }
  EXPECT_EQ(form.TabStrip1.SelectedTab(), 2);
  EXPECT_FALSE(form.StrataDropDown.Visible());
  EXPECT_FALSE(form.SamplerDropDown.Visible());
  EXPECT_EQ(desktop.beeps, 0) << "no depth was checked";
  Key(Qt::Key_Backspace);
  Type("15");
  Key(Qt::Key_Return);
  EXPECT_EQ(form.LithologyRecords(2).ToDepth, 15);
}

LogFileContents WellLog() {
  LogFileContents log;
  log.LogType = entry::LogKind::MonitoringWell;
  log.ID = "MW-1";
  log.StringRows[0] = {"5", 2, "riser"};
  log.StringRows[1] = {"15", 2, "riser"};
  log.SealRows[0] = {"15", 1, "sand"};
  return log;
}

TEST_F(EnteredData, TheWheelStepsOnlyTheListThatHasTheFocusAndThatIsAChange) {
  Open(WellLog());
  ClickTab(2);
  Click(form.StringToDepth(2));
  ASSERT_TRUE(KeyboardFocusIn(form.StringToDepth(2)));
  for (const Control* list : {&form.StringType(2), &form.StringType(3), &form.SealOrFilter(1)}) {
    SCOPED_TRACE(list->name());
    Wheel(*list);
    EXPECT_EQ(KeyboardFocus(), &form.StringToDepth(2));
  }
  EXPECT_EQ(form.StringType(2).ListIndex(), 2);
  EXPECT_EQ(form.StringType(3).ListIndex(), -1);
  EXPECT_EQ(form.SealOrFilter(1).ListIndex(), 1);
  EXPECT_TRUE(form.LogSaved);
  EXPECT_EQ(Saved().StringRows[1].ListPosition, 2);

  Key(Qt::Key_Tab);
  ASSERT_TRUE(KeyboardFocusIn(form.StringType(2)));
  EXPECT_TRUE(form.LogSaved) << "Tab changes nothing";
  Wheel(form.StringType(2));
  EXPECT_EQ(form.StringType(2).ListIndex(), 3);
  EXPECT_FALSE(form.LogSaved);
  EXPECT_FALSE(form.LogUntouched);
  EXPECT_EQ(Saved().StringRows[1].ListPosition, 3);
}

// ---------------------------------------------------------------------------------------------
// A change made with the mouse alone is a change: Open warns before it replaces the log.

TEST_F(EnteredData, OpenWarnsAfterAChangeMadeWithTheMouseAlone) {
  Open(BoringLog());
  QTest::mouseClick(W(form.PrintLogo), Qt::LeftButton);
  Settle();
  EXPECT_EQ(form.PrintLogo.Value(), 0);
  desktop.AnswerMsgBox(MsgResult::No);
  files.Open_Click();
  EXPECT_EQ(desktop.Last().text, kOpenWarning);

  // A pattern chosen from the pick list with the mouse.
  Open(BoringLog());  // Yes to the warning
  ClickTab(2);
  Click(form.StrataPattern(1));
  auto* list = qobject_cast<QComboBox*>(W(form.StrataDropDown));
  ASSERT_TRUE(list && list->isVisible());
  list->showPopup();
  QAbstractItemView* view = list->view();
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
  const QRect item = view->visualRect(list->model()->index(1, 0));  // CL  -Clay
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  Settle();
  EXPECT_EQ(form.LithologyRecords(1).StrataPattern, "CL");
  EXPECT_FALSE(form.LogSaved);
  desktop.AnswerMsgBox(MsgResult::No);
  files.Open_Click();
  EXPECT_EQ(desktop.Last().text, kOpenWarning);
}

// ---------------------------------------------------------------------------------------------
// File > Exit and the close box ask before unsaved edits are lost.

TEST_F(EnteredData, ExitAndTheCloseBoxAskOnlyWhenSomethingIsUnsaved) {
  Open(BoringLog());
  Window()->close();  // nothing unsaved: no question (the scripted desktop would fail on one)
  EXPECT_EQ(ended, 1);
  ended = 0;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));

  Click(form.SiteName);
  Type("X");
  desktop.AnswerMsgBox(MsgResult::No);
  Window()->close();
  EXPECT_EQ(desktop.Last().text, kExitWarning);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Window()->isVisible());
  Type("Y");
  EXPECT_EQ(form.SiteName.Text(), "North LotXY") << "the user types on where he was";

  QMenuBar* bar = qobject_cast<qtui::FormWindow*>(Window())->menuBar();
  QAction* exit = bar->actions().at(0)->menu()->actions().back();
  ASSERT_EQ(exit->text().toStdString(), "E&xit");
  desktop.AnswerMsgBox(MsgResult::No).AnswerMsgBox(MsgResult::Yes);
  exit->trigger();
  EXPECT_EQ(ended, 0);
  exit->trigger();
  EXPECT_EQ(desktop.shown.size(), 4u);
  EXPECT_EQ(desktop.Last().text, kExitWarning);
  EXPECT_EQ(ended, 1);
}

// ---------------------------------------------------------------------------------------------
// A depth refused by a click on the General Information tab keeps its table in front.

TEST_F(EnteredData, ARefusedDepthKeepsTheSubSurfaceDataInFrontWithItsCell) {
  Open(BoringLog());
  ClickTab(2);
  Click(form.Remarks(1));
  Key(Qt::Key_Tab);
  ASSERT_TRUE(KeyboardFocusIn(form.ToDepth(2)));
  Type("3");  // not below 5
  ClickTab(1);
  EXPECT_EQ(desktop.beeps, 1);
  EXPECT_EQ(form.TabStrip1.SelectedTab(), 2);
  EXPECT_EQ(Window()->findChild<QTabBar*>()->currentIndex(), 1);
  EXPECT_TRUE(form.Data.Visible());
  EXPECT_FALSE(form.Header.Visible());
  EXPECT_TRUE(W(form.ToDepth(2))->isVisible());
  EXPECT_TRUE(KeyboardFocusIn(form.ToDepth(2)));
  Type("7");
  EXPECT_EQ(form.ToDepth(2).Text(), "7");

  // Accepted, the depth lets the tab go.
  ClickTab(1);
  EXPECT_EQ(desktop.beeps, 1);
  EXPECT_EQ(form.LithologyRecords(2).ToDepth, 7);
  EXPECT_EQ(form.TabStrip1.SelectedTab(), 1);
  EXPECT_TRUE(form.Header.Visible());
  EXPECT_FALSE(form.Data.Visible());
}

// ---------------------------------------------------------------------------------------------
// What a screen reader sees: the cells as combo boxes, every field named by its caption.

TEST_F(EnteredData, AScreenReaderSeesTheCellsAsComboBoxesNamedByTheirCaptions) {
  Open(BoringLog());
  ClickTab(2);
  auto accessible = [&](const Control& control) {
    return QAccessible::queryAccessibleInterface(W(control));
  };
  QAccessibleInterface* to3 = accessible(form.ToDepth(3));
  ASSERT_NE(to3, nullptr);
  EXPECT_EQ(to3->role(), QAccessible::ComboBox);
  EXPECT_EQ(to3->text(QAccessible::Name).toStdString(), "To, row 3");
  EXPECT_EQ(to3->text(QAccessible::Value).toStdString(), "20.25");
  ASSERT_GE(to3->childCount(), 1);
  EXPECT_EQ(to3->child(0)->role(), QAccessible::EditableText);

  const struct {
    const Control* control;
    QAccessible::Role role;
    const char* name;
  } cases[] = {
      {&form.FromDepth(1), QAccessible::ComboBox, "From, row 1"},
      {&form.StrataPattern(10), QAccessible::ComboBox, "Strata Pattern, row 10"},
      {&form.Description(2), QAccessible::EditableText, "Description of Material, row 2"},
      {&form.SamplingMethod(4), QAccessible::ComboBox, "Sampling Method, row 4"},
      {&form.StrataDropDown, QAccessible::ComboBox, "Strata Pattern"},
      {&form.ID, QAccessible::ComboBox, "Boring No."},
      {&form.StartDate, QAccessible::ComboBox, "Start Date"},
      {&form.FinishTime, QAccessible::ComboBox, "Finish Time"},
      {&form.Methods, QAccessible::EditableText, "Sampling Methods"},
      {&form.PrintLogo, QAccessible::CheckBox, "Include Vellacort Logo on Report"},
      {&form.StringType(2), QAccessible::ComboBox, "String Type, row 2"},
      {&form.SealOrFilter(10), QAccessible::ComboBox, "Annular Fill Material, row 10"},
      {&form.TotalDepth, QAccessible::ComboBox, "Total Depth"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* a = accessible(*c.control);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), c.role);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
  }

  // A caption that changes with the log type renames its field.
  ClickTab(1);
  desktop.AnswerMsgBox(MsgResult::Yes);
  QTest::mouseClick(W(form.LogType(2)), Qt::LeftButton);
  Settle();
  EXPECT_EQ(accessible(form.ID)->text(QAccessible::Name).toStdString(), "Well No.");
  EXPECT_EQ(accessible(form.Methods)->text(QAccessible::Name).toStdString(),
            "Method of Development");
}

}  // namespace
