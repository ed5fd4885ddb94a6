/*
 * Turns simulated user input into calls on the form and its controls. Type focuses once and then
 * feeds TypeKey, which rebuilds the whole text for each accepted key and hands it to UserSetText.
 */
#include "support/user_actions.h"

#include <string>

namespace testing_support {

void Focus(forms::Control& control) { control.form().UserMovedFocus(&control); }

void TypeKey(forms::Form& form, int keyAscii) {
  // Taken before the preview, so the key still goes to this control if the preview moves the
  // focus.
  forms::Control* target = form.ActiveControl();
  int code = form.PreviewKey(keyAscii);
  if (code == 0 || target == nullptr) return;
  bool editableText = target->kind() == forms::Kind::TextBox ||
                      (target->kind() == forms::Kind::ComboBox && target->editable);
  if (!editableText) return;
  std::string text = target->Text();
  if (code == 8) {
    if (!text.empty()) text.pop_back();
  } else if (code == 13) {
    if (target->kind() != forms::Kind::TextBox || !target->multiLine) return;
    text += "\r\n";
  } else {
    text += static_cast<char>(code);
  }
  target->UserSetText(text);
}

void Type(forms::Control& control, std::string_view keys) {
  Focus(control);
  // Without the cast, bytes above 127 would become negative key codes where char is signed.
  for (char c : keys) TypeKey(control.form(), static_cast<unsigned char>(c));
}

void Click(forms::Control& control) {
  if (control.takesFocus()) Focus(control);
  control.UserClick();
}

void Choose(forms::Control& list, int index) {
  Focus(list);
  list.UserChoose(index);
}

void PressTab(forms::Form& form) { form.SendTab(); }

}  // namespace testing_support
