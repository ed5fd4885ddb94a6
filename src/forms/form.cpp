/*
 * Keeps a window's state and puts its focus moves in order. busy_ counts the handlers now running:
 * Raise and MoveFocus increase it, and while it is above zero a focus request only waits in a
 * single pending slot. When the outermost Raise ends, ProcessPendingFocus carries the request out,
 * along with those that the focus handlers make in turn. Load, Unload, key preview and the
 * controls' events all pass through Raise and so follow this rule.
 */
#include "forms/form.h"

#include <algorithm>
#include <utility>

namespace forms {

namespace {
// A guard against two handlers that keep taking the focus from each other.
constexpr int kMaxFocusMoves = 100;
}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {}
Form::~Form() = default;

void Form::Notify(FormProperty what) {
  if (view) view->OnFormChanged(*this, what);
}

void Form::SetLeft(int v) {
  if (v == left_) return;
  left_ = v;
  Notify(FormProperty::Geometry);
}
void Form::SetTop(int v) {
  if (v == top_) return;
  top_ = v;
  Notify(FormProperty::Geometry);
}
void Form::SetWidth(int v) {
  if (v == width_) return;
  width_ = v;
  Notify(FormProperty::Geometry);
}
void Form::SetHeight(int v) {
  if (v == height_) return;
  height_ = v;
  Notify(FormProperty::Geometry);
}

void Form::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Notify(FormProperty::Caption);
}

void Form::Load() {
  if (loaded_) return;
  // Set before OnLoad runs, so that a Load or Show inside the handler does not run it a second
  // time.
  loaded_ = true;
  if (OnLoad) Raise(OnLoad);
}

void Form::Show() {
  Load();
  if (visible_) return;
  visible_ = true;
  Notify(FormProperty::Visible);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  Notify(FormProperty::Visible);
}

void Form::Unload() {
  if (!loaded_) return;
  Hide();
  // Cleared before OnUnload, so a nested Unload returns at once. The controls and their values
  // stay, and the next Show runs OnLoad over them again.
  loaded_ = false;
  if (OnUnload) Raise(OnUnload);
}

void Form::Activate() {
  if (!visible_) return;
  ++activations_;
  Notify(FormProperty::Visible);
}

void Form::UserClose() {
  bool cancel = false;
  if (QueryUnload) Raise([&] { QueryUnload(cancel); });
  if (!cancel) Unload();
}

Control& Form::Add(Kind kind, const std::string& name, Control* container, int index) {
  // Each control has its own allocation, so references and pointers to it stay valid while the
  // vector grows.
  controls_.push_back(std::make_unique<Control>(*this, kind, name, index, container));
  return *controls_.back();
}

Control* Form::Find(const std::string& name, int index) const {
  for (const auto& c : controls_)
    if (c->name() == name && c->index() == index) return c.get();
  return nullptr;
}

bool Form::CanTakeFocus(const Control* c) const {
  return c && &c->form() == this && c->takesFocus() && c->IsShown() && c->Enabled();
}

void Form::RequestFocus(Control* c) { Request(c, FocusMove::Other); }

void Form::Request(Control* c, FocusMove how) {
  pending_ = c;
  pendingMove_ = how;
  hasPending_ = true;
  if (busy_ == 0) ProcessPendingFocus();
}

void Form::UserMovedFocus(Control* c) {
  if (busy_ > 0) {
    Request(c, FocusMove::Other);
    return;
  }
  // The user's move is taken as it is, without the CanTakeFocus test that queued requests go
  // through. MoveFocus does not empty the pending slot itself, hence the call after it.
  MoveFocus(c, FocusMove::Other);
  ProcessPendingFocus();
}

void Form::MoveFocus(Control* to, FocusMove how) {
  if (to == active_) return;
  ++busy_;
  Control* from = active_;
  // Changed before the handlers run, so LostFocus already sees the new control as ActiveControl.
  active_ = to;
  focusMove_ = how;
  Notify(FormProperty::Focus);
  if (from && from->LostFocus) from->LostFocus();
  if (to && to->GotFocus) to->GotFocus();
  --busy_;
}

void Form::ProcessPendingFocus() {
  for (int moves = 0; hasPending_ && busy_ == 0 && moves < kMaxFocusMoves; ++moves) {
    Control* target = pending_;
    const FocusMove how = pendingMove_;
    // The slot is emptied before the move, because LostFocus or GotFocus may fill it with the next
    // request, which the loop then takes up. A null target takes the focus away from every
    // control.
    hasPending_ = false;
    pending_ = nullptr;
    if (target != active_ && (target == nullptr || CanTakeFocus(target))) MoveFocus(target, how);
  }
  hasPending_ = false;
  pending_ = nullptr;
}

void Form::Tab(int direction) {
  if (tabOrder_.empty()) return;
  const int n = static_cast<int>(tabOrder_.size());
  auto at = std::find(tabOrder_.begin(), tabOrder_.end(), active_);
  // When the active control is not in the order, Tab starts at -1 and tries index 0 first;
  // Shift+Tab starts at 0, and with four controls ((0 - 1) % 4 + 4) % 4 gives 3, the last one.
  int start =
      at == tabOrder_.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(at - tabOrder_.begin());
  for (int step = 1; step <= n; ++step) {
    int i = ((start + direction * step) % n + n) % n;
    Control* c = tabOrder_[static_cast<size_t>(i)];
    if (CanTakeFocus(c) && !IsUnselectedOption(c)) {
      Request(c, direction > 0 ? FocusMove::Tab : FocusMove::BackTab);
      return;
    }
  }
}

// An option group is one tab stop: its selected button.
bool Form::IsUnselectedOption(const Control* c) const {
  // While no button of the group is selected, each of them is a tab stop.
  if (c->kind() != Kind::OptionButton || c->Value()) return false;
  for (const auto& other : controls_)
    if (other->kind() == Kind::OptionButton && other->container() == c->container() &&
        other->Value())
      return true;
  return false;
}

void Form::SendTab() { Tab(+1); }
void Form::SendBackTab() { Tab(-1); }

int Form::PreviewKey(int keyAscii) {
  if (keyPreview && KeyPress) Raise([&] { KeyPress(keyAscii); });
  return keyAscii;
}

void Form::UserChanged(Control& control) {
  if (UserChange) Raise([&] { UserChange(control); });
}

void Form::Raise(const std::function<void()>& handler) {
  ++busy_;
  if (handler) handler();
  --busy_;
  // A Click handler that sets a text nests a second Raise; busy_ then falls from 2 to 1 and the
  // focus waits until the Click handler has ended too.
  if (busy_ == 0) ProcessPendingFocus();
}

}  // namespace forms
