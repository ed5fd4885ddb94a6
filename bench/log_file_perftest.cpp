// Opening and saving the largest boring log: 32767 records whose descriptions and remarks hold
// 200 characters each. Targets: each under 150 ms, and opening at most 5 times as long as
// merely reading the file's bytes (ReadFileBytes below, in the same run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "entry/form1.h"
#include "logfile/file_commands.h"
#include "logfile/file_system.h"
#include "logfile/log_file_format.h"
#include "support/answering_desktop.h"

namespace {

// Any message box is a fault of the benchmark: what it measured was not the command's own work.
void FailOnMessage(benchmark::State& state, const testing_support::AnsweringDesktop& desktop) {
  if (desktop.msgBoxes > 0)
    state.SkipWithError(("unexpected message: " + desktop.lastMessage).c_str());
}

logfile::LogFileContents LargestBoringLog() {
  logfile::LogFileContents log;
  log.ID = "B-1";
  log.Methods = "SS\r\nST\r\nCore";
  double from = 0;
  for (int k = 1; k <= logfile::kMaxRecords; ++k) {
    entry::LithologyRecord r;
    r.FromDepth = from;
    r.ToDepth = k * 0.5;
    r.StrataPattern = "SLSA";
    r.StrataCode = "SM";
    std::string number = std::to_string(k);
    r.Description = number + " " + std::string(200 - number.size() - 1, 'd');
    r.SampleNo = "S-" + number;
    r.SamplingMethod = "SS";
    r.Penetration = "SPT";
    r.Rate = "5-7-9";
    r.Remarks = std::string(199, 'r') + "\xe9";
    from = r.ToDepth;
    log.Records.push_back(r);
  }
  return log;
}

logfile::FileSystem& TheFileSystem() {
  static logfile::SystemFileSystem fs;
  return fs;
}

struct Fixture {
  std::string folder;
  std::string path;
  size_t bytes = 0;
  Fixture() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    path = folder + "/largest.cvn";
    std::string content = logfile::FormatLogFile(LargestBoringLog());
    bytes = content.size();
    std::string reason;
    if (!logfile::ReplaceFile(TheFileSystem(), path, content, &reason)) std::abort();
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
};

Fixture& TheFile() {
  static Fixture fixture;
  return fixture;
}

// The window after File > Open of the benchmark's file.
struct WindowWithTheFile {
  testing_support::AnsweringDesktop desktop;
  entry::Form1 form{desktop};
  logfile::FileCommands files{form, TheFileSystem()};
  explicit WindowWithTheFile(const Fixture& f) {
    desktop.fileAnswer = f.path;
    form.Load();
    files.Open_Click();
  }
};

// The file's bytes, for the parts measured on their own.
std::string BytesOf(const Fixture& f) {
  std::string contents, reason;
  logfile::ReadWholeFile(TheFileSystem(), f.path, &contents, &reason);
  return contents;
}

void ReadFileBytes(benchmark::State& state) {
  Fixture& f = TheFile();
  for (auto _ : state) {
    std::string contents, reason;
    if (!logfile::ReadWholeFile(TheFileSystem(), f.path, &contents, &reason))
      state.SkipWithError(reason.c_str());
    benchmark::DoNotOptimize(contents.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}

// The whole of File > Open in a window just started: read, check, put into the window, show
// the page, rebuild the sampling-method list.
void OpenLog(benchmark::State& state) {
  Fixture& f = TheFile();
  testing_support::AnsweringDesktop desktop;
  desktop.fileAnswer = f.path;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<entry::Form1>(desktop);
    form->Load();
    state.ResumeTiming();
    logfile::FileCommands(*form, TheFileSystem()).Open_Click();
    state.PauseTiming();
    if (form->RecordCount != logfile::kMaxRecords) state.SkipWithError("the log did not open");
    form.reset();
    state.ResumeTiming();
  }
  FailOnMessage(state, desktop);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}

// The same over a window that holds the same log: the old records are given up as well.
void OpenLogOverLargeLog(benchmark::State& state) {
  Fixture& f = TheFile();
  WindowWithTheFile window(f);
  if (window.form.RecordCount != logfile::kMaxRecords) state.SkipWithError("the log did not open");
  for (auto _ : state) window.files.Open_Click();
  FailOnMessage(state, window.desktop);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}

// The whole of File > Save onto the existing file: take the log from the window, write a new
// file, flush it to the disk and rename it over the old one.
void SaveLog(benchmark::State& state) {
  Fixture& f = TheFile();
  WindowWithTheFile window(f);
  for (auto _ : state) {
    window.form.LogSaved = false;
    window.files.Save_Click();
    if (!window.form.LogSaved) state.SkipWithError("the log was not saved");
  }
  FailOnMessage(state, window.desktop);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}

// The parts on their own, to see where the time goes.
void ParseOnly(benchmark::State& state) {
  Fixture& f = TheFile();
  const std::string contents = BytesOf(f);
  for (auto _ : state) {
    auto log = logfile::ParseLogFile(contents);
    benchmark::DoNotOptimize(log);
    state.PauseTiming();
    log.reset();
    state.ResumeTiming();
  }
}

void CheckOnly(benchmark::State& state) {
  Fixture& f = TheFile();
  const std::string contents = BytesOf(f);
  for (auto _ : state) benchmark::DoNotOptimize(logfile::CheckLogFile(contents));
}

void ParseIntoReused(benchmark::State& state) {
  Fixture& f = TheFile();
  const std::string contents = BytesOf(f);
  logfile::LogFileContents log;
  for (auto _ : state) benchmark::DoNotOptimize(logfile::ParseLogFileInto(contents, log));
}

void FormatOnly(benchmark::State& state) {
  const logfile::LogFileContents log = LargestBoringLog();
  for (auto _ : state) benchmark::DoNotOptimize(logfile::FormatLogFile(log));
}

BENCHMARK(ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLog)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLogOverLargeLog)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLog)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseIntoReused)->Unit(benchmark::kMillisecond);
BENCHMARK(FormatOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
