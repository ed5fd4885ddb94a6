// The three log types and the layout of each.
#include "entry/form1.h"

namespace entry {

void Form1::LogType_Click(int index) { SetLogType(index); }
void Form1::SetLogType(int NewType) { LogTypeNo = static_cast<int16_t>(NewType); }

}  // namespace entry
