#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/windows1252.h"
#include "support/user_actions.h"

namespace {

using forms::Control;
using forms::Form;
using forms::Kind;
using testing_support::Focus;

// The boxes are added to the form before the handlers and the tab order refer to them. A test may
// replace a handler, but then has to write the log entry itself.
struct FocusFixture : ::testing::Test {
  Form form{"Test"};
  Control& a = form.Add(Kind::TextBox, "A");
  Control& b = form.Add(Kind::TextBox, "B");
  Control& c = form.Add(Kind::TextBox, "C");
  std::vector<std::string> log;
  void SetUp() override {
    for (Control* ctl : {&a, &b, &c}) {
      ctl->GotFocus = [this, ctl] { log.push_back("Got" + ctl->name()); };
      ctl->LostFocus = [this, ctl] { log.push_back("Lost" + ctl->name()); };
    }
    form.SetTabOrder({&a, &b, &c});
  }
};

TEST_F(FocusFixture, MoveDeliversLostThenGot) {
  Focus(a);
  // Drops the "GotA" of the preparation, so that only the move under test is compared.
  log.clear();
  Focus(b);
  EXPECT_EQ(log, (std::vector<std::string>{"LostA", "GotB"}));
  EXPECT_EQ(form.ActiveControl(), &b);
}

TEST_F(FocusFixture, SetFocusInsideLostFocusRunsAfterTheMove) {
  Focus(a);
  a.LostFocus = [this] {
    log.push_back("LostA");
    a.SetFocus();
  };
  log.clear();
  Focus(b);
  // The move to B ends first; then the focus comes back with its own events.
  EXPECT_EQ(log, (std::vector<std::string>{"LostA", "GotB", "LostB", "GotA"}));
  EXPECT_EQ(form.ActiveControl(), &a);
}

TEST_F(FocusFixture, LastRequestWins) {
  Focus(a);
  b.GotFocus = [this] {
    log.push_back("GotB");
    c.SetFocus();
    a.SetFocus();
  };
  log.clear();
  Focus(b);
  EXPECT_EQ(log, (std::vector<std::string>{"LostA", "GotB", "LostB", "GotA"}));
}

TEST_F(FocusFixture, SendTabSkipsHiddenAndDisabled) {
  Focus(a);
  b.SetVisible(false);
  form.SendTab();
  EXPECT_EQ(form.ActiveControl(), &c);
  b.SetVisible(true);
  // The focus is on C, the last in the order, so the search starts again at A, skips it and stops
  // at B.
  a.SetEnabled(false);
  form.SendTab();  // wraps round past the disabled A
  EXPECT_EQ(form.ActiveControl(), &b);
}

// Tab and Shift+Tab stop once in an option group, at its selected button; a group with none
// selected yet stops at every button.
TEST(TabOrder, AnOptionGroupIsOneTabStop) {
  Form form("F");
  Control& before = form.Add(Kind::TextBox, "Before");
  Control& frame = form.Add(Kind::Frame, "Frame");
  Control& o1 = form.Add(Kind::OptionButton, "O", &frame, 1);
  Control& o2 = form.Add(Kind::OptionButton, "O", &frame, 2);
  Control& o3 = form.Add(Kind::OptionButton, "O", &frame, 3);
  Control& after = form.Add(Kind::TextBox, "After");
  form.SetTabOrder({&before, &o1, &o2, &o3, &after});

  Focus(before);
  form.SendTab();
  EXPECT_EQ(form.ActiveControl(), &o1) << "none selected yet";
  form.SendTab();
  EXPECT_EQ(form.ActiveControl(), &o2);

  o2.UserClick();
  Focus(before);
  form.SendTab();
  EXPECT_EQ(form.ActiveControl(), &o2);
  form.SendTab();
  EXPECT_EQ(form.ActiveControl(), &after);
  form.SendBackTab();
  EXPECT_EQ(form.ActiveControl(), &o2);
  form.SendBackTab();
  EXPECT_EQ(form.ActiveControl(), &before);
}

TEST(ControlEvents, CodeSetTextRaisesChangeOnceAndOnlyOnChange) {
  Form form("F");
  Control& t = form.Add(Kind::TextBox, "T");
  int changes = 0;
  t.Change = [&] { ++changes; };
  t.SetText("x");
  t.SetText("x");
  // The first and the third call change the text and count; the second sets the text already
  // there. User input and code raise Change alike.
  t.UserSetText("xy");
  EXPECT_EQ(changes, 2);
  Control& label = form.Add(Kind::Label, "L");
  label.Change = [&] { ++changes; };
  label.SetCaption("caption");
  EXPECT_EQ(changes, 2);
}

TEST(ControlEvents, OptionButtonsSelectOneOfTheirContainer) {
  Form form("F");
  Control& frame = form.Add(Kind::Frame, "Frame");
  Control& o1 = form.Add(Kind::OptionButton, "O", &frame, 1);
  Control& o2 = form.Add(Kind::OptionButton, "O", &frame, 2);
  Control& other = form.Add(Kind::OptionButton, "Other");
  other.SetValue(1);
  o1.SetValue(1);
  std::vector<int> clicks;
  o1.Click = [&] { clicks.push_back(1); };
  o2.Click = [&] { clicks.push_back(2); };
  o2.UserClick();
  o2.UserClick();  // already selected: no second Click
  o1.SetValue(1);  // code selects: Click as well
  EXPECT_EQ(clicks, (std::vector<int>{2, 1}));
  EXPECT_EQ(o1.Value(), 1);
  EXPECT_EQ(o2.Value(), 0);
  EXPECT_EQ(other.Value(), 1);  // another container keeps its choice
}

TEST(ControlEvents, ListIndexRaisesClickWhenItChanges) {
  Form form("F");
  Control& list = form.Add(Kind::ComboBox, "L");
  list.editable = false;
  list.AddItem("one");
  list.AddItem("two");
  int clicks = 0;
  list.Click = [&] { ++clicks; };
  list.SetListIndex(1);
  EXPECT_EQ(list.Text(), "two");
  list.SetListIndex(1);
  // Clearing the selection is a change as well: the moves to 1 and to -1 make the two clicks, and
  // the repeated 1 makes none.
  list.SetListIndex(-1);
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(clicks, 2);
}

TEST(Windows1252, RoundTripsAndDropsWhatItCannotHold) {
  EXPECT_EQ(forms::Utf8ToWindows1252("a\xc3\xa9\xe2\x82\xac"), std::string("a\xe9\x80"));
  EXPECT_EQ(forms::Windows1252ToUtf8(std::string("a\xe9\x80")), "a\xc3\xa9\xe2\x82\xac");
  EXPECT_EQ(forms::Utf8ToWindows1252("x\xe4\xb8\xad"
                                     "y"),
            "xy");  // a CJK character is left out
  EXPECT_EQ(forms::WithoutDoubleQuotes("say \"hi\""), "say hi");
}

}  // namespace

namespace {

// UserChange follows the user's actions that change what a control holds, after their events.
TEST(UserChange, ComesAfterTheUsersChangesAndNotTheProgramsOrTheUnchanged) {
  Form form{"Test"};
  Control& text = form.Add(Kind::TextBox, "Text");
  Control& list = form.Add(Kind::ComboBox, "List");
  list.editable = false;
  list.SetItems({"a", "b"});
  Control& box = form.Add(Kind::CheckBox, "Box");
  Control& one = form.Add(Kind::OptionButton, "One");
  Control& two = form.Add(Kind::OptionButton, "Two");
  Control& button = form.Add(Kind::CommandButton, "Button");
  one.SetValue(1);
  std::vector<std::string> log;
  for (Control* c : {&text, &list, &box, &one, &two, &button})
    c->Click = c->Change = [&log, c] { log.push_back(c->name() + " event"); };
  form.UserChange = [&log](Control& c) { log.push_back(c.name() + " changed"); };
  // A Click that declines: the old option is selected again.
  two.Click = [&] { one.SetValue(1); };

  text.SetText("program");
  list.SetListIndex(0);
  text.UserSetText("program");  // the text it holds
  list.UserChoose(0);           // the item already chosen
  one.UserClick();              // selected already
  two.UserClick();              // declined
  button.UserClick();
  text.UserSetText("typed");
  list.UserChoose(1);
  box.UserClick();
  EXPECT_EQ(log,
            (std::vector<std::string>{"Text event", "List event", "List event", "One event",
                                      "Button event", "Text event", "Text changed", "List event",
                                      "List changed", "Box event", "Box changed"}));
}

}  // namespace
