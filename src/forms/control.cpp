/*
 * Holds a control's state and turns changes of it into view notifications and events. A typical
 * setter returns when nothing changes; otherwise it stores the value, notifies the view and raises
 * the event last, so a handler already finds the new state. Events go through Form::Raise, which
 * holds focus requests back until the outermost handler ends. UserClick, UserSetText and
 * UserChoose run the same setters and then report the change to the form, which is how a user's
 * edit differs from the program's.
 */
#include "forms/control.h"

#include <string_view>
#include <utility>

#include "forms/form.h"

namespace forms {

Control::Control(Form& form, Kind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

void Control::Notify(Property what) {
  if (view) view->OnControlChanged(*this, what);
}

void Control::Raise(const std::function<void()>& handler) {
  if (handler) form_.Raise(handler);
}

void Control::SetLeft(int v) { Move(v, top_, width_, height_); }
void Control::SetTop(int v) { Move(left_, v, width_, height_); }
void Control::SetWidth(int v) { Move(left_, top_, v, height_); }
void Control::SetHeight(int v) { Move(left_, top_, width_, v); }

void Control::Move(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(Property::Geometry);
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Notify(Property::Visible);
}

// Walks up the containers only; whether the form itself is showing does not count here.
bool Control::IsShown() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Notify(Property::Enabled);
}

void Control::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Notify(Property::Text);
  // The accessible names of these controls are built from this caption, so their views must ask
  // for them again.
  for (Control* c : named_) c->Notify(Property::Name);
  if (kind_ == Kind::TextBox || (kind_ == Kind::ComboBox && editable)) Raise(Change);
}

void Control::AddItem(const std::string& item) {
  items_.push_back(item);
  Notify(Property::Items);
}

void Control::ClearItems() {
  items_.clear();
  // The position drops to -1 without a Click, and an editable combo keeps its typed text.
  listIndex_ = -1;
  if (!editable) text_.clear();
  Notify(Property::Items);
}

void Control::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  listIndex_ = -1;
  if (!editable) text_.clear();
  Notify(Property::Items);
}

void Control::SetListIndex(int i) {
  // A position outside the list counts as no choice: with three items, 3 and -2 both become -1.
  if (i < -1 || i >= ListCount()) i = -1;
  if (i == listIndex_) return;
  listIndex_ = i;
  if (!editable) text_ = i >= 0 ? items_[static_cast<size_t>(i)] : std::string();
  Notify(Property::ListIndex);
  Raise(Click);
}

void Control::SetValue(int v) {
  if (kind_ == Kind::OptionButton) {
    v = v ? 1 : 0;
    if (v == value_) return;
    // The rest of the group is the option buttons with the same container pointer, null for those
    // placed directly on the form. They are cleared by writing value_, so they raise no Click, and
    // this happens before the new button is set, so two are never selected at once.
    if (v) {
      for (const auto& other : form_.Controls()) {
        if (other.get() != this && other->kind_ == Kind::OptionButton &&
            other->container_ == container_ && other->value_) {
          other->value_ = 0;
          other->Notify(Property::Value);
        }
      }
    }
    value_ = v;
    Notify(Property::Value);
    if (v) Raise(Click);
    return;
  }
  if (v == value_) return;
  value_ = v;
  Notify(Property::Value);
  if (kind_ == Kind::CheckBox) Raise(Click);
}

void Control::SetFont(const Font& font) {
  if (font == font_) return;
  font_ = font;
  Notify(Property::Font);
}

bool Control::takesFocus() const {
  switch (kind_) {
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::CommandButton:
    case Kind::TabStrip:
      return true;
    default:
      return false;
  }
}

void Control::SetPicture(const std::string& resource) {
  if (resource == picture_) return;
  picture_ = resource;
  Notify(Property::Picture);
}

void Control::AddTab(const std::string& caption) {
  tabs_.push_back({caption});
  Notify(Property::Tabs);
}

void Control::SetSelectedTab(int i) {
  // Tabs count from 1, and a number out of range is ignored rather than clamped: with three tabs,
  // 0 and 4 leave the selection alone.
  if (i == selectedTab_ || i < 1 || i > static_cast<int>(tabs_.size())) return;
  selectedTab_ = i;
  Notify(Property::Tabs);
  Raise(Click);
}

void Control::NameBy(std::vector<Control*> labels) {
  // nameLabels_ and each label's named_ mirror each other, so the old links must go before the
  // list is replaced; otherwise a former label would go on notifying this control.
  for (Control* label : nameLabels_) std::erase(label->named_, this);
  nameLabels_ = std::move(labels);
  for (Control* label : nameLabels_) label->named_.push_back(this);
  Notify(Property::Name);
}

std::string Control::AccessibleName() const {
  std::string name;
  for (const Control* label : nameLabels_) {
    std::string_view caption = label->Caption();
    const size_t first = caption.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    // For " To: " first is 1 and the last non-blank is at 3, which leaves "To:" and then "To". A
    // caption that is only ":" is kept.
    caption = caption.substr(first, caption.find_last_not_of(' ') - first + 1);
    if (caption.size() > 1 && caption.back() == ':') caption.remove_suffix(1);
    if (!name.empty()) name += ' ';
    name += caption;
  }
  if (!name.empty() && index_ > 0) name += ", row " + std::to_string(index_);
  return name;
}

void Control::SetFocus() { form_.RequestFocus(this); }

bool Control::HasFocus() const { return form_.ActiveControl() == this; }

void Control::UserClick() {
  const int before = value_;
  switch (kind_) {
    case Kind::OptionButton:
      SetValue(1);
      break;
    case Kind::CheckBox:
      SetValue(value_ ? 0 : 1);
      break;
    default:
      Raise(Click);
      return;
  }
  // A Click handler may have put the value back (a declined change of option).
  if (value_ != before) form_.UserChanged(*this);
}

void Control::UserSetText(const std::string& text) {
  if (text == text_) return;
  SetText(text);
  form_.UserChanged(*this);
}

void Control::UserChoose(int listIndex) {
  // Tested here because SetListIndex would turn a bad position into -1 and so clear the choice.
  if (listIndex < -1 || listIndex >= ListCount()) return;
  if (listIndex == listIndex_) {
    // Choosing the item already chosen is still a choice, though it changes nothing.
    Raise(Click);
    return;
  }
  SetListIndex(listIndex);
  form_.UserChanged(*this);
}

void Control::UserSelectTab(int tab) { SetSelectedTab(tab); }

}  // namespace forms
