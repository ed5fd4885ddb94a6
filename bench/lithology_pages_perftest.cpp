// Composing the report of the largest boring log: 32767 records of one foot each at a scale of
// 1, about 3,700 pages. Targets: composing on the recorded job under 1 s, the recorded job
// under 500 MB.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "entry/form1.h"
#include "report/font_metrics.h"
#include "report/print_command.h"
#include "report/recorded_job.h"

namespace {

// Answers the scale prompt with 1 and every question with Yes.
class BenchDesktop : public platform::Desktop {
 public:
  void Beep() override {}
  platform::MsgResult MsgBox(const std::string&, const std::string&, platform::MsgButtons,
                             platform::MsgIcon, platform::MsgDefault) override {
    return platform::MsgResult::Yes;
  }
  std::string InputBox(const std::string&, const std::string&) override { return "1"; }
  std::optional<std::string> FileDialog(const platform::FileDialogRequest&) override {
    return std::nullopt;
  }
  int ScreenWidthTwips() override { return 1920 * 15; }
  int ScreenHeightTwips() override { return 1080 * 15; }
  std::string ShortDate() override { return "12/21/2026"; }
};

// Keeps the ended job where the benchmark can look at it, as the PDF device would receive it.
class KeepingDevice : public report::PrintDevice {
 public:
  size_t ops = 0;
  int pages = 0;
  platform::EndDocResult Print(const report::RecordedDocument& document) override {
    ops = document.ops.size();
    pages = document.pageCount;
    return {};
  }
};

const char* const kPatterns[] = {"CL", "SA", "GR", "SL", "LS", "SH", "", "BO"};

void LargestBoringLog(entry::Form1& form) {
  form.ID.SetText("B-32767");
  form.Units.SetText("ft");
  form.Elevation.SetText("5280");
  std::vector<entry::LithologyRecord> records;
  for (int k = 1; k <= 32767; ++k) {
    entry::LithologyRecord r;
    r.FromDepth = k - 1;
    r.ToDepth = k;
    r.StrataPattern = kPatterns[k % 8];
    r.StrataCode = r.StrataPattern;
    r.Description = "Silty clay, brown, moist, stiff";
    r.SampleNo = "S-" + std::to_string(k);
    r.SamplingMethod = "Split spoon";
    r.Penetration = "SPT";
    r.Rate = "12";
    r.Remarks = k % 3 == 0 ? "Water at top" : "";
    records.push_back(r);
  }
  form.LithologyRecords.Assign(std::move(records));
  form.RecordCount = 32767;
}

// Heap in use, from the allocator's own count.
size_t HeapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void BM_ComposeLargestBoringLog(benchmark::State& state) {
  BenchDesktop desktop;
  entry::Form1 form{desktop};
  form.Load();
  LargestBoringLog(form);
  report::SimpleMetrics metrics;
  KeepingDevice device;
  size_t jobBytes = 0;
  for (auto _ : state) {
    report::RecordedJob job{metrics, &device};
    report::Report report{form, job};
    const size_t before = HeapInUse();
    // The job is measured at its fullest: just before EndDoc would hand it on. The recorded
    // job keeps the last printed document, so the heap after the command holds it whole.
    report.MenuPrint_Click();
    jobBytes = HeapInUse() - before;
    benchmark::DoNotOptimize(job.lastPrinted().ops.data());
    if (device.pages < 3000) {
      std::fprintf(stderr, "only %d pages were composed\n", device.pages);
      std::abort();
    }
  }
  state.counters["pages"] = device.pages;
  state.counters["ops"] = static_cast<double>(device.ops);
  state.counters["job_MB"] = static_cast<double>(jobBytes) / 1e6;
}
BENCHMARK(BM_ComposeLargestBoringLog)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
