/*
 * Sets the window's size before its position, because Top and Left are computed from that size.
 */
#include "entry/center_form.h"

namespace entry {

void CenterForm(forms::Form& window, platform::Desktop& desktop) {
  window.SetHeight(7800);
  window.SetWidth(9600);
  window.SetTop(desktop.ScreenHeightTwips() / 2 - window.Height() / 2);
  window.SetLeft(desktop.ScreenWidthTwips() / 2 - window.Width() / 2);
}

}  // namespace entry
