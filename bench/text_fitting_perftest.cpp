// Counting the printed lines of a long description: 20,000 characters in a 0.9 in column, in
// the report's real font (Times New Roman 9 pt, drawn as Liberation Serif). Target: under 20 ms.
// The same count by the literal one-prefix-at-a-time routines is measured beside it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "qt/qt_font_metrics.h"
#include "report/recorded_job.h"
#include "report/text_fitting.h"
#include "literal_text_fitting.h"

namespace {

constexpr double kColumn = 0.9;

// A description as a logger writes one: words of the trade, sentences, now and then a new line
// and an empty line between paragraphs.
std::string Description(size_t length) {
  static const char* const words[] = {
      "Silty",     "CLAY,",     "dark",        "brown", "(10YR",  "3/3),", "moist,", "medium",
      "stiff,",    "low",       "plasticity,", "with",  "fine",   "sand",  "lenses", "and",
      "scattered", "rootlets;", "grades",      "to",    "clayey", "silt",  "near",   "the",
      "base.",     "Wet",       "at",          "12.5",  "ft.",    "trace", "gravel", "subrounded,"};
  std::string text;
  unsigned state = 7;
  while (text.size() < length) {
    state = state * 1103515245u + 12345u;
    text += words[(state >> 16) % std::size(words)];
    unsigned roll = (state >> 8) % 60;
    text += roll == 0 ? "\r\n\r\n" : roll < 3 ? "\r\n" : " ";
  }
  text.resize(length);
  return text;
}

// Counts what is measured: the calls to TextWidth and the characters they measure.
class CountingJob : public report::RecordedJob {
 public:
  using RecordedJob::RecordedJob;
  double TextWidth(const std::string& text) override {
    ++calls;
    characters += static_cast<double>(text.size());
    return RecordedJob::TextWidth(text);
  }
  double calls = 0, characters = 0;
};

struct Fixture {
  qtui::QtFontMetrics metrics;
  CountingJob job{metrics, nullptr};
  std::string text = Description(20000);
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Times one way of counting the lines, with how much it measured on each run.
void MeasureCounting(benchmark::State& state,
                     int (*count)(platform::Printer&, const std::string&, double)) {
  Fixture& f = Shared();
  int lines = 0;
  f.job.calls = f.job.characters = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lines = count(f.job, f.text, kColumn));
  state.counters["lines"] = lines;
  state.counters["measures"] = f.job.calls / static_cast<double>(state.iterations());
  state.counters["measured_chars"] = f.job.characters / static_cast<double>(state.iterations());
}

void BM_CountWrappedLines(benchmark::State& state) {
  MeasureCounting(state, report::CountWrappedLines);
}
BENCHMARK(BM_CountWrappedLines)->Unit(benchmark::kMillisecond);

void BM_CountWrappedLinesLiteral(benchmark::State& state) {
  MeasureCounting(state, literal::CountWrappedLines);
}
BENCHMARK(BM_CountWrappedLinesLiteral)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // the font database
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
