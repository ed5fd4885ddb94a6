// The window design of Form1: every control's place and size (twips), caption, font and kind,
// and the tab order.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "entry/form1.h"
#include "entry/lithology_columns.h"

namespace entry {

namespace {

// All three bytes are equal, so the value gives the same grey whether a colour is read as
// red-green-blue or as blue-green-red.
constexpr int kGrey = 0xC0C0C0;

// The arguments are left, top, width and height, in twips, and for a control in a frame they count
// from that frame's corner.
void Place(Control& c, int left, int top, int width, int height) {
  c.Move(left, top, width, height);
}

// Starts from the default font, so only weight and underline differ from the labels whose font is
// left alone; face and size stay the same.
forms::Font HeaderLabelFont(bool underline = false) {
  forms::Font f;
  f.bold = true;
  f.underline = underline;
  return f;
}

forms::Font UnderlinedFont() {
  forms::Font f;
  f.underline = true;
  return f;
}

// Leaves the font as it is: bold or underlined heads get theirs from a separate SetFont call in
// BuildDesign. The alignment is written on each call, so leaving out the last argument means left.
void Label(Control& c, const char* caption, int left, int top, int width, int height,
           forms::Align align = forms::Align::Left) {
  c.SetCaption(caption);
  c.alignment = align;
  Place(c, left, top, width, height);
}

void Field(Control& c, int left, int top, int width, int height) {
  Place(c, left, top, width, height);
}

void MultiLine(Control& c, int left, int top, int width, int height, forms::ScrollBars bars) {
  c.multiLine = true;
  c.scrollBars = bars;
  Place(c, left, top, width, height);
}

// A From cell: grey and disabled, since only the program writes it.
void WrittenByTheProgram(Control& from) {
  // The colour only shows the state; SetEnabled is what keeps the user out. BuildDesign also
  // leaves these cells out of the tab order, so a new column of this sort needs both.
  from.backColor = kGrey;
  from.SetEnabled(false);
}

// Row i of a well table at y: its number, From, To, list-only combo and description, with the
// same columns in both well tables.
struct WellColumns {
  // These are control names, not captions. The struct is filled by position and its members are
  // all of one type, so two names in the wrong order would still compile.
  const char* no;
  const char* from;
  const char* to;
  const char* list;
  const char* description;
};
struct WellArrays {
  // The arrays of Form1 that WellRow appends to, in the same order as the names in WellColumns.
  // Here too a swapped pair compiles, and the cells would then land in the wrong column.
  ControlArray* no;
  ControlArray* from;
  ControlArray* to;
  ControlArray* list;
  ControlArray* description;
};
void WellRow(forms::Form& form, Control& frame, const WellColumns& names, int i, int y,
             const WellArrays& arrays) {
  // The row number i is both the index of each control and the text of its number label. Each call
  // appends one control to each array, so the rows are built once each and in rising order from 1,
  // as the handlers look cells up by row.
  Control& no = form.Add(Kind::Label, names.no, &frame, i);
  Label(no, std::to_string(i).c_str(), 120, y + 60, 255, 255, forms::Align::Right);
  arrays.no->push_back(&no);
  Control& from = form.Add(Kind::ComboBox, names.from, &frame, i);
  // Each cell overlaps the next by 15 twips, one pixel at 96 dpi: From ends at 420 + 615 = 1035
  // while To begins at 1020. To and the list, and the list and the description, meet in the same
  // way, so a changed width means moving the cells to its right.
  Field(from, 420, y, 615, 315);
  WrittenByTheProgram(from);
  arrays.from->push_back(&from);
  Control& to = form.Add(Kind::ComboBox, names.to, &frame, i);
  Field(to, 1020, y, 615, 315);
  arrays.to->push_back(&to);
  Control& list = form.Add(Kind::ComboBox, names.list, &frame, i);
  // The user can only choose from the list; its items are added in Form_Load.
  list.editable = false;
  Field(list, 1620, y, 1095, 315);
  arrays.list->push_back(&list);
  Control& description = form.Add(Kind::TextBox, names.description, &frame, i);
  // The box is 555 high and the rows are mostly 540 apart, so it too overlaps the row below by 15.
  MultiLine(description, 2700, y, 1755, 555, forms::ScrollBars::Vertical);
  arrays.description->push_back(&description);
}

// Every cell of each column is named by the column's head.
void NameCells(std::span<const std::pair<ControlArray*, Control*>> heads) {
  // Works on the cells already in the arrays, so it has to run after the loop that builds the
  // rows; on an empty array it would name nothing and report nothing.
  for (const auto& [column, head] : heads)
    for (Control* cell : *column) cell->NameBy({head});
}

}  // namespace

// Gives the single controls, which the member initialisers have already created, their place and
// look, and creates the numbered ones (log types and table cells) while filling their arrays. The
// constructor calls it once, before ConnectEvents: that function indexes the arrays filled here,
// and until it runs no handler of Form1 is attached, so the values set here do not count as edits.
// Which frames and pick lists are visible at the start is left to Form_Load.
void Form1::BuildDesign() {
  SetCaption("Corvane - Geologic Log Reporting");
  style.fixedBorder = true;
  style.minimizeButton = true;
  style.maximizeButton = false;
  // Goes with Form_KeyPress, which filters keys for the whole window and not for one control.
  keyPreview = true;
  SetWidth(9480);
  SetHeight(7110);

  // Menus: access letters only, no shortcut keys.
  File.SetCaption("&File");
  Open.SetCaption("&Open Log File");
  Save.SetCaption("&Save Log File");
  SaveAs.SetCaption("Save Log File &As");
  MenuPrint.SetCaption("&Print Corvane Report");
  Exit.SetCaption("E&xit");
  for (Control* sep : {&Sep1, &Sep2, &Sep3}) {
    sep->separator = true;
    sep->SetCaption("-");
  }
  Help.SetCaption("&Help");
  MenuBackground.SetCaption("&Background");
  MenuInstruct.SetCaption("&Instructions");
  MenuPattern.SetCaption("&Strata Pattern Legend");
  // A single "&" marks the access letter and a double one stands for the character itself, so this
  // shows as "License Agreement & Disclaimer" with L as the letter.
  MenuDisclaimer.SetCaption("&License Agreement && Disclaimer");
  About.SetCaption("&About Corvane");

  Place(TabStrip1, 0, 0, 9495, 7095);
  // The order of these two calls numbers the tabs: TabStrip1_Click takes tab 1 for the header and
  // any other for the tables.
  TabStrip1.AddTab("General Information");
  TabStrip1.AddTab("Sub-Surface Data");

  // Header and Data fill the same rectangle, and WellString and FilterPack share it side by side:
  // 60 + 4650 = 4710, then a gap of 60 up to 4770. TabStrip1_Click shows one of these three
  // layouts at a time.
  Place(Header, 60, 360, 9375, 6675);
  Place(Data, 60, 360, 9375, 6675);
  WellString.SetCaption("Well String");
  Place(WellString, 60, 360, 4650, 6675);
  FilterPack.SetCaption("Filter and Seal");
  Place(FilterPack, 4770, 360, 4650, 6675);

  // --- Frame Header ---
  for (const LogTypeInfo& type : kLogTypes) {
    // The index is the number of the log type. Caption, left and width come from the table entry,
    // so a new entry in kLogTypes gets its button here, and only the top and the height are fixed.
    Control& b = Add(Kind::OptionButton, "LogType", &Header, NumberOf(type.kind));
    b.SetCaption(type.name);
    Place(b, type.optionLeft, 240, type.optionWidth, 255);
    LogType.push_back(&b);
  }
  // The first type is selected, and the fields that change with the type show its layout.
  LogType(1).SetValue(1);
  // This entry has to be the type of LogType(1), selected above, and the one Form_Load stores in
  // LogTypeNo. If the three disagreed, the captions would belong to another type than the selected
  // one.
  const LogTypeInfo& first = kLogTypes[0];
  Label(Label1, "Log Type:", 120, 270, 975, 195);

  // A caption beside a one-line field stands 60 lower than the field: (315 - 195) / 2 = 60 centres
  // a caption 195 high on a field 315 high. Move the two together.
  Field(ID, 1140, 600, 2115, 315);
  Label(IDLabel, first.idCaption, 120, 660, 975, 195);
  Field(Units, 5100, 600, 735, 315);
  Label(UnitsLabel, "Units of Measure:", 3480, 660, 1575, 195);
  Field(StartDate, 6540, 660, 1275, 315);
  Field(StartTime, 7920, 660, 1275, 315);
  Label(StartLabel, "Start:", 5940, 720, 555, 195);
  Field(FinishDate, 6540, 1020, 1275, 315);
  Field(FinishTime, 7920, 1020, 1275, 315);
  Label(FinishLabel, "Finish:", 5940, 1080, 555, 195);
  // The blanks belong to the head: its font is underlined further down, and they carry the line
  // beyond the word.
  Label(DateLabel, "       Date      ", 6480, 420, 1395, 195, forms::Align::Center);
  Label(TimeLabel, "       Time      ", 7860, 420, 1395, 195, forms::Align::Center);
  Field(Elevation, 1740, 1020, 1935, 315);
  Label(ElevationLabel, "Surface Elevation:", 120, 1080, 1635, 195);
  Field(Datum, 4620, 1020, 1155, 315);
  Label(DatumLabel, "Datum:", 3900, 1080, 675, 195);
  Field(CompName, 1560, 1440, 7635, 315);
  Label(CompNameLabel, "Company Name:", 120, 1500, 1395, 195);
  Field(SiteName, 1140, 1860, 8055, 315);
  Label(SiteNameLabel, "Site Name:", 120, 1920, 975, 195);
  Field(Location, 1140, 2280, 8055, 315);
  Label(LocationLabel, "Location:", 120, 2340, 975, 195);
  Field(Inspector, 1140, 2700, 8055, 315);
  Label(InspectorLabel, "Logged By:", 120, 2760, 975, 195);
  Field(Contractor, 1140, 3120, 8055, 315);
  Label(ContractorLabel, "Contractor:", 120, 3180, 975, 195);
  Field(Conditions, 1140, 3540, 8055, 315);
  Label(ConditionsLabel, "Conditions:", 120, 3600, 975, 195);
  Field(EquipType, 1680, 3960, 3735, 315);
  Label(EquipTypeLabel, "Equipment Type:", 120, 4020, 1455, 255);
  // Left and width of this field, and the width of its label, depend on the log type. The label
  // begins at 5460 and is aligned right, so its text ends next to the field whatever the width.
  Field(TorqDimLevel, first.torqDimLevelLeft, 3960, first.torqDimLevelWidth, 315);
  Label(TorqDimLevelLabel, first.torqDimLevelCaption, 5460, 4020, first.torqDimLevelLabelWidth, 255,
        forms::Align::Right);
  MultiLine(Comments, 120, 4620, 5295, 1935, forms::ScrollBars::Vertical);
  Label(CommentsLabel, "Comments:", 120, 4380, 975, 255);
  MultiLine(Methods, 5580, 4620, 3615, 1635, forms::ScrollBars::Both);
  Label(MethodLabel, first.methodCaption, 5580, 4380, 2775, 255);
  // The box is only the 195 by 195 square and has no caption of its own; the text beside it is a
  // separate label, which is why PrintLogo needs NameBy below.
  Place(PrintLogo, 5580, 6360, 195, 195);
  PrintLogo.SetValue(1);
  // Not among the labels made bold below, so it keeps the default font.
  Label(PrintLogoCaption, "Include Vellacort Logo on Report", 5820, 6360, 2655, 195);

  for (Control* label :
       {&Label1, &IDLabel, &UnitsLabel, &StartLabel, &FinishLabel, &ElevationLabel, &DatumLabel,
        &CompNameLabel, &SiteNameLabel, &LocationLabel, &InspectorLabel, &ContractorLabel,
        &ConditionsLabel, &EquipTypeLabel, &TorqDimLevelLabel, &CommentsLabel, &MethodLabel})
    label->SetFont(HeaderLabelFont());
  DateLabel.SetFont(HeaderLabelFont(true));
  TimeLabel.SetFont(HeaderLabelFont(true));

  // The captions that name the header fields for a screen reader.
  ID.NameBy({&IDLabel});
  Units.NameBy({&UnitsLabel});
  // Two captions name one field, the row's first and then the column's, since "Start:" alone would
  // not tell the date from the time.
  StartDate.NameBy({&StartLabel, &DateLabel});
  StartTime.NameBy({&StartLabel, &TimeLabel});
  FinishDate.NameBy({&FinishLabel, &DateLabel});
  FinishTime.NameBy({&FinishLabel, &TimeLabel});
  Elevation.NameBy({&ElevationLabel});
  Datum.NameBy({&DatumLabel});
  CompName.NameBy({&CompNameLabel});
  SiteName.NameBy({&SiteNameLabel});
  Location.NameBy({&LocationLabel});
  Inspector.NameBy({&InspectorLabel});
  Contractor.NameBy({&ContractorLabel});
  Conditions.NameBy({&ConditionsLabel});
  EquipType.NameBy({&EquipTypeLabel});
  TorqDimLevel.NameBy({&TorqDimLevelLabel});
  Comments.NameBy({&CommentsLabel});
  Methods.NameBy({&MethodLabel});
  PrintLogo.NameBy({&PrintLogoCaption});

  // --- Frame Data: the lithology table ---
  for (int i = 1; i <= kTableRows; ++i) {
    // Row 1 stands at 720 and each further row 540 lower, so row 3 is at 720 + 540 * 2 = 1800.
    const int y = 720 + 540 * (i - 1);
    Control& no = Add(Kind::Label, "RecordNo", &Data, i);
    Label(no, std::to_string(i).c_str(), 60, y + 60, 255, 255, forms::Align::Right);
    RecordNo.push_back(&no);
    // The column table decides kind, name, left and width of a cell and, through a pointer to
    // member, the array it goes into. Its order is also the tab order within a row. The heads and
    // the pairs for NameCells are listed by hand below, so a new column needs an entry there as
    // well.
    for (const LithologyColumn& column : kLithologyColumns) {
      Control& c = Add(column.kind, column.name, &Data, i);
      if (column.kind == Kind::TextBox)
        MultiLine(c, column.left, y, column.width, 555, forms::ScrollBars::Vertical);
      else
        Field(c, column.left, y, column.width, 315);
      // The column is recognised by the array it fills, not by its name; the tab order below makes
      // the same test.
      if (column.cells == &Form1::FromDepth) WrittenByTheProgram(c);
      (this->*column.cells).push_back(&c);
    }
  }
  Label(NoLabel, "No.", 60, 420, 315, 255, forms::Align::Center);
  Label(FromLabel, "From", 360, 420, 615, 255, forms::Align::Center);
  Label(ToLabel, "To", 960, 420, 615, 255, forms::Align::Center);
  // Spans both depth columns: it begins with From at 360 and ends with To, 360 + 1215 = 960 + 615
  // = 1575.
  Label(DepthLabel, "        Depth        ", 360, 180, 1215, 255, forms::Align::Center);
  DepthLabel.SetFont(UnderlinedFont());
  // Heads of two lines start at 240 and are 435 high, those of one line start at 420 and are 255
  // high; both end at 675, which is 45 above row 1. The well tables keep the same 45.
  Label(PatternLabel, "Strata Pattern ", 1560, 240, 615, 435, forms::Align::Center);
  Label(CodeLabel, "Strata Code", 2160, 240, 615, 435, forms::Align::Center);
  Label(DescriptionLabel, "Description of Material", 2820, 420, 1635, 255);
  Label(SampleNoLabel, "Sample No.", 4500, 240, 615, 435, forms::Align::Center);
  Label(SamplerLabel, "Sampling Method", 5100, 240, 735, 435, forms::Align::Center);
  Label(PenetrationLabel, "Penetration Type", 5820, 240, 855, 435, forms::Align::Center);
  Label(RateLabel, "Penetration Rate", 6660, 240, 855, 435, forms::Align::Center);
  Label(RemarksLabel, "Remarks", 7500, 420, 1755, 255, forms::Align::Center);
  // Each cell is named by the head of its column (and its row); a pick list by the column it
  // fills.
  const std::pair<ControlArray*, Control*> heads[] = {{&FromDepth, &FromLabel},
                                                      {&ToDepth, &ToLabel},
                                                      {&StrataPattern, &PatternLabel},
                                                      {&StrataCode, &CodeLabel},
                                                      {&Description, &DescriptionLabel},
                                                      {&SampleNo, &SampleNoLabel},
                                                      {&SamplingMethod, &SamplerLabel},
                                                      {&Penetration, &PenetrationLabel},
                                                      {&Rate, &RateLabel},
                                                      {&Remarks, &RemarksLabel}};
  NameCells(heads);
  StrataDropDown.NameBy({&PatternLabel});
  SamplerDropDown.NameBy({&SamplerLabel});

  PgUpBttn.SetCaption("Page Up");
  // The four buttons are 1080 apart and 1035 wide, which leaves 45 between them.
  Place(PgUpBttn, 240, 6240, 1035, 315);
  PgDnBttn.SetCaption("Page Down");
  Place(PgDnBttn, 1320, 6240, 1035, 315);
  InsertBttn.SetCaption("Insert Row");
  Place(InsertBttn, 2400, 6240, 1035, 315);
  DeleteBttn.SetCaption("Delete Row");
  Place(DeleteBttn, 3480, 6240, 1035, 315);

  StrataDropDown.editable = false;
  Place(StrataDropDown, 4800, 5940, 2475, 345);
  // In a fixed-pitch font every character is equally wide, so items laid out with blanks line up
  // in the open list. SamplerDropDown keeps the default font.
  forms::Font fixedPitch;
  fixedPitch.name = "Fixedsys";
  fixedPitch.size = 9;
  StrataDropDown.SetFont(fixedPitch);
  SamplerDropDown.editable = false;
  Place(SamplerDropDown, 4800, 6300, 2475, 315);

  // --- Frame WellString ---
  Field(StringStandUp, 2340, 240, 1275, 315);
  Label(StringStandUpLabel, "Standup Length:", 1080, 300, 1275, 195);
  // Row 1 is at 1140 and row 10 at 1140 + 540 * 9 = 6000.
  for (int i = 1; i <= kTableRows; ++i) {
    WellRow(*this, WellString,
            {"StringRecordNo", "StringFromDepth", "StringToDepth", "StringType",
             "StringDescription"},
            i, 1140 + 540 * (i - 1),
            {&StringRecordNo, &StringFromDepth, &StringToDepth, &StringType, &StringDescription});
  }
  Label(StringNoLabel, "No.", 120, 840, 315, 255, forms::Align::Center);
  Label(StringFromDepthLabel, "From", 420, 840, 615, 255, forms::Align::Center);
  Label(StringToDepthLabel, "To", 1020, 840, 615, 255, forms::Align::Center);
  Label(StringDepthLabel, "        Depth        ", 420, 600, 1215, 255, forms::Align::Center);
  StringDepthLabel.SetFont(UnderlinedFont());
  Label(StringTypeLabel, "String Type", 1860, 660, 555, 435, forms::Align::Center);
  Label(StringDescriptionLabel, "Description of Material", 2700, 840, 1635, 255);
  StringStandUp.NameBy({&StringStandUpLabel});
  const std::pair<ControlArray*, Control*> stringHeads[] = {
      {&StringFromDepth, &StringFromDepthLabel},
      {&StringToDepth, &StringToDepthLabel},
      {&StringType, &StringTypeLabel},
      {&StringDescription, &StringDescriptionLabel}};
  NameCells(stringHeads);

  // --- Frame FilterPack ---
  Field(TotalDepth, 2400, 300, 1275, 315);
  Label(TotalDepthLabel, "Total Depth:", 1440, 360, 975, 195);
  // Row 1 starts 60 lower than in the Well String frame and row 9 is at 1200 + 540 * 8 = 5520.
  // With row 10 at 6000, the last rows of the two tables stand level, as both frames have the same
  // top.
  for (int i = 1; i <= kTableRows; ++i) {
    // Row 10 stands 480 below row 9, not 540.
    WellRow(*this, FilterPack,
            {"SealRecordNo", "SealFromDepth", "SealToDepth", "SealOrFilter", "SealDescription"}, i,
            i <= 9 ? 1200 + 540 * (i - 1) : 6000,
            {&SealRecordNo, &SealFromDepth, &SealToDepth, &SealOrFilter, &SealDescription});
  }
  Label(SealNoLabel, "No.", 120, 900, 315, 255, forms::Align::Center);
  Label(SealFromDepthLabel, "From", 420, 900, 615, 255, forms::Align::Center);
  Label(SealToDepthLabel, "To", 1020, 900, 615, 255, forms::Align::Center);
  Label(SealDepthLabel, "        Depth        ", 420, 660, 1215, 255, forms::Align::Center);
  SealDepthLabel.SetFont(UnderlinedFont());
  Label(SealOrFilterLabel, "Annular Fill Material", 1620, 720, 975, 435, forms::Align::Center);
  Label(SealDescriptionLabel, "Description of Material", 2700, 900, 1635, 255);
  TotalDepth.NameBy({&TotalDepthLabel});
  const std::pair<ControlArray*, Control*> sealHeads[] = {{&SealFromDepth, &SealFromDepthLabel},
                                                          {&SealToDepth, &SealToDepthLabel},
                                                          {&SealOrFilter, &SealOrFilterLabel},
                                                          {&SealDescription,
                                                           &SealDescriptionLabel}};
  NameCells(sealHeads);

  // --- Tab order: the header, the lithology table, the two well tables ---
  std::vector<Control*> order = {&ID,           &Units,      &Elevation,  &Datum,      &StartDate,
                                 &StartTime,    &FinishDate, &FinishTime, &CompName,   &SiteName,
                                 &Location,     &Inspector,  &Contractor, &Conditions, &EquipType,
                                 &TorqDimLevel, &Methods,    &Comments,   &PrintLogo};
  // The option buttons come after all other header fields, although they stand at the top of the
  // frame; the order begins with ID.
  for (int i = 1; i <= kLogTypeCount; ++i) order.push_back(&LogType(i));
  // The From cells are written by the program and take no focus.
  for (int i = 1; i <= kTableRows; ++i)
    for (const LithologyColumn& column : kLithologyColumns)
      if (column.cells != &Form1::FromDepth) order.push_back(&(this->*column.cells)(i));
  // StringStandUp closes this group because it comes first in the Well String frame, ahead of its
  // rows. The order holds the lithology table and the well tables alike, since it is set once and
  // not again here for each log type.
  for (Control* c : {&StrataDropDown, &SamplerDropDown, &PgUpBttn, &PgDnBttn, &InsertBttn,
                     &DeleteBttn, &StringStandUp})
    order.push_back(c);
  // The rows are the outer loop, so Tab goes from To through type and description and then to the
  // next row, not down a column.
  for (int i = 1; i <= kTableRows; ++i)
    for (ControlArray* column : {&StringToDepth, &StringType, &StringDescription})
      order.push_back(&(*column)(i));
  order.push_back(&TotalDepth);
  for (int i = 1; i <= kTableRows; ++i)
    for (ControlArray* column : {&SealToDepth, &SealOrFilter, &SealDescription})
      order.push_back(&(*column)(i));
  // Comes last because the list needs the addresses of cells that exist only once all the loops
  // above have run. The list is moved out, so order is not to be used after this.
  SetTabOrder(std::move(order));
}

}  // namespace entry
