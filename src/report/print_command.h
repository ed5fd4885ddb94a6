#pragma once
// The File menu's Print command: composes the log as a report on the printer.
#include "entry/form1.h"
#include "platform/printer.h"

namespace report {

class Report {
 public:
  Report(entry::Form1& form, platform::Printer& printer) : form_(form), printer_(printer) {}
  void MenuPrint_Click();

 private:
  entry::Form1& form_;
  platform::Printer& printer_;
};

}  // namespace report
