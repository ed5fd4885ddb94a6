// Composing the report of the largest boring log: 32767 records of one foot each at a scale of
// 1, about 3,700 pages. Targets: composing on the recorded job under 1 s, the recorded job
// under 500 MB, writing it as a PDF at least 100 pages a second.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "entry/form1.h"
#include "platform/font_metrics.h"
#include "qt/qt_font_metrics.h"
#include "qt/qt_print_device.h"
#include "report/print_command.h"
#include "report/recorded_job.h"
#include "support/answering_desktop.h"

namespace {

// Counts what the ended job holds, as the PDF device would receive it; keeps a copy on request.
class KeepingDevice : public platform::PrintDevice {
 public:
  size_t ops = 0;
  int pages = 0;
  bool keep = false;
  platform::RecordedDocument kept;
  platform::EndDocResult Print(const platform::RecordedDocument& document) override {
    ops = document.ops.size();
    pages = document.pageCount;
    if (keep) kept = document;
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

// The main window, started, with the answer it will get when the report asks for the scale.
struct WindowAtScale {
  testing_support::AnsweringDesktop desktop;
  entry::Form1 form{desktop};
  explicit WindowAtScale(const char* scale) {
    // Not = scale: GCC 12 at -O3 warns falsely (-Wrestrict) on assigning a char pointer here.
    desktop.inputAnswer = std::string(scale);
    form.Load();
  }
};

// The largest boring log in the window, to be printed at a scale of 1.
struct LargestBoringLogWindow : WindowAtScale {
  LargestBoringLogWindow() : WindowAtScale("1") { LargestBoringLog(form); }
};

// Heap in use, from the allocator's own count.
size_t HeapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Composes the window's report on every run, measured by metrics, and counts its pages.
void ComposeOnEveryRun(benchmark::State& state, entry::Form1& form,
                       platform::FontMetrics& metrics) {
  KeepingDevice device;
  for (auto _ : state) {
    report::RecordedJob job{metrics, &device};
    report::Report report{form, job};
    report.MenuPrint_Click();
  }
  state.counters["pages"] = device.pages;
}

void BM_ComposeLargestBoringLog(benchmark::State& state) {
  LargestBoringLogWindow window;
  entry::Form1& form = window.form;
  platform::SimpleMetrics metrics;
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

// The same report measured in the real faces, as the program composes it.
void BM_ComposeLargestBoringLogInTheRealFonts(benchmark::State& state) {
  LargestBoringLogWindow window;
  entry::Form1& form = window.form;
  qtui::QtFontMetrics metrics;
  ComposeOnEveryRun(state, form, metrics);
}
BENCHMARK(BM_ComposeLargestBoringLogInTheRealFonts)->Unit(benchmark::kMillisecond)->Iterations(2);

// Writing the composed report as a PDF file, in pages a second.
void BM_WriteLargestBoringLogAsPdf(benchmark::State& state) {
  LargestBoringLogWindow window;
  entry::Form1& form = window.form;
  qtui::QtFontMetrics metrics;
  KeepingDevice device;
  device.keep = true;
  report::RecordedJob job{metrics, &device};
  report::Report report{form, job};
  report.MenuPrint_Click();
  QTemporaryDir dir;
  const std::string path = dir.filePath("largest.pdf").toStdString();
  for (auto _ : state) {
    const platform::EndDocResult result = qtui::WritePdf(device.kept, path);
    if (result.outcome != platform::EndDocOutcome::Printed) {
      std::fprintf(stderr, "the PDF was not written: %s\n", result.error.c_str());
      std::abort();
    }
  }
  state.counters["pages"] = device.kept.pageCount;
  state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(device.kept.pageCount) *
                                                         static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
  const QFileInfo file(QString::fromStdString(path));
  state.counters["file_MB"] = static_cast<double>(file.size()) / 1e6;
}
BENCHMARK(BM_WriteLargestBoringLogAsPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// One record of a 50,000-character word running on over about 1,100 pages (scale 0.001): its
// texts are wrapped once, not again on every page it starts. Target: under 0.5 s.
void BM_ComposeOneLongRecordOverManyPages(benchmark::State& state) {
  WindowAtScale window{"0.001"};
  entry::Form1& form = window.form;
  entry::LithologyRecord r;
  r.ToDepth = 10;
  r.Description = std::string(50000, 'w');
  form.LithologyRecords.Assign({r});
  form.RecordCount = 1;
  platform::SimpleMetrics metrics;
  ComposeOnEveryRun(state, form, metrics);
}
BENCHMARK(BM_ComposeOneLongRecordOverManyPages)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // The real faces need a GUI application; offscreen unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
