#pragma once
// The window of a form: caption, outer place and size in twips (the frame included), fixed
// border, the buttons of its style, the menu bar, and the client area in which the controls
// stand. Show and hide follow the form; the close box asks the form, which decides.
#include <QMargins>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "forms/form.h"
#include "qt/qt_backend.h"

class QMenuBar;

namespace qtui {

class ControlBinder;

class FormWindow : public QWidget, public forms::FormView {
  Q_OBJECT

 public:
  // owner: the window that a dialog-style form stays with (may be null).
  FormWindow(QtBackend& backend, forms::Form& form, QWidget* owner, Build build = Build::AtOnce);
  ~FormWindow() override;

  forms::Form& form() const { return form_; }
  // The client area: controls without a container stand in it, at their twip places.
  QWidget* client() const { return client_; }
  QMenuBar* menuBar() const { return menuBar_; }
  ControlBinder* BinderOf(const forms::Control& control) const;
  // The widget of one of the form's controls; one not made yet (its frame hidden so far) is
  // made now, with the others that wait.
  QWidget* WidgetOf(const forms::Control& control);

  void OnFormChanged(forms::Form& form, forms::FormProperty what) override;
  // Hides the window for good: the program is ending.
  void CloseForGood();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Makes the widgets of the controls that can be seen; those of a hidden frame wait until it
  // is shown, their controls holding what the program sets meanwhile.
  void BuildControls();
  void Make(forms::Control& control);
  void BuildWaiting(bool all);
  void ShowStyle();
  void ShowGeometry();
  void ShowVisible();
  // Gives the Qt focus, later in the event loop, to the widget of the form's active control.
  void SyncFocusLater();
  void SyncFocus();
  // Before the window is first activated: the widget that Qt shall focus then.
  void PrepareFocus();
  void TakeUserMove();

  QtBackend& backend_;
  forms::Form& form_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::vector<std::unique_ptr<ControlBinder>> binders_;
  std::unordered_map<const forms::Control*, ControlBinder*> binderOf_;
  std::vector<forms::Control*> waiting_;  // in the form's order of controls
  QMargins frame_;
  bool built_ = false;
  bool closing_ = false;
  bool showingGeometry_ = false;
  bool syncQueued_ = false;
};

}  // namespace qtui
