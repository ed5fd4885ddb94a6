#pragma once
// The main window and its print command on a recorded job with the test metrics, and a device
// that keeps every job it is given: the set-up of the tests that run whole print commands.
#include <vector>

#include "entry/form1.h"
#include "report/font_metrics.h"
#include "report/print_command.h"
#include "report/recorded_job.h"
#include "support/scripted_desktop.h"

namespace testing_support {

struct KeepingDevice : report::PrintDevice {
  std::vector<report::RecordedDocument> jobs;
  platform::EndDocResult Print(const report::RecordedDocument& document) override {
    jobs.push_back(document);
    return {};
  }
};

struct ReportBench {
  ScriptedDesktop desktop;
  entry::Form1 form{desktop};
  report::SimpleMetrics metrics;
  KeepingDevice device;
  report::RecordedJob job{metrics, &device};
  report::Report report{form, job};
};

}  // namespace testing_support
