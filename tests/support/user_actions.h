#pragma once
// Drives a form as a user would: focus moves, key presses through key preview, clicks, choices.
#include <string_view>

#include "forms/control.h"
#include "forms/form.h"

namespace testing_support {

// Moves the focus to the control, as a click into it does.
void Focus(forms::Control& control);
// One key press in the focused control: key preview first, then the control takes the key
// (characters are added at the end, Backspace removes the last, Enter makes a line break in a
// multi-line text box and does nothing elsewhere).
void TypeKey(forms::Form& form, int keyAscii);
// Focuses the control and types the characters one key press each.
void Type(forms::Control& control, std::string_view keys);
// Focuses the control when it takes the focus, then clicks it.
void Click(forms::Control& control);
// Opens a list by focusing it, then chooses an item.
void Choose(forms::Control& list, int index);
// The Tab key.
void PressTab(forms::Form& form);

}  // namespace testing_support
