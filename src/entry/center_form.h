#pragma once
#include "forms/form.h"
#include "platform/desktop.h"

namespace entry {

// The placement every window applies when it is loaded: outer size 9600 x 7800 twips, then
// centred on the screen. Nothing is clamped: on a smaller screen the window reaches past its
// edges (Top or Left negative).
void CenterForm(forms::Form& window, platform::Desktop& desktop);

}  // namespace entry
