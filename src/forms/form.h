#pragma once
// A form (window) with its controls, its focus, key preview and tab order.
//
// Focus: a form has one focused control (ActiveControl). A move of focus delivers LostFocus of
// the old control, then GotFocus of the new one. A focus request made inside any event (or a
// move the user makes while an event runs) is carried out after the outermost event has ended,
// with its own LostFocus and GotFocus; of several requests the last one counts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

// The key code that key preview receives for a typed character that Windows-1252 cannot hold:
// the handler must drop it (no field can keep such a character).
inline constexpr int kUnencodableKey = -1;

enum class FormProperty { Caption, Geometry, Visible, Focus, Style };

// How the focus came to the active control: by the Tab key (or what the form sends as one),
// by Shift+Tab, or otherwise (a click, the program).
enum class FocusMove { Other, Tab, BackTab };

class FormView {
 public:
  virtual ~FormView() = default;
  virtual void OnFormChanged(class Form& form, FormProperty what) = 0;
};

struct WindowStyle {
  bool fixedBorder = true;  // not resizable
  bool minimizeButton = true;
  bool maximizeButton = false;
  bool dialog = false;  // a fixed dialog frame: no minimise button, not in the task bar
};

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // Outer size and place in twips, on the screen.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  WindowStyle style;
  bool keyPreview = false;

  // Lifecycle: not loaded -> loaded (Load runs) -> shown / hidden; Unload ends it.
  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  void Load();    // runs Load once, if not loaded
  void Show();    // loads if needed, then shows
  void Hide();    // stays loaded, keeps its place
  void Unload();  // hides, runs Unload, and counts as not loaded
  // Gives a shown window the focus, which brings it to the front (views hear it as Visible).
  void Activate();
  int Activations() const { return activations_; }
  // The user closed the window with its close box: QueryUnload may keep it, or it unloads.
  void UserClose();

  std::function<void()> OnLoad;
  std::function<void()> OnUnload;
  // Before the user's close unloads the window; a handler that sets cancel keeps it as it is.
  std::function<void(bool& cancel)> QueryUnload;
  // Key preview: the character code of every key typed into a control of this form, which the
  // handler may change or set to 0 (dropped).
  std::function<void(int& keyAscii)> KeyPress;
  // The user changed what a control holds (edited its text, chose another item of its list,
  // ticked or cleared a check box, selected an option button), after the control's own events.
  // The program's own changes of the same properties do not raise it.
  std::function<void(Control& control)> UserChange;

  // Controls, owned by the form, in creation order.
  Control& Add(Kind kind, const std::string& name, Control* container = nullptr, int index = 0);
  Control* Find(const std::string& name, int index = 0) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Tab order: the controls that Tab moves through, in order.
  void SetTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }
  const std::vector<Control*>& TabOrder() const { return tabOrder_; }

  // Focus.
  Control* ActiveControl() const { return active_; }
  FocusMove LastFocusMove() const { return focusMove_; }
  bool CanTakeFocus(const Control* c) const;
  void RequestFocus(Control* c);
  void UserMovedFocus(Control* c);
  // Moves the focus to the next control of the tab order that is shown, enabled and takes the
  // focus, as the Tab key does.
  void SendTab();
  void SendBackTab();

  // Runs a key press through key preview; returns the code the control receives (0: dropped).
  int PreviewKey(int keyAscii);
  // Raises UserChange: called by a control after a user's action changed it.
  void UserChanged(Control& control);

  // Runs an event handler; focus requests made inside it are carried out when it ends.
  void Raise(const std::function<void()>& handler);

  FormView* view = nullptr;

 private:
  void Notify(FormProperty what);
  void MoveFocus(Control* to, FocusMove how);
  void Request(Control* c, FocusMove how);
  void ProcessPendingFocus();
  void Tab(int direction);
  bool IsUnselectedOption(const Control* c) const;

  std::string name_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool loaded_ = false;
  bool visible_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> tabOrder_;
  Control* active_ = nullptr;
  Control* pending_ = nullptr;
  FocusMove pendingMove_ = FocusMove::Other;
  bool hasPending_ = false;
  FocusMove focusMove_ = FocusMove::Other;
  int activations_ = 0;
  int busy_ = 0;
};

}  // namespace forms
