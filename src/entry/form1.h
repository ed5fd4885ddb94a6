#pragma once
// Form1, the main window: its controls (the window design), the module variables of the log
// being edited, and the handlers of the main window. The controls are the only store of the
// header fields and of the two well tables; the lithology intervals live in LithologyRecords.
//
// The handlers are spread over the sources of entry/ by what they do: form1.cpp (start-up, tab
// switch, ending), form1_design.cpp (the design), lithology_table.cpp (records and pages),
// key_filter.cpp, depth_checks.cpp, log_types.cpp, pick_lists.cpp, insert_delete.cpp.
#include <cstdint>
#include <functional>
#include <string>

#include "entry/lithology_record.h"
#include "entry/log_types.h"
#include "entry/table_rows.h"
#include "forms/form.h"
#include "platform/desktop.h"

namespace entry {

using forms::Control;
using forms::ControlArray;
using forms::Kind;

class Form1 : public forms::Form {
 public:
  // Keeps only a reference to the desktop, which must outlive the window.
  explicit Form1(platform::Desktop& desktop);

  platform::Desktop& desktop() const { return desktop_; }

  // Ends the program at once (set by the program; closes every window).
  std::function<void()> endProgram;

 private:
  // Used in the member initializers below, which run in declaration order once the base form is
  // built. A container must therefore be declared above the controls placed in it: &File is valid
  // in Open's initializer only because File comes first. The frames themselves pass no container.
  Control& Make(Kind kind, const char* name, Control* container = nullptr) {
    return Add(kind, name, container);
  }

 public:
  // --- The window design (places, captions and fonts are set in form1_design.cpp) ---
  Control& File = Make(Kind::MenuItem, "File");
  Control& Open = Make(Kind::MenuItem, "Open", &File);
  Control& Sep1 = Make(Kind::MenuItem, "Sep1", &File);
  Control& Save = Make(Kind::MenuItem, "Save", &File);
  Control& SaveAs = Make(Kind::MenuItem, "SaveAs", &File);
  Control& Sep2 = Make(Kind::MenuItem, "Sep2", &File);
  Control& MenuPrint = Make(Kind::MenuItem, "MenuPrint", &File);
  Control& Sep3 = Make(Kind::MenuItem, "Sep3", &File);
  Control& Exit = Make(Kind::MenuItem, "Exit", &File);
  Control& Help = Make(Kind::MenuItem, "Help");
  Control& MenuBackground = Make(Kind::MenuItem, "MenuBackground", &Help);
  Control& MenuInstruct = Make(Kind::MenuItem, "MenuInstruct", &Help);
  Control& MenuPattern = Make(Kind::MenuItem, "MenuPattern", &Help);
  Control& MenuDisclaimer = Make(Kind::MenuItem, "MenuDisclaimer", &Help);
  Control& About = Make(Kind::MenuItem, "About", &Help);

  Control& TabStrip1 = Make(Kind::TabStrip, "TabStrip1");
  // Header is what tab 1 shows; the three frames after it belong to tab 2 and start hidden.
  Control& Header = Make(Kind::Frame, "Header");
  Control& Data = Make(Kind::Frame, "Data");
  Control& WellString = Make(Kind::Frame, "WellString");
  Control& FilterPack = Make(Kind::Frame, "FilterPack");

  // Frame Header.
  Control& Label1 = Make(Kind::Label, "Label1", &Header);
  ControlArray LogType;  // indexed by the numbers of the log types
  Control& ID = Make(Kind::ComboBox, "ID", &Header);
  Control& IDLabel = Make(Kind::Label, "IDLabel", &Header);
  Control& Units = Make(Kind::ComboBox, "Units", &Header);
  Control& UnitsLabel = Make(Kind::Label, "UnitsLabel", &Header);
  Control& StartDate = Make(Kind::ComboBox, "StartDate", &Header);
  Control& StartTime = Make(Kind::ComboBox, "StartTime", &Header);
  Control& StartLabel = Make(Kind::Label, "StartLabel", &Header);
  Control& FinishDate = Make(Kind::ComboBox, "FinishDate", &Header);
  Control& FinishTime = Make(Kind::ComboBox, "FinishTime", &Header);
  Control& FinishLabel = Make(Kind::Label, "FinishLabel", &Header);
  Control& DateLabel = Make(Kind::Label, "DateLabel", &Header);
  Control& TimeLabel = Make(Kind::Label, "TimeLabel", &Header);
  Control& Elevation = Make(Kind::ComboBox, "Elevation", &Header);
  Control& ElevationLabel = Make(Kind::Label, "ElevationLabel", &Header);
  Control& Datum = Make(Kind::ComboBox, "Datum", &Header);
  Control& DatumLabel = Make(Kind::Label, "DatumLabel", &Header);
  Control& CompName = Make(Kind::ComboBox, "CompName", &Header);
  Control& CompNameLabel = Make(Kind::Label, "CompNameLabel", &Header);
  Control& SiteName = Make(Kind::ComboBox, "SiteName", &Header);
  Control& SiteNameLabel = Make(Kind::Label, "SiteNameLabel", &Header);
  Control& Location = Make(Kind::ComboBox, "Location", &Header);
  Control& LocationLabel = Make(Kind::Label, "LocationLabel", &Header);
  Control& Inspector = Make(Kind::ComboBox, "Inspector", &Header);
  Control& InspectorLabel = Make(Kind::Label, "InspectorLabel", &Header);
  Control& Contractor = Make(Kind::ComboBox, "Contractor", &Header);
  Control& ContractorLabel = Make(Kind::Label, "ContractorLabel", &Header);
  Control& Conditions = Make(Kind::ComboBox, "Conditions", &Header);
  Control& ConditionsLabel = Make(Kind::Label, "ConditionsLabel", &Header);
  Control& EquipType = Make(Kind::ComboBox, "EquipType", &Header);
  Control& EquipTypeLabel = Make(Kind::Label, "EquipTypeLabel", &Header);
  Control& TorqDimLevel = Make(Kind::ComboBox, "TorqDimLevel", &Header);
  Control& TorqDimLevelLabel = Make(Kind::Label, "TorqDimLevelLabel", &Header);
  Control& Comments = Make(Kind::TextBox, "Comments", &Header);
  Control& CommentsLabel = Make(Kind::Label, "CommentsLabel", &Header);
  Control& Methods = Make(Kind::TextBox, "Methods", &Header);
  Control& MethodLabel = Make(Kind::Label, "MethodLabel", &Header);
  Control& PrintLogo = Make(Kind::CheckBox, "PrintLogo", &Header);
  Control& PrintLogoCaption = Make(Kind::Label, "PrintLogoCaption", &Header);

  // Frame Data: the lithology table, rows 1 to kTableRows (its columns: lithology_columns.h).
  ControlArray RecordNo, FromDepth, ToDepth, StrataPattern, StrataCode, Description, SampleNo,
      SamplingMethod, Penetration, Rate, Remarks;
  Control& NoLabel = Make(Kind::Label, "NoLabel", &Data);
  Control& FromLabel = Make(Kind::Label, "FromLabel", &Data);
  Control& ToLabel = Make(Kind::Label, "ToLabel", &Data);
  Control& DepthLabel = Make(Kind::Label, "DepthLabel", &Data);
  Control& PatternLabel = Make(Kind::Label, "PatternLabel", &Data);
  Control& CodeLabel = Make(Kind::Label, "CodeLabel", &Data);
  Control& DescriptionLabel = Make(Kind::Label, "DescriptionLabel", &Data);
  Control& SampleNoLabel = Make(Kind::Label, "SampleNoLabel", &Data);
  Control& SamplerLabel = Make(Kind::Label, "SamplerLabel", &Data);
  Control& PenetrationLabel = Make(Kind::Label, "PenetrationLabel", &Data);
  Control& RateLabel = Make(Kind::Label, "RateLabel", &Data);
  Control& RemarksLabel = Make(Kind::Label, "RemarksLabel", &Data);
  Control& PgUpBttn = Make(Kind::CommandButton, "PgUpBttn", &Data);
  Control& PgDnBttn = Make(Kind::CommandButton, "PgDnBttn", &Data);
  Control& InsertBttn = Make(Kind::CommandButton, "InsertBttn", &Data);
  Control& DeleteBttn = Make(Kind::CommandButton, "DeleteBttn", &Data);
  // One list for all ten rows, hidden at load. Form_Load puts the strata items here instead of
  // giving each StrataPattern cell its own.
  Control& StrataDropDown = Make(Kind::ComboBox, "StrataDropDown", &Data);
  Control& SamplerDropDown = Make(Kind::ComboBox, "SamplerDropDown", &Data);

  // Frame WellString.
  Control& StringStandUp = Make(Kind::ComboBox, "StringStandUp", &WellString);
  Control& StringStandUpLabel = Make(Kind::Label, "StringStandUpLabel", &WellString);
  ControlArray StringRecordNo, StringFromDepth, StringToDepth, StringType, StringDescription;
  Control& StringNoLabel = Make(Kind::Label, "StringNoLabel", &WellString);
  Control& StringFromDepthLabel = Make(Kind::Label, "StringFromDepthLabel", &WellString);
  Control& StringToDepthLabel = Make(Kind::Label, "StringToDepthLabel", &WellString);
  Control& StringDepthLabel = Make(Kind::Label, "StringDepthLabel", &WellString);
  Control& StringTypeLabel = Make(Kind::Label, "StringTypeLabel", &WellString);
  Control& StringDescriptionLabel = Make(Kind::Label, "StringDescriptionLabel", &WellString);

  // Frame FilterPack.
  Control& TotalDepth = Make(Kind::ComboBox, "TotalDepth", &FilterPack);
  Control& TotalDepthLabel = Make(Kind::Label, "TotalDepthLabel", &FilterPack);
  ControlArray SealRecordNo, SealFromDepth, SealToDepth, SealOrFilter, SealDescription;
  Control& SealNoLabel = Make(Kind::Label, "SealNoLabel", &FilterPack);
  Control& SealFromDepthLabel = Make(Kind::Label, "SealFromDepthLabel", &FilterPack);
  Control& SealToDepthLabel = Make(Kind::Label, "SealToDepthLabel", &FilterPack);
  Control& SealDepthLabel = Make(Kind::Label, "SealDepthLabel", &FilterPack);
  Control& SealOrFilterLabel = Make(Kind::Label, "SealOrFilterLabel", &FilterPack);
  Control& SealDescriptionLabel = Make(Kind::Label, "SealDescriptionLabel", &FilterPack);

  // --- Module variables (integers of the log model are 16-bit signed) ---
  int16_t PickerRow = 0;
  int16_t CurrentPage = 1;
  bool ToDepthOK = true;
  bool StringDepthOK = true;
  bool SealDepthOK = true;
  int16_t ToDepthRow = 0;
  int16_t StringDepthRow = 0;
  int16_t SealDepthRow = 0;
  std::string LogFilePath;  // the system's bytes (UTF-8)
  int16_t RecordCount = 0;
  bool LogSaved = true;
  bool LogUntouched = true;
  bool LoadingLog = false;
  LogKind LogTypeNo = LogKind::BoringLog;
  bool ShowingPage = false;
  int16_t LogTypeClickCount = 0;
  RecordArray LithologyRecords;

  // --- Start-up, tabs, unsaved edits, ending (form1.cpp) ---
  void Form_Load();
  void Form_QueryUnload(bool& Cancel);
  void Form_Unload();
  void TabStrip1_Click();
  void Exit_Click();
  // The log has edits that are not saved, and the user has touched it.
  void MarkLogChanged();
  // A change the user made to what a control holds, with keys or without them (a choice with
  // the mouse or the wheel, a click on the logo check box, a paste).
  void Form_UserChange(Control& control);

  // --- Records and pages (lithology_table.cpp) ---
  void StoreRow(int row);
  void ShowPage();
  // Empties every cell of a row, From and To first.
  void ClearRow(int row);
  void PgDnBttn_Click();
  void PgUpBttn_Click();
  // The row-edit handlers: store the row when its To cell is not empty.
  void StrataCode_Change(int index);
  void Description_Change(int index);
  void SampleNo_Change(int index);
  void Penetration_Change(int index);
  void Rate_Change(int index);
  void Remarks_Change(int index);
  void StrataPattern_LostFocus(int index);
  void SamplingMethod_LostFocus(int index);

  // --- Keyboard filter (key_filter.cpp) ---
  void Form_KeyPress(int& KeyAscii);

  // --- Depth checks (depth_checks.cpp) ---
  void ToDepth_GotFocus(int index);
  void ToDepth_LostFocus(int index);
  void StringToDepth_GotFocus(int index);
  void StringToDepth_LostFocus(int index);
  void SealToDepth_GotFocus(int index);
  void SealToDepth_LostFocus(int index);
  // The focus is in a To cell whose depth was refused and has not been put right yet.
  bool RefusedDepthHasFocus() const;

  // --- Log types (log_types.cpp) ---
  void LogType_Click(int index);
  void SetLogType(int NewType);

  // --- Pick lists (pick_lists.cpp) ---
  void StrataPattern_GotFocus(int index);
  void SamplingMethod_GotFocus(int index);
  void StrataDropDown_Click();
  void StrataDropDown_LostFocus();
  void SamplerDropDown_Click();
  void SamplerDropDown_LostFocus();
  void ApplyStrataPick();
  void ApplySamplerPick();
  void Methods_Change();

  // --- Inserting and deleting records (insert_delete.cpp) ---
  void InsertBttn_Click();
  void DeleteBttn_Click();
  // Opens a gap by moving the chosen record and the later ones down, last one first, so none is
  // overwritten before it is copied. The choice must be a record on the current page, so nothing
  // can be added after the last record this way. An empty answer changes nothing.
  void InsertRecord();
  // The next record takes over the deleted interval. With 14 records and page 2 showing, only
  // answers that round to 11 up to 14 are accepted; others beep and ask again. Deleting the only
  // record resets the array instead of shrinking it to zero.
  void DeleteRecord();

 private:
  void BuildDesign();    // form1_design.cpp
  void ConnectEvents();  // form1.cpp
  // Asks before unsaved edits are discarded; true when the program may end.
  bool MayEnd();
  // TabStrip1_Click is putting the Sub-Surface Data tab back.
  bool keepingTab2_ = false;

  platform::Desktop& desktop_;
};

}  // namespace entry
