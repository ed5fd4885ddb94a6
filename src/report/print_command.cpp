#include "report/print_command.h"

#include <cstdio>

#include "report/report_context.h"

namespace report {

void Report::MenuPrint_Click() { (void)form_; (void)printer_; }

std::string FormatDepth(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

}  // namespace report
