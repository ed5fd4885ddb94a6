#include "report/print_command.h"

namespace report {

void Report::MenuPrint_Click() { (void)form_; (void)printer_; }

}  // namespace report
