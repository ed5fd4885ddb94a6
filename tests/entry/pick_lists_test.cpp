// The strata and sampling-method pick lists and the rebuilding of the sampling-method items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/form1.h"
#include "support/scripted_desktop.h"
#include "support/user_actions.h"

namespace {

using entry::Form1;
using entry::LogKind;
using testing_support::Focus;
using testing_support::ScriptedDesktop;

// These numbers are zero-based positions in the strata list of 39 items and have to follow its
// order.
constexpr int kSandyLs = 20;  // "SLS -Sandy LS"
constexpr int kTopsoil = 0;   // "TS  -Topsoil"
// The separators come after the 13 soil codes and after the 18 rock codes that follow: 13 + 1 + 18
// = 32.
constexpr int kSeparator1 = 13;
constexpr int kSeparator2 = 32;
constexpr int kEmptyStrata = 38;

// Tab 2 is selected for every test because the pattern and method cells lie in the table frame and
// must be shown to take the focus.
struct PickLists : ::testing::Test {
  ScriptedDesktop desktop;
  Form1 form{desktop};
  void SetUp() override {
    form.Load();
    form.TabStrip1.UserSelectTab(2);
  }
  // Row 1 holds record 1 from 0 to 10, stored as an accepted depth stores it.
  void StoreRowOne() {
    form.FromDepth(1).SetText("0");
    form.ToDepth(1).SetText("10");
    form.StoreRow(1);
  }
  void PickStrata(int row, int item) {
    // The focus comes first: it opens the list over this cell and notes the row in PickerRow,
    // which tells the later choice where to write.
    Focus(form.StrataPattern(row));
    form.StrataDropDown.UserChoose(item);
  }
  // The item counts lines of the Methods text from 0, so a test has to set Methods before it
  // picks.
  void PickMethod(int row, int item) {
    Focus(form.SamplingMethod(row));
    form.SamplerDropDown.UserChoose(item);
  }
  // A closed list is hidden and has no chosen item. A leftover index would make the next opening
  // look as if a choice had already been made.
  void ExpectClosed(const forms::Control& list) {
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(list.ListIndex(), -1);
  }
};

TEST(MethodsChange, OneItemALineEndingWithAnEmptyItem) {
  struct Case {
    std::string text;
    std::vector<std::string> items;
  } cases[] = {
      {"", {""}},
      {"A\r\nB", {"A", "B", ""}},
      {"A\r\nB\r\n", {"A", "B", ""}},
      {"A\r\n\r\nB", {"A", "", "B", ""}},
      {"A\r\n\r\n", {"A", "", ""}},
      {"\r\n", {"", ""}},
      {"Split Spoon\r\nShelby Tube\r\nAuger", {"Split Spoon", "Shelby Tube", "Auger", ""}},
      {"A\nB", {"A\nB", ""}},     // a lone LF is no line break
      {"A\rXB", {"A", "B", ""}},  // a CR takes the next character with it
      {"A\r", {"A", ""}},         // a CR at the very end
      {"A\r\nB\nC\r\n", {"A", "B\nC", ""}},
  };
  // In the case "A\rXB" the CR ends "A" and swallows the X, the B becomes the second item, and the
  // closing empty item follows.
  for (const Case& c : cases) {
    ScriptedDesktop desktop;
    Form1 form(desktop);
    form.Load();
    // The old lines must vanish, which shows that the rebuild replaces the items and does not add
    // to them.
    form.Methods.SetText("stale\r\nlines");
    form.Methods.SetText(c.text);
    // PrintToString writes CR and LF as escapes, so the failing text can be read in the message.
    EXPECT_EQ(form.SamplerDropDown.Items(), c.items) << testing::PrintToString(c.text);
  }
}

// The window redraws a whole list on each change of its items: a Methods text of many lines
// must reach it as one change, or the rebuild takes quadratic time.
TEST(MethodsChange, AHundredThousandLinesReachTheViewAsOneChangeOfTheList) {
  struct CountingView : forms::ControlView {
    int itemChanges = 0;
    void OnControlChanged(forms::Control&, forms::Property what) override {
      // Other properties may change too; only notices about the items are counted.
      if (what == forms::Property::Items) ++itemChanges;
    }
  } view;
  ScriptedDesktop desktop;
  Form1 form(desktop);
  form.Load();
  // The view is attached after Load, so changes made at start-up are not counted.
  form.SamplerDropDown.view = &view;
  std::string methods;
  for (int k = 0; k < 100000; ++k) methods += "method " + std::to_string(k) + "\r\n";
  form.Methods.SetText(methods);
  form.SamplerDropDown.view = nullptr;
  EXPECT_EQ(view.itemChanges, 1);
  // 100000 lines plus the closing empty item. The count is asserted because the next lines read
  // items near the end.
  ASSERT_EQ(form.SamplerDropDown.ListCount(), 100001);
  EXPECT_EQ(form.SamplerDropDown.List(99999), "method 99999");
  EXPECT_EQ(form.SamplerDropDown.List(100000), "");
  EXPECT_EQ(form.SamplerDropDown.ListIndex(), -1);
}

TEST_F(PickLists, TheMethodsListIsEmptyUntilMethodsFirstChanges) {
  EXPECT_EQ(form.SamplerDropDown.ListCount(), 0);
  StoreRowOne();
  Focus(form.SamplingMethod(1));
  EXPECT_TRUE(form.SamplerDropDown.Visible());
  Focus(form.Description(1));  // leaving it offers nothing and changes nothing
  ExpectClosed(form.SamplerDropDown);
  EXPECT_EQ(form.SamplingMethod(1).Text(), "");
  // The focus was sent to Description, but closing the list moves it on to the column after the
  // methods, in the row the list was opened for.
  EXPECT_EQ(form.ActiveControl(), &form.Penetration(1));
}

TEST_F(PickLists, TypingIntoMethodsRebuildsTheListButNotTheRows) {
  StoreRowOne();
  form.TabStrip1.UserSelectTab(1);
  // Each key changes Methods and rebuilds the list, yet no item "A" from the first key remains.
  testing_support::Type(form.Methods, "AB");
  EXPECT_EQ(form.SamplerDropDown.Items(), (std::vector<std::string>{"AB", ""}));
  form.TabStrip1.UserSelectTab(2);
  PickMethod(1, 0);
  EXPECT_EQ(form.LithologyRecords(1).SamplingMethod, "AB");
  // The method in the list is replaced, while cell and record keep "AB": a row holds its own copy
  // of the text and no link to the item.
  form.Methods.SetText("Split Spoon");
  EXPECT_EQ(form.SamplingMethod(1).Text(), "AB");
  EXPECT_EQ(form.LithologyRecords(1).SamplingMethod, "AB");
}

TEST_F(PickLists, AListIsLaidOverTheCellThatGetsTheFocus) {
  Focus(form.StrataPattern(3));
  EXPECT_TRUE(form.StrataDropDown.Visible());
  EXPECT_EQ(form.StrataDropDown.Left(), 1560);
  // Rows are 540 apart and the first is at 720, so row 3 lies at 1800.
  EXPECT_EQ(form.StrataDropDown.Top(), 720 + 540 * 2);
  EXPECT_EQ(form.StrataDropDown.Width(), 2475);
  // The list takes the focus over from the cell, so keys and choices go to it at once.
  EXPECT_EQ(form.ActiveControl(), &form.StrataDropDown);
  EXPECT_EQ(form.PickerRow, 3);

  form.Methods.SetText("Split Spoon");
  Focus(form.SamplingMethod(7));
  EXPECT_FALSE(form.StrataDropDown.Visible()) << "leaving the strata list closed it";
  EXPECT_TRUE(form.SamplerDropDown.Visible());
  EXPECT_EQ(form.SamplerDropDown.Left(), 5100);
  EXPECT_EQ(form.SamplerDropDown.Top(), 720 + 540 * 6);
  EXPECT_EQ(form.ActiveControl(), &form.SamplerDropDown);
  EXPECT_EQ(form.PickerRow, 7);

  EXPECT_EQ(form.StrataDropDown.GetFont().name, "Fixedsys");
  EXPECT_EQ(form.StrataDropDown.GetFont().size, 9);
}

TEST_F(PickLists, AStrataChoiceInAStoredRowIsStoredAndMovesOn) {
  StoreRowOne();
  PickStrata(1, kSandyLs);
  // The cell gets only the code, without its padding, the dash or the name that the item shows.
  EXPECT_EQ(form.StrataPattern(1).Text(), "SLS");
  EXPECT_EQ(form.LithologyRecords(1).StrataPattern, "SLS");
  // Storing the pattern must leave the rest of the record as it was.
  EXPECT_EQ(form.LithologyRecords(1).ToDepth, 10);
  ExpectClosed(form.StrataDropDown);
  EXPECT_EQ(form.ActiveControl(), &form.StrataCode(1));

  PickStrata(1, kTopsoil);  // a pattern can be replaced
  EXPECT_EQ(form.StrataPattern(1).Text(), "TS");
  EXPECT_EQ(form.LithologyRecords(1).StrataPattern, "TS");
}

TEST_F(PickLists, AStrataChoiceInARowWithoutToDepthChangesOnlyTheCell) {
  StoreRowOne();
  // Row 2 has no To depth yet. The choice is kept in the cell, and the focus still moves on as in
  // a stored row.
  PickStrata(2, kSandyLs);
  EXPECT_EQ(form.StrataPattern(2).Text(), "SLS");
  EXPECT_EQ(form.LithologyRecords.Count(), 1);
  EXPECT_EQ(form.RecordCount, 1);
  EXPECT_EQ(form.ActiveControl(), &form.StrataCode(2));
  // The record gets the pattern when the row is stored later.
  form.ToDepth(2).SetText("12");
  form.FromDepth(2).SetText("10");
  // Storing takes the row's cells as they are now, and so the pattern chosen earlier reaches the
  // new record.
  form.StoreRow(2);
  EXPECT_EQ(form.LithologyRecords(2).StrataPattern, "SLS");
}

TEST_F(PickLists, SeparatorsAndTheEmptyStrataItemChangeNothing) {
  StoreRowOne();
  // A real pattern is chosen first, so that a separator or an empty item written by mistake would
  // be seen.
  PickStrata(1, kSandyLs);
  for (int item : {kSeparator1, kSeparator2, kEmptyStrata}) {
    PickStrata(1, item);
    EXPECT_EQ(form.StrataPattern(1).Text(), "SLS") << item;
    EXPECT_EQ(form.LithologyRecords(1).StrataPattern, "SLS") << item;
    ExpectClosed(form.StrataDropDown);
    EXPECT_EQ(form.ActiveControl(), &form.StrataCode(1)) << item;
  }
}

TEST_F(PickLists, LeavingAListWithoutAChoiceClosesItAndMovesOn) {
  StoreRowOne();
  PickStrata(1, kSandyLs);
  Focus(form.StrataPattern(1));
  Focus(form.Remarks(4));  // the list loses the focus to another control
  ExpectClosed(form.StrataDropDown);
  EXPECT_EQ(form.StrataPattern(1).Text(), "SLS");
  // The focus ends beside the list's own cell, in row 1, and not at Remarks(4), where the user was
  // heading.
  EXPECT_EQ(form.ActiveControl(), &form.StrataCode(1));

  form.Methods.SetText("Split Spoon");
  Focus(form.SamplingMethod(1));
  Focus(form.Description(1));
  ExpectClosed(form.SamplerDropDown);
  EXPECT_EQ(form.ActiveControl(), &form.Penetration(1));
}

TEST_F(PickLists, AMethodChoiceIsWrittenWholeAndTheEmptyItemEmptiesIt) {
  StoreRowOne();
  form.Methods.SetText("Split Spoon\r\nShelby Tube");
  // Item 1 is the second line. A method is written with its spaces, whereas a strata item is cut
  // down to its code.
  PickMethod(1, 1);
  EXPECT_EQ(form.SamplingMethod(1).Text(), "Shelby Tube");
  EXPECT_EQ(form.LithologyRecords(1).SamplingMethod, "Shelby Tube");
  ExpectClosed(form.SamplerDropDown);
  EXPECT_EQ(form.ActiveControl(), &form.Penetration(1));

  // The empty item is a real choice here and clears cell and record; in the strata list it changes
  // nothing.
  PickMethod(1, 2);  // the empty item
  EXPECT_EQ(form.SamplingMethod(1).Text(), "");
  EXPECT_EQ(form.LithologyRecords(1).SamplingMethod, "");

  PickMethod(2, 0);  // no To depth: only the cell
  EXPECT_EQ(form.SamplingMethod(2).Text(), "Split Spoon");
  EXPECT_EQ(form.LithologyRecords.Count(), 1);
  EXPECT_EQ(form.ActiveControl(), &form.Penetration(2));
}

TEST_F(PickLists, InATestPitTheMethodListMovesOnToRemarks) {
  form.TabStrip1.UserSelectTab(1);
  // The type is switched from tab 1, and with no key pressed before it the switch needs no answer.
  testing_support::Click(form.LogType(3));
  form.TabStrip1.UserSelectTab(2);
  ASSERT_EQ(form.LogTypeNo, LogKind::TestPit);
  // Methods is filled after the switch, because a change of type empties it and the list with it.
  form.Methods.SetText("Backhoe");
  PickMethod(4, 0);
  EXPECT_EQ(form.SamplingMethod(4).Text(), "Backhoe");
  // A test pit hides Penetration and Rate, so the next column that can take the focus is Remarks.
  EXPECT_EQ(form.ActiveControl(), &form.Remarks(4));
  Focus(form.SamplingMethod(5));
  // Leaving without a choice must take the same way on as a choice does.
  Focus(form.Description(5));
  EXPECT_EQ(form.ActiveControl(), &form.Remarks(5));
}

}  // namespace
