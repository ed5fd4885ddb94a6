// The strata and sampling-method pick lists laid over the table cells.
#include "entry/form1.h"

namespace entry {

void Form1::StrataPattern_GotFocus(int) {}
void Form1::SamplingMethod_GotFocus(int) {}
void Form1::StrataDropDown_Click() { ApplyStrataPick(); }
void Form1::StrataDropDown_LostFocus() { ApplyStrataPick(); }
void Form1::SamplerDropDown_Click() { ApplySamplerPick(); }
void Form1::SamplerDropDown_LostFocus() { ApplySamplerPick(); }
void Form1::ApplyStrataPick() {}
void Form1::ApplySamplerPick() {}
void Form1::Methods_Change() {}

}  // namespace entry
