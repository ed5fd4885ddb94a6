#pragma once
// The program's main form on a scripted desktop, where the tests of its window and of its
// printed reports start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "entry/form1.h"
#include "qt/control_binders.h"
#include "qt/qt_backend.h"
#include "support/scripted_desktop.h"
#include "qt_fixture.h"

namespace qt_testing {

// The main form on a scripted desktop, the application made before either.
struct MainFormTest : ::testing::Test {
  Application application;
  testing_support::ScriptedDesktop desktop;
  entry::Form1 form{desktop};
};

// The main form loaded, with a temporary folder for what the test writes (a printed PDF).
struct LoadedMainFormTest : MainFormTest {
  QTemporaryDir folder;
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    form.Load();
  }
};

// The main form on the real widgets (offscreen), as the user meets it.
struct ShownMainFormTest : MainFormTest {
  std::unique_ptr<qtui::QtBackend> backend;

  // Binds the form to the backend, loads and shows it, and waits until its window is active.
  void ShowForm() {
    backend = std::make_unique<qtui::QtBackend>();
    backend->Bind(form);
    form.Load();
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  }
  void TearDown() override { backend.reset(); }

  QWidget* Window() { return backend->WindowOf(form); }
  QWidget* W(const forms::Control& control) { return backend->WidgetOf(control); }
  // The text field of a one-line field or cell, where a click puts the caret.
  QLineEdit* Edit(const forms::Control& control) {
    QWidget* widget = W(control);
    if (!widget) return nullptr;
    auto* edit = qobject_cast<QLineEdit*>(widget);
    return edit ? edit : widget->findChild<QLineEdit*>();
  }
  // A click on tab 1 or 2 of the tab strip.
  void ClickTab(int tab) {
    auto* tabs = Window()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab - 1).center());
    Settle();
  }
  // The control whose widget holds the keyboard focus.
  const forms::Control* KeyboardFocus() {
    qtui::ControlBinder* binder = backend->BinderOf(QApplication::focusWidget());
    return binder ? &binder->control() : nullptr;
  }
  // Whether the keyboard focus settles in the control's widget.
  bool KeyboardFocusIn(const forms::Control& control) {
    return QTest::qWaitFor([&] { return KeyboardFocus() == &control; });
  }
};

}  // namespace qt_testing
