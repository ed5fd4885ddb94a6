// The widgets of the controls: their places, the texts the program sets and the user's edits,
// pasted text, the menus, the tab strip, lists and buttons, and the windows of the forms.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include "qt/control_binders.h"
#include "main_form_fixture.h"

namespace {

using forms::Control;
using forms::Kind;
using qt_testing::Settle;
using qt_testing::ShowActive;

struct MainWindowWidgets : qt_testing::MainFormTest {
  qtui::QtBackend backend;
  void SetUp() override {
    backend.Bind(form);
    form.Load();
    form.Show();
  }
  QWidget* W(const Control& c) { return backend.WidgetOf(c); }
};

TEST_F(MainWindowWidgets, WidgetsStandAtTheirTwipPlacesInTheirContainers) {
  // A null container stands for the window's client area. Qt gives a child's geometry relative to
  // its parent, so a rectangle means little until the parent is checked too, as the loop below
  // does.
  struct Case {
    const Control& control;
    const Control* container;
    QRect pixels;  // twips / 15
  };
  const Case cases[] = {
      {form.TabStrip1, nullptr, {0, 0, 633, 473}},
      {form.Header, nullptr, {4, 24, 625, 445}},
      {form.FilterPack, nullptr, {318, 24, 310, 445}},
      {form.LogType(2), &form.Header, {160, 16, 97, 17}},
      {form.ID, &form.Header, {76, 40, 141, 21}},
      {form.TorqDimLevelLabel, &form.Header, {364, 268, 149, 17}},
      {form.Methods, &form.Header, {372, 308, 241, 109}},
      {form.PrintLogo, &form.Header, {372, 424, 13, 13}},
      {form.FromDepth(1), &form.Data, {24, 48, 41, 21}},
      {form.Remarks(10), &form.Data, {500, 372, 117, 37}},
      {form.StrataDropDown, &form.Data, {320, 396, 165, 23}},
      {form.StringType(3), &form.WellString, {108, 148, 73, 21}},
      {form.SealToDepth(10), &form.FilterPack, {68, 400, 41, 21}},
  };
  qtui::FormWindow* window = backend.WindowOf(form);
  for (const Case& c : cases) {
    // The checks in this loop share their lines, so the trace tells which control failed.
    SCOPED_TRACE(c.control.name());
    QWidget* widget = W(c.control);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.pixels);
    EXPECT_EQ(widget->parentWidget(), c.container ? W(*c.container) : window->client());
  }
}

// Every widget follows its control, also when a handler moves it: the test pit layout moves
// TorqDimLevel and widens Remarks.
TEST_F(MainWindowWidgets, EveryWidgetFollowsThePlaceOfItsControl) {
  // Runs twice, before and after the layout change, with the controls' own current values as the
  // expectation. A position in twips is turned into pixels by the same Pixels function for all
  // four sides.
  auto expectAllInPlace = [&] {
    for (const auto& c : form.Controls()) {
      QWidget* widget = W(*c);
      // Controls without a widget are passed over, and so are those of kind Line, whose geometry
      // is not compared here.
      if (!widget || c->kind() == Kind::Line) continue;
      EXPECT_EQ(widget->geometry(), QRect(qtui::Pixels(c->Left()), qtui::Pixels(c->Top()),
                                          qtui::Pixels(c->Width()), qtui::Pixels(c->Height())))
          << c->name() << "(" << c->index() << ")";
      // isVisibleTo asks whether the widget would show if its parent did. Plain isVisible would be
      // false for a visible control inside a hidden frame, such as the cells of Data while the
      // first tab is up.
      EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), c->Visible()) << c->name();
    }
  };
  expectAllInPlace();
  const int torqueLeft = form.TorqDimLevel.Left();
  form.LogType(3).UserClick();
  // Proves that the click moved something; otherwise the second pass would repeat the first and
  // show nothing.
  ASSERT_NE(form.TorqDimLevel.Left(), torqueLeft);
  expectAllInPlace();
}

TEST_F(MainWindowWidgets, TheWindowHasTheOuterSizeAndPlaceOfTheFormAndItsStyle) {
  qtui::FormWindow* window = backend.WindowOf(form);
  // The geometry is compared after the window system has shown the window, since it may still
  // change before that.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Offscreen windows have no frame: the window is the outer size, 9600 x 7800 twips.
  EXPECT_EQ(window->frameGeometry(), QRect(640, 280, 640, 520));
  EXPECT_EQ(window->windowTitle(), "Corvane - Geologic Log Reporting");
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // The client area below the menu bar holds the tab strip.
  EXPECT_EQ(window->client()->geometry().top(), window->menuBar()->geometry().bottom() + 1);
}

TEST_F(MainWindowWidgets, MenusHaveTheCaptionsSeparatorsAndClicksOfTheDesign) {
  QMenuBar* bar = backend.WindowOf(form)->menuBar();
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> menus = bar->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Help");
  QStringList file;
  // Separators are written as "-", so one list comparison covers captions, order and grouping. In
  // the captions "&" marks the access key and "&&" stands for a literal ampersand.
  for (QAction* a : menus[0]->menu()->actions()) file << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(file, QStringList({"&Open Log File", "-", "&Save Log File", "Save Log File &As", "-",
                               "&Print Corvane Report", "-", "E&xit"}));
  QStringList help;
  for (QAction* a : menus[1]->menu()->actions()) help << a->text();
  EXPECT_EQ(help, QStringList({"&Background", "&Instructions", "&Strata Pattern Legend",
                               "&License Agreement && Disclaimer", "&About Corvane"}));
  EXPECT_TRUE(menus[0]->menu()->actions()[0]->shortcut().isEmpty());

  int exits = 0;
  // A counter takes the place of ending the program, so the last File entry can be triggered
  // inside the test and its effect counted.
  form.endProgram = [&] { ++exits; };
  menus[0]->menu()->actions().back()->trigger();
  EXPECT_EQ(exits, 1);
}

TEST_F(MainWindowWidgets, ClickingTheSecondTabShowsTheTableFrame) {
  auto* bar = W(form.TabStrip1)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->count(), 2);
  EXPECT_EQ(bar->tabText(0), "General Information");
  EXPECT_EQ(bar->tabText(1), "Sub-Surface Data");
  // The tab bar counts from 0 and SelectedTab from 1: a click on tab 1 of the bar has to give 2 in
  // the control.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(form.TabStrip1.SelectedTab(), 2);
  EXPECT_FALSE(W(form.Header)->isVisible());
  EXPECT_TRUE(W(form.Data)->isVisible());
  EXPECT_EQ(static_cast<QLabel*>(W(form.RecordNo(10)))->text(), "10");
  EXPECT_FALSE(W(form.PgUpBttn)->isEnabled());
}

// As the program binds it: the widgets of the frames hidden at start are made when a frame is
// first shown, and show then what the program set meanwhile.
struct MainWindowAsStarted : qt_testing::MainFormTest {
  qtui::QtBackend backend;
  void SetUp() override {
    backend.Bind(form, nullptr, qtui::Build::WhenFirstShown);
    form.Load();
    form.Show();
  }
};

TEST_F(MainWindowAsStarted, TheTablesAreMadeWhenTheirFrameIsFirstShown) {
  EXPECT_EQ(form.ToDepth(1).view, nullptr);
  EXPECT_EQ(form.StringToDepth(1).view, nullptr);
  form.SampleNo(2).SetEnabled(false);

  auto* bar = backend.WidgetOf(form.TabStrip1)->findChild<QTabBar*>();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  ASSERT_TRUE(backend.WidgetOf(form.Data)->isVisible());
  EXPECT_NE(form.ToDepth(1).view, nullptr);
  EXPECT_EQ(form.StringToDepth(1).view, nullptr) << "the well tables stay hidden";
  EXPECT_TRUE(backend.WidgetOf(form.Remarks(2))->isVisible());
  // The record numbers were set while loading, the frame hidden.
  EXPECT_EQ(static_cast<QLabel*>(backend.WidgetOf(form.RecordNo(10)))->text(), "10");
  EXPECT_FALSE(backend.WidgetOf(form.SampleNo(2))->isEnabled());
  EXPECT_EQ(backend.WidgetOf(form.ToDepth(1))->geometry(), QRect(64, 48, 41, 21));
  EXPECT_FALSE(backend.WidgetOf(form.StrataDropDown)->isVisible());

  // A widget asked for before its frame shows is made then, with the others that wait.
  QWidget* wellCell = backend.WidgetOf(form.StringToDepth(1));
  ASSERT_NE(wellCell, nullptr);
  EXPECT_FALSE(wellCell->isVisible());
  EXPECT_NE(form.SealDescription(10).view, nullptr);
}

TEST_F(MainWindowWidgets, TheCloseBoxEndsTheProgramThroughTheForm) {
  int exits = 0;
  form.endProgram = [&] { ++exits; };
  qtui::FormWindow* window = backend.WindowOf(form);
  // close returns false when the close event is not accepted. The count then shows that the
  // request did reach the form, once.
  EXPECT_FALSE(window->close());  // the form decides, not Qt
  EXPECT_EQ(exits, 1);
}

// A small form of its own for the texts.
struct Texts : qt_testing::LoggedFormTest {
  Control& field = t.Add(Kind::ComboBox, "Field", 120, 120);
  Control& box = t.Add(Kind::TextBox, "Box", 120, 600);
  Control& other = t.Add(Kind::ComboBox, "Other", 120, 1200);
  QLineEdit* edit = nullptr;
  QPlainTextEdit* area = nullptr;
  void SetUp() override {
    box.multiLine = true;
    backend.Bind(t.form);
    edit = backend.WidgetOf(field)->findChild<QLineEdit*>();
    area = static_cast<QPlainTextEdit*>(backend.WidgetOf(box));
    ASSERT_TRUE(ShowActive(backend, t.form));
    t.log.clear();
  }
};

TEST_F(Texts, ATextSetByCodeShowsWithoutASecondChange) {
  field.SetText("Caf\xE9 \x80");  // Windows-1252: e acute, euro sign
  box.SetText("one\r\ntwo");
  Settle();
  EXPECT_EQ(edit->text(), QString::fromUtf8("Caf\u00e9 \u20ac"));
  EXPECT_EQ(area->toPlainText(), "one\ntwo");
  // Setting a widget's text makes Qt signal a change of its own. One entry per SetText shows that
  // this signal does not come back to the control as a second Change.
  EXPECT_EQ(t.log, (std::vector<std::string>{"Field.Change", "Box.Change"}));
}

// What the program puts into fields the user is not in (a pick, a log file read) shows from its
// start, not scrolled to its end.
TEST_F(Texts, ATextSetByCodeShowsItsStartInAFieldWithoutFocus) {
  // Puts the focus in a third control, so that neither field under test has it; the assertion
  // below makes sure of that before the texts are set.
  backend.WidgetOf(other)->setFocus();
  Settle();
  ASSERT_FALSE(edit->hasFocus() || area->hasFocus());
  field.SetText("SS - Split Spoon, 2 in outside diameter, 24 in long");
  std::string lines;
  for (int i = 1; i <= 12; ++i) lines += "line " + std::to_string(i) + "\r\n";
  box.SetText(lines);
  Settle();
  EXPECT_EQ(edit->cursorPosition(), 0);
  EXPECT_EQ(area->textCursor().position(), 0);
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

TEST_F(Texts, AUsersEditReachesTheControlAndRaisesChangeOnce) {
  field.SetText("1");
  t.log.clear();
  edit->setFocus();
  Settle();
  // Cleared a second time because taking the focus can log an event as well, and the comparison
  // below expects nothing but the two key presses.
  t.log.clear();
  QTest::keyClick(edit, Qt::Key_2);
  EXPECT_EQ(field.Text(), "12");
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(field.Text(), "1");
  EXPECT_EQ(t.log, (std::vector<std::string>{"Field.Change", "Field.Change"}));

  area->setFocus();
  Settle();
  t.log.clear();
  QTest::keyClicks(area, "a");
  QTest::keyClick(area, Qt::Key_Return);
  qt_testing::TypeText(area, QString::fromUtf8("\u00e9"));
  // The control holds the program's form of the text: Return arrives as CR LF and the accented
  // letter as the single byte E9. The log still has three changes for three edits, so the two
  // bytes of the line break count as one.
  EXPECT_EQ(box.Text(), "a\r\n\xE9");
  EXPECT_EQ(t.log, (std::vector<std::string>{"Box.Change", "Box.Change", "Box.Change"}));
}

TEST_F(Texts, PastedTextLosesDoubleQuotesAndWhatTheCodePageCannotHold) {
  // The snowman has no place in Windows-1252 and is dropped, while the blanks on both sides stay:
  // hence the two blanks in "say hi  to".
  QGuiApplication::clipboard()->setText(QString::fromUtf8("say \"hi\" \u2603 to \u00e9"));
  edit->setFocus();
  Settle();
  t.log.clear();
  edit->paste();
  EXPECT_EQ(field.Text(), "say hi  to \xE9");
  EXPECT_EQ(edit->text(), QString::fromUtf8("say hi  to \u00e9"));
  // A one-line field takes a pasted line break as a blank.
  edit->selectAll();
  // CR LF becomes one blank, not two, and a lone LF becomes one as well. With everything selected,
  // the paste replaces the old text and still raises a single Change.
  QGuiApplication::clipboard()->setText("12 Main St\r\nSpringfield\nOH");
  edit->paste();
  EXPECT_EQ(field.Text(), "12 Main St Springfield OH");

  QGuiApplication::clipboard()->setText(QString::fromUtf8("\"a\"\r\nb\u2603"));
  area->setFocus();
  Settle();
  area->paste();
  EXPECT_EQ(box.Text(), "a\r\nb");
  EXPECT_EQ(area->toPlainText(), "a\nb");
  EXPECT_EQ(t.log, (std::vector<std::string>{"Field.Change", "Field.Change", "Field.LostFocus",
                                             "Box.GotFocus", "Box.Change"}));
}

TEST_F(Texts, ALongTextIsShownWhole) {
  // Longer than the 32767 characters a QLineEdit accepts by default, so the text would be cut if
  // that limit were left in place.
  const std::string longText(40000, 'x');
  field.SetText(longText);
  EXPECT_EQ(edit->text().size(), 40000);
  // The caret is sent to the end first, so the typed letter is appended wherever the caret stood
  // after SetText.
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClick(edit, Qt::Key_Y);
  EXPECT_EQ(field.Text(), longText + "y");
}

// A base ahead of the form's fixture, so that the dialog outlives the backend that shows it.
struct DialogForm {
  forms::Form dialog{"Dialog"};
};

// Lists, buttons, frames and a dialog-style window.
struct Controls : DialogForm, qt_testing::LoggedFormTest {
  Control& frame = t.Add(Kind::Frame, "Frame", 60, 60);
  Control& option1 = t.Add(Kind::OptionButton, "Option1", 60, 60, &frame);
  Control& option2 = t.Add(Kind::OptionButton, "Option2", 60, 420, &frame);
  Control& list = t.Add(Kind::ComboBox, "List", 1500, 60);
  Control& check = t.Add(Kind::CheckBox, "Check", 1500, 900);
  void SetUp() override {
    frame.SetCaption("Well String");
    frame.Move(60, 60, 1300, 900);
    list.editable = false;
    for (const char* item : {"Cap", "Riser", ""}) list.AddItem(item);
    option1.SetValue(1);
    backend.Bind(t.form);
    ASSERT_TRUE(ShowActive(backend, t.form));
    t.log.clear();
  }
  template <class W>
  W* Widget(const Control& c) {
    return static_cast<W*>(backend.WidgetOf(c));
  }
};

TEST_F(Controls, AChoiceFromAListReachesTheControlAndCodeChoosesWithoutAClick) {
  auto* combo = Widget<QComboBox>(list);
  ASSERT_EQ(combo->count(), 3);
  // Qt selects the first item by itself when a list that cannot be edited is filled; -1 shows that
  // the control's lack of a choice wins.
  EXPECT_EQ(combo->currentIndex(), -1);
  combo->setFocus();
  Settle();
  t.log.clear();
  QTest::keyClick(combo, Qt::Key_Down);  // on a closed list, a choice as the mouse makes one
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(t.log, (std::vector<std::string>{"List.Click"}));
  t.log.clear();
  list.SetListIndex(2);
  EXPECT_EQ(combo->currentIndex(), 2);
  list.SetListIndex(-1);
  EXPECT_EQ(combo->currentIndex(), -1);
  // Both SetListIndex calls are expected to log a List.Click, the one that clears the choice with
  // -1 included.
  EXPECT_EQ(t.log, (std::vector<std::string>{"List.Click", "List.Click"}));
}

TEST_F(Controls, OptionButtonsShowTheFormsSelection) {
  auto* first = Widget<QRadioButton>(option1);
  auto* second = Widget<QRadioButton>(option2);
  // A button is clicked on its mark.
  auto click = [](QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  };
  EXPECT_EQ(static_cast<QWidget*>(first->parentWidget()), backend.WidgetOf(frame));
  EXPECT_EQ(Widget<QGroupBox>(frame)->title(), "Well String");
  EXPECT_TRUE(first->isChecked());
  click(second);
  EXPECT_TRUE(second->isChecked());
  EXPECT_FALSE(first->isChecked());
  EXPECT_EQ(option2.Value(), 1);
  // Clicking the selected button again keeps it selected.
  click(second);
  EXPECT_TRUE(second->isChecked());
  EXPECT_EQ(option2.Value(), 1);
  click(Widget<QWidget>(check));
  EXPECT_EQ(check.Value(), 1);
  EXPECT_EQ(t.log,
            (std::vector<std::string>{"Option1.LostFocus", "Option2.GotFocus", "Option2.Click",
                                      "Option2.LostFocus", "Check.GotFocus", "Check.Click"}));
}

// The caption starts at the frame's top and sits in the frame's top border line, which is
// broken where the caption stands; without a caption the border is the frame's top row. The
// controls inside keep their places.
TEST_F(Controls, AFramesCaptionSitsInItsTopBorderLine) {
  auto* box = Widget<QGroupBox>(frame);
  EXPECT_EQ(Widget<QWidget>(option1)->pos(), QPoint(4, 4));
  const QColor line(225, 225, 225);
  // The rows of the top border line at column x, from the frame's top down.
  auto borderRows = [&](int x) {
    const QImage image = box->grab().toImage();
    std::vector<int> rows;
    for (int y = 0; y < 30; ++y)
      if (image.pixelColor(x, y) == line) rows.push_back(y);
    return rows;
  };
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  const QRect caption =
      box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  EXPECT_EQ(caption.top(), 0);
  ASSERT_GT(caption.width(), 20);
  const std::vector<int> beside = borderRows(caption.right() + 10);
  ASSERT_EQ(beside.size(), 1u);
  EXPECT_GT(beside[0], caption.top());
  EXPECT_LT(beside[0], caption.bottom());
  EXPECT_TRUE(borderRows(caption.left() - 1).empty());  // the gap before the caption
  EXPECT_EQ(borderRows(2), beside);                     // from the corner up to the gap
  EXPECT_EQ(box->grab().toImage().pixelColor(0, beside[0]), line);

  frame.SetCaption("");
  EXPECT_EQ(borderRows(caption.right() + 10), (std::vector<int>{0}));
  EXPECT_EQ(Widget<QWidget>(option1)->pos(), QPoint(4, 4));
}

TEST_F(Controls, ADialogFormStaysWithItsOwnerAndItsCloseBoxUnloadsIt) {
  // The style is set before Bind, and the window flags are read right after it, before the dialog
  // is shown.
  dialog.style.dialog = true;
  dialog.style.minimizeButton = false;
  dialog.SetWidth(3000);
  dialog.SetHeight(2000);
  int unloads = 0;
  dialog.OnUnload = [&] { ++unloads; };
  qtui::FormWindow& window = backend.Bind(dialog, &t.form);
  EXPECT_EQ(window.parentWidget(), backend.WindowOf(t.form));
  // The flags mix the window type with its button hints; the mask leaves the type alone for the
  // comparison.
  EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  dialog.Show();
  EXPECT_TRUE(window.isVisible());
  // Here closing goes through: the form runs OnUnload once, is no longer loaded, and its window is
  // hidden.
  window.close();
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_FALSE(window.isVisible());
}

// An information window's widgets are made when it is first shown; until then its controls
// keep what the program sets, and the window shows it all when it opens.
TEST_F(Controls, AWindowBuiltWhenFirstShownShowsWhatItsControlsHoldThen) {
  dialog.style.dialog = true;
  dialog.SetWidth(3000);
  dialog.SetHeight(2000);
  Control& caption = dialog.Add(Kind::Label, "Caption");
  caption.Move(120, 120, 2000, 255);
  Control& hidden = dialog.Add(Kind::CommandButton, "Hidden");
  hidden.Move(120, 480, 915, 375);
  Control& ok = dialog.Add(Kind::CommandButton, "OK");
  ok.Move(1200, 480, 915, 375);
  int clicks = 0;
  ok.Click = [&] { ++clicks; };
  qtui::FormWindow& window = backend.Bind(dialog, &t.form, qtui::Build::WhenFirstShown);
  EXPECT_EQ(backend.WidgetOf(ok), nullptr);
  caption.SetCaption("Strata Patterns");
  hidden.SetVisible(false);
  ok.SetCaption("OK");

  dialog.Show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  Settle();
  auto* label = Widget<QLabel>(caption);
  auto* button = Widget<QPushButton>(ok);
  ASSERT_TRUE(label && button);
  EXPECT_EQ(label->text(), "Strata Patterns");
  EXPECT_FALSE(backend.WidgetOf(hidden)->isVisible());
  EXPECT_EQ(button->text(), "OK");
  EXPECT_EQ(button->geometry(), QRect(80, 32, 61, 25));
  EXPECT_EQ(QApplication::focusWidget(), button);  // the first control that takes the focus
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);

  // Unloaded by its close box and shown again: the same widgets.
  window.close();
  EXPECT_FALSE(dialog.Loaded());
  dialog.Show();
  EXPECT_EQ(Widget<QPushButton>(ok), button);
  EXPECT_TRUE(button->isVisible());
}

}  // namespace
