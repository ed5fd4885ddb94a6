#pragma once
// The File menu's Open, Save and Save As commands.
#include "entry/form1.h"

namespace logfile {

void Open_Click(entry::Form1& form);
void Save_Click(entry::Form1& form);
void SaveAs_Click(entry::Form1& form);

}  // namespace logfile
