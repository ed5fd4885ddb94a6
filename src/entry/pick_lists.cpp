// The strata and sampling-method pick lists laid over the table cells.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entry/form1.h"

namespace entry {

namespace {

bool IsTableRow(int row) { return row >= 1 && row <= kTableRows; }

// Blanks only, as the pattern codes are padded with blanks.
std::string TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The list covers the cell (and the cells to its right) and takes the focus in its place, so
// the cell itself is never typed into.
void OpenOver(Control& list, const Control& cell) {
  list.SetLeft(cell.Left());
  list.SetTop(cell.Top());
  list.SetVisible(true);
  list.SetFocus();
}

}  // namespace

void Form1::StrataPattern_GotFocus(int index) {
  // A refused To depth is taking the focus back: opening the list would take it away again.
  if (!ToDepthOK) return;
  OpenOver(StrataDropDown, StrataPattern(index));
  PickerRow = static_cast<int16_t>(index);
}

void Form1::SamplingMethod_GotFocus(int index) {
  // A refused To depth is taking the focus back: opening the list would take it away again.
  if (!ToDepthOK) return;
  OpenOver(SamplerDropDown, SamplingMethod(index));
  PickerRow = static_cast<int16_t>(index);
}

void Form1::StrataDropDown_Click() { ApplyStrataPick(); }
void Form1::StrataDropDown_LostFocus() { ApplyStrataPick(); }
void Form1::SamplerDropDown_Click() { ApplySamplerPick(); }
void Form1::SamplerDropDown_LostFocus() { ApplySamplerPick(); }

// Run by the Click of a choice and again by the LostFocus that follows (and by the Click that
// clearing the choice raises): every run after the first finds no choice and only closes.
void Form1::ApplyStrataPick() {
  const int row = PickerRow;
  if (!IsTableRow(row)) {
    StrataDropDown.SetVisible(false);
    return;
  }
  // The separators and the empty item have no dash: a pattern can be replaced, not emptied.
  const std::string chosen = StrataDropDown.Text();
  const size_t dash = chosen.find('-');
  if (dash != std::string::npos) {
    MarkLogChanged();
    StrataPattern(row).SetText(TrimBlanks(std::string_view(chosen).substr(0, dash)));
    if (!ToDepth(row).Text().empty()) StoreRow(row);
  }
  StrataDropDown.SetListIndex(-1);
  StrataDropDown.SetVisible(false);
  StrataCode(row).SetFocus();
}

void Form1::ApplySamplerPick() {
  const int row = PickerRow;
  if (!IsTableRow(row)) {
    SamplerDropDown.SetVisible(false);
    return;
  }
  const int chosen = SamplerDropDown.ListIndex();
  if (chosen >= 0) {
    // The empty item too: that is how a method is taken out of a row.
    MarkLogChanged();
    SamplingMethod(row).SetText(SamplerDropDown.List(chosen));
    if (!ToDepth(row).Text().empty()) StoreRow(row);
  }
  SamplerDropDown.SetListIndex(-1);
  SamplerDropDown.SetVisible(false);
  if (InfoOf(LogTypeNo).penetration)
    Penetration(row).SetFocus();
  else if (InfoOf(LogTypeNo).lithologyTable)
    Remarks(row).SetFocus();
}

// One item a line of Methods, always ending with an empty item. Only CR ends a line and the
// character after it is dropped with it: a lone LF stays inside its item.
void Form1::Methods_Change() {
  // Handed over whole: a Methods text of many lines must not redraw the list once per line.
  std::vector<std::string> items;
  std::string_view rest = Methods.Text();
  for (size_t cr = rest.find('\r'); cr != std::string_view::npos; cr = rest.find('\r')) {
    items.emplace_back(rest.substr(0, cr));
    rest = cr + 2 < rest.size() ? rest.substr(cr + 2) : std::string_view();
  }
  items.emplace_back(rest);
  if (!rest.empty()) items.emplace_back();
  SamplerDropDown.SetItems(std::move(items));
}

}  // namespace entry
