#pragma once
// The Qt backend: a window for each form, a widget for each control, and one application event
// filter that reports the user's focus moves and runs key preview.
//
// Focus: Qt moves the focus first and tells us after; a FocusIn of a control that is not the
// form's ActiveControl is reported to the form as the user's move. The form's own focus changes
// are carried out later in the event loop. Focus events that happen while the program is at
// work (inside a call into the forms layer, or while a widget shows what the program set) are
// the program's, not the user's, and are not reported.
#include <QHash>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "forms/form.h"

class QKeyEvent;
class QWidget;

namespace qtui {

class ControlBinder;
class FormWindow;

// When a window's widgets are made: at once, or when the form is first shown (a window that
// may never be opened costs nothing at start; its controls keep what the program sets).
enum class Build { AtOnce, WhenFirstShown };

// The character code that key preview receives for a key press, or nullopt for a key without a
// character (arrows, function keys, Delete, Tab).
std::optional<int> KeyAscii(const QKeyEvent& event);

class QtBackend : public QObject {
  Q_OBJECT

 public:
  // Needs a QApplication; installs the event filter on it.
  QtBackend();
  ~QtBackend() override;

  // Creates the form's window with a widget for each of its controls; the form must outlive
  // the backend. A dialog-style form stays with its owner's window (not in the task bar).
  FormWindow& Bind(forms::Form& form, forms::Form* owner = nullptr, Build build = Build::AtOnce);
  FormWindow* WindowOf(const forms::Form& form) const;
  QWidget* WidgetOf(const forms::Control& control) const;
  // Hides every window at once: the program is ending.
  void CloseAll();

  // While one lives, the program is at work: the focus events it causes are not reported.
  class Busy {
   public:
    explicit Busy(QtBackend& backend) : backend_(backend) { ++backend_.busy_; }
    ~Busy() { --backend_.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    QtBackend& backend_;
  };
  // Reports what the user did: runs a call into the forms layer.
  template <class F>
  void AsUser(F&& call) {
    Busy busy(*this);
    call();
  }

  // For the binders: which widget shows which control.
  void Register(const QWidget* widget, ControlBinder* binder);
  void Unregister(const QWidget* widget);
  // The binder of the widget or of the nearest parent that has one.
  ControlBinder* BinderOf(const QObject* object) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnFocusIn(QWidget* widget);
  bool OnKeyPress(QWidget* widget, QKeyEvent* event);

  std::vector<std::unique_ptr<FormWindow>> windows_;
  QHash<const QWidget*, ControlBinder*> binders_;
  int busy_ = 0;
  bool replaying_ = false;
};

}  // namespace qtui
