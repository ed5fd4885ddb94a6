#pragma once
// What the Qt backend tests share: one QApplication for the test program (offscreen), and a
// small form shown in an active window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "forms/form.h"
#include "qt/classic_look.h"
#include "qt/form_window.h"
#include "qt/qt_backend.h"

namespace qt_testing {

inline void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "qt_tests";
  static char* argv[] = {name, nullptr};
  auto* app = new QApplication(argc, argv);
  qtui::UseClassicLook(*app);
}

// As the first member of a fixture: the application is there before any widget.
struct Application {
  Application() { EnsureApplication(); }
};

// Shows the form's window and makes it the active one, as the user's window is.
inline bool ShowActive(qtui::QtBackend& backend, forms::Form& form) {
  form.Show();
  qtui::FormWindow* window = backend.WindowOf(form);
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Types each character as one key press with that text (QTest's own keyClicks takes only
// ASCII).
inline void TypeText(QWidget* widget, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(widget, &release);
  }
}

// Lets queued calls (the focus carried out later) run.
inline void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A form of one frame and a few fields whose focus and change events are logged.
struct LoggedForm {
  forms::Form form{"Test"};
  std::vector<std::string> log;

  forms::Control& Add(forms::Kind kind, const std::string& name, int left, int top,
                      forms::Control* container = nullptr) {
    forms::Control& c = form.Add(kind, name, container);
    c.Move(left, top, 1200, 315);
    c.GotFocus = [this, name] { log.push_back(name + ".GotFocus"); };
    c.LostFocus = [this, name] { log.push_back(name + ".LostFocus"); };
    c.Change = [this, name] { log.push_back(name + ".Change"); };
    c.Click = [this, name] { log.push_back(name + ".Click"); };
    return c;
  }

  LoggedForm() {
    form.SetCaption("Test");
    form.SetWidth(6000);
    form.SetHeight(4500);
  }
};

// A test of a LoggedForm on the Qt backend. The test's fixture adds its fields as members and,
// in its SetUp, binds t.form and shows it with ShowActive. Whatever must outlive the backend (a
// second form) goes in a base ahead of this one.
struct LoggedFormTest : ::testing::Test {
  Application application;
  LoggedForm t;
  qtui::QtBackend backend;
};

}  // namespace qt_testing
