// The three log types and the layout of each.
#include "entry/form1.h"

namespace entry {

namespace {

constexpr const char* kLogTypeWarning =
    "Changing the Log Type will cause several data fields to be cleared!\r\n\r\n"
    "Are you sure you wish continue?";

struct TypeLayout {
  const char* idCaption;
  const char* torqDimLevelCaption;
  int torqDimLevelLeft, torqDimLevelWidth;
  int torqDimLevelLabelWidth;  // the right-aligned label ends 45 twips left of the field
  const char* methodCaption;
};

// Index 0 is Boring Log, 1 Monitoring Well, 2 Test Pit. The field always ends at 9195.
constexpr TypeLayout kLayouts[] = {
    {"Boring No.:", "Sample Hammer Torque:", 7740, 1455, 2235, "Sampling Methods:"},
    {"Well No.:", "Water Level Below Land Surface:", 8520, 675, 3015, "Method of Development:"},
    {"Pit No.:", "Pit Dimensions:", 6960, 2235, 1455, "Sampling Methods:"},
};

}  // namespace

void Form1::LogType_Click(int index) { SetLogType(index); }

void Form1::SetLogType(int NewType) {
  if (NewType < 1 || NewType > 3) return;
  bool asked = false;
  if (!LogUntouched && !LoadingLog) {
    // Every second call that passes the gate is the Click raised by putting the old type back
    // after a No: it must neither ask nor apply.
    LogTypeClickCount = static_cast<int16_t>(LogTypeClickCount + 1);
    if (LogTypeClickCount % 2 == 0) return;
    const platform::MsgResult answer = desktop_.MsgBox(
        kLogTypeWarning, "Warning", platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
        platform::MsgDefault::Second);
    asked = true;
    if (answer != platform::MsgResult::Yes) {
      LogType(LogTypeNo).SetValue(1);
      // When the old button was still selected no Click came back to make the count even;
      // count it here so that the next click of the user asks again.
      if (LogTypeClickCount % 2 != 0)
        LogTypeClickCount = static_cast<int16_t>(LogTypeClickCount + 1);
      return;
    }
  }

  LogTypeClickCount = 0;
  LogTypeNo = static_cast<int16_t>(NewType);

  const TypeLayout& layout = kLayouts[NewType - 1];
  IDLabel.SetCaption(layout.idCaption);
  TorqDimLevelLabel.SetCaption(layout.torqDimLevelCaption);
  TorqDimLevel.SetText("");
  TorqDimLevel.SetLeft(layout.torqDimLevelLeft);
  TorqDimLevel.SetWidth(layout.torqDimLevelWidth);
  TorqDimLevelLabel.SetWidth(layout.torqDimLevelLabelWidth);
  MethodLabel.SetCaption(layout.methodCaption);
  Methods.SetText("");  // rebuilds the sampling-method list through Methods_Change

  // Monitoring wells have no lithology table: its columns are left as they are.
  if (NewType != 2) {
    const bool penetration = NewType == 1;
    PenetrationLabel.SetVisible(penetration);
    RateLabel.SetVisible(penetration);
    for (int i = 1; i <= 10; ++i) {
      Penetration(i).SetVisible(penetration);
      Rate(i).SetVisible(penetration);
    }
    // For a test pit the remarks take the room of the two penetration columns.
    const int remarksLeft = penetration ? 7500 : 5820;
    const int remarksWidth = penetration ? 1755 : 3435;
    RemarksLabel.SetLeft(remarksLeft);
    RemarksLabel.SetWidth(remarksWidth);
    for (int i = 1; i <= 10; ++i) {
      Remarks(i).SetLeft(remarksLeft);
      Remarks(i).SetWidth(remarksWidth);
    }
  }

  if (NewType == 2) {
    LithologyRecords.Reset();
    RecordCount = 0;
  } else if (NewType == 3) {
    for (int k = 1; k <= LithologyRecords.Count(); ++k) {
      LithologyRecords(k).Penetration.clear();
      LithologyRecords(k).Rate.clear();
    }
  }

  // The frames for the tab shown; the rows are redrawn by the next ShowPage.
  const bool tab1 = TabStrip1.SelectedTab() == 1;
  Header.SetVisible(tab1);
  Data.SetVisible(!tab1 && NewType != 2);
  WellString.SetVisible(!tab1 && NewType == 2);
  FilterPack.SetVisible(!tab1 && NewType == 2);

  if (asked) {
    LogSaved = false;
    LogFilePath.clear();
  }
}

}  // namespace entry
