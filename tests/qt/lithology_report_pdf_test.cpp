// A boring log of 40 intervals with long descriptions printed to PDF in the real fonts, read back
// with pdftotext -bbox: every word of a row lies inside its column and inside its row's band,
// below the row's separator and above the next one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "entry/form1.h"
#include "qt/qt_font_metrics.h"
#include "qt/qt_print_device.h"
#include "report/print_command.h"
#include "report/recorded_job.h"
#include "support/scripted_desktop.h"
#include "pdf_device.h"
#include "pdf_words.h"

namespace {

using platform::DrawOp;
using platform::RecordedDocument;
using qt_testing::PdfDevice;

constexpr double kMargin = 0.25;  // the PDF's printable area starts 0.25 in from the sheet's edge
constexpr double kC = 1.125;      // right edge of the graphic column
constexpr double kSlack = 0.015;  // inches: glyph boxes against the measured line

struct Word {
  double x0, y0, x1, y1;  // inches in the printer's coordinates
  std::string text;
};

// The words of every page of the PDF in the printer's inches.
std::vector<std::vector<Word>> ReadWords(const std::string& pdf) {
  std::vector<std::vector<Word>> pages;
  for (const auto& page : qt_testing::PdfWordsByPage(pdf)) {
    pages.emplace_back();
    for (const qt_testing::PdfWord& w : page)
      pages.back().push_back({w.xMin / 72 - kMargin, w.yMin / 72 - kMargin, w.xMax / 72 - kMargin,
                              w.yMax / 72 - kMargin, w.text});
  }
  return pages;
}

const char* const kWords[] = {"silty",   "clay,",   "brown", "to",    "gray,",    "moist,",
                              "stiff,",  "trace",   "fine",  "sand",  "and",      "rootlets,",
                              "mottled", "with",    "iron",  "oxide", "staining", "dense,",
                              "gravel",  "cobbles", "wet",   "below", "medium",   "weathered"};

// A description of the record: its own first word, then n words of the vocabulary.
std::string Description(int k, int n) {
  std::string s = "L" + std::to_string(k);
  for (int i = 0; i < n; ++i) s += std::string(" ") + kWords[(k * 7 + i * 5) % 24];
  return s;
}

class LithologyReportPdf : public ::testing::Test {
 protected:
  // The real faces need a GUI application; one made here is ended with the suite.
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) app_ = new QGuiApplication(argc_, argv_);
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "qt_tests";
  static inline char* argv_[] = {name_, nullptr};
  static inline QGuiApplication* app_ = nullptr;
};

TEST_F(LithologyReportPdf, EveryRowTextInsideItsColumnAndBand) {
  testing_support::ScriptedDesktop desktop;
  entry::Form1 form{desktop};
  form.Load();
  form.ID.SetText("B-12");
  form.CompName.SetText("Acme Environmental");
  form.Units.SetText("ft");
  form.Elevation.SetText("512.5");
  form.Comments.SetText("Boring advanced with hollow-stem augers.");
  const char* const patterns[] = {"CL", "SA", "SL", "GR", "SACL", "LS", "", "BO"};
  std::vector<entry::LithologyRecord> records;
  double depth = 0;
  for (int k = 1; k <= 40; ++k) {
    entry::LithologyRecord r;
    r.FromDepth = depth;
    depth += 1.5 + (k * 3 % 7) * 0.5;
    r.ToDepth = depth;
    r.StrataPattern = patterns[k % 8];
    r.StrataCode = patterns[k % 8];
    r.Description = Description(k, 6 + (k * 5) % 17);
    r.SampleNo = "S-" + std::to_string(k);
    r.SamplingMethod = k % 2 ? "Split spoon" : "Shelby tube";
    r.Penetration = k % 3 ? "SPT" : "";
    r.Rate = std::to_string(8 + k % 20);
    r.Remarks = k % 4 == 0 ? "Water encountered at the top of the interval" : "";
    records.push_back(r);
  }
  form.LithologyRecords.Assign(records);
  form.RecordCount = 40;

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string pdf = dir.filePath("boring.pdf").toStdString();
  qtui::QtFontMetrics metrics;
  PdfDevice device;
  device.path = pdf;
  report::RecordedJob job{metrics, &device};
  report::Report report{form, job};
  // Scale 6: the log of 119 ft takes three pages. Long rows are left out: Yes to that.
  desktop.AnswerInput("6").AnswerMsgBox(platform::MsgResult::Yes);
  desktop.AnswerMsgBox(platform::MsgResult::Yes);
  report.MenuPrint_Click();
  ASSERT_EQ(job.printedJobs, 1);
  const RecordedDocument& doc = device.printed;
  ASSERT_EQ(doc.pageCount, 3);
  EXPECT_NE(desktop.shown[1].text.find("  3 pages"), std::string::npos);

  const auto pages = ReadWords(pdf);
  ASSERT_EQ(pages.size(), 3u) << "pdftotext could not read the report";

  // The columns of a boring log's rows, left to right.
  const double edges[] = {kC + 0.15, kC + 0.75, kC + 1.2, kC + 1.7, kC + 2.2, kC + 3.2,
                          kC + 3.7,  kC + 4.5,  kC + 5.1, kC + 5.6, 7.5};
  const double tableTop1 = 0.5 + report.geometry().HeaderHeight + 0.45;
  int checked = 0;
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    // A row held back from the page before starts at the table's top, without a separator.
    const double tableTop = page == 1 ? tableTop1 : 1.25;
    std::vector<double> separators = {tableTop};
    for (const DrawOp& op : doc.ops)
      if (op.page == page && op.kind == DrawOp::Kind::Line && op.drawStyle == 2 && op.y == op.y2 &&
          op.x2 == 7.5)
        separators.push_back(op.y);
    ASSERT_GT(separators.size(), 1u);
    const double textLimit = (page == 1 ? 9.5 : 10.05) + 0.05;
    const DrawOp* footer = nullptr;
    for (const DrawOp& op : doc.ops)
      if (op.page == page && op.kind == DrawOp::Kind::Text && op.text.rfind("Page  ", 0) == 0)
        footer = &op;
    ASSERT_NE(footer, nullptr);
    for (const Word& w : pages[static_cast<size_t>(page - 1)]) {
      if (w.y0 < tableTop - kSlack || w.y0 > textLimit || w.x0 < kC) continue;  // not a row
      if (std::abs(w.y0 - footer->y) < 0.03 && w.x0 >= footer->x - kSlack) continue;
      if (w.text == "LITHOLOGY" || w.text == "DATA" || w.text == "PRINTED" || w.text == "ON" ||
          w.text == "NEXT" || w.text == "PAGE" || w.text == "OMITTED" || w.text == "DUE" ||
          w.text == "TO" || w.text == "LACK" || w.text == "OF" || w.text == "SPACE")
        continue;  // the notices run across the columns
      SCOPED_TRACE(w.text);
      ++checked;
      // Inside one column.
      int column = -1;
      for (int i = 0; i + 1 < 11; ++i) {
        if (w.x0 >= edges[i] - kSlack && w.x1 <= edges[i + 1] + kSlack) column = i;
      }
      EXPECT_GE(column, 0) << "x " << w.x0 << " to " << w.x1;
      // Below its separator (or the table's top) and above the next one.
      size_t band = 0;
      while (band + 1 < separators.size() && separators[band + 1] <= w.y0 + kSlack) ++band;
      EXPECT_GE(w.y0, separators[band] - kSlack);
      if (band + 1 < separators.size()) {
        EXPECT_LE(w.y1, separators[band + 1] + kSlack);
      }
      EXPECT_LE(w.y1, textLimit + kSlack);
    }
  }
  EXPECT_GT(checked, 300);

  // Every row that was printed names its record first, in the description column, just below
  // the separator of its own band.
  for (int k = 1; k <= 40; ++k) {
    const std::string id = "L" + std::to_string(k);
    for (const DrawOp& op : doc.ops) {
      if (op.kind != DrawOp::Kind::Text || op.text.rfind(id + " ", 0) != 0) continue;
      const Word* found = nullptr;
      for (const Word& w : pages[static_cast<size_t>(op.page - 1)]) {
        if (w.text == id) found = &w;
      }
      ASSERT_NE(found, nullptr) << id;
      EXPECT_NEAR(found->x0, kC + 2.25, 0.01) << id;
      EXPECT_GE(found->y0, op.y - 0.05 - kSlack) << id;
      EXPECT_LE(found->y0, op.y + kSlack) << id;
    }
  }

  // Pictures of the pages for a person to look at.
  if (const char* out = std::getenv("CORVANE_REPORT_PNG")) {
    const std::string command = "pdftoppm -png -r 80 '" + pdf + "' '" + out + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
}

}  // namespace
