// The checks of typed To depths: every outcome of the lithology table and of the two well
// tables, and the refusal that sends the focus back without judging the cell moved to.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "entry/depth_text.h"
#include "entry/form1.h"
#include "support/records.h"
#include "support/scripted_desktop.h"
#include "support/user_actions.h"

namespace {

using entry::Form1;
using entry::LithologyRecord;
using forms::Control;
using forms::ControlArray;
using testing_support::Focus;
using testing_support::ScriptedDesktop;
using testing_support::TypeKey;

enum class Outcome { Accept, Clear, ClearWithBeep, Refuse };

// The user replaces the text of a cell: clicks into it and edits it.
void Edit(Control& cell, const std::string& text) {
  Focus(cell);
  cell.UserSetText(text);
}

// ---------------------------------------------------------------------------------------------
// Lithology table.

struct LithologyCase {
  const char* name;
  std::vector<double> tos;  // the log's stored To depths; empty for a new log
  int page, row;
  const char* typed;
  Outcome outcome;
  const char* from;  // the From text of an accepted depth
  int countAfter;    // records held after an accept
};

// clang-format off
const LithologyCase kLithologyCases[] = {
    // A depth below an empty row.
    {"below an empty row: new log, row 3", {}, 1, 3, "5", Outcome::ClearWithBeep, nullptr, 0},
    {"below an empty row: record n + 2", {5, 10, 15}, 1, 5, "50", Outcome::ClearWithBeep,
     nullptr, 0},
    {"below an empty row: page 2", {5, 10, 15}, 2, 1, "50", Outcome::ClearWithBeep, nullptr, 0},
    // One record (a new log holds one blank record): left empty, accepted in row 1 or 2, refused.
    {"one record, left empty: new log, row 1", {}, 1, 1, "", Outcome::Clear, nullptr, 0},
    {"one record, left empty: a far row", {10}, 1, 6, "", Outcome::Clear, nullptr, 0},
    {"one record, row 1 accepted: new log", {}, 1, 1, "10", Outcome::Accept, "0", 1},
    {"one record, row 1 accepted: changed", {10}, 1, 1, "4.25", Outcome::Accept, "0", 1},
    {"one record, row 2 accepted: after record 1", {12.5}, 1, 2, "15", Outcome::Accept, "12.5", 2},
    {"one record, row 2 accepted: new log, row 2 first", {}, 1, 2, "7", Outcome::Accept, "0", 2},
    {"one record, refused: new log, row 1 zero", {}, 1, 1, "0", Outcome::Refuse, nullptr, 0},
    {"one record, refused: row 1 a bare point", {10}, 1, 1, ".", Outcome::Refuse, nullptr, 0},
    {"one record, refused: row 2 equal to record 1", {10}, 1, 2, "10", Outcome::Refuse, nullptr, 0},
    {"one record, refused: row 2 above record 1", {10}, 1, 2, "5", Outcome::Refuse, nullptr, 0},
    // Record 1 of several: accepted or refused.
    {"record 1 accepted: below record 2", {5, 10, 15}, 1, 1, "9.99", Outcome::Accept, "0", 3},
    {"record 1 accepted: emptied is depth 0", {5, 10, 15}, 1, 1, "", Outcome::Accept, "0", 3},
    {"record 1 refused: equal to record 2", {5, 10, 15}, 1, 1, "10", Outcome::Refuse, nullptr, 0},
    {"record 1 refused: beyond record 2", {5, 10, 15}, 1, 1, "12", Outcome::Refuse, nullptr, 0},
    // A record with records on both sides: accepted or refused.
    {"middle record accepted: between its neighbours", {5, 10, 15}, 1, 2, "7.50", Outcome::Accept,
     "5", 3},
    {"middle record accepted: on page 2", {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}, 2, 1,
     "52", Outcome::Accept, "50", 12},
    {"middle record refused: equal to the record above", {5, 10, 15}, 1, 2, "5", Outcome::Refuse,
     nullptr, 0},
    {"middle record refused: equal to the record below", {5, 10, 15}, 1, 2, "15", Outcome::Refuse,
     nullptr, 0},
    {"middle record refused: emptied", {5, 10, 15}, 1, 2, "", Outcome::Refuse, nullptr, 0},
    // The last record and the row after it: left empty, accepted or refused.
    {"last record, left empty: emptied", {5, 10, 15}, 1, 3, "", Outcome::Clear, nullptr, 0},
    {"last record, left empty: the next row", {5, 10, 15}, 1, 4, "", Outcome::Clear, nullptr, 0},
    {"last record accepted: deepened", {5, 10, 15}, 1, 3, "40", Outcome::Accept, "10", 3},
    {"last record accepted: the next record", {5, 10, 15}, 1, 4, "15.5", Outcome::Accept, "15", 4},
    {"last record accepted: the next record on the next page",
     {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}, 2, 1, "60", Outcome::Accept, "50", 11},
    {"last record refused: equal to the one above", {5, 10, 15}, 1, 3, "10", Outcome::Refuse,
     nullptr, 0},
    {"last record refused: the next record equal to the last", {5, 10, 15}, 1, 4, "15",
     Outcome::Refuse, nullptr, 0},
    {"last record refused: the next record above the last", {5, 10, 15}, 1, 4, "3",
     Outcome::Refuse, nullptr, 0},
    // A paste can bring what keys cannot: a negative depth never passes.
    {"pasted negative, row 1 of several", {5, 10, 15}, 1, 1, "-5", Outcome::Refuse, nullptr, 0},
    {"pasted negative beyond range", {5, 10, 15}, 1, 1, "-1e999", Outcome::Refuse, nullptr, 0},
    {"pasted negative, next record", {5, 10, 15}, 1, 4, "-20", Outcome::Refuse, nullptr, 0},
    {"pasted -0 is depth 0", {5, 10, 15}, 1, 1, "-0", Outcome::Accept, "0", 3},
};
// clang-format on

// The main window showing the lithology table of a log with these stored To depths (chained,
// as a log file gives them); an empty list is a new log.
struct LithologyWindow {
  ScriptedDesktop desktop;
  Form1 form{desktop};
  explicit LithologyWindow(const std::vector<double>& tos = {}) {
    form.Load();
    if (!tos.empty()) {
      std::vector<LithologyRecord> records;
      for (size_t k = 0; k < tos.size(); ++k) {
        LithologyRecord r;
        r.FromDepth = k == 0 ? 0 : tos[k - 1];
        r.ToDepth = tos[k];
        r.Description = "record " + std::to_string(k + 1);
        records.push_back(r);
      }
      testing_support::PutRecords(form, std::move(records));
    }
    form.TabStrip1.UserSelectTab(2);
  }
};

TEST(LithologyDepthCheck, OutcomeTable) {
  for (const LithologyCase& c : kLithologyCases) {
    SCOPED_TRACE(c.name);
    LithologyWindow w(c.tos);
    Form1& form = w.form;
    if (c.page == 2) testing_support::Click(form.PgDnBttn);
    const std::vector<LithologyRecord> before = form.LithologyRecords.All();
    const int16_t countBefore = form.RecordCount;
    Control& to = form.ToDepth(c.row);
    const int r = (c.page - 1) * 10 + c.row;

    Edit(to, c.typed);
    Focus(form.PgDnBttn);  // the user moves on

    if (c.outcome == Outcome::Accept) {
      EXPECT_EQ(to.Text(), c.typed);
      EXPECT_EQ(form.FromDepth(c.row).Text(), c.from);
      ASSERT_EQ(form.LithologyRecords.Count(), c.countAfter);
      EXPECT_EQ(form.RecordCount, c.countAfter);
      EXPECT_EQ(form.LithologyRecords(r).ToDepth, entry::LeadingNumber(c.typed));
      EXPECT_EQ(form.LithologyRecords(r).FromDepth, entry::LeadingNumber(c.from));
      EXPECT_EQ(form.LithologyRecords(r).Description,
                r <= static_cast<int>(c.tos.size()) ? "record " + std::to_string(r) : "");
      EXPECT_EQ(w.desktop.beeps, 0);
      EXPECT_TRUE(form.ToDepthOK);
      EXPECT_EQ(form.ActiveControl(), &form.PgDnBttn);
      continue;
    }
    EXPECT_EQ(to.Text(), "");
    EXPECT_EQ(form.FromDepth(c.row).Text(), "");
    EXPECT_EQ(form.LithologyRecords.All(), before) << "no record is touched";
    EXPECT_EQ(form.RecordCount, countBefore);
    const bool refused = c.outcome == Outcome::Refuse;
    EXPECT_EQ(w.desktop.beeps, c.outcome == Outcome::Clear ? 0 : 1);
    EXPECT_EQ(form.ActiveControl(), refused ? &to : &form.PgDnBttn);
    EXPECT_EQ(form.ToDepthOK, !refused);
    EXPECT_EQ(form.ToDepthRow, c.row);
  }
}

TEST(LithologyDepthCheck, FromTextsAreStoredDepthsInShortestForm) {
  LithologyWindow w;
  Form1& form = w.form;
  Edit(form.ToDepth(1), "12.50");
  Edit(form.ToDepth(2), "20.0");
  Edit(form.ToDepth(3), "31");
  Focus(form.PgDnBttn);
  EXPECT_EQ(form.FromDepth(1).Text(), "0");
  EXPECT_EQ(form.FromDepth(2).Text(), "12.5");
  EXPECT_EQ(form.FromDepth(3).Text(), "20");
  EXPECT_EQ(form.ToDepth(2).Text(), "20.0") << "the To text stays as typed";
  ASSERT_EQ(form.LithologyRecords.Count(), 3);
  EXPECT_EQ(form.RecordCount, 3);

  // A changed middle depth re-chains the next row with the text as typed, and its record.
  Edit(form.ToDepth(2), "15.50");
  Focus(form.PgDnBttn);
  EXPECT_EQ(form.FromDepth(3).Text(), "15.50");
  EXPECT_EQ(form.LithologyRecords(2).ToDepth, 15.5);
  EXPECT_EQ(form.LithologyRecords(3).FromDepth, 15.5);
  EXPECT_EQ(w.desktop.beeps, 0);
}

TEST(LithologyDepthCheck, RefusalBouncesWithoutCheckingTheCellMovedTo) {
  LithologyWindow w({5, 10, 15, 20});
  Form1& form = w.form;
  Edit(form.ToDepth(3), "30");
  Focus(form.ToDepth(1));  // shows 5: its own check would accept it and end the refusal
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(3));
  EXPECT_EQ(form.ToDepth(3).Text(), "");
  EXPECT_EQ(form.FromDepth(3).Text(), "");
  EXPECT_EQ(form.ToDepth(1).Text(), "5");
  // The move out of row 1 checked row 3 again, emptied now, which is refused once more.
  EXPECT_EQ(w.desktop.beeps, 2);
  EXPECT_FALSE(form.ToDepthOK);
  EXPECT_EQ(form.ToDepthRow, 3);
  EXPECT_EQ(form.LithologyRecords(3).ToDepth, 15) << "a refusal never touches the record";

  Focus(form.ToDepth(4));
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(3));
  EXPECT_EQ(form.ToDepth(4).Text(), "20");
  EXPECT_EQ(w.desktop.beeps, 4);

  // A depth that fits ends the refusal; the next cell is then remembered and checked itself.
  form.ToDepth(3).UserSetText("12");
  Focus(form.ToDepth(4));
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(4));
  EXPECT_TRUE(form.ToDepthOK);
  EXPECT_EQ(form.ToDepthRow, 4);
  EXPECT_EQ(form.FromDepth(3).Text(), "10");
  EXPECT_EQ(form.FromDepth(4).Text(), "12");
  EXPECT_EQ(form.LithologyRecords(3).ToDepth, 12);
  form.ToDepth(4).UserSetText("11");
  Focus(form.ToDepth(2));
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(4)) << "row 4 is checked on its own now";
  EXPECT_EQ(w.desktop.beeps, 5);
}

TEST(LithologyDepthCheck, RefusedLastRowIsClearedWhenTheFocusComesBack) {
  LithologyWindow w({5, 10});
  Form1& form = w.form;
  Edit(form.ToDepth(3), "3");
  Focus(form.ToDepth(1));
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(3));
  EXPECT_EQ(w.desktop.beeps, 1) << "the emptied row after the last record is only cleared";
  EXPECT_TRUE(form.ToDepthOK);
  EXPECT_EQ(form.ToDepthRow, 3);
  EXPECT_EQ(form.LithologyRecords.Count(), 2);
  EXPECT_EQ(form.LithologyRecords(1).ToDepth, 5);
}

// Row 10, the last row of a page, holds its refusal like any other row.
TEST(LithologyDepthCheck, RefusalOfRow10BouncesWithoutCheckingTheCellMovedTo) {
  LithologyWindow w({5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60});
  Form1& form = w.form;
  Edit(form.ToDepth(10), "70");
  Focus(form.ToDepth(1));  // shows 5: its own check would accept it and end the refusal
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(10));
  EXPECT_EQ(form.ToDepth(10).Text(), "");
  EXPECT_EQ(form.ToDepth(1).Text(), "5");
  EXPECT_EQ(w.desktop.beeps, 2) << "the move out of row 1 checked row 10 again, emptied now";
  EXPECT_EQ(form.LithologyRecords(10).ToDepth, 50) << "a refusal never touches the record";

  Focus(form.ToDepth(9));
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(10));
  EXPECT_EQ(w.desktop.beeps, 4);

  form.ToDepth(10).UserSetText("52");
  Focus(form.ToDepth(9));
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(9));
  EXPECT_EQ(form.FromDepth(10).Text(), "45");
  EXPECT_EQ(form.LithologyRecords(10).ToDepth, 52);
  EXPECT_EQ(form.LithologyRecords(11).FromDepth, 52);
  EXPECT_EQ(w.desktop.beeps, 4);
}

// Enter or Tab from a To cell lands in the row's strata cell, whose pick list would take the
// focus at once: the refused cell must still get it back, and the pick list stays closed.
TEST(LithologyDepthCheck, RefusalWinsOverThePickListOfTheCellMovedTo) {
  LithologyWindow w({5, 10, 15});
  Form1& form = w.form;
  Edit(form.ToDepth(2), "20");
  TypeKey(form, 13);
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(2));
  EXPECT_FALSE(form.StrataDropDown.Visible());
  EXPECT_EQ(w.desktop.beeps, 1);

  form.ToDepth(2).UserSetText("20");
  Focus(form.SamplingMethod(3));
  EXPECT_EQ(form.ActiveControl(), &form.ToDepth(2));
  EXPECT_FALSE(form.SamplerDropDown.Visible());

  form.ToDepth(2).UserSetText("12");
  TypeKey(form, 13);
  EXPECT_EQ(form.LithologyRecords(2).ToDepth, 12);
  EXPECT_EQ(form.ActiveControl(), &form.StrataDropDown) << "an accepted depth moves on as usual";
  EXPECT_TRUE(form.StrataDropDown.Visible());
  EXPECT_EQ(w.desktop.beeps, 2);
}

// ---------------------------------------------------------------------------------------------
// Well tables: the same algorithm for the well-string and the filter-and-seal table.

struct WellColumn {
  const char* name;
  ControlArray Form1::*from;
  ControlArray Form1::*to;
  bool Form1::*ok;
  int16_t Form1::*row;
};

const WellColumn kStringColumn{"well string", &Form1::StringFromDepth, &Form1::StringToDepth,
                               &Form1::StringDepthOK, &Form1::StringDepthRow};
const WellColumn kSealColumn{"filter and seal", &Form1::SealFromDepth, &Form1::SealToDepth,
                             &Form1::SealDepthOK, &Form1::SealDepthRow};

struct WellCase {
  const char* name;
  std::vector<std::pair<int, const char*>> filled;  // To texts of other rows
  int row;
  const char* typed;
  Outcome outcome;
  const char* from;      // From(row) of an accepted depth
  const char* fromNext;  // From(row + 1) of an accepted depth, when it is set
};

// clang-format off
const WellCase kWellCases[] = {
    {"row 1, left empty", {{2, "10"}}, 1, "", Outcome::Clear, nullptr, nullptr},
    {"row 1, accepted: row 2 empty", {}, 1, "7", Outcome::Accept, "0", nullptr},
    {"row 1, accepted: zero, row 2 empty", {{3, "4"}}, 1, "0", Outcome::Accept, "0", nullptr},
    {"row 1, chained: below row 2", {{2, "10"}}, 1, "4.0", Outcome::Accept, "0", "4.0"},
    {"row 1, refused: zero", {{2, "10"}}, 1, "0", Outcome::Refuse, nullptr, nullptr},
    {"row 1, refused: equal to row 2", {{2, "10"}}, 1, "10", Outcome::Refuse, nullptr, nullptr},
    {"row 1, refused: beyond row 2", {{2, "10"}}, 1, "12", Outcome::Refuse, nullptr, nullptr},
    {"row 5, left empty: it and row 6 empty", {{4, "8"}}, 5, "", Outcome::Clear, nullptr, nullptr},
    {"row 5, cleared with a beep: below an empty row", {{3, "6"}, {6, "12"}}, 5, "9",
     Outcome::ClearWithBeep, nullptr, nullptr},
    {"row 5, accepted: the last filled row", {{4, "8"}}, 5, "9.5", Outcome::Accept, "8", nullptr},
    {"row 5, chained: between rows 4 and 6", {{4, "8"}, {6, "12"}}, 5, "10", Outcome::Accept,
     "8", "10"},
    {"row 5, refused: equal to row 6", {{4, "8"}, {6, "12"}}, 5, "12", Outcome::Refuse, nullptr,
     nullptr},
    {"row 5, refused: equal to row 4", {{4, "8"}}, 5, "8", Outcome::Refuse, nullptr, nullptr},
    {"row 5, refused: emptied above a filled row", {{4, "8"}, {6, "12"}}, 5, "", Outcome::Refuse,
     nullptr, nullptr},
    {"row 2, chained: on row 1's text as typed", {{1, "2.50"}, {3, "6"}}, 2, "3", Outcome::Accept,
     "2.50", "3"},
    {"row 9, chained: next to row 10", {{8, "20"}, {10, "30"}}, 9, "25", Outcome::Accept, "20",
     "25"},
    {"row 10, left empty", {{9, "20"}}, 10, "", Outcome::Clear, nullptr, nullptr},
    {"row 10, cleared with a beep: below an empty row", {{8, "20"}}, 10, "30",
     Outcome::ClearWithBeep, nullptr, nullptr},
    {"row 10, accepted: below row 9", {{9, "20"}}, 10, "25", Outcome::Accept, "20", nullptr},
    {"row 10, refused: equal to row 9", {{9, "20"}}, 10, "20", Outcome::Refuse, nullptr, nullptr},
    // A paste can bring what keys cannot: a negative depth never passes.
    {"pasted negative, row 1 alone", {}, 1, "-5", Outcome::Refuse, nullptr, nullptr},
    {"pasted negative, row 1 above row 2", {{2, "10"}}, 1, "-2", Outcome::Refuse, nullptr, nullptr},
    {"pasted negative, row 5", {{4, "8"}}, 5, "-1e999", Outcome::Refuse, nullptr, nullptr},
};
// clang-format on

// A monitoring well, tab 2 showing the two well tables.
struct WellWindow {
  ScriptedDesktop desktop;
  Form1 form{desktop};
  WellWindow() {
    form.Load();
    form.LogType(2).UserClick();
    form.TabStrip1.UserSelectTab(2);
  }
  ControlArray& From(const WellColumn& c) { return form.*c.from; }
  ControlArray& To(const WellColumn& c) { return form.*c.to; }
};

TEST(WellDepthCheck, OutcomeTables) {
  for (const WellColumn* column : {&kStringColumn, &kSealColumn}) {
    for (const WellCase& c : kWellCases) {
      SCOPED_TRACE(std::string(column->name) + ", " + c.name);
      WellWindow w;
      Form1& form = w.form;
      // Marks in the From cells show which of them the check writes.
      std::vector<std::string> from;
      for (int i = 1; i <= 10; ++i) {
        from.push_back("mark " + std::to_string(i));
        w.From (*column)(i).SetText(from.back());
      }
      for (const auto& [row, text] : c.filled) w.To (*column)(row).SetText(text);
      Control& to = w.To(*column)(c.row);

      Edit(to, c.typed);
      Focus(form.TotalDepth);  // the user moves on

      const bool refused = c.outcome == Outcome::Refuse;
      if (c.outcome == Outcome::Accept) {
        from[static_cast<size_t>(c.row - 1)] = c.from;
        if (c.fromNext) from[static_cast<size_t>(c.row)] = c.fromNext;
        EXPECT_EQ(to.Text(), c.typed);
      } else {
        from[static_cast<size_t>(c.row - 1)] = "";
        EXPECT_EQ(to.Text(), "");
      }
      for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(w.From(*column)(i).Text(), from[static_cast<size_t>(i - 1)]) << "From " << i;
      for (const auto& [row, text] : c.filled) EXPECT_EQ(w.To(*column)(row).Text(), text);
      EXPECT_EQ(w.desktop.beeps,
                c.outcome == Outcome::Accept || c.outcome == Outcome::Clear ? 0 : 1);
      EXPECT_EQ(form.ActiveControl(), refused ? &to : &form.TotalDepth);
      EXPECT_EQ(form.*column->ok, !refused);
      EXPECT_EQ(form.*column->row, c.row);
    }
  }
}

TEST(WellDepthCheck, EnterAfterARefusalBringsTheFocusBackAndTheNextCellIsNeverChecked) {
  for (const WellColumn* column : {&kStringColumn, &kSealColumn}) {
    SCOPED_TRACE(column->name);
    WellWindow w;
    Form1& form = w.form;
    ControlArray& to = w.To(*column);
    to(1).SetText("5");
    to(2).SetText("10");
    to(3).SetText("15");
    w.From (*column)(3).SetText("10");

    Edit(to(2), "20");
    TypeKey(form, 13);
    EXPECT_EQ(form.ActiveControl(), &to(2));
    EXPECT_EQ(to(2).Text(), "");
    EXPECT_EQ(w.desktop.beeps, 1);
    EXPECT_FALSE(form.*column->ok);

    // Row 3 judged on its own would be cleared with a beep (the row above is empty now).
    Focus(to(3));
    EXPECT_EQ(form.ActiveControl(), &to(2));
    EXPECT_EQ(to(3).Text(), "15");
    EXPECT_EQ(w.From(*column)(3).Text(), "10");
    EXPECT_EQ(w.desktop.beeps, 3) << "row 2, emptied above a filled row, is refused twice more";
    EXPECT_EQ(form.*column->row, 2);

    form.ActiveControl()->UserSetText("12");
    Focus(to(3));
    EXPECT_EQ(form.ActiveControl(), &to(3));
    EXPECT_TRUE(form.*column->ok);
    EXPECT_EQ(w.From(*column)(2).Text(), "5");
    EXPECT_EQ(w.From(*column)(3).Text(), "12");
  }
}

TEST(WellDepthCheck, ARefusalPendingInOneTableLeavesTheOtherTableToItsOwnRows) {
  const std::pair<const WellColumn*, const WellColumn*> pairs[] = {{&kStringColumn, &kSealColumn},
                                                                   {&kSealColumn, &kStringColumn}};
  for (const auto& [refusing, other] : pairs) {
    SCOPED_TRACE(refusing->name);
    WellWindow w;
    Form1& form = w.form;
    w.To (*refusing)(1).SetText("5");
    w.To (*refusing)(2).SetText("10");
    w.To (*refusing)(3).SetText("15");
    for (int i = 1; i <= 4; ++i) w.To (*other)(i).SetText(std::to_string(2 * i));

    Edit(w.To(*refusing)(2), "20");
    Focus(w.To(*other)(4));
    // The other table checked its own row 4 on the way back, not the refused row 2.
    EXPECT_EQ(form.ActiveControl(), &w.To(*refusing)(2));
    EXPECT_EQ(w.From(*other)(4).Text(), "6");
    EXPECT_EQ(w.From(*other)(2).Text(), "");
    EXPECT_FALSE(form.*refusing->ok);
    EXPECT_TRUE(form.*other->ok);
    EXPECT_EQ(form.*other->row, 4);
    EXPECT_EQ(w.desktop.beeps, 1);
  }
}

// The lithology column and the well columns keep their own flags and rows as well.
TEST(DepthChecks, APendingRefusalBelongsToItsColumnOnly) {
  WellWindow w;
  Form1& form = w.form;
  form.ToDepthOK = false;
  form.ToDepthRow = 7;
  form.SealDepthOK = false;
  form.SealDepthRow = 9;
  Edit(form.StringToDepth(1), "3");
  Focus(form.StringStandUp);
  EXPECT_EQ(form.StringFromDepth(1).Text(), "0");
  EXPECT_TRUE(form.StringDepthOK);

  LithologyWindow l;
  l.form.StringDepthOK = false;
  l.form.StringDepthRow = 7;
  l.form.SealDepthOK = false;
  l.form.SealDepthRow = 7;
  Edit(l.form.ToDepth(1), "3");
  Focus(l.form.PgDnBttn);
  EXPECT_EQ(l.form.FromDepth(1).Text(), "0");
  EXPECT_EQ(l.form.LithologyRecords(1).ToDepth, 3);
}

}  // namespace
