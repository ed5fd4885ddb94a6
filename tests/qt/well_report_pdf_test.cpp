// A full monitoring well (ten string rows, ten filter-and-seal rows) printed to PDF with the real
// fonts and read back with poppler's tools: every row's texts sit in their columns at the bands
// the two passes settled on, crowded bands were moved up rather than omitted, and the page is
// kept as a PNG in the build folder for a look.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "entry/depth_text.h"
#include "entry/form1.h"
#include "qt/qt_font_metrics.h"
#include "qt/qt_print_device.h"
#include "report/print_command.h"
#include "report/recorded_job.h"
#include "main_form_fixture.h"
#include "pdf_device.h"
#include "pdf_words.h"

namespace {

using WellReportPdf = qt_testing::LoadedMainFormTest;
using Word = qt_testing::PdfWord;
using qt_testing::Shell;

std::string Quoted(const QString& path) { return qt_testing::Quoted(path.toStdString()); }

using qt_testing::PdfDevice;
using qt_testing::Points;

struct StringRow {
  const char* to;
  int type;  // position in the StringType list
  const char* description;
};
struct SealRow {
  const char* to;
  int fill;  // position in the SealOrFilter list
  const char* description;
};

// A two-inch well with a locking cap, two centralizers, a packer and a screen at the foot, and
// thin rows near the bottom whose texts crowd the last bands.
const StringRow kStrings[10] = {
    {"0.5", 0, "Locking cap"},
    {"10", 2, "2 in. Sch 40 PVC riser, flush threaded"},
    {"14", 3, "2 in. PVC riser with stainless centralizer, o-ring joints"},
    {"20", 2, "2 in. Sch 40 PVC riser"},
    {"22", 6, "Bentonite shale packer"},
    {"30", 2, "2 in. Sch 40 PVC riser"},
    {"31", 1, "Centralizer at the screen top"},
    {"40", 4, "0.010 in. slotted PVC screen"},
    {"49", 5, "0.010 in. slotted screen with centralizer"},
    {"50", 2, "Sump with threaded bottom plug, 2 in. PVC"},
};
const SealRow kSeals[10] = {
    {"2", 2, "Concrete surface seal"},
    {"12", 0, "Native cuttings"},
    {"13", 2, "Bentonite chips, hydrated"},
    {"19", 0, "Cement-bentonite grout"},
    {"21", 2, "Bentonite pellets"},
    {"28", 1, "No. 2/12 silica sand"},
    {"29.5", 2, "Bentonite chips"},
    {"30", 1, "Fine sand"},
    {"49", 1, "No. 10/20 silica sand, tremied"},
    {"50", 3, "Slough below the sand pack, native material"},
};

TEST_F(WellReportPdf, GoldenWellPrintsEveryRowInItsColumnsAtItsBand) {
  form.LogType(2).SetValue(1);
  form.ID.SetText("MW-7");
  form.Units.SetText("ft");
  form.Elevation.SetText("5280.4");
  form.Datum.SetText("MSL");
  form.CompName.SetText("Corvane Environmental");
  form.SiteName.SetText("North Yard");
  form.Location.SetText("40 ft east of the pump house");
  form.Inspector.SetText("J. Ortega");
  form.Contractor.SetText("Basin Drilling");
  form.Conditions.SetText("Clear, 18 C");
  form.EquipType.SetText("Hollow-stem auger");
  form.TorqDimLevel.SetText("12.3");
  form.StartDate.SetText("6/12/06");
  form.StartTime.SetText("9:30");
  form.Comments.SetText("Developed by surging and bailing until clear.");
  form.Methods.SetText("Split spoon");
  form.TotalDepth.SetText("52");
  form.StringStandUp.SetText("2.5");
  for (int i = 1; i <= 10; ++i) {
    const StringRow& s = kStrings[i - 1];
    form.StringToDepth(i).SetText(s.to);
    form.StringType(i).SetListIndex(s.type);
    form.StringDescription(i).SetText(s.description);
    const SealRow& f = kSeals[i - 1];
    form.SealToDepth(i).SetText(f.to);
    form.SealOrFilter(i).SetListIndex(f.fill);
    form.SealDescription(i).SetText(f.description);
  }

  qtui::QtFontMetrics metrics;
  PdfDevice device;
  device.path = folder.filePath("well.pdf").toStdString();
  report::RecordedJob job{metrics, &device};
  report::Report report{form, job};
  report.MenuPrint_Click();
  EXPECT_TRUE(desktop.shown.empty());
  ASSERT_EQ(device.jobs, 1);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(device.path)));

  // The bands crowded below the bottom limit in the measuring run and were moved up into room.
  const report::ReportState& state = report.state();
  EXPECT_GT(state.StringOverflow, 0);
  EXPECT_GT(state.SealOverflow, 0);
  ASSERT_EQ(state.StringTextRows.size(), 10u);
  ASSERT_EQ(state.SealTextRows.size(), 10u);
  ASSERT_EQ(state.DepthDecimals, 1);

  const std::vector<Word> words = qt_testing::PdfWords(device.path);
  ASSERT_FALSE(words.empty());
  // The first word of a text, found in its column on the first line of its band.
  auto found = [&](const std::string& text, double left, double right, double bandTop) {
    const std::string first = text.substr(0, text.find(' '));
    const double top = Points(bandTop + 0.05);
    for (const Word& w : words)
      if (w.text == first && w.xMin >= Points(left) - 0.5 && w.xMax <= Points(right) + 0.5 &&
          std::abs(w.yMin - top) < 3)
        return true;
    return false;
  };
  const double L = 0.625, R = 7.5;
  const char* types[] = {"Cap",    "Centralizer",          "Riser",        "Riser w/Centralizer",
                         "Screen", "Screen w/Centralizer", "Shale Packer", ""};
  const char* fills[] = {"Back Fill", "Filter Pack", "Seal", ""};
  for (int i = 1; i <= 10; ++i) {
    const double stringTop = state.StringTextRows[i - 1].Top;
    const StringRow& s = kStrings[i - 1];
    EXPECT_TRUE(found(s.description, L, L + 1, stringTop)) << "string row " << i;
    EXPECT_TRUE(found(types[s.type], L + 1, L + 1.75, stringTop)) << "string row " << i;
    const std::string from =
        report::FormatDepth(entry::LeadingNumber(form.StringFromDepth(i).Text()), 1);
    EXPECT_TRUE(found(from, L + 1.75, L + 3, stringTop)) << "string row " << i;
    const double sealTop = state.SealTextRows[i - 1].Top;
    const SealRow& f = kSeals[i - 1];
    EXPECT_TRUE(found(f.description, R - 1, R, sealTop)) << "seal row " << i;
    if (*fills[f.fill]) {
      EXPECT_TRUE(found(fills[f.fill], R - 1.75, R - 1, sealTop)) << "seal row " << i;
    }
    EXPECT_TRUE(found(report::FormatDepth(entry::LeadingNumber(form.SealFromDepth(i).Text()), 1),
                      R - 3, R - 1.75, sealTop))
        << "seal row " << i;
  }
  // Every text fitted: no notice, and the last lines end above the logo's room (a line may
  // reach 0.05 in past the bottom limit: the room test leaves out the gap above the text).
  for (const Word& w : words) {
    EXPECT_EQ(w.text.find("OMITTED"), std::string::npos);
    if (w.xMax < Points(3.625) || w.xMin > Points(4.5)) {
      EXPECT_LT(w.yMax, Points(9.55) + 1) << w.text;
    }
  }
  // The header block once, and the total depth below the well.
  EXPECT_EQ(std::count_if(words.begin(), words.end(),
                          [](const Word& w) { return w.text == "Date:"; }),
            1);
  EXPECT_EQ(
      std::count_if(words.begin(), words.end(), [](const Word& w) { return w.text == "T.D."; }), 1);

  // Kept beside the build for a look at the page.
  const QString png = QStringLiteral(CORVANE_BINARY_DIR) + "/golden_well_report";
  QFile::remove(png + ".png");
  QFile::remove(png + ".pdf");
  QFile::copy(QString::fromStdString(device.path), png + ".pdf");
  Shell("pdftoppm -r 100 -png -singlefile " + qt_testing::Quoted(device.path) + " " + Quoted(png));
  EXPECT_FALSE(QImage(png + ".png").isNull());
}

}  // namespace
