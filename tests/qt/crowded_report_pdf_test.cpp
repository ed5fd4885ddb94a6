// Crowded reports printed to PDF in the real faces and read back with pdftotext -bbox: no word
// prints over another, nothing but the footer prints in the footer's band, numbers too wide for
// their columns keep inside them, and a long well depth range takes two lines in its column.
// The pages are kept as PNGs in the build folder for a look.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "entry/form1.h"
#include "qt/qt_font_metrics.h"
#include "qt/qt_print_device.h"
#include "report/print_command.h"
#include "report/recorded_job.h"
#include "main_form_fixture.h"
#include "pdf_device.h"
#include "pdf_words.h"

namespace {

using platform::DrawOp;
using platform::RecordedDocument;
using qt_testing::PdfWord;

constexpr double kC = 1.125;  // right edge of the graphic column

using qt_testing::PdfDevice;
using qt_testing::Points;

struct CrowdedReportPdf : qt_testing::LoadedMainFormTest {
  qtui::QtFontMetrics metrics;
  PdfDevice device;
  report::RecordedJob job{metrics, &device};
  report::Report report{form, job};

  // Prints the report and reads its words back, page by page; the PDF and its pages are kept
  // as name.pdf and name-N.png in the build folder.
  std::vector<std::vector<PdfWord>> Print(const std::string& name) {
    device.path = folder.filePath(QString::fromStdString(name + ".pdf")).toStdString();
    report.MenuPrint_Click();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(device.path)));
    const std::string png = std::string(CORVANE_BINARY_DIR) + "/" + name;
    for (int page = 1; page <= 20; ++page)
      QFile::remove(QString::fromStdString(png + "-" + std::to_string(page) + ".png"));
    QFile::remove(QString::fromStdString(png + ".pdf"));
    QFile::copy(QString::fromStdString(device.path), QString::fromStdString(png + ".pdf"));
    qt_testing::Shell("pdftoppm -r 80 -png " + qt_testing::Quoted(device.path) + " " +
                      qt_testing::Quoted(png));
    return qt_testing::PdfWordsByPage(device.path);
  }

  // The top of the page footer on a page, in points.
  double FooterTop(int page) const {
    for (const DrawOp& op : device.printed.ops)
      if (op.page == page && op.kind == DrawOp::Kind::Text && op.text.rfind("Page  ", 0) == 0)
        return Points(op.y);
    ADD_FAILURE() << "no footer on page " << page;
    return 0;
  }
};

// Two words overlap when their boxes share more than a sliver (glyph boxes of touching lines
// may meet).
bool Overlap(const PdfWord& a, const PdfWord& b) {
  constexpr double kSliver = 0.6;  // points
  return a.xMin + kSliver < b.xMax && b.xMin + kSliver < a.xMax && a.yMin + kSliver < b.yMax &&
         b.yMin + kSliver < a.yMax;
}

void ExpectNoWordOverAnother(const std::vector<PdfWord>& words, int page) {
  for (size_t i = 0; i < words.size(); ++i)
    for (size_t j = i + 1; j < words.size(); ++j)
      EXPECT_FALSE(Overlap(words[i], words[j]))
          << "page " << page << ": \"" << words[i].text << "\" over \"" << words[j].text << "\"";
}

const char* const kWords[] = {"silty", "clay,", "brown",  "moist,", "stiff,", "trace", "fine",
                              "sand",  "and",   "gravel", "dense",  "wet",    "below", "medium"};

// Sixty records of one to twenty-five words at scale 5, with remarks of five lines: the texts of
// the last rows run below the last box, and rows reach the foot of the pages.
TEST_F(CrowdedReportPdf, ADenseLogPrintsNoTextOverAnotherNorInTheFooter) {
  form.ID.SetText("B-21");
  form.Units.SetText("ft bgs");
  form.Elevation.SetText("100");
  form.PrintLogo.SetValue(0);
  std::vector<entry::LithologyRecord> records;
  double depth = 0;
  for (int k = 1; k <= 60; ++k) {
    entry::LithologyRecord r;
    r.FromDepth = depth;
    // The last intervals are thin: their texts run below the last box.
    depth += k > 57 ? 0.5 : 0.5 + (k % 11) * 0.5;
    r.ToDepth = depth;
    r.StrataPattern = k % 3 ? "CL" : "SA";
    r.StrataCode = r.StrataPattern;
    for (int i = 0; i < 1 + (k * 11) % 25; ++i)
      r.Description += std::string(i ? " " : "") + kWords[(k + i * 3) % 14];
    r.SampleNo = "S-" + std::to_string(k);
    r.SamplingMethod = "Split spoon";
    r.Penetration = "SPT";
    r.Rate = std::to_string(10 + k % 30);
    if (k % 5 == 0) r.Remarks = "Water at\r\nthe top,\r\nseepage\r\nthrough\r\nthe seam";
    records.push_back(r);
  }
  form.LithologyRecords.Assign(records);
  form.RecordCount = 60;
  desktop.AnswerInput("5").AnswerMsgBox(platform::MsgResult::Yes);
  desktop.AnswerMsgBox(platform::MsgResult::Yes);  // to omitted text, should any be
  const auto pages = Print("crowded_boring_log");
  ASSERT_EQ(pages.size(), static_cast<size_t>(device.printed.pageCount));
  ASSERT_GE(pages.size(), 3u);

  const PdfWord* label = nullptr;
  for (size_t p = 0; p < pages.size(); ++p) {
    const int page = static_cast<int>(p) + 1;
    ExpectNoWordOverAnother(pages[p], page);
    const double footerTop = FooterTop(page);
    for (const PdfWord& w : pages[p]) {
      const bool footer = w.xMin > Points(6) && w.yMin >= footerTop - 0.5;
      if (!footer) {
        EXPECT_LE(w.yMax, footerTop + 0.5) << "page " << page << ": " << w.text;
      }
      if (w.text == "T.D.") label = &w;
    }
  }
  // The label on the last page, 0.05 in below every text of the table (and so below their
  // leaders).
  ASSERT_NE(label, nullptr);
  EXPECT_GE(label, &pages.back().front());
  EXPECT_LE(label, &pages.back().back());
  const double footerTop = FooterTop(static_cast<int>(pages.size()));
  for (const PdfWord& w : pages.back()) {
    if (w.yMin < Points(1.25) || w.yMin > footerTop - 1 || std::abs(w.yMin - label->yMin) < 1)
      continue;  // the continuation line and the titles, the footer, the label's own words
    EXPECT_LE(w.yMax, label->yMin - 0.05 * 72 + 0.5) << w.text;
  }
}

// Depths wider than their columns print inside them with fewer decimals, and read as their
// values.
TEST_F(CrowdedReportPdf, NumbersWiderThanTheirColumnsKeepInsideThem) {
  form.Units.SetText("ft");
  form.Elevation.SetText("5280.5");
  form.PrintLogo.SetValue(0);
  std::vector<entry::LithologyRecord> records(3);
  const double to[] = {10.25, 1250.5, 1275.125};
  for (size_t k = 0; k < 3; ++k) {
    records[k].FromDepth = k == 0 ? 0 : to[k - 1];
    records[k].ToDepth = to[k];
    records[k].Description = "interval " + std::to_string(k + 1);
  }
  form.LithologyRecords.Assign(records);
  form.RecordCount = 3;
  desktop.AnswerInput("500").AnswerMsgBox(platform::MsgResult::Yes);
  const auto pages = Print("wide_numbers");
  ASSERT_EQ(pages.size(), 1u);
  ExpectNoWordOverAnother(pages[0], 1);
  struct Expect {
    const char* text;
    double left, right;
  };
  for (const Expect& e :
       {Expect{"10.250", kC + 0.15, kC + 0.75}, Expect{"1240.3", kC + 0.75, kC + 1.2},
        Expect{"4030.00", kC + 1.2, kC + 1.7}, Expect{"1250.500", kC + 0.15, kC + 0.75},
        Expect{"4005.38", kC + 1.2, kC + 1.7}}) {
    EXPECT_TRUE(std::any_of(pages[0].begin(), pages[0].end(), [&](const PdfWord& w) {
      return w.text == e.text && w.xMin >= Points(e.left) && w.xMax <= Points(e.right);
    })) << e.text;
  }
  // Every word of the three number columns lies inside one of them (the T.D. label below the
  // last row aside).
  const double edges[] = {kC + 0.15, kC + 0.75, kC + 1.2, kC + 1.7};
  const double tableTop = 0.5 + report.geometry().HeaderHeight + 0.45;
  for (const PdfWord& w : pages[0]) {
    if (w.yMin < Points(tableTop) || w.xMin < Points(kC) || w.xMin > Points(kC + 1.7)) continue;
    if (w.text == "ft" || w.text == "T.D.") continue;
    bool inside = false;
    for (int k = 0; k < 3; ++k)
      inside = inside || (w.xMin >= Points(edges[k]) && w.xMax <= Points(edges[k + 1]));
    EXPECT_TRUE(inside) << w.text;
  }
}

// A well depth range too wide for its column: broken after its dash, both lines in the column.
TEST_F(CrowdedReportPdf, AWellRangeTooWideForItsColumnTakesTwoLinesInIt) {
  form.LogType(2).SetValue(1);
  form.Units.SetText("ft");
  form.TotalDepth.SetText("200000");
  form.StringToDepth(1).SetText("5.5");
  form.StringType(1).SetListIndex(0);
  form.StringDescription(1).SetText("Locking cap");
  form.StringToDepth(2).SetText("123458.789");
  form.StringType(2).SetListIndex(2);
  form.StringDescription(2).SetText("2 in. PVC riser");
  form.StringToDepth(3).SetText("200000");
  form.StringType(3).SetListIndex(4);
  form.StringDescription(3).SetText("Screen");
  form.SealToDepth(1).SetText("20.123456789");  // nine decimals for every depth
  form.SealOrFilter(1).SetListIndex(2);
  form.SealToDepth(2).SetText("200000");
  form.SealOrFilter(2).SetListIndex(1);
  const auto pages = Print("two_line_range");
  ASSERT_EQ(pages.size(), 1u);
  ExpectNoWordOverAnother(pages[0], 1);
  const double L = 0.625;
  int inColumn = 0;
  for (const PdfWord& w : pages[0])
    if (w.text == "5.500000000" || w.text == "123458.789000000") {
      EXPECT_GE(w.xMin, Points(L + 1.75)) << w.text;
      EXPECT_LE(w.xMax, Points(L + 3)) << w.text;
      ++inColumn;
    }
  EXPECT_EQ(inColumn, 4);  // rows 2 and 3 of the well string each hold one of the two
}

}  // namespace
