#pragma once
// One binder for each kind of control: it creates the widget at the control's twip place
// (15 twips a pixel, relative to the container), shows what the program sets with the widget's
// own signals blocked (the forms layer has already raised the event), and turns a user's edit
// into one call on the control.
#include <QObject>
#include <functional>
#include <memory>

#include "forms/control.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace qtui {

class QtBackend;

// The twip places of the design in logical pixels: 1440 twips an inch at 96 dpi.
constexpr int kTwipsPerPixel = 15;
int Pixels(int twips);

class ControlBinder : public forms::ControlView {
 public:
  ControlBinder(QtBackend& backend, forms::Control& control);
  ~ControlBinder() override;
  ControlBinder(const ControlBinder&) = delete;
  ControlBinder& operator=(const ControlBinder&) = delete;

  forms::Control& control() const { return control_; }
  // The widget that stands for the control; none for menu items.
  QWidget* widget() const { return widget_; }
  // Where the controls that this one contains stand (frames).
  virtual QWidget* ChildParent() const { return widget_; }
  // The menu that holds the items this one contains (menu items).
  virtual QMenu* ChildMenu() const { return nullptr; }

  void OnControlChanged(forms::Control& control, forms::Property what) final;
  // Shows every property of the control.
  void ShowAll();
  // Runs when the program shows the control, before its widget is shown.
  std::function<void()> beforeShown;

 protected:
  void SetWidget(QWidget* widget);
  // Shows one property; the base shows geometry, visibility, enabled state and font.
  virtual void Show(forms::Property what);
  // Reports a user's action: the call runs with the program at work.
  template <class F>
  void AsUser(F&& call);

  QtBackend& backend_;
  forms::Control& control_;
  QObject context_;  // the widget's connections end with the binder

 private:
  QWidget* widget_ = nullptr;
};

// Lets a screen reader see the widgets drawn by hand as what they stand for; once for the
// program, before the first widget is asked about.
void InstallAccessibility();

// The binder for a control of any kind but menu items, its widget a child of parent.
std::unique_ptr<ControlBinder> MakeBinder(QtBackend& backend, forms::Control& control,
                                          QWidget* parent);
// The binder for a menu item: a menu of the bar (no container), an item or a submenu of the
// container's menu; hasItems: other menu items name this one as their container.
std::unique_ptr<ControlBinder> MakeMenuBinder(QtBackend& backend, forms::Control& control,
                                              QMenuBar* bar, ControlBinder* container,
                                              bool hasItems);

}  // namespace qtui
