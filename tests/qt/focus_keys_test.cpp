// Focus and keys through the backend's event filter: the user's focus moves reach the form in
// order, the form's own moves end with the Qt focus on the widget, key preview sees every
// typed character first, and Tab follows the form's tab order.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "forms/form.h"
#include "qt_fixture.h"

namespace {

using forms::Control;
using forms::Kind;
using qt_testing::Settle;
using qt_testing::ShowActive;
using Log = std::vector<std::string>;

// The controls are created as A, B, C, Button, but the tab order set below is A, C, B, Button. The
// two differ on purpose, so a Tab that followed the widgets' own order would show up as a failure.
struct Focus : qt_testing::LoggedFormTest {
  Control& a = t.Add(Kind::ComboBox, "A", 120, 120);
  Control& b = t.Add(Kind::ComboBox, "B", 120, 600);
  Control& c = t.Add(Kind::TextBox, "C", 120, 1080);
  Control& button = t.Add(Kind::CommandButton, "Button", 120, 1560);
  void SetUp() override {
    // Qt's multi-line editors insert a tab character by default, which makes this the control to
    // test for Tab moving the focus instead.
    c.multiLine = true;
    t.form.SetTabOrder({&a, &c, &b, &button});
    backend.Bind(t.form);
    ASSERT_TRUE(ShowActive(backend, t.form));
    Settle();
  }
  QWidget* W(const Control& control) { return backend.WidgetOf(control); }
  // The control whose widget has the Qt focus.
  const Control* QtFocus() {
    QWidget* focused = QApplication::focusWidget();
    for (const Control* control : {&a, &b, &c, &button}) {
      QWidget* w = W(*control);
      // An editable combo box can hand the Qt focus to its inner line edit, so a focused
      // descendant counts as the control too. The equality test is needed because isAncestorOf is
      // false for the widget itself.
      if (focused && (focused == w || w->isAncestorOf(focused))) return control;
    }
    return nullptr;
  }
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The target is looked up at each call, so a key goes to the widget that the previous Tab led
    // to.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
};

TEST_F(Focus, TheWindowStartsOnTheFirstControlOfTheTabOrder) {
  EXPECT_EQ(t.form.ActiveControl(), &a);
  EXPECT_EQ(QtFocus(), &a);
  EXPECT_EQ(t.log, Log({"A.GotFocus"}));
}

TEST_F(Focus, AUsersMovesReachTheFormInOrder) {
  t.log.clear();
  QTest::mouseClick(W(b), Qt::LeftButton);
  // Nothing settles between the two clicks, so B's whole visit has to be logged before Button gets
  // the focus and its click.
  QTest::mouseClick(W(button), Qt::LeftButton);
  Settle();
  EXPECT_EQ(t.form.ActiveControl(), &button);
  EXPECT_EQ(QtFocus(), &button);
  EXPECT_EQ(t.log,
            Log({"A.LostFocus", "B.GotFocus", "B.LostFocus", "Button.GotFocus", "Button.Click"}));
}

TEST_F(Focus, AFocusRequestOfAHandlerEndsWithTheQtFocusOnItsWidget) {
  // As a refused depth does: leaving A puts the focus back into A.
  a.LostFocus = [&] {
    t.log.push_back("A.LostFocus");
    a.SetFocus();
  };
  t.log.clear();
  QTest::mouseClick(W(b), Qt::LeftButton);
  Settle();
  EXPECT_EQ(t.form.ActiveControl(), &a);
  EXPECT_EQ(QtFocus(), &a);
  EXPECT_EQ(t.log, Log({"A.LostFocus", "B.GotFocus", "B.LostFocus", "A.GotFocus"}));
}

TEST_F(Focus, TabAndBacktabFollowTheFormsTabOrder) {
  t.log.clear();
  Type(Qt::Key_Tab);
  Settle();
  EXPECT_EQ(QtFocus(), &c);  // not Qt's order, which would give B
  Type(Qt::Key_Tab);         // a text box does not take Tab as a character
  Settle();
  EXPECT_EQ(QtFocus(), &b);
  EXPECT_EQ(c.Text(), "");
  Type(Qt::Key_Backtab, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(QtFocus(), &c);
  EXPECT_EQ(t.log, Log({"A.LostFocus", "C.GotFocus", "C.LostFocus", "B.GotFocus", "B.LostFocus",
                        "C.GotFocus"}));
}

struct KeyPreview : Focus {
  std::vector<int> seen;
  // The handler is in place before the base SetUp binds and shows the form. It records each code
  // before changing it, so seen holds 'r' where the text holds 'R'.
  void SetUp() override {
    t.form.keyPreview = true;
    t.form.KeyPress = [this](int& key) {
      seen.push_back(key);
      if (key == 'x' || key == forms::kUnencodableKey) key = 0;  // dropped
      if (key == 'r') key = 'R';                                 // replaced
    };
    Focus::SetUp();
  }
};

TEST_F(KeyPreview, TheHandlerSeesEveryTypedCharacterAndDropsOrReplacesIt) {
  QTest::keyClicks(QApplication::focusWidget(), "axr");
  qt_testing::TypeText(QApplication::focusWidget(), QString::fromUtf8("\u00e9\u2603"));
  EXPECT_EQ(a.Text(), "aR\xE9");
  EXPECT_EQ(seen, (std::vector<int>{'a', 'x', 'r', 0xE9, forms::kUnencodableKey}));
}

TEST_F(KeyPreview, KeysWithoutACharacterPassUnseen) {
  QTest::keyClicks(QApplication::focusWidget(), "ab");
  // The typed "ab" went through the preview, so its two codes are cleared before the keys under
  // test.
  seen.clear();
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Delete, Qt::Key_F1, Qt::Key_Home})
    QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_EQ(a.Text(), "a");  // Delete removed the "b" after the cursor
  EXPECT_TRUE(seen.empty());
}

TEST_F(KeyPreview, AKeyForAnotherControlThanTheActiveOneReportsTheMoveFirst) {
  {
    // The program put the Qt focus on B without the form's knowing.
    qtui::QtBackend::Busy busy(backend);
    W(b)->setFocus();
  }
  t.log.clear();
  t.form.KeyPress = [this](int& key) { t.log.push_back("KeyPress " + std::to_string(key)); };
  QTest::keyClicks(QApplication::focusWidget(), "1");
  // 49 is the code of '1'. The late focus move comes first, then the preview, then the change to
  // the text.
  EXPECT_EQ(t.log, Log({"A.LostFocus", "B.GotFocus", "KeyPress 49", "B.Change"}));
}

TEST_F(KeyPreview, PastedTextIsNoKeyPressButLosesItsDoubleQuote) {
  QGuiApplication::clipboard()->setText("5\" pipe");
  // Pasting straight into the combo box's inner line edit sends no key event, so the quote must be
  // removed on a path other than the key preview.
  W(a)->findChild<QLineEdit*>()->paste();
  EXPECT_EQ(a.Text(), "5 pipe");
  EXPECT_TRUE(seen.empty());
}

TEST(KeyAscii, CharacterCodesOfKeyPresses) {
  qt_testing::EnsureApplication();  // key events need the application's keyboard
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::optional<int> code;
  };
  // With empty text the code comes from the key: Enter gives 13, Escape 27, and Ctrl+C gives 3, C
  // being the third letter. Delete and Tab carry text but still give no code.
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", 'a'},
      {Qt::Key_QuoteDbl, Qt::ShiftModifier, "\"", 34},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13},
      {Qt::Key_Enter, Qt::KeypadModifier, "", 13},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
      {Qt::Key_Escape, Qt::NoModifier, "", 27},
      {Qt::Key_C, Qt::ControlModifier, "", 3},
      {Qt::Key_V, Qt::ControlModifier, "\x16", 22},
      {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u20ac"), 0x80},
      {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u00e9"), 0xE9},
      {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u2603"), forms::kUnencodableKey},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt},
      {Qt::Key_Left, Qt::NoModifier, "", std::nullopt},
      {Qt::Key_F5, Qt::NoModifier, "", std::nullopt},
      {Qt::Key_Tab, Qt::NoModifier, "\t", std::nullopt},
  };
  for (const Case& c : cases) {
    // Some cases have empty or unprintable text, so the key number is added to tell them apart.
    SCOPED_TRACE(c.text.toStdString() + " key " + std::to_string(c.key));
    EXPECT_EQ(qtui::KeyAscii(QKeyEvent(QEvent::KeyPress, c.key, c.modifiers, c.text)), c.code);
  }
}

}  // namespace
