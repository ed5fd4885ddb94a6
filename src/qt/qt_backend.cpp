/*
 * Sits between Qt's event stream and the forms: eventFilter sees the application's events before
 * the widgets do, BinderOf finds the control that a widget belongs to, and the form hears of the
 * focus move or the key first. Calls into a form run under AsUser, which raises busy_, so focus
 * events that they cause come back through the filter and are dropped. KeyAscii turns a key into
 * the code that the form previews, and ReplacementKey turns a changed code back into a key.
 * Windows are kept in the order of binding and taken down in reverse.
 */
#include "qt/qt_backend.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "forms/windows1252.h"
#include "qt/control_binders.h"
#include "qt/form_window.h"

namespace qtui {

using forms::Control;
using forms::Form;

std::optional<int> KeyAscii(const QKeyEvent& event) {
  const int key = event.key();
  // Delete edits but types no character; Tab and Backtab move the focus.
  if (key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab) return std::nullopt;
  const QString text = event.text();
  // Some key events carry no text, so the codes of the control keys are worked out from the key
  // itself.
  if (text.isEmpty()) {
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return 13;
      case Qt::Key_Backspace:
        return 8;
      case Qt::Key_Escape:
        return 27;
      default:
        break;
    }
    // Ctrl+A to Ctrl+Z give 1 to 26: for Ctrl+C, 67 - 65 + 1 = 3.
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
      return key - Qt::Key_A + 1;
    return std::nullopt;
  }
  const QList<uint> codePoints = text.toUcs4();
  if (codePoints.isEmpty()) return std::nullopt;
  // Only the first character counts, as preview takes one code: "€" (U+20AC) gives 128.
  const char32_t cp = codePoints.front();
  if (auto byte = forms::ToWindows1252(cp)) return *byte;
  return forms::kUnencodableKey;
}

namespace {

// The key event that delivers a character that key preview put in place of the typed one.
QKeyEvent ReplacementKey(int code) {
  switch (code) {
    case 8:
      return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    case 13:
      return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    case 27:
      return QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    default:
      return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                       QString(QChar(static_cast<char16_t>(
                           forms::FromWindows1252(static_cast<unsigned char>(code))))));
  }
}

}  // namespace

QtBackend::QtBackend() {
  qApp->installEventFilter(this);
  InstallAccessibility();
}

// The filter goes first, so that no event of the teardown reaches it. A QWidget deletes its
// children, so an owned window still held in windows_ after its owner went would be deleted twice.
QtBackend::~QtBackend() {
  qApp->removeEventFilter(this);
  // Owned windows (information windows) go before their owner.
  while (!windows_.empty()) windows_.pop_back();
}

FormWindow& QtBackend::Bind(Form& form, Form* owner, Build build) {
  // An owner must be bound before the windows it owns; otherwise the window gets no parent.
  QWidget* ownerWindow = owner ? WindowOf(*owner) : nullptr;
  windows_.push_back(std::make_unique<FormWindow>(*this, form, ownerWindow, build));
  return *windows_.back();
}

FormWindow* QtBackend::WindowOf(const Form& form) const {
  for (const auto& w : windows_)
    if (&w->form() == &form) return w.get();
  return nullptr;
}

QWidget* QtBackend::WidgetOf(const Control& control) const {
  // The control's own view is asked first because a FormWindow may need a widget while its
  // constructor runs, before windows_ holds it. The way through the window can build widgets that
  // still wait.
  if (auto* binder = dynamic_cast<ControlBinder*>(control.view)) return binder->widget();
  FormWindow* window = WindowOf(control.form());
  return window ? window->WidgetOf(control) : nullptr;
}

void QtBackend::CloseAll() {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) (*it)->CloseForGood();
}

void QtBackend::Register(const QWidget* widget, ControlBinder* binder) {
  binders_.insert(widget, binder);
}

void QtBackend::Unregister(const QWidget* widget) { binders_.remove(widget); }

ControlBinder* QtBackend::BinderOf(const QObject* object) const {
  // Focus and keys may arrive at an inner widget of a control, which has no entry of its own.
  for (const QObject* o = object; o; o = o->parent()) {
    if (!o->isWidgetType()) continue;
    auto it = binders_.constFind(static_cast<const QWidget*>(o));
    if (it != binders_.constEnd()) return it.value();
  }
  return nullptr;
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      if (watched->isWidgetType()) OnFocusIn(static_cast<QWidget*>(watched));
      break;
    case QEvent::KeyPress:
      if (watched->isWidgetType())
        return OnKeyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
      break;
    default:
      break;
  }
  return false;
}

void QtBackend::OnFocusIn(QWidget* widget) {
  if (busy_ > 0) return;
  ControlBinder* binder = BinderOf(widget);
  if (!binder) return;
  Control& control = binder->control();
  // Focus that comes back to the active control, as when its window is activated again, is no
  // move.
  if (!control.takesFocus() || control.form().ActiveControl() == &control) return;
  AsUser([&] { control.form().UserMovedFocus(&control); });
}

bool QtBackend::OnKeyPress(QWidget* widget, QKeyEvent* event) {
  if (replaying_ || busy_ > 0) return false;
  // A key that a widget passed on to its parent was already seen where it was typed; keys in
  // an open drop-down list choose in the list.
  if (widget != QApplication::focusWidget()) return false;
  if (!qobject_cast<FormWindow*>(widget->window())) return false;
  ControlBinder* binder = BinderOf(widget);
  if (!binder || !binder->control().takesFocus()) return false;
  Control& control = binder->control();
  Form& form = control.form();

  // A focus change that came while busy_ was raised went unreported, so the form may lag behind;
  // it must know the right control before it handles the key.
  auto reportMove = [&] {
    if (form.ActiveControl() != &control) form.UserMovedFocus(&control);
  };
  // Our tab order, not Qt's.
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    AsUser([&] {
      reportMove();
      if (back)
        form.SendBackTab();
      else
        form.SendTab();
    });
    // Eaten, or Qt would move the focus a second time by its own order.
    return true;
  }

  const std::optional<int> code = KeyAscii(*event);
  if (!code) return false;
  int passed = 0;
  AsUser([&] {
    reportMove();
    passed = form.PreviewKey(*code);
  });
  // Preview answers 0 to swallow the key; the same code lets the original event go on to the
  // widget.
  if (passed == 0) return true;
  if (passed == *code) return false;
  // If preview turns 97 into 65, the widget gets a key with the text "A" instead of "a".
  // replaying_ keeps that key from being previewed again.
  QKeyEvent replacement = ReplacementKey(passed);
  replaying_ = true;
  QCoreApplication::sendEvent(widget, &replacement);
  replaying_ = false;
  return true;
}

}  // namespace qtui
