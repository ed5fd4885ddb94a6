#include "entry/form1.h"

#include "entry/center_form.h"
#include "entry/item_lists.h"
#include "entry/strata_codes.h"

namespace entry {

namespace {

constexpr const char* kExitWarning =
    "Exiting will discard all entered data that has not been saved!\r\n\r\n"
    "Are you sure you wish to exit?";

}  // namespace

Form1::Form1(platform::Desktop& desktop) : forms::Form("Form1"), desktop_(desktop) {
  // BuildDesign fills the control arrays that ConnectEvents indexes, so it must run first. Values
  // it sets also reach no handler, since none is connected yet.
  BuildDesign();
  ConnectEvents();
}

void Form1::ConnectEvents() {
  OnLoad = [this] { Form_Load(); };
  OnUnload = [this] { Form_Unload(); };
  QueryUnload = [this](bool& cancel) { Form_QueryUnload(cancel); };
  KeyPress = [this](int& key) { Form_KeyPress(key); };
  UserChange = [this](Control& control) { Form_UserChange(control); };
  TabStrip1.Click = [this] { TabStrip1_Click(); };
  Exit.Click = [this] { Exit_Click(); };
  for (int i = 1; i <= kLogTypeCount; ++i) LogType(i).Click = [this, i] { LogType_Click(i); };
  Methods.Change = [this] { Methods_Change(); };
  for (int i = 1; i <= kTableRows; ++i) {
    ToDepth(i).GotFocus = [this, i] { ToDepth_GotFocus(i); };
    ToDepth(i).LostFocus = [this, i] { ToDepth_LostFocus(i); };
    StringToDepth(i).GotFocus = [this, i] { StringToDepth_GotFocus(i); };
    StringToDepth(i).LostFocus = [this, i] { StringToDepth_LostFocus(i); };
    SealToDepth(i).GotFocus = [this, i] { SealToDepth_GotFocus(i); };
    SealToDepth(i).LostFocus = [this, i] { SealToDepth_LostFocus(i); };
    StrataPattern(i).GotFocus = [this, i] { StrataPattern_GotFocus(i); };
    SamplingMethod(i).GotFocus = [this, i] { SamplingMethod_GotFocus(i); };
    StrataPattern(i).LostFocus = [this, i] { StrataPattern_LostFocus(i); };
    SamplingMethod(i).LostFocus = [this, i] { SamplingMethod_LostFocus(i); };
    StrataCode(i).Change = [this, i] { StrataCode_Change(i); };
    Description(i).Change = [this, i] { Description_Change(i); };
    SampleNo(i).Change = [this, i] { SampleNo_Change(i); };
    Penetration(i).Change = [this, i] { Penetration_Change(i); };
    Rate(i).Change = [this, i] { Rate_Change(i); };
    Remarks(i).Change = [this, i] { Remarks_Change(i); };
  }
  StrataDropDown.Click = [this] { StrataDropDown_Click(); };
  StrataDropDown.LostFocus = [this] { StrataDropDown_LostFocus(); };
  SamplerDropDown.Click = [this] { SamplerDropDown_Click(); };
  SamplerDropDown.LostFocus = [this] { SamplerDropDown_LostFocus(); };
  PgDnBttn.Click = [this] { PgDnBttn_Click(); };
  PgUpBttn.Click = [this] { PgUpBttn_Click(); };
  InsertBttn.Click = [this] { InsertBttn_Click(); };
  DeleteBttn.Click = [this] { DeleteBttn_Click(); };
}

void Form1::Form_Load() {
  ToDepthOK = true;
  StringDepthOK = true;
  SealDepthOK = true;
  ShowingPage = false;

  CenterForm(*this, desktop_);

  // The design already selects LogType(1) and shows the Boring Log layout.
  LogTypeNo = LogKind::BoringLog;

  Header.SetVisible(true);
  Data.SetVisible(false);
  WellString.SetVisible(false);
  FilterPack.SetVisible(false);

  SamplerDropDown.SetVisible(false);
  StrataDropDown.SetVisible(false);

  for (const std::string& item : StrataItems()) StrataDropDown.AddItem(item);
  for (int i = 1; i <= kTableRows; ++i) {
    for (std::string_view item : kStringTypeItems) StringType(i).AddItem(std::string(item));
    for (std::string_view item : kSealOrFilterItems) SealOrFilter(i).AddItem(std::string(item));
  }

  LithologyRecords.Reset();

  CurrentPage = 1;
  PgUpBttn.SetEnabled(false);

  LoadingLog = false;
  LogSaved = true;
  LogUntouched = true;
}

void Form1::TabStrip1_Click() {
  if (keepingTab2_) return;
  if (TabStrip1.SelectedTab() == 1 && RefusedDepthHasFocus()) {
    // The click on the tab took the focus from a depth that was then refused, and the focus is
    // back in its cell: the cell stays in sight, or the user's next keys would go where no one
    // sees them. Its table is not redrawn, which would put the refused row's old depth back.
    keepingTab2_ = true;
    TabStrip1.SetSelectedTab(2);
    keepingTab2_ = false;
    return;
  }
  if (TabStrip1.SelectedTab() == 1) {
    Header.SetVisible(true);
    Data.SetVisible(false);
    WellString.SetVisible(false);
    FilterPack.SetVisible(false);
  } else {
    Header.SetVisible(false);
    const bool lithology = InfoOf(LogTypeNo).lithologyTable;
    Data.SetVisible(lithology);
    WellString.SetVisible(!lithology);
    FilterPack.SetVisible(!lithology);
    ShowPage();
  }
}

void Form1::MarkLogChanged() {
  LogSaved = false;
  LogUntouched = false;
}

// Every change the user makes counts, not only those made with keys: a log changed with the
// mouse alone would otherwise be replaced by Open, or emptied by a change of log type, without
// their questions.
void Form1::Form_UserChange(Control& control) {
  // A choice from a pick list counts when it fills its cell (ApplyStrataPick, ApplySamplerPick),
  // not when it only closes the list; a change of log type counts after a Yes to its question.
  if (&control == &StrataDropDown || &control == &SamplerDropDown) return;
  if (control.name() == "LogType") return;
  MarkLogChanged();
}

// Ending: at once when nothing is unsaved; otherwise only after a Yes, as Open asks before it
// replaces the log. A No leaves the window, the log and its flags as they are.
bool Form1::MayEnd() {
  if (LogSaved) return true;
  return platform::AskWarning(desktop_, kExitWarning);
}

void Form1::Exit_Click() {
  if (MayEnd() && endProgram) endProgram();
}

// The close box or the system menu.
void Form1::Form_QueryUnload(bool& Cancel) { Cancel = !MayEnd(); }

void Form1::Form_Unload() {
  if (endProgram) endProgram();
}

}  // namespace entry
