// The checks of typed To depths in the lithology table and the two well tables.
#include "entry/form1.h"

namespace entry {

void Form1::ToDepth_GotFocus(int) {}
// Until the depth checks land, an accepted depth is every depth.
void Form1::ToDepth_LostFocus(int index) {
  if (ToDepth(index).Text().empty()) return;
  const int rec = (CurrentPage - 1) * 10 + index;
  if (rec == 1) FromDepth(index).SetText("0");
  StoreRow(index);
}
void Form1::StringToDepth_GotFocus(int) {}
void Form1::StringToDepth_LostFocus(int) {}
void Form1::SealToDepth_GotFocus(int) {}
void Form1::SealToDepth_LostFocus(int) {}

}  // namespace entry
