// The print command on the recorded job: the pass state, the guard, the depth format, and the
// place of every text and line of the header block.
#include "report/print_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/form1.h"
#include "platform/font_metrics.h"
#include "report/recorded_job.h"
#include "support/records.h"
#include "support/scripted_desktop.h"
#include "support/warning_box.h"

namespace {

using entry::Form1;
using entry::LithologyRecord;
using platform::DrawOp;
using platform::EndDocOutcome;
using platform::EndDocResult;
using platform::RecordedDocument;
using platform::SimpleMetrics;
using report::RecordedJob;
using report::Report;
using testing_support::RecordsTo;
using testing_support::ScriptedDesktop;

// SimpleMetrics at 9 pt: a character 0.0625 in wide, a line 0.15 in tall.
constexpr double kLine = 0.15;
constexpr double kTolerance = 1e-9;

// A device that answers every ended job the same way.
struct AnsweringDevice : platform::PrintDevice {
  EndDocResult answer;
  int jobs = 0;
  EndDocResult Print(const RecordedDocument&) override {
    ++jobs;
    return answer;
  }
};

struct ExpectedText {
  std::string text;
  double x, y;
  bool bold;
  double size = 9;
};

struct ExpectedLine {
  double x1, y1, x2, y2;
};

struct PrintCommand : ::testing::Test {
  ScriptedDesktop desktop;
  Form1 form{desktop};
  SimpleMetrics metrics;
  AnsweringDevice device;
  RecordedJob job{metrics, &device};
  Report report{form, job};

  void SetUp() override { form.Load(); }

  // Chooses the log type as the user does with its option button; the new log is untouched,
  // so nothing is asked.
  void ChooseLogType(int type) { form.LogType(type).SetValue(1); }

  void SetDepths(std::vector<double> toDepths) {
    testing_support::PutRecords(form, RecordsTo(toDepths));
  }

  // Every header field with a short value.
  void FillHeader() {
    form.ID.SetText("B-7");
    form.CompName.SetText("Acme Drilling");
    form.Elevation.SetText("5280");
    form.Units.SetText("ft");
    form.Datum.SetText("MSL");
    form.SiteName.SetText("North Yard");
    form.Location.SetText("Lot 4");
    form.StartDate.SetText("6/12/06");
    form.StartTime.SetText("9:30");
    form.Inspector.SetText("J. Smith");
    form.FinishDate.SetText("6/13/06");
    form.FinishTime.SetText("16:00");
    form.Contractor.SetText("Deep Co");
    form.EquipType.SetText("CME-55");
    form.Conditions.SetText("Dry");
    form.TorqDimLevel.SetText("140");
    form.Comments.SetText("Hole backfilled.");
    form.Methods.SetText("Split spoon");
  }

  // A boring log or test pit asks for the scale and the page count: one page at 100 a inch.
  void AnswerScale() {
    if (form.LogType(2).Value() == 0)
      desktop.AnswerInput("100").AnswerMsgBox(platform::MsgResult::Yes);
  }
  void PrintLithology() {
    AnswerScale();
    report.MenuPrint_Click();
  }

  const RecordedDocument& PrintLog() {
    AnswerScale();
    report.MenuPrint_Click();
    EXPECT_EQ(job.printedJobs, 1);
    return job.lastPrinted();
  }

  // The texts that the report drew (the empty lines that open the job show nothing).
  static std::vector<const DrawOp*> Texts(const RecordedDocument& doc) {
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : doc.ops)
      if (op.kind == DrawOp::Kind::Text && !op.text.empty()) texts.push_back(&op);
    return texts;
  }
  static std::vector<const DrawOp*> Lines(const RecordedDocument& doc) {
    std::vector<const DrawOp*> lines;
    for (const DrawOp& op : doc.ops)
      if (op.kind == DrawOp::Kind::Line) lines.push_back(&op);
    return lines;
  }
  // The text drawn at the place, or nullptr.
  static const DrawOp* TextAt(const RecordedDocument& doc, double x, double y) {
    for (const DrawOp* op : Texts(doc))
      if (std::abs(op->x - x) < kTolerance && std::abs(op->y - y) < kTolerance) return op;
    return nullptr;
  }
  static std::string ValueAt(const RecordedDocument& doc, double x, double y) {
    const DrawOp* op = TextAt(doc, x, y);
    return op ? op->text : "(none)";
  }

  // The header block's texts come first in the job, in this order.
  static void ExpectHeaderTexts(const RecordedDocument& doc,
                                const std::vector<ExpectedText>& expected) {
    ASSERT_FALSE(doc.ops.empty());
    const DrawOp& opening = doc.ops.front();
    EXPECT_EQ(opening.kind, DrawOp::Kind::Text);
    EXPECT_EQ(opening.text, "");
    EXPECT_EQ(opening.font.name, "Courier New");
    EXPECT_EQ(opening.font.size, 12);
    EXPECT_EQ(opening.x, 0);
    EXPECT_EQ(opening.y, 0);

    const std::vector<const DrawOp*> texts = Texts(doc);
    ASSERT_GE(texts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE("text " + std::to_string(i) + ": " + expected[i].text);
      EXPECT_EQ(texts[i]->text, expected[i].text);
      EXPECT_NEAR(texts[i]->x, expected[i].x, kTolerance);
      EXPECT_NEAR(texts[i]->y, expected[i].y, kTolerance);
      EXPECT_EQ(texts[i]->font.name, "Times New Roman");
      EXPECT_EQ(texts[i]->font.bold, expected[i].bold);
      EXPECT_EQ(texts[i]->font.size, expected[i].size);
      EXPECT_FALSE(texts[i]->font.italic);
      EXPECT_EQ(texts[i]->page, 1);
    }
  }

  // The header grid for a block of the given height: the first lines of the job.
  static void ExpectHeaderGrid(const RecordedDocument& doc, double headerHeight) {
    const double bottom = 0.5 + headerHeight;
    std::vector<ExpectedLine> expected = {
        {1.495, 0.52, 5.48, 0.52}, {5.48, 0.52, 5.48, 0.78},  // inner frame of the title cell
        {5.48, 0.78, 1.495, 0.78}, {1.495, 0.78, 1.495, 0.52},
        {0.625, 0.5, 7.5, 0.5},  // top border
    };
    for (int k = 1; k <= 7; ++k) expected.push_back({0.625, 0.5 + 0.3 * k, 7.5, 0.5 + 0.3 * k});
    expected.push_back({0.625, bottom, 7.5, bottom});  // bottom border
    expected.push_back({0.625, 0.5, 0.625, bottom});   // left border
    expected.push_back({1.475, 0.5, 1.475, 0.8});      // right edge of the date cell
    expected.push_back({5.5, 0.5, 5.5, bottom});       // column divider
    expected.push_back({7.5, 0.5, 7.5, bottom});       // right border

    const std::vector<const DrawOp*> lines = Lines(doc);
    ASSERT_GE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i));
      EXPECT_NEAR(lines[i]->x, expected[i].x1, kTolerance);
      EXPECT_NEAR(lines[i]->y, expected[i].y1, kTolerance);
      EXPECT_NEAR(lines[i]->x2, expected[i].x2, kTolerance);
      EXPECT_NEAR(lines[i]->y2, expected[i].y2, kTolerance);
      EXPECT_EQ(lines[i]->drawWidth, 2);
      EXPECT_EQ(lines[i]->drawStyle, 0);
      EXPECT_EQ(lines[i]->page, 1);
    }
  }
};

// The header block of every log type with the same fields: only the title, the captions that
// follow the type and the total depth differ. Labels are bold at the column's left edge +
// 0.025 on the row top; values are regular at + 0.1 one line lower.
std::vector<ExpectedText> HeaderTexts(const std::string& title, double titleX,
                                      const std::string& idLabel, const std::string& totalDepth,
                                      const std::string& torqLabel, const std::string& torq,
                                      const std::string& methodLabel) {
  return {
      {"Report Date:", 0.65, 0.5, true},
      {"12/21/2026", 0.725, 0.65, false},
      // 14 pt: the title is centred on (3.4875, 0.65), a line 14/60 in tall.
      {title, titleX, 0.65 - 14.0 / 120, true, 14},
      {idLabel, 5.525, 0.5, true},
      {"B-7", 5.6, 0.65, false},
      {"Company Name:", 0.65, 0.8, true},
      {"Acme Drilling", 0.725, 0.95, false},
      {"Surface Elevation:", 5.525, 0.8, true},
      {"5280 ft MSL", 5.6, 0.95, false},
      {"Site Name:", 0.65, 1.1, true},
      {"North Yard", 0.725, 1.25, false},
      {"Total Depth:", 5.525, 1.1, true},
      {totalDepth, 5.6, 1.25, false},
      {"Location:", 0.65, 1.4, true},
      {"Lot 4", 0.725, 1.55, false},
      {"Start:", 5.525, 1.4, true},
      {"6/12/06 at 9:30", 5.6, 1.55, false},
      {"Logged By:", 0.65, 1.7, true},
      {"J. Smith", 0.725, 1.85, false},
      {"Finish:", 5.525, 1.7, true},
      {"6/13/06 at 16:00", 5.6, 1.85, false},
      {"Contractor:", 0.65, 2.0, true},
      {"Deep Co", 0.725, 2.15, false},
      {"Equipment Type:", 5.525, 2.0, true},
      {"CME-55", 5.6, 2.15, false},
      {"Conditions:", 0.65, 2.3, true},
      {"Dry", 0.725, 2.45, false},
      {torqLabel, 5.525, 2.3, true},
      {torq, 5.6, 2.45, false},
      {"Comments:", 0.65, 2.6, true},
      {"Hole backfilled.", 0.725, 2.75, false},
      {methodLabel, 5.525, 2.6, true},
      {"Split spoon", 5.6, 2.75, false},
  };
}

TEST_F(PrintCommand, BoringLogHeaderBlock) {
  FillHeader();
  SetDepths({10, 12.5, 25.5});
  const RecordedDocument& doc = PrintLog();
  // 19 characters of 14/144 in.
  ExpectHeaderTexts(doc, HeaderTexts("B O R I N G   L O G", 3.4875 - 19 * 14.0 / 288,
                                     "Boring No.:", "25.5 ft", "Sample Hammer Torque:", "140",
                                     "Sampling Methods:"));
  // One line of comments: the block ends 0.05 below it.
  EXPECT_NEAR(report.geometry().HeaderHeight, 2.1 + 2 * kLine + 0.05, kTolerance);
  ExpectHeaderGrid(doc, 2.1 + 2 * kLine + 0.05);
  EXPECT_TRUE(report.state().FirstPass);
  EXPECT_FALSE(report.state().SecondPassNeeded);
}

TEST_F(PrintCommand, TestPitHeaderBlock) {
  ChooseLogType(3);
  FillHeader();
  form.TorqDimLevel.SetText("5 x 10");
  SetDepths({4, 9});
  const RecordedDocument& doc = PrintLog();
  ExpectHeaderTexts(doc, HeaderTexts("T E S T   P I T   L O G", 3.4875 - 23 * 14.0 / 288,
                                     "Pit No.:", "9 ft", "Pit Dimensions:", "5 x 10",
                                     "Sampling Methods:"));
  ExpectHeaderGrid(doc, 2.1 + 2 * kLine + 0.05);
}

TEST_F(PrintCommand, MonitoringWellHeaderBlock) {
  ChooseLogType(2);
  FillHeader();
  // The well's total depth is the typed text; the water level takes the units.
  form.TotalDepth.SetText("30.0");
  form.TorqDimLevel.SetText("12.5");
  const RecordedDocument& doc = PrintLog();
  ExpectHeaderTexts(doc, HeaderTexts("M O N I T O R I N G   W E L L   L O G",
                                     3.4875 - 37 * 14.0 / 288, "Well No.:", "30.0 ft",
                                     "Water Level Below Land Surface:", "12.5 ft",
                                     "Method of Development:"));
  ExpectHeaderGrid(doc, 2.1 + 2 * kLine + 0.05);
}

TEST_F(PrintCommand, EmptyTypeFieldsAndEmptyWellDepth) {
  ChooseLogType(2);
  form.Units.SetText("m");
  form.StringStandUp.SetText("2");  // something for the diagram to draw
  const RecordedDocument& doc = PrintLog();
  // The total depth of a well prints with its units also when it is empty; the water level
  // prints nothing at all.
  EXPECT_EQ(ValueAt(doc, 5.6, 1.25), " m");
  EXPECT_NE(TextAt(doc, 5.525, 2.3), nullptr);
  EXPECT_EQ(TextAt(doc, 5.6, 2.45), nullptr);
}

TEST_F(PrintCommand, NothingEnteredWarnsAndOpensNoJob) {
  desktop.AnswerMsgBox(platform::MsgResult::OK);
  report.MenuPrint_Click();
  ASSERT_EQ(desktop.shown.size(), 1u);
  testing_support::ExpectWarning(desktop.Last(),
                                 "The log has not been entered!\r\n\r\nReport cancelled.");
  EXPECT_FALSE(job.JobOpen());
  EXPECT_EQ(job.printedJobs + job.killedJobs, 0);
  EXPECT_EQ(device.jobs, 0);
  EXPECT_FALSE(report.state().SecondPassNeeded);

  // Records beyond the first do not count: the first record must have a To depth.
  form.LithologyRecords.Assign({LithologyRecord{}, RecordsTo({5})[0]});
  desktop.AnswerMsgBox(platform::MsgResult::OK);
  report.MenuPrint_Click();
  EXPECT_EQ(desktop.shown.size(), 2u);
  EXPECT_EQ(job.printedJobs + job.killedJobs, 0);

  // A new monitoring well goes on to the report: a measuring run whose job is discarded, then
  // the printed one, with the header block once.
  ChooseLogType(2);
  form.TotalDepth.SetText("10");
  const RecordedDocument& doc = PrintLog();
  EXPECT_EQ(desktop.shown.size(), 2u);
  EXPECT_EQ(job.killedJobs, 1);
  EXPECT_EQ(device.jobs, 1);
  int dates = 0;
  for (const DrawOp* op : Texts(doc)) dates += op->text == "Report Date:";
  EXPECT_EQ(dates, 1);
  EXPECT_FALSE(report.state().FirstPass);
  EXPECT_TRUE(report.state().SecondPassNeeded);
}

TEST_F(PrintCommand, DepthFormatFromTheDepthsOfEachRun) {
  struct Case {
    std::vector<double> depths;
    int decimals;
    std::string format;
  } cases[] = {
      {{10, 12.5, 13.25}, 2, "0.00"}, {{10, 20, 30}, 0, "0"}, {{7.5}, 1, "0.0"},
      {{0.1 + 0.2}, 1, "0.0"},  // counted in its shortest form, 0.3
      {{1.125, 2}, 3, "0.000"},
  };
  // Each report counts afresh: a whole-number log after a two-decimal one has no decimals.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    SetDepths(c.depths);
    PrintLithology();
    EXPECT_EQ(report.geometry().DepthFormat, c.format);
    EXPECT_EQ(report.state().DepthDecimals, c.decimals);
  }
  EXPECT_EQ(job.printedJobs, 5);
}

TEST_F(PrintCommand, WellDepthDecimalsFromTheTypedToTexts) {
  ChooseLogType(2);
  form.TotalDepth.SetText("20");
  struct Case {
    std::string stringTo, sealTo;
    std::string format;
  } cases[] = {
      {"7.50", "3", "0.0"},     // a typed 7.50 counts one decimal
      {"", "", "0"},            // empty texts count nothing
      {"12.5.3", "", "0.000"},  // not a number as a whole: the characters after its first point
      {"10", "4.125", "0.000"},
      {"10.", "2.0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stringTo + " / " + c.sealTo);
    form.StringToDepth(3).SetText(c.stringTo);
    form.SealToDepth(10).SetText(c.sealTo);
    report.MenuPrint_Click();
    EXPECT_EQ(report.geometry().DepthFormat, c.format);
  }
  // The lithology records of a well do not count.
  form.LithologyRecords.Assign(RecordsTo({1.25}));
  report.MenuPrint_Click();
  EXPECT_EQ(report.geometry().DepthFormat, "0");
}

TEST_F(PrintCommand, GeneralNumberText) {
  struct Case {
    std::string text, general;
  } cases[] = {
      {"12.50", "12.5"},   {"3", "3"},     {"", ""},    {"12.5.3", "12.5.3"}, {"10 ft", "10 ft"},
      {" 7.50 ", "7.5"},   {".5", "0.5"},  {"5.", "5"}, {"1e2", "100"},       {"   ", "   "},
      {"-2.250", "-2.25"}, {"abc", "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(report::GeneralNumberText(c.text), c.general) << c.text;
}

TEST_F(PrintCommand, FormatDepth) {
  struct Case {
    double value;
    int decimals;
    std::string text;
  } cases[] = {
      {10, 2, "10.00"},
      {7, 2, "7.00"},
      {0.5, 2, "0.50"},
      {25.5, 2, "25.50"},
      {12.25, 0, "12"},
      {12.5, 0, "13"},
      {0.125, 2, "0.13"},
      {2.675, 2, "2.68"},
      {1.005, 2, "1.01"},
      {9.995, 2, "10.00"},
      {99.96, 1, "100.0"},
      {-1.5, 0, "-2"},
      {-0.004, 2, "0.00"},
      {-2.345, 2, "-2.35"},
      {1e-20, 2, "0.00"},
      {0, 3, "0.000"},
      {3.14159, 3, "3.142"},
      {123456789012345, 0, "123456789012345"},
      // Never an exponent, however round or small the depth.
      {200000, 0, "200000"},
      {1e-4, 4, "0.0001"},
      {1e-5, 5, "0.00001"},
      {1e15, 1, "1000000000000000.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(report::FormatDepth(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

// A depth kept narrower than a width: whole when it fits, else as many decimals as fit, rounded
// (the rounding may carry into a new digit); marks when not even the whole number fits.
TEST_F(PrintCommand, DepthThatFits) {
  constexpr double kChar = 0.0625;
  struct Case {
    double value;
    int decimals;
    double chars;  // the width, in characters
    std::string text;
  } cases[] = {
      {12.25, 2, 5.5, "12.25"},    {12.25, 2, 5, "12.3"},
      {12.25, 2, 2.5, "12"},       {9.96, 2, 3.5, "10"},
      {9.96, 2, 4.5, "9.96"},      {-0.004, 3, 5.5, "0.00"},
      {-2.5, 1, 2.5, "-3"},        {1275.125, 32767, 7.5, "1275.13"},
      {1234567, 0, 6.5, "######"}, {1234567, 2, 0.5, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(report::DepthThatFits(job, c.value, c.decimals, c.chars * kChar), c.text)
        << c.value << " " << c.decimals << " in " << c.chars;
}

TEST_F(PrintCommand, TotalDepthInShortestFormWhileRowsUseTheDepthFormat) {
  form.Units.SetText("ft");
  SetDepths({12.25, 25.5});
  const RecordedDocument& doc = PrintLog();
  EXPECT_EQ(ValueAt(doc, 5.6, 1.25), "25.5 ft");
  EXPECT_EQ(report.geometry().DepthFormat, "0.00");
  EXPECT_EQ(report::FormatDepth(25.5, report.state().DepthDecimals), "25.50");
}

TEST_F(PrintCommand, ElevationOnlyWhenEntered) {
  form.Units.SetText("ft");
  form.Datum.SetText("MSL");
  SetDepths({5});
  const RecordedDocument& empty = PrintLog();
  EXPECT_EQ(ValueAt(empty, 5.525, 0.8), "Surface Elevation:");
  EXPECT_EQ(TextAt(empty, 5.6, 0.95), nullptr);

  form.Elevation.SetText("5280");
  PrintLithology();
  EXPECT_EQ(ValueAt(job.lastPrinted(), 5.6, 0.95), "5280 ft MSL");
}

TEST_F(PrintCommand, StartAndFinishJoinDateAndTime) {
  struct Case {
    std::string date, time, shown;
  } cases[] = {
      {"6/12/06", "", "6/12/06"},
      {"6/12/06", "9:30", "6/12/06 at 9:30"},
      {"6/12/06", "   ", "6/12/06   "},  // a time of blanks counts as empty
      {"", "9:30", "9:30"},
      {"  ", "9:30", "  9:30"},
  };
  SetDepths({5});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date + "|" + c.time);
    form.StartDate.SetText(c.date);
    form.StartTime.SetText(c.time);
    form.FinishDate.SetText(c.date);
    form.FinishTime.SetText(c.time);
    PrintLithology();
    EXPECT_EQ(ValueAt(job.lastPrinted(), 5.6, 1.55), c.shown);
    EXPECT_EQ(ValueAt(job.lastPrinted(), 5.6, 1.85), c.shown);
  }
}

TEST_F(PrintCommand, OneLineValuesAreCutToTheirColumn) {
  // 4.775 in holds 76 characters of 0.0625 in, 1.9 in holds 30; labels are never cut. A value
  // that does not fit whole is cut a blank short of the column's right line: to 75 and 29.
  form.CompName.SetText(std::string(100, 'W'));
  form.ID.SetText(std::string(40, '7'));
  form.Conditions.SetText(std::string(76, 'c'));
  form.EquipType.SetText(std::string(31, 'e'));
  SetDepths({5});
  form.TorqDimLevel.SetText(std::string(30, 't'));
  const RecordedDocument& doc = PrintLog();
  EXPECT_EQ(ValueAt(doc, 0.725, 0.95), std::string(75, 'W'));
  EXPECT_EQ(ValueAt(doc, 5.6, 0.65), std::string(29, '7'));
  EXPECT_EQ(ValueAt(doc, 0.725, 2.45), std::string(76, 'c'));
  EXPECT_EQ(ValueAt(doc, 5.6, 2.15), std::string(29, 'e'));
  EXPECT_EQ(ValueAt(doc, 5.6, 2.45), std::string(30, 't'));
}

TEST_F(PrintCommand, CommentsAndMethodsGrowTheLastRow) {
  const std::string paragraphs = "First paragraph.\r\n\r\nSecond paragraph.";
  struct Shown {
    double x, y;
    std::string text;
  };
  struct Case {
    std::string comments, methods;
    int lines;  // the last row's lines: the block ends 0.05 in below them
    std::vector<Shown> shown;
  } cases[] = {
      // Both empty: the row holds its labels and one line.
      {"", "", 1, {}},
      // Two paragraphs with an empty line between them; the empty line prints as a blank.
      {paragraphs,
       "",
       4,
       {{0.725, 2.75, "First paragraph."}, {0.725, 2.9, " "}, {0.725, 3.05, "Second paragraph."}}},
      // Methods wrapped at words in 1.9 in (30 characters) run longer than the comments.
      {paragraphs,
       "Split spoon sampler driven by a 140 lb hammer\r\nShelby tube",
       4,
       {{5.6, 2.75, "Split spoon sampler driven by"},
        {5.6, 2.9, "a 140 lb hammer"},
        {5.6, 3.05, "Shelby tube"}}},
      {paragraphs, "One\r\nTwo\r\nThree\r\nFour\r\nFive", 6, {}},
  };
  SetDepths({5});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comments + " | " + c.methods);
    form.Comments.SetText(c.comments);
    form.Methods.SetText(c.methods);
    PrintLithology();
    const RecordedDocument& doc = job.lastPrinted();
    for (const Shown& line : c.shown) EXPECT_EQ(ValueAt(doc, line.x, line.y), line.text);
    EXPECT_NEAR(report.geometry().HeaderHeight, 2.1 + c.lines * kLine + 0.05, kTolerance);
    ExpectHeaderGrid(doc, 2.1 + c.lines * kLine + 0.05);
  }
}

TEST_F(PrintCommand, LogoAndBottomLimit) {
  SetDepths({5});
  ASSERT_EQ(form.PrintLogo.Value(), 1);
  const RecordedDocument& doc = PrintLog();
  std::vector<const DrawOp*> pictures;
  for (const DrawOp& op : doc.ops)
    if (op.kind == DrawOp::Kind::PictureScaled) pictures.push_back(&op);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->picture, "logo.svg");
  EXPECT_EQ(pictures[0]->page, 1);
  EXPECT_NEAR(pictures[0]->x, 0.625, kTolerance);
  EXPECT_NEAR(pictures[0]->y, 9.75, kTolerance);
  EXPECT_NEAR(pictures[0]->w, 2.98, kTolerance);
  EXPECT_NEAR(pictures[0]->h, 0.55, kTolerance);
  EXPECT_NEAR(report.geometry().BottomLimit, 9.5, kTolerance);

  form.PrintLogo.SetValue(0);
  PrintLithology();
  for (const DrawOp& op : job.lastPrinted().ops) EXPECT_NE(op.kind, DrawOp::Kind::PictureScaled);
  EXPECT_NEAR(report.geometry().BottomLimit, 10.05, kTolerance);
}

TEST_F(PrintCommand, GeometryOfEveryRun) {
  SetDepths({5});
  PrintLithology();
  const report::PageGeometry& g = report.geometry();
  EXPECT_EQ(g.PageLeft, 0.625);
  EXPECT_EQ(g.PageTop, 0.5);
  EXPECT_EQ(g.PageRight, 7.5);
  EXPECT_EQ(g.PageBottom, 10.25);
  EXPECT_EQ(g.PageStep, 8.75);
}

TEST_F(PrintCommand, AFailedPrintIsReportedAndACancelIsNot) {
  SetDepths({5});
  device.answer = {EndDocOutcome::Failed, "The PDF file /tmp/x.pdf could not be written."};
  AnswerScale();
  desktop.AnswerMsgBox(platform::MsgResult::OK);
  report.MenuPrint_Click();
  ASSERT_EQ(desktop.shown.size(), 3u);  // the scale, the page count, the warning
  testing_support::ExpectWarning(
      desktop.Last(),
      "The PDF file /tmp/x.pdf could not be written.\r\n\r\nThe report was not printed.");
  EXPECT_EQ(job.printedJobs, 0);
  EXPECT_FALSE(job.JobOpen());

  device.answer = {EndDocOutcome::Cancelled, ""};
  PrintLithology();
  EXPECT_EQ(desktop.shown.size(), 5u);
  EXPECT_EQ(job.printedJobs, 0);
  EXPECT_EQ(device.jobs, 2);
}

}  // namespace
