#include "logfile/file_commands.h"

namespace logfile {

void Open_Click(entry::Form1&) {}
void Save_Click(entry::Form1&) {}
void SaveAs_Click(entry::Form1&) {}

}  // namespace logfile
