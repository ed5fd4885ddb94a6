// The widget of an editable combo: it must look and behave as the editable QComboBox without
// list items that it stands for (no insertion, no completer), so each case is played on both.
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

struct ComboCell : qt_testing::LoggedFormTest {
  Control& cellControl = t.Add(Kind::ComboBox, "Cell", 120, 120);
  Control& other = t.Add(Kind::TextBox, "Other", 120, 1200);
  QWidget* cell = nullptr;
  QLineEdit* cellEdit = nullptr;
  QComboBox* combo = nullptr;  // what the cell stands for, beside it

  void SetUp() override {
    backend.Bind(t.form);
    cell = backend.WidgetOf(cellControl);
    cellEdit = cell->findChild<QLineEdit*>();
    ASSERT_NE(cellEdit, nullptr);
    combo = new QComboBox(cell->parentWidget());
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setGeometry(cell->geometry().translated(0, 40));
    combo->setFont(cell->font());
    ASSERT_TRUE(qt_testing::ShowActive(backend, t.form));
    backend.WidgetOf(other)->setFocus();
    QTest::mouseMove(cell);
    QTest::mouseMove(backend.WidgetOf(other));  // the pointer over neither
    Settle();
    t.log.clear();
  }
  // Both show the text, the caret at the given place.
  void SetBoth(const QString& text, int caret) {
    cellControl.SetText(text.toStdString());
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
  auto expectSamePicture = [&](const char* state) {
    SCOPED_TRACE(state);
    const QImage cellPicture = cell->grab().toImage();
    const QImage comboPicture = combo->grab().toImage();
    ASSERT_EQ(cellPicture.size(), comboPicture.size());
    EXPECT_TRUE(cellPicture == comboPicture);
  };
  expectSamePicture("empty");
  SetBoth("SS - Split Spoon", 0);
  expectSamePicture("with a text");
  const QPoint button(cell->width() - 6, cell->height() / 2);
  QTest::mouseMove(cell, button);
  const QImage cellHovered = cell->grab().toImage();
  QTest::mouseMove(combo, button);
  EXPECT_TRUE(cellHovered == combo->grab().toImage()) << "the pointer over the button";
  QTest::mouseMove(backend.WidgetOf(other));

  cell->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  cell->setFocus(Qt::TabFocusReason);
  Settle();
  const QImage cellFocused = cell->grab().toImage();
  combo->setFocus(Qt::TabFocusReason);
  Settle();
  EXPECT_TRUE(cellFocused == combo->grab().toImage()) << "focused, the text selected";

  // The grey From cells: disabled, with a back colour of the design.
  cellControl.backColor = 0xC0C0C0;
  cellControl.SetEnabled(false);
  cellControl.view->OnControlChanged(cellControl, forms::Property::Style);
  combo->setPalette(cell->palette());
  combo->lineEdit()->setPalette(cellEdit->palette());
  combo->setEnabled(false);
  Settle();
  expectSamePicture("disabled, with a back colour");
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

  for (QWidget* target : {static_cast<QWidget*>(cellEdit), cell}) {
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

TEST_F(ComboCell, FocusSelectsAsTheComboBoxDoesAndReachesTheForm) {
  for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason, Qt::OtherFocusReason}) {
    SCOPED_TRACE(reason);
    SetBoth("abc def", 2);
    backend.WidgetOf(other)->setFocus();
    Settle();
    t.log.clear();
    cell->setFocus(reason);
    Settle();
    EXPECT_EQ(t.log, Log({"Other.LostFocus", "Cell.GotFocus"}));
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
  t.log.clear();
  const QPoint button(cell->width() - 6, cell->height() / 2);
  QTest::mousePress(cell, Qt::LeftButton, {}, button);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  const QImage cellPressed = cell->grab().toImage();
  QTest::mouseRelease(cell, Qt::LeftButton, {}, button);
  Settle();
  EXPECT_EQ(t.log, Log({"Other.LostFocus", "Cell.GotFocus"}));
  EXPECT_EQ(cellControl.Text(), "SS - Split Spoon");
  const QImage cellReleased = cell->grab().toImage();

  // The pictures, pressed and released, as the combo box's after the same click.
  QTest::mousePress(combo, Qt::LeftButton, {}, button);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(cellPressed == combo->grab().toImage());
  QTest::mouseRelease(combo, Qt::LeftButton, {}, button);
  EXPECT_TRUE(cellReleased == combo->grab().toImage());
}

}  // namespace
