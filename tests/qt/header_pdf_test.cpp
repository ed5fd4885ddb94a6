// The header block with the real fonts: a report written as a PDF and read back with poppler's
// pdftotext -bbox, the date label and the title where the header puts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/form1.h"
#include "qt/qt_font_metrics.h"
#include "qt/qt_print_device.h"
#include "report/print_command.h"
#include "report/recorded_job.h"
#include "main_form_fixture.h"
#include "pdf_words.h"

namespace {

using HeaderPdf = qt_testing::LoadedMainFormTest;
using Word = qt_testing::PdfWord;

// The PDF's page has 0.25 in margins: a report inch x lies at (x + 0.25) in on the page.
double PageInches(double points) { return points / 72 - 0.25; }

constexpr double kWithin = 0.01;  // inches

TEST_F(HeaderPdf, ReportDateAndTitleStandWhereTheHeaderPutsThem) {
  form.ID.SetText("B-7");
  form.CompName.SetText("Acme Drilling");
  entry::LithologyRecord record;
  record.ToDepth = 12.5;
  form.LithologyRecords.Assign({record});
  form.RecordCount = 1;

  qtui::QtFontMetrics metrics;
  report::RecordedJob job{metrics, nullptr};
  report::Report report{form, job};
  desktop.AnswerInput("100").AnswerMsgBox(platform::MsgResult::Yes);  // scale, one page
  report.MenuPrint_Click();
  ASSERT_EQ(job.printedJobs, 1);
  const QString pdf = folder.filePath("header.pdf");
  ASSERT_EQ(qtui::WritePdf(job.lastPrinted(), pdf.toStdString()).outcome,
            platform::EndDocOutcome::Printed);

  const std::vector<Word> words = qt_testing::PdfWords(pdf.toStdString());
  ASSERT_FALSE(words.empty()) << "no text in the PDF";

  // "Report Date:" has its top-left corner at (PageLeft + 0.025, PageTop).
  const Word* report_ = nullptr;
  for (size_t i = 0; i + 1 < words.size(); ++i)
    if (words[i].text == "Report" && words[i + 1].text == "Date:") report_ = &words[i];
  ASSERT_NE(report_, nullptr);
  EXPECT_NEAR(PageInches(report_->xMin), 0.625 + 0.025, kWithin);
  EXPECT_NEAR(PageInches(report_->yMin), 0.5, kWithin);

  // The spaced title, one word a letter, is centred on the middle of its cell (3.4875, 0.65).
  std::vector<const Word*> title;
  for (const Word& w : words) {
    const double x = PageInches(w.xMin), y = PageInches(w.yMin);
    if (x > 1.475 && x < 5.5 && y > 0.5 && y < 0.65) title.push_back(&w);
  }
  std::string letters;
  for (const Word* w : title) letters += w->text;
  ASSERT_EQ(letters, "BORINGLOG");
  EXPECT_NEAR(PageInches((title.front()->xMin + title.back()->xMax) / 2), 3.4875, kWithin);
  EXPECT_NEAR(PageInches((title.front()->yMin + title.front()->yMax) / 2), 0.65, kWithin);
}

}  // namespace
