// The keyboard filter of the main window.
#include "entry/form1.h"

namespace entry {

void Form1::Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }

}  // namespace entry
