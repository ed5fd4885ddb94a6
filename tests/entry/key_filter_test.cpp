// The main window's keyboard filter: what each kind of field lets through, Enter as Tab, and
// the marking of the log as changed by every key.
#include <gtest/gtest.h>

#include <string>

#include "entry/form1.h"
#include "support/scripted_desktop.h"
#include "support/user_actions.h"

namespace {

using entry::Form1;
using forms::Control;
using testing_support::Focus;
using testing_support::ScriptedDesktop;
using testing_support::Type;
using testing_support::TypeKey;

// These are the outcomes of a key as the caller of PreviewKey sees them. Passes hands back the
// same code, DroppedWithBeep hands back 0 with one beep, and TabSent hands back 13 while the focus
// leaves the field.
enum class Then { Passes, DroppedWithBeep, TabSent };

// The table fills this struct by position, so the order of the fields matters: {"ToDepth", 1, 13,
// Then::TabSent} is Enter in the first row of that column.
struct KeyCase {
  const char* field;
  int index;  // row of a table column, 0 for a single control
  int key;
  Then then;
};

constexpr int kUnencodable = forms::kUnencodableKey;
constexpr int kEscape = 27;
constexpr int kCtrlA = 1;
// It passes in Comments and in ID, so text fields are not limited to 7-bit characters.
constexpr int kEAcute = 0xE9;  // a Windows-1252 letter beyond ASCII

// Field kind x key. Text boxes: Comments, Description, SealDescription; numeric: Elevation and
// the depth fields; every other control: single-line fields, combos, check box, buttons.
const KeyCase kKeyCases[] = {
    {"Comments", 0, 'a', Then::Passes},
    {"Comments", 0, 13, Then::Passes},
    {"Comments", 0, '"', Then::DroppedWithBeep},
    {"Comments", 0, kEscape, Then::Passes},
    {"Comments", 0, kEAcute, Then::Passes},
    {"Comments", 0, kUnencodable, Then::DroppedWithBeep},
    {"Methods", 0, '-', Then::Passes},
    {"Description", 3, 13, Then::Passes},
    {"Description", 3, '"', Then::DroppedWithBeep},
    {"Remarks", 10, '\'', Then::Passes},
    {"StringDescription", 2, '"', Then::DroppedWithBeep},
    {"SealDescription", 9, 8, Then::Passes},
    {"SealDescription", 9, 13, Then::Passes},

    {"Elevation", 0, '0', Then::Passes},
    {"Elevation", 0, '9', Then::Passes},
    {"Elevation", 0, '.', Then::Passes},
    {"Elevation", 0, '-', Then::Passes},
    {"Elevation", 0, 8, Then::Passes},
    {"Elevation", 0, 13, Then::TabSent},
    {"Elevation", 0, '+', Then::DroppedWithBeep},
    {"Elevation", 0, 'e', Then::DroppedWithBeep},
    {"Elevation", 0, ' ', Then::DroppedWithBeep},
    {"Elevation", 0, ',', Then::DroppedWithBeep},
    {"Elevation", 0, '"', Then::DroppedWithBeep},
    {"Elevation", 0, kEscape, Then::DroppedWithBeep},
    {"Elevation", 0, kUnencodable, Then::DroppedWithBeep},

    {"ToDepth", 1, '5', Then::Passes},
    {"ToDepth", 1, '.', Then::Passes},
    {"ToDepth", 1, 8, Then::Passes},
    {"ToDepth", 1, 13, Then::TabSent},
    {"ToDepth", 4, '-', Then::DroppedWithBeep},
    {"ToDepth", 4, 'f', Then::DroppedWithBeep},
    {"ToDepth", 4, kCtrlA, Then::DroppedWithBeep},
    {"ToDepth", 4, 9, Then::DroppedWithBeep},
    {"ToDepth", 4, 10, Then::DroppedWithBeep},
    {"ToDepth", 4, '/', Then::DroppedWithBeep},
    {"ToDepth", 4, ':', Then::DroppedWithBeep},
    {"StringToDepth", 1, '0', Then::Passes},
    {"StringToDepth", 1, 13, Then::TabSent},
    {"StringToDepth", 2, '-', Then::DroppedWithBeep},
    {"SealToDepth", 10, '7', Then::Passes},
    {"SealToDepth", 10, kEscape, Then::DroppedWithBeep},
    {"StringStandUp", 0, '.', Then::Passes},
    {"StringStandUp", 0, '-', Then::DroppedWithBeep},
    {"StringStandUp", 0, 13, Then::TabSent},
    {"TotalDepth", 0, '3', Then::Passes},
    {"TotalDepth", 0, 'x', Then::DroppedWithBeep},
    {"TotalDepth", 0, kUnencodable, Then::DroppedWithBeep},

    {"ID", 0, 'B', Then::Passes},
    {"ID", 0, '-', Then::Passes},
    {"ID", 0, kEscape, Then::Passes},
    {"ID", 0, kCtrlA, Then::Passes},
    {"ID", 0, 8, Then::Passes},
    {"ID", 0, kEAcute, Then::Passes},
    {"ID", 0, 13, Then::TabSent},
    {"ID", 0, '"', Then::DroppedWithBeep},
    {"ID", 0, kUnencodable, Then::DroppedWithBeep},
    {"Units", 0, '\'', Then::Passes},
    {"StrataCode", 2, '"', Then::DroppedWithBeep},
    {"StrataCode", 2, 13, Then::TabSent},
    {"Rate", 5, '/', Then::Passes},
    {"StringType", 1, 'R', Then::Passes},
    {"StringType", 1, 13, Then::TabSent},
    {"SealOrFilter", 3, '"', Then::DroppedWithBeep},
    {"PrintLogo", 0, ' ', Then::Passes},
    {"PrintLogo", 0, 13, Then::TabSent},
    {"PgDnBttn", 0, '"', Then::DroppedWithBeep},
    {"PgDnBttn", 0, 13, Then::TabSent},
};

// A fresh main window with the frame of the field shown, as a user gets there.
struct Window {
  // The order of these members matters, because C++ initialises them as declared. The form keeps
  // to the desktop it is given, and the field is looked up through the finished form.
  ScriptedDesktop desktop;
  Form1 form{desktop};
  Control& field;
  // The result of Find is dereferenced at once, so a table entry must name a control that exists
  // under that index. The lookup runs before Load, in the initialiser, because a reference member
  // cannot be bound later.
  explicit Window(const KeyCase& c) : field(*form.Find(c.field, c.index)) {
    form.Load();
    const std::string& frame = field.container()->name();
    // The two well frames show only for log type 2, while the log starts as type 1. No question
    // comes up here because no key has been pressed yet.
    if (frame == "WellString" || frame == "FilterPack") form.LogType(2).UserClick();
    // Load leaves the first tab selected, which shows the Header frame. Fields of the other frames
    // need tab 2 before they can take the focus.
    if (frame != "Header") form.TabStrip1.UserSelectTab(2);
  }
};

// A failure is labelled with the numeric code, which also works for control characters: Enter in
// the first depth cell reads "ToDepth(1) key 13".
std::string Describe(const KeyCase& c) {
  return std::string(c.field) + "(" + std::to_string(c.index) + ") key " + std::to_string(c.key);
}

// A new window per case starts with zero beeps and with both log flags true, so the counts below
// are absolute and no case depends on the one before it.
TEST(KeyFilter, FieldKindByKey) {
  for (const KeyCase& c : kKeyCases) {
    Window w(c);
    Control& field = w.field;
    Focus(field);
    // The filter judges a key by the control that has the focus. If the focus did not arrive, the
    // checks below would describe another field, so the test stops here.
    ASSERT_EQ(w.form.ActiveControl(), &field) << Describe(c);
    const std::string before = field.Text();

    const int code = w.form.PreviewKey(c.key);

    // Both flags must fall whatever the outcome, even for a key that is dropped and changes no
    // text.
    EXPECT_FALSE(w.form.LogSaved) << Describe(c);
    EXPECT_FALSE(w.form.LogUntouched) << Describe(c);
    EXPECT_EQ(field.Text(), before) << "the filter itself writes nothing: " << Describe(c);
    switch (c.then) {
      case Then::Passes:
        EXPECT_EQ(code, c.key) << Describe(c);
        EXPECT_EQ(w.desktop.beeps, 0) << Describe(c);
        EXPECT_EQ(w.form.ActiveControl(), &field) << Describe(c);
        break;
      case Then::DroppedWithBeep:
        // A code of 0 is how the filter cancels a key; the focus stays where it was.
        EXPECT_EQ(code, 0) << Describe(c);
        EXPECT_EQ(w.desktop.beeps, 1) << Describe(c);
        EXPECT_EQ(w.form.ActiveControl(), &field) << Describe(c);
        break;
      case Then::TabSent:
        EXPECT_EQ(code, 13) << "Enter itself is not dropped: " << Describe(c);
        EXPECT_EQ(w.desktop.beeps, 0) << Describe(c);
        // Here it is enough that the focus has left the field. The next test names the control it
        // goes to.
        EXPECT_NE(w.form.ActiveControl(), &field) << Describe(c);
        break;
    }
  }
}

TEST(KeyFilter, EnterMovesToTheNextControlOfTheTabOrder) {
  ScriptedDesktop desktop;
  Form1 form(desktop);
  form.Load();
  // The carriage return in the string stands for the Enter key. It moves the focus from Elevation
  // to Datum and leaves no character behind in the number.
  Type(form.Elevation, "12.5\r");
  EXPECT_EQ(form.ActiveControl(), &form.Datum);
  EXPECT_EQ(form.Elevation.Text(), "12.5");
  // In a text box Enter keeps its own meaning: the focus stays and the single key becomes the pair
  // CR LF in the text.
  Type(form.Comments, "line one\rline two");
  EXPECT_EQ(form.ActiveControl(), &form.Comments);
  EXPECT_EQ(form.Comments.Text(), "line one\r\nline two");
  form.TabStrip1.UserSelectTab(2);
  Type(form.ToDepth(1), "10\r");
  EXPECT_NE(form.ActiveControl(), &form.ToDepth(1));
  EXPECT_EQ(form.LithologyRecords(1).ToDepth, 10) << "the depth was checked on the way out";
}

TEST(KeyFilter, TypedTextKeepsOnlyWhatTheFieldTakes) {
  ScriptedDesktop desktop;
  Form1 form(desktop);
  form.Load();
  Type(form.Elevation, "-12.5 ft");
  EXPECT_EQ(form.Elevation.Text(), "-12.5");
  // The minus, the digits and the point pass; the space, the "f" and the "t" are dropped with one
  // beep each, which makes 3.
  EXPECT_EQ(desktop.beeps, 3);
  Type(form.SiteName, "Lot \"7\"\x1b");
  EXPECT_EQ(form.SiteName.Text(), "Lot 7\x1b");
  // The count runs on from 3: the two quotes add 2, and Escape passes without a sound.
  EXPECT_EQ(desktop.beeps, 5);
  form.TabStrip1.UserSelectTab(2);
  // The minus is dropped here although Elevation takes it, since depth fields allow no sign. The
  // second point passes because the filter looks at one key at a time.
  Type(form.ToDepth(1), "-12.5.3");
  EXPECT_EQ(form.ToDepth(1).Text(), "12.5.3") << "single keys: the leading number is 12.5";
  Type(form.Description(1), "3\" core\x1b");
  EXPECT_EQ(form.Description(1).Text(), "3 core\x1b");
  EXPECT_EQ(form.LithologyRecords(1).ToDepth, 12.5);
  EXPECT_EQ(form.LithologyRecords(1).Description, "3 core\x1b");
}

TEST(KeyFilter, EveryKeyMarksTheLogChangedAndMovingAboutDoesNot) {
  ScriptedDesktop desktop;
  Form1 form(desktop);
  form.Load();
  // Moving about with the mouse alone leaves the log saved and untouched.
  Focus(form.ID);
  form.TabStrip1.UserSelectTab(2);
  // Paging down and up again changes the displayed page twice, so these expectations also cover
  // the redrawing of the table.
  testing_support::Click(form.PgDnBttn);
  testing_support::Click(form.PgUpBttn);
  EXPECT_TRUE(form.LogSaved);
  EXPECT_TRUE(form.LogUntouched);

  // The list mixes accepted and dropped keys. Writing int{'1'} gives every element the same type,
  // which a braced list in a range-based for needs to compile.
  for (int key : {int{'1'}, 13, int{'"'}, 8, kUnencodable, 0x80}) {
    // Both flags are raised again for each key; otherwise the first key would leave them false and
    // the later ones would prove nothing.
    form.LogSaved = true;
    form.LogUntouched = true;
    // The focus is set anew in each round because Enter, the second key, moves it away.
    Focus(form.ToDepth(2));
    TypeKey(form, key);
    EXPECT_FALSE(form.LogSaved) << key;
    EXPECT_FALSE(form.LogUntouched) << key;
  }
}

}  // namespace
