// The widget of an editable combo: it must look and behave as the editable QComboBox without
// list items that it stands for (no insertion, no completer), so each case is played on both.
// ComboCell plays the widget alone; BoundComboCell plays what its binder adds: the form's focus
// events and the design's back colour.
#include "qt/widgets/combo_cell.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QWheelEvent>

#include "forms/form.h"
#include "qt_fixture.h"

namespace {

using forms::Control;
using forms::Kind;
using qt_testing::Settle;
using Log = std::vector<std::string>;

// Beside the cell, 40 pixels lower: the editable combo box without items that it stands for.
QComboBox* ComboBoxBeside(QWidget* cell) {
  auto* combo = new QComboBox(cell->parentWidget());
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->setGeometry(cell->geometry().translated(0, 40));
  combo->setFont(cell->font());
  return combo;
}

void ExpectSamePicture(QWidget* cell, QWidget* combo, const char* state) {
  SCOPED_TRACE(state);
  const QImage cellPicture = cell->grab().toImage();
  const QImage comboPicture = combo->grab().toImage();
  ASSERT_EQ(cellPicture.size(), comboPicture.size());
  EXPECT_TRUE(cellPicture == comboPicture);
}

// Where the button of a cell (or of the combo box) is.
QPoint Button(QWidget* cell) { return {cell->width() - 6, cell->height() / 2}; }

// The cell alone in a window, with a field to take the focus elsewhere.
struct ComboCell : ::testing::Test {
  qt_testing::Application application;
  QWidget window;
  qtui::ComboCell* cell = new qtui::ComboCell(&window);
  QLineEdit* cellEdit = cell->edit();
  QLineEdit* other = new QLineEdit(&window);
  QComboBox* combo = nullptr;

  void SetUp() override {
    window.resize(400, 300);
    cell->setGeometry(8, 8, 80, 21);
    other->setGeometry(8, 80, 80, 21);
    combo = ComboBoxBeside(cell);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTest::mouseMove(cell);
    QTest::mouseMove(other);  // the pointer over neither
    Settle();
  }
  // Both show the text, the caret at the given place.
  void SetBoth(const QString& text, int caret) {
    cellEdit->setText(text);
    combo->lineEdit()->setText(text);
    cellEdit->setCursorPosition(caret);
    combo->lineEdit()->setCursorPosition(caret);
  }
  // The combo box's state reads as the cell's.
  void ExpectSameState() {
    EXPECT_EQ(cellEdit->text(), combo->lineEdit()->text());
    EXPECT_EQ(cellEdit->cursorPosition(), combo->lineEdit()->cursorPosition());
    EXPECT_EQ(cellEdit->selectedText(), combo->lineEdit()->selectedText());
  }
};

TEST_F(ComboCell, LooksAsTheComboBoxInEachState) {
  QApplication::setCursorFlashTime(0);  // a caret that stays, for the pictures
  ExpectSamePicture(cell, combo, "empty");
  SetBoth("SS - Split Spoon", 0);
  ExpectSamePicture(cell, combo, "with a text");
  QTest::mouseMove(cell, Button(cell));
  const QImage cellHovered = cell->grab().toImage();
  QTest::mouseMove(combo, Button(combo));
  EXPECT_TRUE(cellHovered == combo->grab().toImage()) << "the pointer over the button";
  QTest::mouseMove(other);

  window.setAttribute(Qt::WA_KeyboardFocusChange);
  cell->setFocus(Qt::TabFocusReason);
  Settle();
  const QImage cellFocused = cell->grab().toImage();
  combo->setFocus(Qt::TabFocusReason);
  Settle();
  EXPECT_TRUE(cellFocused == combo->grab().toImage()) << "focused, the text selected";

  other->setFocus();
  cell->setEnabled(false);
  combo->setEnabled(false);
  Settle();
  ExpectSamePicture(cell, combo, "disabled");
  QApplication::setCursorFlashTime(1000);
}

TEST_F(ComboCell, KeysDoWhatTheyDoInTheComboBox) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
  };
  const Case cases[] = {
      {Qt::Key_Up, Qt::NoModifier, ""},          {Qt::Key_Down, Qt::NoModifier, ""},
      {Qt::Key_PageUp, Qt::NoModifier, ""},      {Qt::Key_PageDown, Qt::NoModifier, ""},
      {Qt::Key_Up, Qt::ControlModifier, ""},     {Qt::Key_Down, Qt::ControlModifier, ""},
      {Qt::Key_Down, Qt::AltModifier, ""},       {Qt::Key_Up, Qt::AltModifier, ""},
      {Qt::Key_F4, Qt::NoModifier, ""},          {Qt::Key_Home, Qt::NoModifier, ""},
      {Qt::Key_End, Qt::ShiftModifier, ""},      {Qt::Key_Left, Qt::NoModifier, ""},
      {Qt::Key_Right, Qt::ShiftModifier, ""},    {Qt::Key_Return, Qt::NoModifier, "\r"},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r"}, {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
      {Qt::Key_Space, Qt::NoModifier, " "},      {Qt::Key_X, Qt::NoModifier, "x"},
      {Qt::Key_Backspace, Qt::NoModifier, "\b"}, {Qt::Key_Delete, Qt::NoModifier, "\x7f"},
      {Qt::Key_A, Qt::ControlModifier, "\x01"},  {Qt::Key_F5, Qt::NoModifier, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key) + " modifiers " +
                 std::to_string(c.modifiers.toInt()));
    SetBoth("abc def", 2);
    QKeyEvent toCell(QEvent::KeyPress, c.key, c.modifiers, c.text);
    QKeyEvent toCombo(QEvent::KeyPress, c.key, c.modifiers, c.text);
    QCoreApplication::sendEvent(cell, &toCell);
    QCoreApplication::sendEvent(combo, &toCombo);
    EXPECT_EQ(toCell.isAccepted(), toCombo.isAccepted()) << "passed on to the container";
    ExpectSameState();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

// A right click offers the field's menu, and the wheel ends at the cell, on both.
TEST_F(ComboCell, TheContextMenuAndTheWheelAreTheComboBoxs) {
  SetBoth("abc def", 2);
  // The field's menu pops up and stays open until it is closed here.
  auto menuOf = [](QWidget* field) {
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QCoreApplication::sendEvent(field, &event);
    QStringList items;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* menu = qobject_cast<QMenu*>(top);
      if (!menu || !menu->isVisible()) continue;
      for (const QAction* action : menu->actions()) items << action->text();
      menu->close();
    }
    return items;
  };
  const QStringList cellMenu = menuOf(cellEdit);
  EXPECT_TRUE(cellMenu.join(' ').contains("Paste")) << cellMenu.join(' ').toStdString();
  EXPECT_EQ(cellMenu, menuOf(combo->lineEdit()));

  for (QWidget* target : {static_cast<QWidget*>(cellEdit), static_cast<QWidget*>(cell)}) {
    const QPointF at(4, 4);
    QWheelEvent toCell(at, target->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                       Qt::NoScrollPhase, false);
    QWheelEvent toCombo(at, combo->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &toCell);
    QCoreApplication::sendEvent(target == cell ? static_cast<QWidget*>(combo) : combo->lineEdit(),
                                &toCombo);
    EXPECT_EQ(toCell.isAccepted(), toCombo.isAccepted());
  }
  ExpectSameState();
}

TEST_F(ComboCell, FocusSelectsAsTheComboBoxDoes) {
  for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason, Qt::OtherFocusReason}) {
    SCOPED_TRACE(reason);
    SetBoth("abc def", 2);
    other->setFocus();
    Settle();
    cell->setFocus(reason);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), cell);
    EXPECT_TRUE(cellEdit->hasFocus());
    const QString cellSelection = cellEdit->selectedText();
    combo->setFocus(reason);
    Settle();
    EXPECT_EQ(cellSelection, combo->lineEdit()->selectedText());
  }
}

// The button of a cell opens no list (the cell has none): a click there only moves the focus,
// and the button looks pressed as the combo box's does.
TEST_F(ComboCell, AClickOnTheButtonMovesTheFocusAndOpensNothing) {
  SetBoth("SS - Split Spoon", 0);
  QTest::mousePress(cell, Qt::LeftButton, {}, Button(cell));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  const QImage cellPressed = cell->grab().toImage();
  QTest::mouseRelease(cell, Qt::LeftButton, {}, Button(cell));
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), cell);
  EXPECT_EQ(cellEdit->text(), "SS - Split Spoon");
  const QImage cellReleased = cell->grab().toImage();

  // The pictures, pressed and released, as the combo box's after the same click.
  QTest::mousePress(combo, Qt::LeftButton, {}, Button(combo));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(cellPressed == combo->grab().toImage());
  QTest::mouseRelease(combo, Qt::LeftButton, {}, Button(combo));
  EXPECT_TRUE(cellReleased == combo->grab().toImage());
}

// A cell of the window: the widget of an editable combo control, bound to it.
struct BoundComboCell : qt_testing::LoggedFormTest {
  Control& cellControl = t.Add(Kind::ComboBox, "Cell", 120, 120);
  Control& other = t.Add(Kind::TextBox, "Other", 120, 1200);
  qtui::ComboCell* cell = nullptr;
  QComboBox* combo = nullptr;

  void SetUp() override {
    backend.Bind(t.form);
    cell = dynamic_cast<qtui::ComboCell*>(backend.WidgetOf(cellControl));
    ASSERT_NE(cell, nullptr) << "an editable combo is drawn as a combo cell";
    combo = ComboBoxBeside(cell);
    ASSERT_TRUE(qt_testing::ShowActive(backend, t.form));
    backend.WidgetOf(other)->setFocus();
    QTest::mouseMove(backend.WidgetOf(other));
    Settle();
    t.log.clear();
  }
};

TEST_F(BoundComboCell, FocusReachesTheForm) {
  for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason, Qt::OtherFocusReason}) {
    SCOPED_TRACE(reason);
    backend.WidgetOf(other)->setFocus();
    Settle();
    t.log.clear();
    cell->setFocus(reason);
    Settle();
    EXPECT_EQ(t.log, Log({"Other.LostFocus", "Cell.GotFocus"}));
  }
}

TEST_F(BoundComboCell, AClickOnTheButtonMovesTheFocusAndChangesNothing) {
  cellControl.SetText("SS - Split Spoon");
  t.log.clear();
  QTest::mouseClick(cell, Qt::LeftButton, {}, Button(cell));
  Settle();
  EXPECT_EQ(t.log, Log({"Other.LostFocus", "Cell.GotFocus"}));
  EXPECT_EQ(cellControl.Text(), "SS - Split Spoon");
}

// The grey From cells: disabled, with a back colour of the design.
TEST_F(BoundComboCell, ADisabledCellWithTheDesignsBackColourLooksAsTheComboBox) {
  QApplication::setCursorFlashTime(0);
  cellControl.SetText("12.5");
  combo->lineEdit()->setText("12.5");
  combo->lineEdit()->setCursorPosition(0);
  cellControl.backColor = 0xC0C0C0;
  cellControl.SetEnabled(false);
  cellControl.view->OnControlChanged(cellControl, forms::Property::Style);
  combo->setPalette(cell->palette());
  combo->lineEdit()->setPalette(cell->edit()->palette());
  combo->setEnabled(false);
  Settle();
  EXPECT_EQ(cell->palette().color(QPalette::Disabled, QPalette::Button), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(cell->edit()->palette().color(QPalette::Disabled, QPalette::Base),
            QColor(0xC0, 0xC0, 0xC0));
  ExpectSamePicture(cell, combo, "disabled, with a back colour");
  QApplication::setCursorFlashTime(1000);
}

}  // namespace
