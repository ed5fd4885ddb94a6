// Switching the log type: the question, the layout of the type and what it clears.
#include "entry/log_types.h"
#include "entry/form1.h"

namespace entry {

namespace {

constexpr const char* kLogTypeWarning =
    "Changing the Log Type will cause several data fields to be cleared!\r\n\r\n"
    "Are you sure you wish continue?";

}  // namespace

void Form1::LogType_Click(int index) { SetLogType(index); }

void Form1::SetLogType(int NewType) {
  if (NewType < 1 || NewType > kLogTypeCount) return;
  bool asked = false;
  if (!LogUntouched && !LoadingLog) {
    // Every second call that passes the gate is the Click raised by putting the old type back
    // after a No: it must neither ask nor apply.
    LogTypeClickCount = static_cast<int16_t>(LogTypeClickCount + 1);
    if (LogTypeClickCount % 2 == 0) return;
    const bool yes = platform::AskWarning(desktop_, kLogTypeWarning);
    asked = true;
    if (!yes) {
      LogType(NumberOf(LogTypeNo)).SetValue(1);
      // When the old button was still selected no Click came back to make the count even;
      // count it here so that the next click of the user asks again.
      if (LogTypeClickCount % 2 != 0)
        LogTypeClickCount = static_cast<int16_t>(LogTypeClickCount + 1);
      return;
    }
  }

  LogTypeClickCount = 0;
  LogTypeNo = KindOf(NewType);

  const LogTypeInfo& type = InfoOf(LogTypeNo);
  IDLabel.SetCaption(type.idCaption);
  TorqDimLevelLabel.SetCaption(type.torqDimLevelCaption);
  TorqDimLevel.SetText("");
  TorqDimLevel.SetLeft(type.torqDimLevelLeft);
  TorqDimLevel.SetWidth(type.torqDimLevelWidth);
  TorqDimLevelLabel.SetWidth(type.torqDimLevelLabelWidth);
  MethodLabel.SetCaption(type.methodCaption);
  Methods.SetText("");  // rebuilds the sampling-method list through Methods_Change

  // A type without a lithology table leaves its columns as they are.
  if (type.lithologyTable) {
    const bool penetration = type.penetration;
    PenetrationLabel.SetVisible(penetration);
    RateLabel.SetVisible(penetration);
    for (int i = 1; i <= kTableRows; ++i) {
      Penetration(i).SetVisible(penetration);
      Rate(i).SetVisible(penetration);
    }
    // Without them the remarks take the room of the two penetration columns.
    const int remarksLeft = penetration ? 7500 : 5820;
    const int remarksWidth = penetration ? 1755 : 3435;
    RemarksLabel.SetLeft(remarksLeft);
    RemarksLabel.SetWidth(remarksWidth);
    for (int i = 1; i <= kTableRows; ++i) {
      Remarks(i).SetLeft(remarksLeft);
      Remarks(i).SetWidth(remarksWidth);
    }
  }

  if (!type.lithologyTable) {
    LithologyRecords.Reset();
    RecordCount = 0;
  } else if (!type.penetration) {
    for (int k = 1; k <= LithologyRecords.Count(); ++k) {
      LithologyRecords(k).Penetration.clear();
      LithologyRecords(k).Rate.clear();
    }
  }

  // The frames for the tab shown; the rows are redrawn by the next ShowPage.
  const bool tab1 = TabStrip1.SelectedTab() == 1;
  Header.SetVisible(tab1);
  Data.SetVisible(!tab1 && type.lithologyTable);
  WellString.SetVisible(!tab1 && !type.lithologyTable);
  FilterPack.SetVisible(!tab1 && !type.lithologyTable);

  if (asked) {
    LogSaved = false;
    LogFilePath.clear();
  }
}

}  // namespace entry
