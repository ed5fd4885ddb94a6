// The report's fonts and the print device, for real: PDF files written and read back with
// poppler's tools, and (when a test script has started a private CUPS queue) a real print job.
#include "qt/qt_print_device.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>

#include "forms/windows1252.h"
#include "qt/qt_font_metrics.h"
#include "report/pattern_boxes.h"
#include "report/pattern_store.h"
#include "report/recorded_job.h"
#include "report/text_fitting.h"
#include "support/scripted_desktop.h"
#include "pdf_words.h"
#include "qt_fixture.h"

namespace {

// Set by tests/e2e/cups_print_test.sh: where its private cups-pdf queue writes its PDF files.
const char* CupsOutput() { return std::getenv("CORVANE_TEST_CUPS_OUT"); }

// Unless a test script has started its own CUPS server, point the print system at a server that
// is not there, so that no test ever prints on the printers of the machine it runs on.
const bool kNoSystemPrinter = [] {
  if (!CupsOutput()) setenv("CUPS_SERVER", "/nonexistent/corvane-test/cups.sock", 1);
  return true;
}();

using qt_testing::EnsureApplication;
using qt_testing::Shell;

std::string Quoted(const QString& path) { return qt_testing::Quoted(path.toStdString()); }

struct Word {
  double xMin, yMin, xMax, yMax;
  QString text;
};

// Every word of the PDF's first page with its box in points.
std::vector<Word> WordsOf(const QString& pdf) {
  std::vector<Word> words;
  for (const qt_testing::PdfWord& w : qt_testing::PdfWords(pdf.toStdString()))
    words.push_back({w.xMin, w.yMin, w.xMax, w.yMax, QString::fromStdString(w.text)});
  return words;
}

QImage Rendered(const QString& pdf, int dpi) {
  const QString prefix = pdf + "-page";
  Shell("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile " + Quoted(pdf) + " " +
        Quoted(prefix));
  return QImage(prefix + ".png").convertToFormat(QImage::Format_Grayscale8);
}

bool BlackAt(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The PDF's page has 0.25 in margins: a report inch x lies at (x + 0.25) in on the page.
constexpr double kMargin = 0.25;

class ReportFonts : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
  qtui::QtFontMetrics metrics;
};

TEST_F(ReportFonts, TheReportsFacesAreDrawnInTheirMetricCompatibleFaces) {
  platform::FontSpec serif{"Times New Roman", 9, false, false};
  platform::FontSpec mono{"Courier New", 10, false, false};
  EXPECT_EQ(QFontInfo(qtui::ReportFont(serif)).family(), "Liberation Serif");
  EXPECT_EQ(QFontInfo(qtui::ReportFont(mono)).family(), "Liberation Mono");
  EXPECT_EQ(QFontInfo(qtui::ReportFont({"Times New Roman", 9, true, true})).family(),
            "Liberation Serif");
  // the widths of Times New Roman and Courier New: "M" is 1821 and every Courier character
  // 1229 of the 2048 units of an em
  EXPECT_NEAR(metrics.TextWidth(serif, "M"), 1821.0 / 2048 * 9 / 72, 1e-9);
  EXPECT_NEAR(metrics.TextWidth(mono, "Corvane 12"), 10 * 1229.0 / 2048 * 10 / 72, 1e-9);
  EXPECT_NEAR(metrics.LineHeight(serif), 1.149 * 9 / 72, 0.002);
  // a line break has no width; a prefix is never wider than its text
  EXPECT_EQ(metrics.TextWidth(serif, "\r\n"), 0);
  EXPECT_EQ(metrics.TextWidth(serif, "ab\r\n"), metrics.TextWidth(serif, "ab"));
}

class PrintDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(folder.isValid());
  }
  QString Path(const char* name) { return folder.filePath(name); }
  QStringList Files() { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
  // Ends the job unprinted and writes what it drew as the PDF of that name in the folder.
  void WriteDrawnPdf(const char* name) {
    const platform::RecordedDocument document = job.Current();
    job.KillDoc();
    ASSERT_EQ(qtui::WritePdf(document, Path(name).toStdString()).outcome,
              platform::EndDocOutcome::Printed);
  }

  QTemporaryDir folder;
  qtui::QtFontMetrics metrics;
  testing_support::ScriptedDesktop desktop;
  qtui::QtPrintDevice device{desktop};
  report::RecordedJob job{metrics, &device};
};

// Each character is drawn at the advance it was measured with, whatever pairs ("AV", "To") or
// ligatures ("fi", "ffl") the face has, so a line ends exactly where the report measured it.
TEST_F(PrintDevice, ALineIsPrintedExactlyAsWideAsItWasMeasured) {
  struct Case {
    platform::FontSpec font;
    const char* text;
  } cases[] = {
      {{"Times New Roman", 9, false, false}, "AVAWAY To Ty Yo"},
      {{"Times New Roman", 14, true, false}, "fine flour, office baffle"},
      {{"Times New Roman", 7, true, true}, "Silty CLAY, trace f. sand"},
      {{"Times New Roman", 10, false, false}, "W\xe9t gr\xe4vel \xb1 10%"},
      {{"Courier New", 10, false, false}, "Wet, 12.5 ft"},
  };
  double y = 1;
  for (const Case& c : cases) {
    job.SetFontName(c.font.name);
    job.SetFontSize(c.font.size);
    job.SetFontBold(c.font.bold);
    job.SetFontItalic(c.font.italic);
    job.SetCurrentX(1);
    job.SetCurrentY(y);
    job.Print(c.text, true);
    y += 0.5;
  }
  ASSERT_NO_FATAL_FAILURE(WriteDrawnPdf("widths.pdf"));
  std::vector<Word> words = WordsOf(Path("widths.pdf"));
  y = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double first = 1e9, last = -1e9;
    QString line;
    for (const Word& w : words)
      if (w.yMin > (y + kMargin) * 72 - 2 && w.yMin < (y + 0.4 + kMargin) * 72) {
        first = std::min(first, w.xMin);
        last = std::max(last, w.xMax);
        line += (line.isEmpty() ? "" : " ") + w.text;
      }
    EXPECT_EQ(line, QString::fromStdString(forms::Windows1252ToUtf8(c.text)));
    EXPECT_NEAR(first, (1 + kMargin) * 72, 0.02);
    EXPECT_NEAR(last - first, metrics.TextWidth(c.font, c.text) * 72, 0.02);
    y += 0.5;
  }
}

TEST_F(PrintDevice, AWrappedTextComesOutOfThePdfWithEveryLineInsideItsColumn) {
  const std::string text =
      "Silty CLAY, dark brown (10YR 3/3), moist, medium stiff, low plasticity, with fine sand "
      "lenses and scattered rootlets; grades to clayey silt near the base.\r\n\r\n"
      "Wet at 12.5 ft. Strong petroleum odor from 14 to 15.5 ft, staining on the sampler.";
  struct Column {
    double x, width;
    char align;
  } columns[] = {{0.5, 0.9, 'L'}, {2, 1.6, 'C'}, {4.5, 2.2, 'R'}};
  std::vector<int> counted;
  for (const Column& c : columns) {
    counted.push_back(report::CountWrappedLines(job, text, c.width));
    report::PrintText(job, text, c.x, 1, c.width, true, c.align);
  }
  ASSERT_NO_FATAL_FAILURE(WriteDrawnPdf("wrapped.pdf"));

  std::vector<Word> words = WordsOf(Path("wrapped.pdf"));
  ASSERT_FALSE(words.empty()) << "no text in the PDF";
  for (size_t i = 0; i < std::size(columns); ++i) {
    const Column& c = columns[i];
    const double left = (c.x + kMargin) * 72, right = (c.x + c.width + kMargin) * 72;
    std::set<long> lines;
    QString joined;
    for (const Word& w : words) {
      if (w.xMax < left - 10 || w.xMin > right + 10) continue;  // another column's
      SCOPED_TRACE(w.text.toStdString());
      EXPECT_GE(w.xMin, left - 0.05);
      EXPECT_LE(w.xMax, right + 0.05);
      lines.insert(std::lround(w.yMin * 10));
      joined += w.text + " ";
    }
    // the empty line between the paragraphs prints nothing: one line fewer holds words
    EXPECT_EQ(static_cast<int>(lines.size()) + 1, counted[i]) << "column " << i;
    EXPECT_TRUE(joined.contains("rootlets; grades")) << joined.toStdString();
  }
}

TEST_F(PrintDevice, WithoutAPrinterTheReportGoesToThePdfChosenInTheDialog) {
  ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
  QFile old(Path("report.pdf"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older file");
  old.close();
  desktop.AnswerFile(Path("report.pdf").toStdString());
  job.SetCurrentX(1);
  job.Print("Boring Log B-7", true);
  job.NewPage();
  job.Print("Second page", true);
  auto result = job.EndDoc();
  ASSERT_EQ(result.outcome, platform::EndDocOutcome::Printed) << result.error;
  const auto& dialog = desktop.Last().dialog;
  EXPECT_TRUE(dialog.save);
  EXPECT_TRUE(dialog.confirmOverwrite);
  EXPECT_EQ(dialog.filter, "PDF File (*.pdf)|*.pdf");
  EXPECT_EQ(dialog.defaultExt, "pdf");
  EXPECT_EQ(Files(), QStringList{"report.pdf"});  // replaced, no temporary left behind
  const std::string info = Shell("pdfinfo " + Quoted(Path("report.pdf")));
  EXPECT_TRUE(QString::fromStdString(info).contains(QRegularExpression("Pages: +2\n"))) << info;
  const std::string text = Shell("pdftotext " + Quoted(Path("report.pdf")) + " -");
  EXPECT_NE(text.find("Boring Log B-7"), std::string::npos);
  EXPECT_NE(text.find("Second page"), std::string::npos);
}

TEST_F(PrintDevice, ACancelledDialogOrAFailedFileLeavesNothing) {
  desktop.AnswerFile(std::nullopt);
  job.Print("x", true);
  EXPECT_EQ(job.EndDoc().outcome, platform::EndDocOutcome::Cancelled);
  EXPECT_EQ(job.killedJobs, 1);
  EXPECT_TRUE(Files().isEmpty());

  QFile blocker(Path("file"));  // a folder that is a file cannot hold the report
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  desktop.AnswerFile(Path("file/report.pdf").toStdString());
  job.Print("x", true);
  auto result = job.EndDoc();
  EXPECT_EQ(result.outcome, platform::EndDocOutcome::Failed);
  EXPECT_NE(result.error.find("file/report.pdf"), std::string::npos) << result.error;
  EXPECT_EQ(Files(), QStringList{"file"});
}

TEST_F(PrintDevice, ADiscardedJobProducesNoOutputAtAll) {
  job.Print("never printed", true);
  report::PaintPattern(job, 1, 1, 0.5, 1, true, true, true, true, 3, "CL");
  job.KillDoc();
  EXPECT_EQ(job.EndDoc().outcome, platform::EndDocOutcome::Printed);  // no job left to end
  EXPECT_TRUE(desktop.shown.empty());                                 // no dialog
  EXPECT_TRUE(Files().isEmpty());
}

// A page of pattern boxes, rendered at 96 dpi: each box shows its picture's top-left pixels one
// for one, unscaled and unsmoothed.
TEST_F(PrintDevice, APageOfPatternBoxesShowsEachPicturePixelForPixel) {
  const auto& codes = report::PatternCodes();
  for (size_t i = 0; i < codes.size(); ++i) {
    double x = 0.25 + static_cast<double>(i % 9) * 0.75,
           y = 0.5 + static_cast<double>(i / 9) * 1.75;
    job.SetFontSize(9);
    job.SetCurrentX(x);
    job.SetCurrentY(y - 0.2);
    job.Print(codes[i], true);
    report::PaintPattern(job, x, y, 0.5, 1.25, i % 2 == 0, true, true, true, 3, codes[i]);
    if (i % 2 == 0)
      report::DrawContinuationMarks(job, x, y, 0.5, 1.25, true, false, 3);
    else
      report::DrawContinuationMarks(job, x, y, 0.5, 1.25, false, true, 3);
  }
  report::PaintPattern(job, 0.25, 8, 0.5, 0, true, true, true, true, 3, "CO");  // 0.01 in tall
  report::PaintPattern(job, 1, 8, 0.5, 0.5, true, true, true, true, 3, "BO");   // white
  ASSERT_NO_FATAL_FAILURE(WriteDrawnPdf("boxes.pdf"));
  // rendered at four times the pictures' resolution (where poppler stops smoothing pictures),
  // each picture pixel read at its centre
  constexpr int kScale = 4;
  QImage page = Rendered(Path("boxes.pdf"), 96 * kScale);
  ASSERT_FALSE(page.isNull());
  // kept in the build folder to look at
  QFile::remove(QStringLiteral(CORVANE_BINARY_DIR) + "/pattern_boxes_page.pdf");
  QFile::copy(Path("boxes.pdf"), QStringLiteral(CORVANE_BINARY_DIR) + "/pattern_boxes_page.pdf");
  page.save(QStringLiteral(CORVANE_BINARY_DIR) + "/pattern_boxes_page.png");
  // the pixel (px, py) of a picture whose top-left corner lies at (x, y) inches
  auto black = [&](double x, double y, int px, int py) {
    return BlackAt(
        page, static_cast<int>(std::lround((x + kMargin) * 96 * kScale)) + px * kScale + kScale / 2,
        static_cast<int>(std::lround((y + kMargin) * 96 * kScale)) + py * kScale + kScale / 2);
  };

  for (size_t i = 0; i < codes.size(); ++i) {
    SCOPED_TRACE(codes[i]);
    auto picture = report::PatternFor(codes[i]);
    ASSERT_TRUE(picture);
    const double x = 0.25 + static_cast<double>(i % 9) * 0.75,
                 y = 0.5 + static_cast<double>(i / 9) * 1.75;
    int differ = 0;
    for (int py = 12; py < 108; ++py)  // clear of the edges and the marks
      for (int px = 2; px < 46; ++px) differ += black(x, y, px, py) != picture->Black(px, py);
    EXPECT_EQ(differ, 0);
    // nothing of the picture beyond the box and its edge
    for (int px = 2; px < 46; ++px) EXPECT_FALSE(black(x, y, px, 122)) << px;
  }
  // the box of no picture is white inside; the 0.01 in box is one thin black band
  for (int py = 2; py < 46; ++py)
    for (int px = 2; px < 46; ++px) ASSERT_FALSE(black(1, 8, px, py));
  EXPECT_TRUE(black(0.25, 8, 24, 0));
  EXPECT_FALSE(black(0.25, 8, 24, 3));
}

// Arcs run counterclockwise as seen on the page; a dotted line has gaps; widths are in dots.
TEST_F(PrintDevice, ArcsDottedLinesAndLineWidthsAsPrinted) {
  job.SetDrawWidth(10);
  job.Circle(2, 2, 1, 0, std::numbers::pi / 2);          // the quarter from the right to the top
  job.Circle(5, 2, 1, 2 * std::numbers::pi - 0.5, 0.5);  // through angle 0: the right side
  job.SetDrawWidth(3);
  job.SetDrawStyle(2);
  job.Line(1, 4, 7, 4);
  job.SetDrawStyle(0);
  job.SetDrawWidth(30);  // 0.1 in thick
  job.Line(1, 5, 7, 5);
  ASSERT_NO_FATAL_FAILURE(WriteDrawnPdf("lines.pdf"));
  const int dpi = 100;
  QImage page = Rendered(Path("lines.pdf"), dpi);
  ASSERT_FALSE(page.isNull());
  auto black = [&](double x, double y) {
    return BlackAt(page, static_cast<int>(std::lround((x + kMargin) * dpi)),
                   static_cast<int>(std::lround((y + kMargin) * dpi)));
  };
  const double d = std::sqrt(0.5);
  EXPECT_TRUE(black(2 + d, 2 - d));   // upper right of the first circle
  EXPECT_FALSE(black(2 + d, 2 + d));  // not the lower right
  EXPECT_FALSE(black(2 - d, 2 - d));  // not the upper left
  EXPECT_TRUE(black(5 + 1, 2));
  EXPECT_FALSE(black(5 - 1, 2));
  EXPECT_FALSE(black(5, 1));
  int on = 0, off = 0;
  for (double x = 1.5; x < 6.5; x += 0.001) (black(x, 4) ? on : off)++;
  EXPECT_GT(on, 500);
  EXPECT_GT(off, 500);
  EXPECT_TRUE(black(4, 5 - 0.04));
  EXPECT_TRUE(black(4, 5 + 0.04));
  EXPECT_FALSE(black(4, 5 - 0.07));
}

// The logo, a vector picture, scaled whole into its rectangle; a picture part of a code the
// resources do not hold draws nothing.
TEST_F(PrintDevice, TheLogoIsDrawnScaledIntoItsRectangle) {
  job.PaintPictureScaled("logo.svg", 1, 1, 2.98, 0.55);
  job.PaintPicturePart("patterns/NONE.pbm", 1, 3, 0.5, 0.5);
  ASSERT_NO_FATAL_FAILURE(WriteDrawnPdf("logo.pdf"));
  const int dpi = 100;
  QImage page = Rendered(Path("logo.pdf"), dpi);
  ASSERT_FALSE(page.isNull());
  int inside = 0, outside = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) > 200) continue;
      double ix = static_cast<double>(x) / dpi - kMargin,
             iy = static_cast<double>(y) / dpi - kMargin;
      bool in = ix > 0.98 && ix < 3.99 && iy > 0.98 && iy < 1.56;
      (in ? inside : outside)++;
    }
  EXPECT_GT(inside, 2.98 * 0.55 * dpi * dpi / 10);  // a tenth of the box at least is ink
  EXPECT_EQ(outside, 0);
}

// Run by tests/e2e/cups_print_test.sh with a private CUPS server whose default queue is a
// cups-pdf printer writing into CORVANE_TEST_CUPS_OUT.
TEST_F(PrintDevice, WithAPrinterTheReportPrintsOnTheDefaultPrinter) {
  if (!CupsOutput()) GTEST_SKIP() << "needs the private CUPS queue of tests/e2e/cups_print_test.sh";
  ASSERT_FALSE(QPrinterInfo::defaultPrinter().isNull());
  // a discarded job first: it must not reach the queue
  job.Print("Discarded job", true);
  job.KillDoc();
  job.SetCurrentX(1);
  job.SetCurrentY(1);
  job.Print("Printed through CUPS", true);
  report::PaintPattern(job, 1, 2, 0.5, 1, true, true, true, true, 3, "LS");
  auto result = job.EndDoc();
  ASSERT_EQ(result.outcome, platform::EndDocOutcome::Printed) << result.error;
  EXPECT_TRUE(desktop.shown.empty());  // no dialog with a printer

  QDir out(QString::fromUtf8(CupsOutput()));
  QStringList pdfs;
  for (int i = 0; i < 600 && pdfs.isEmpty(); ++i) {
    QThread::msleep(100);
    pdfs = out.entryList({"*.pdf"}, QDir::Files);
  }
  ASSERT_EQ(pdfs.size(), 1) << "the queue wrote no PDF";
  QThread::msleep(500);  // let the queue finish writing
  // The queue's PostScript step keeps the glyphs' shapes and places but not their letters: the
  // line is found by its place, from (1, 1) inch of the printable area to its measured width.
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  const QRectF area = printer.pageLayout().paintRectPoints();
  const std::vector<Word> words = WordsOf(out.filePath(pdfs[0]));
  ASSERT_GE(words.size(), 3u) << "no printed line";
  const double left = area.x() + 72, top = area.y() + 72;
  EXPECT_NEAR(words.front().xMin, left, 6);  // the first glyph's side bearing
  EXPECT_NEAR(words.back().xMax,
              left + metrics.TextWidth(platform::FontSpec{}, "Printed through CUPS") * 72, 0.5);
  for (const Word& w : words) EXPECT_NEAR(w.yMin, top, 3);
  // the pattern box's picture: its top-left half inch by one inch at 96 pixels an inch
  const std::string images = Shell("pdfimages -list " + Quoted(out.filePath(pdfs[0])));
  EXPECT_TRUE(QString::fromStdString(images).contains(QRegularExpression(" 48 +96 .* 96 +96 ")))
      << images;
  EXPECT_NE(Shell("pdfinfo " + Quoted(out.filePath(pdfs[0]))).find("Pages:           1"),
            std::string::npos);
}

}  // namespace
