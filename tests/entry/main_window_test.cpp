// The main window after start-up, the tab switch and the lithology table's records and pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/form1.h"
#include "support/records.h"
#include "support/scripted_desktop.h"
#include "support/user_actions.h"

namespace {

using entry::Form1;
using entry::LithologyRecord;
using entry::LogKind;
using testing_support::Record;
using testing_support::ScriptedDesktop;

// A log of n records of 5 units each, every text naming its record.
std::vector<LithologyRecord> Records(int n) {
  // Record k runs from 5 * (k - 1) to 5 * k, so record 10 covers 45 to 50. The depths expected in
  // the tests below follow from this.
  return testing_support::RecordsOfStep(n, 5, [](LithologyRecord& r, int k) {
    r.Description = "description " + std::to_string(k);
    r.StrataCode = "code " + std::to_string(k);
    r.Remarks = "remarks " + std::to_string(k);
  });
}

// The fixture loads the window but stays on tab 1. Tests that work with the table call ShowTab2
// themselves, usually after Load, because selecting the tab is what draws the records into the
// rows.
struct MainWindow : ::testing::Test {
  ScriptedDesktop desktop;
  Form1 form{desktop};
  void SetUp() override { form.Load(); }
  void ShowTab2() { form.TabStrip1.UserSelectTab(2); }
  void Load(int n) { testing_support::PutRecords(form, Records(n)); }
  // All ten row numbers go into one vector, so a single comparison shows the whole column when it
  // fails.
  std::vector<std::string> Captions() {
    std::vector<std::string> c;
    for (int i = 1; i <= 10; ++i) c.push_back(form.RecordNo(i).Caption());
    return c;
  }
};

TEST_F(MainWindow, StartUpState) {
  EXPECT_EQ(form.Caption(), "Corvane - Geologic Log Reporting");
  EXPECT_EQ(form.Width(), 9600);
  EXPECT_EQ(form.Height(), 7800);
  // Positions are in twips, 15 to a pixel. The window is centred: half of 1920 * 15 is 14400, less
  // half its width of 9600, which gives 9600.
  EXPECT_EQ(form.Left(), 1920 * 15 / 2 - 4800);
  // Half of 1080 * 15 is 8100, less half the height of 7800, which gives 4200.
  EXPECT_EQ(form.Top(), 1080 * 15 / 2 - 3900);
  EXPECT_TRUE(form.Header.Visible());
  EXPECT_FALSE(form.Data.Visible());
  EXPECT_FALSE(form.WellString.Visible());
  EXPECT_FALSE(form.FilterPack.Visible());
  EXPECT_FALSE(form.StrataDropDown.Visible());
  EXPECT_FALSE(form.SamplerDropDown.Visible());
  EXPECT_EQ(form.LogType(1).Value(), 1);
  EXPECT_EQ(form.LogType(2).Value(), 0);
  EXPECT_EQ(form.PrintLogo.Value(), 1);
  EXPECT_EQ(form.IDLabel.Caption(), "Boring No.:");
  EXPECT_EQ(form.LogTypeNo, LogKind::BoringLog);
  // A new log already holds one blank record, so index 1 is valid from the start. RecordCount is
  // the number that tells whether anything has been entered, and it is 0.
  EXPECT_EQ(form.LithologyRecords.Count(), 1);
  EXPECT_EQ(form.LithologyRecords(1), LithologyRecord{});
  EXPECT_EQ(form.RecordCount, 0);
  EXPECT_EQ(form.CurrentPage, 1);
  EXPECT_FALSE(form.PgUpBttn.Enabled());
  // Page down is enabled even with no records, since paging is not bound to what is stored.
  EXPECT_TRUE(form.PgDnBttn.Enabled());
  EXPECT_TRUE(form.LogSaved);
  EXPECT_TRUE(form.LogUntouched);
  EXPECT_FALSE(form.LoadingLog);
  EXPECT_EQ(form.StrataDropDown.ListCount(), 39);
  EXPECT_EQ(form.StrataDropDown.List(0), "TS  -Topsoil");
  // The last of the 39 items, at index 38, is an empty one.
  EXPECT_EQ(form.StrataDropDown.List(38), "");
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(form.StringType(i).ListCount(), 8);
    // An index of -1 means that nothing is chosen, so a new row does not start with the first
    // type.
    EXPECT_EQ(form.StringType(i).ListIndex(), -1);
    EXPECT_EQ(form.SealOrFilter(i).ListCount(), 4);
  }
  // This list is filled from the Methods text and stays without items until that text first
  // changes.
  EXPECT_EQ(form.SamplerDropDown.ListCount(), 0);
  EXPECT_EQ(Captions(),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST(MainWindowPlacement, ASmallScreenIsNotClamped) {
  ScriptedDesktop desktop;
  // The screen is made small before the form loads, because loading is what places the window.
  desktop.screenWidthTwips = 640 * 15;
  desktop.screenHeightTwips = 480 * 15;
  Form1 form(desktop);
  form.Load();
  EXPECT_EQ(form.Top(), 480 * 15 / 2 - 3900);
  // Half of 480 * 15 is 3600, less 3900, which gives -300: the window keeps its size and its top
  // goes above the screen.
  EXPECT_LT(form.Top(), 0);
  EXPECT_EQ(form.Left(), 0);
}

// The list is made from the strata codes; its items and their order are what users pick by.
TEST_F(MainWindow, TheStrataPickListOffersTheCodesInThreeGroups) {
  // The same line stands at index 13 and at index 32, between the 13 soil codes, the 18 rock codes
  // and the five others.
  const std::string sep = "***************************";
  // Each code is padded to four characters ahead of the dash, as in "TS  -Topsoil". Positions
  // matter too: the pick list tests choose items by index, so a code added or moved here shifts
  // their constants.
  EXPECT_EQ(form.StrataDropDown.Items(), (std::vector<std::string>{"TS  -Topsoil",
                                                                   "CL  -Clay",
                                                                   "SLCL-Silty Clay",
                                                                   "SACL-Sandy Clay",
                                                                   "SL  -Silt",
                                                                   "CLSL-Clay Silt",
                                                                   "SASL-Sandy Silt",
                                                                   "SA  -Sand",
                                                                   "CLSA-Clay Sand",
                                                                   "SLSA-Silty Sand",
                                                                   "GR  -Gravel",
                                                                   "SLGR-Silty Gravel",
                                                                   "SAGR-Sandy Gravel",
                                                                   sep,
                                                                   "CLST-Claystone",
                                                                   "MDST-Mudstone",
                                                                   "SLST-Siltstone",
                                                                   "SS  -Sandstone",
                                                                   "SHSS-Shaley SS",
                                                                   "LS  -Limestone",
                                                                   "SLS -Sandy LS",
                                                                   "SHLS-Shaley LS",
                                                                   "SH  -Shale",
                                                                   "SSH -Sandy Shale",
                                                                   "SLSH-Silty Shale",
                                                                   "CG  -Conglomerate",
                                                                   "CO  -Coal",
                                                                   "BO  -Bone Coal",
                                                                   "EVP -Evaporite",
                                                                   "DS  -Dolomite",
                                                                   "IG  -Igneous",
                                                                   "META-Metamorphic",
                                                                   sep,
                                                                   "OTH1-Other #1",
                                                                   "OTH2-Other #2",
                                                                   "OTH3-Other #3",
                                                                   "OTH4-Other #4",
                                                                   "OTH5-Other #5",
                                                                   ""}));
}

TEST_F(MainWindow, Tab2ShowsTheFramesOfTheLogTypeAndShowsThePage) {
  struct Case {
    LogKind type;
    bool data, wells;
  } cases[] = {{LogKind::BoringLog, true, false},
               {LogKind::MonitoringWell, false, true},
               {LogKind::TestPit, true, false}};
  for (const Case& c : cases) {
    // The type is set directly and not through its button, so no layout code of the type switch
    // runs and the frames below are the work of the tab alone.
    form.LogTypeNo = c.type;
    // No record holds this text. It can vanish only if the page is redrawn, including in the
    // monitoring well, where the table itself is hidden.
    form.FromDepth(1).SetText("stale");
    ShowTab2();
    EXPECT_FALSE(form.Header.Visible());
    EXPECT_EQ(form.Data.Visible(), c.data) << entry::NumberOf(c.type);
    EXPECT_EQ(form.WellString.Visible(), c.wells) << entry::NumberOf(c.type);
    EXPECT_EQ(form.FilterPack.Visible(), c.wells) << entry::NumberOf(c.type);
    EXPECT_EQ(form.FromDepth(1).Text(), "") << "ShowPage runs for every log type";
    // Going back to tab 1 is checked as well, and it readies the next case, which must start from
    // the header.
    form.TabStrip1.UserSelectTab(1);
    EXPECT_TRUE(form.Header.Visible());
    EXPECT_FALSE(form.Data.Visible());
    EXPECT_FALSE(form.WellString.Visible());
  }
}

TEST_F(MainWindow, NewLogShowsAnEmptyFirstRow) {
  // The one blank record must not appear as a depth of 0 in row 1; the whole page stays blank.
  ShowTab2();
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(form.FromDepth(i).Text(), "");
    EXPECT_EQ(form.ToDepth(i).Text(), "");
  }
}

TEST_F(MainWindow, FirstStoredRowBecomesRecordOne) {
  ShowTab2();
  form.FromDepth(1).SetText("0");
  form.ToDepth(1).SetText("10");
  form.Elevation.SetText("100 ft");
  // The cells were filled by SetText, which is not a user leaving the field, so the row is stored
  // by an explicit call.
  form.StoreRow(1);
  // The count stays at 1 because the first row fills the blank record and does not add another
  // behind it.
  EXPECT_EQ(form.LithologyRecords.Count(), 1);
  EXPECT_EQ(form.LithologyRecords(1).ToDepth, 10);
  // RecordCount goes from 0 to 1 although the number of records held is the same.
  EXPECT_EQ(form.RecordCount, 1);
  EXPECT_EQ(form.FromDepth(2).Text(), "") << "record 2 does not exist yet";
}

TEST_F(MainWindow, TextEditsStoreOnlyRowsWithAToDepth) {
  ShowTab2();
  // Row 2 has no To depth, so the typed text stays in its cell and no record is made for it.
  testing_support::Type(form.Description(2), "sand");
  EXPECT_EQ(form.LithologyRecords.Count(), 1);
  EXPECT_EQ(form.RecordCount, 0);
  form.ToDepth(1).SetText("4");
  // Typing a remark stores the whole row, which is how the To depth of 4 set just above reaches
  // the record as well.
  testing_support::Type(form.Remarks(1), "wet");
  EXPECT_EQ(form.LithologyRecords(1).Remarks, "wet");
  EXPECT_EQ(form.LithologyRecords(1).ToDepth, 4);
  EXPECT_EQ(form.RecordCount, 1);
}

TEST_F(MainWindow, ChangedToDepthRechainsTheNextRowAndRecord) {
  Load(4);
  ShowTab2();
  // Record 3 ended at 15 and record 4 began there. Storing the new end must carry over to the
  // start of the next record, so that the two stay joined.
  form.ToDepth(3).SetText("5.50");
  form.StoreRow(3);
  EXPECT_EQ(form.FromDepth(4).Text(), "5.50") << "the To text exactly as typed";
  // The record holds the number 5.5, while the cell above still holds the text with its trailing
  // zero.
  EXPECT_EQ(form.LithologyRecords(4).FromDepth, 5.5);
  // A redraw writes the cells from the numbers, and the trailing zero is lost at that point.
  form.ShowPage();
  EXPECT_EQ(form.FromDepth(4).Text(), "5.5");
}

TEST_F(MainWindow, RowTenRechainsRecordElevenOffThePage) {
  Load(11);
  ShowTab2();
  form.ToDepth(10).SetText("51");
  // Record 11 is on page 2 and has no row on this page. The new start of 51 must go into the
  // record without looking for a row 11.
  form.StoreRow(10);
  EXPECT_EQ(form.LithologyRecords(11).FromDepth, 51);
  // The start of row 10 itself is not touched by a change of its end.
  EXPECT_EQ(form.FromDepth(10).Text(), "45");
}

TEST_F(MainWindow, ShowPageDoesNotStoreThePreviousPagesTexts) {
  Load(11);
  ShowTab2();  // page 1 shows records 1 to 10
  // Row 1 now stands for record 11 while its cells still hold the texts of record 1. If filling
  // the cells stored them again, record 11 would receive "description 1".
  form.PgDnBttn.UserClick();
  EXPECT_EQ(form.LithologyRecords(11).Description, "description 11");
  EXPECT_EQ(form.LithologyRecords(11).Remarks, "remarks 11");
  EXPECT_EQ(form.LithologyRecords(1).Description, "description 1");
  EXPECT_EQ(form.Description(1).Text(), "description 11");
  // There is no record 12, so row 2 must be blanked and may not keep the text of record 2 from the
  // page before.
  EXPECT_EQ(form.ToDepth(2).Text(), "");
  EXPECT_EQ(form.Description(2).Text(), "");
  // Showing the blank rows creates no records.
  EXPECT_EQ(form.LithologyRecords.Count(), 11);
}

TEST_F(MainWindow, PagingPastTheLastRecordAndBack) {
  Load(10);
  ShowTab2();
  form.PgDnBttn.UserClick();
  EXPECT_TRUE(form.PgUpBttn.Enabled());
  EXPECT_EQ(form.ToDepth(1).Text(), "") << "ten records: page 2 is empty";
  // Page 3 can be reached although page 2 is already empty, and its rows are numbered 21 to 30 all
  // the same.
  form.PgDnBttn.UserClick();
  EXPECT_EQ(form.CurrentPage, 3);
  EXPECT_EQ(form.RecordNo(1).Caption(), "21");
  EXPECT_EQ(form.RecordNo(10).Caption(), "30");
  form.PgUpBttn.UserClick();
  // The button stays enabled on page 2 and goes off only on arriving at page 1.
  EXPECT_TRUE(form.PgUpBttn.Enabled());
  form.PgUpBttn.UserClick();
  EXPECT_FALSE(form.PgUpBttn.Enabled());
  EXPECT_EQ(form.CurrentPage, 1);
  EXPECT_EQ(form.ToDepth(10).Text(), "50");
  EXPECT_EQ(form.Description(3).Text(), "description 3");
}

TEST_F(MainWindow, RecordOneAtDepthZeroShowsZeroWhenMoreRecordsFollow) {
  // Record 1 ends at depth 0, just like the blank record of a new log. The second record is what
  // tells them apart: with more than one record, the zeros are data and are shown.
  std::vector<LithologyRecord> records = {Record(0, 0), Record(0, 5)};
  form.LithologyRecords.Assign(records);
  ShowTab2();
  EXPECT_EQ(form.FromDepth(1).Text(), "0");
  EXPECT_EQ(form.ToDepth(1).Text(), "0");
  EXPECT_EQ(form.ToDepth(2).Text(), "5");
}

TEST_F(MainWindow, PageDownStopsAtTheLastSixteenBitPage) {
  ShowTab2();
  // 3300 clicks are more than the limit allows, so the last ones must leave the page where it is.
  for (int i = 0; i < 3300; ++i) form.PgDnBttn.UserClick();
  // Page 3276 ends with record 32760. One page more would end with 32770, above 32767, the largest
  // signed 16-bit number.
  EXPECT_EQ(form.CurrentPage, 3276);
  EXPECT_EQ(form.RecordNo(10).Caption(), "32760");
}

// A click on the General Information tab first takes the focus, which a refused depth takes
// back: the tab of its table stays selected, with the refused cell shown and focused.
TEST_F(MainWindow, ARefusedDepthKeepsItsTableInFrontOfTheHeader) {
  struct Case {
    // A pointer to member picks the column, so the same steps run for all three depth columns of
    // the window.
    forms::ControlArray Form1::*column;
    LogKind kind;
  };
  for (const Case& c : {Case{&Form1::ToDepth, LogKind::BoringLog},
                        Case{&Form1::StringToDepth, LogKind::MonitoringWell},
                        Case{&Form1::SealToDepth, LogKind::MonitoringWell}}) {
    // Each round begins on tab 1, so that selecting tab 2 afterwards brings up the frames of the
    // type just set.
    form.TabStrip1.UserSelectTab(1);
    form.LogUntouched = true;  // the type switches without its question
    form.LogType(entry::NumberOf(c.kind)).SetValue(1);
    ShowTab2();
    form.ShowPage();
    forms::ControlArray& cells = form.*c.column;
    testing_support::Type(cells(1), "10");
    // Typing here first moves the focus out of cell 1, whose 10 is accepted. The 4 is not judged
    // until the focus tries to leave cell 2.
    testing_support::Type(cells(2), "4");  // not below 10
    SCOPED_TRACE(cells(2).name());
    // Beeps add up over the three rounds, so each one counts from its own start, taken before the
    // refusal.
    const int beeps = desktop.beeps;
    // A click on a tab comes in two steps, first the focus and then the selection, and the test
    // plays both in that order.
    testing_support::Focus(form.TabStrip1);
    form.TabStrip1.UserSelectTab(1);
    // One refused depth gives one beep, even though the focus and the tab both try to move.
    EXPECT_EQ(desktop.beeps, beeps + 1);
    EXPECT_EQ(form.TabStrip1.SelectedTab(), 2);
    EXPECT_FALSE(form.Header.Visible());
    EXPECT_TRUE(cells(2).IsShown());
    EXPECT_EQ(form.ActiveControl(), &cells(2));
    EXPECT_EQ(cells(1).Text(), "10");

    // Put right, the depth lets the tab go.
    testing_support::Type(cells(2), "14");
    testing_support::Focus(form.TabStrip1);
    form.TabStrip1.UserSelectTab(1);
    EXPECT_EQ(form.TabStrip1.SelectedTab(), 1);
    EXPECT_TRUE(form.Header.Visible());
    // The corrected depth goes through silently: the count is still the one from the refusal.
    EXPECT_EQ(desktop.beeps, beeps + 1);
  }
}

TEST_F(MainWindow, ExitAndCloseWithNothingUnsavedEndTheProgramWithoutAQuestion) {
  int ended = 0;
  // The hook is replaced by a counter, so the window lives on after the first ending and the
  // second way out can be tried in the same test.
  form.endProgram = [&] { ++ended; };
  form.Exit.UserClick();
  form.UserClose();
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(desktop.shown.empty());
}

}  // namespace
