#pragma once
// The main window and its print command on a recorded job with the test metrics, and a device
// that keeps every job it is given: the set-up of the tests that run whole print commands.
#include <vector>

#include "entry/form1.h"
#include "platform/font_metrics.h"
#include "report/print_command.h"
#include "report/recorded_job.h"
#include "support/scripted_desktop.h"

namespace testing_support {

struct KeepingDevice : platform::PrintDevice {
  std::vector<platform::RecordedDocument> jobs;
  platform::EndDocResult Print(const platform::RecordedDocument& document) override {
    jobs.push_back(document);
    return {};
  }
};

struct ReportBench {
  ScriptedDesktop desktop;
  entry::Form1 form{desktop};
  platform::SimpleMetrics metrics;
  KeepingDevice device;
  report::RecordedJob job{metrics, &device};
  report::Report report{form, job};
};

}  // namespace testing_support
