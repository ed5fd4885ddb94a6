// Insert Row and Delete Row: the prompt, the records moved with their depths re-chained, the
// row emptied, the focus and RecordCount.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "entry/form1.h"
#include "support/records.h"
#include "support/scripted_desktop.h"
#include "support/user_actions.h"

namespace {

using entry::Form1;
using entry::LithologyRecord;
using testing_support::ScriptedDesktop;

// Record k runs from 5 (k - 1) to 5 k and is tagged k in its texts.
std::vector<LithologyRecord> Records(int n) {
  // The tag fixes the interval: a record tagged k ends at 5 k wherever it is moved, so
  // ExpectIntervalsKept can work out its depth from Description alone.
  return testing_support::RecordsOfStep(n, 5, [](LithologyRecord& r, int k) {
    r.StrataPattern = "CL";
    r.Description = std::to_string(k);
    r.Remarks = "remarks " + std::to_string(k);
  });
}

// "1..3 _ 4" -> {"1", "2", "3", "_", "4"}; "_" is a blank record.
std::vector<std::string> Tags(const std::string& spec) {
  std::vector<std::string> tags;
  std::istringstream words(spec);
  for (std::string w; words >> w;) {
    const size_t dots = w.find("..");
    if (dots == std::string::npos) {
      tags.push_back(w);
      continue;
    }
    // Both ends belong to the range: "11..15" splits into 11 and 15 and gives five tags.
    for (int k = std::stoi(w.substr(0, dots)); k <= std::stoi(w.substr(dots + 2)); ++k)
      tags.push_back(std::to_string(k));
  }
  return tags;
}

// A main window showing tab 2.
struct Session {
  // Must stay above form, whose initializer takes the desktop: members are constructed in the
  // order they are declared.
  ScriptedDesktop desktop;
  Form1 form{desktop};
  Session() {
    form.Load();
    form.TabStrip1.UserSelectTab(2);
  }
  // Tab 2 is already showing when the records arrive, so the page is drawn again from them.
  void Load(int n) {
    testing_support::PutRecords(form, Records(n));
    form.ShowPage();
  }
  // Goes forward only, and the page must be one that PgDnBttn can reach, or the loop does not end.
  void GoToPage(int page) {
    while (form.CurrentPage < page) form.PgDnBttn.UserClick();
  }
  std::vector<std::string> ActualTags() {
    std::vector<std::string> tags;
    for (const LithologyRecord& r : form.LithologyRecords.All())
      tags.push_back(r == LithologyRecord{} ? "_" : r.Description);
    return tags;
  }
  // Every record that is not blank keeps its own To depth and texts and starts where the record
  // above it that is not blank ends.
  void ExpectIntervalsKept() {
    // Starting at 0 makes the first record with content begin at the surface. After record 1 of
    // three is deleted, the one tagged 2 must run from 0 to 10 and the one tagged 3 from 10 to 15.
    // A blank record leaves previousTo alone, so the record below it still joins the one above it.
    double previousTo = 0;
    for (int k = 1; k <= form.LithologyRecords.Count(); ++k) {
      const LithologyRecord& r = form.LithologyRecords(k);
      if (r == LithologyRecord{}) continue;
      const int tag = std::stoi(r.Description);
      EXPECT_EQ(r.ToDepth, 5.0 * tag) << "record " << k;
      EXPECT_EQ(r.FromDepth, previousTo) << "record " << k;
      EXPECT_EQ(r.Remarks, "remarks " + r.Description) << "record " << k;
      previousTo = r.ToDepth;
    }
  }
  // The row of the table whose To cell has the focus, 0 when it is none of them.
  int FocusRow() {
    for (int i = 1; i <= 10; ++i)
      if (form.ToDepth(i).HasFocus()) return i;
    return 0;
  }
};

// A new log holds one blank record while RecordCount is 0, and neither button gets as far as its
// prompt.
TEST(InsertDelete, ANewLogIgnoresBothButtons) {
  Session s;
  testing_support::Click(s.form.InsertBttn);
  testing_support::Click(s.form.DeleteBttn);
  EXPECT_TRUE(s.desktop.shown.empty());
  EXPECT_EQ(s.form.LithologyRecords.Count(), 1);
  EXPECT_EQ(s.form.RecordCount, 0);
}

TEST(InsertDelete, RecordsPageAndAnswers) {
  enum Op { Insert, Delete };
  struct Case {
    Op op;
    int records, page;
    // Given in turn until one is accepted or an empty one cancels. The number counts through the
    // whole log but must name an existing record on the page shown: on page 2 of 15 records, "3"
    // is refused and "11" is row 1. Fractions round half to even, so "12.5" and "11.5" both mean
    // 12, while "13.5" means 14 and is refused in a log of 13. "65547" is 65536 + 11 and must not
    // wrap round to 11.
    std::vector<std::string> answers;
    std::string after;  // the records' tags afterwards
    // An insert focuses the row it opened, a delete the first row after the remaining records:
    // with 14 left, record number 15 is row 5 of page 2. Deleting from 25 records leaves 24, so
    // that row falls on page 3 and the button keeps the focus.
    int focusRow;       // 0: the button keeps the focus
    int recordCount, beeps;
  } cases[] = {
      {Insert, 2, 1, {"1"}, "_ 1 2", 1, 3, 0},
      {Insert, 15, 2, {"3", "11"}, "1..10 _ 11..15", 1, 16, 1},
      {Insert, 15, 2, {""}, "1..15", 0, 15, 0},
      {Insert, 15, 3, {"3", "21", "15", "99999", ""}, "1..15", 0, 15, 4},
      {Insert, 20, 2, {"20"}, "1..19 _ 20", 10, 21, 0},
      {Insert, 13, 2, {"12.5"}, "1..11 _ 12 13", 2, 14, 0},
      {Insert, 13, 2, {"13.5", "-12", "ft", "11.5"}, "1..11 _ 12 13", 2, 14, 3},
      {Insert, 13, 2, {"65547", "1e9", " 12 ft"}, "1..11 _ 12 13", 2, 14, 2},
      {Delete, 3, 1, {"2"}, "1 3", 3, 2, 0},
      {Delete, 3, 1, {"3"}, "1 2", 3, 2, 0},
      {Delete, 3, 1, {"1"}, "2 3", 3, 2, 0},
      {Delete, 1, 1, {"1"}, "_", 1, 1, 0},
      {Delete, 15, 2, {"3", "11"}, "1..10 12..15", 5, 14, 1},
      {Delete, 15, 3, {"21", "15", ""}, "1..15", 0, 15, 2},
      {Delete, 13, 2, {"12.5"}, "1..11 13", 3, 12, 0},
      {Delete, 20, 2, {"20"}, "1..19", 10, 19, 0},
      {Delete, 25, 2, {"15"}, "1..14 16..25", 0, 24, 0},
      {Delete, 30, 2, {"20"}, "1..19 21..30", 0, 29, 0},
  };
  for (const Case& c : cases) {
    Session s;
    s.Load(c.records);
    s.GoToPage(c.page);
    // Queued before the click, because the click runs the whole exchange of prompts.
    for (const std::string& a : c.answers) s.desktop.AnswerInput(a);
    forms::Control& button = c.op == Insert ? s.form.InsertBttn : s.form.DeleteBttn;
    testing_support::Click(button);
    const std::string where = std::string(c.op == Insert ? "insert" : "delete") + ", " +
                              std::to_string(c.records) + " records, page " +
                              std::to_string(c.page) + ", answers " +
                              testing::PrintToString(c.answers);
    EXPECT_EQ(s.ActualTags(), Tags(c.after)) << where;
    s.ExpectIntervalsKept();
    EXPECT_EQ(s.FocusRow(), c.focusRow) << where;
    if (c.focusRow == 0) {
      EXPECT_EQ(s.form.ActiveControl(), &button) << where;
    }
    EXPECT_EQ(s.form.RecordCount, c.recordCount) << where;
    EXPECT_EQ(s.desktop.beeps, c.beeps) << where;
    // One prompt per answer: a refused number asks again, and nothing asks after an accepted or
    // empty one.
    ASSERT_EQ(s.desktop.shown.size(), c.answers.size()) << where;
    for (const testing_support::ShownPrompt& p : s.desktop.shown) {
      EXPECT_EQ(p.kind, testing_support::ShownPrompt::Kind::InputBox);
      EXPECT_EQ(p.text, c.op == Insert ? "INSERT RECORD ABOVE WHICH ROW?" : "DELETE WHICH RECORD?");
      EXPECT_EQ(p.title, c.op == Insert ? "Insert Record" : "Delete Record");
    }
    // The row of the new or deleted record is empty and the page shows the rest.
    if (c.focusRow != 0) {
      // The tags above cover the stored records only; these cells show that the page was redrawn
      // too.
      EXPECT_EQ(s.form.FromDepth(c.focusRow).Text(), "") << where;
      EXPECT_EQ(s.form.ToDepth(c.focusRow).Text(), "") << where;
      EXPECT_EQ(s.form.StrataPattern(c.focusRow).Text(), "") << where;
      EXPECT_EQ(s.form.Description(c.focusRow).Text(), "") << where;
    }
  }
}

TEST(InsertDelete, AnInsertedRowTakesTheUpperPartOfTheIntervalItOpensIn) {
  Session s;
  s.Load(2);  // 0-5, 5-10
  s.desktop.AnswerInput("1");
  testing_support::Click(s.form.InsertBttn);
  ASSERT_EQ(s.FocusRow(), 1);
  EXPECT_EQ(s.form.ToDepth(2).Text(), "5");
  EXPECT_EQ(s.form.FromDepth(2).Text(), "0");
  testing_support::Type(s.form.ToDepth(1), "2");
  // Leaving the To cell is what gets the typed depth checked and stored. The 2 splits the interval
  // 0 to 5 into 0 to 2 and 2 to 5, and the record from 5 to 10 stays as it was.
  testing_support::Focus(s.form.Description(1));
  ASSERT_EQ(s.form.LithologyRecords.Count(), 3);
  EXPECT_EQ(s.form.LithologyRecords(1).FromDepth, 0);
  EXPECT_EQ(s.form.LithologyRecords(1).ToDepth, 2);
  EXPECT_EQ(s.form.LithologyRecords(2).FromDepth, 2);
  EXPECT_EQ(s.form.LithologyRecords(2).ToDepth, 5);
  EXPECT_EQ(s.form.LithologyRecords(2).Description, "1");
  EXPECT_EQ(s.form.LithologyRecords(3).FromDepth, 5);
  EXPECT_EQ(s.form.LithologyRecords(3).ToDepth, 10);
  EXPECT_EQ(s.form.FromDepth(2).Text(), "2");
  EXPECT_EQ(s.form.RecordCount, 3);
}

TEST(InsertDelete, DeletingTheOnlyRecordLeavesAnEmptyFirstRow) {
  Session s;
  testing_support::Type(s.form.ToDepth(1), "7");
  testing_support::Focus(s.form.Description(1));
  ASSERT_EQ(s.form.RecordCount, 1);
  s.desktop.AnswerInput("1");
  testing_support::Click(s.form.DeleteBttn);
  EXPECT_EQ(s.form.LithologyRecords(1), LithologyRecord{});
  EXPECT_EQ(s.form.FromDepth(1).Text(), "");
  EXPECT_EQ(s.form.ToDepth(1).Text(), "");
  EXPECT_EQ(s.FocusRow(), 1);
  // The emptied log still counts one record, unlike a new log, whose blank record goes with a
  // count of 0.
  EXPECT_EQ(s.form.RecordCount, 1);
}

// Record numbers and RecordCount are 16-bit: a log at the limit takes no further record.
TEST(InsertDelete, ALogOfThirtyTwoThousandSevenHundredSixtySevenRecordsTakesNoMore) {
  Session s;
  s.Load(2);
  // 32767 is the largest 16-bit signed value, so one more record would overflow the count.
  // Resizing changes the list alone here, and RecordCount is set to match it.
  s.form.LithologyRecords.Resize(32767);
  s.form.RecordCount = 32767;
  testing_support::Click(s.form.InsertBttn);
  // The refusal comes before the prompt: a beep, and no question shown.
  EXPECT_EQ(s.desktop.beeps, 1);
  EXPECT_TRUE(s.desktop.shown.empty());
  EXPECT_EQ(s.form.LithologyRecords.Count(), 32767);
  EXPECT_EQ(s.form.RecordCount, 32767);
}

}  // namespace
