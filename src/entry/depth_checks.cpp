// The checks of typed To depths in the lithology table and the two well tables. A depth that
// breaks the order of its column is refused: its row is emptied, the system beeps and the focus
// goes back to the cell. While a refusal is pending, every LostFocus of the column checks the
// refused row again, so the cell the user had moved to is never judged.
#include <string>

#include "entry/depth_text.h"
#include "entry/form1.h"

namespace entry {

namespace {

enum class Outcome { Accept, Clear, ClearWithBeep, Refuse };

// The From of the first row is written from = std::string("0"): GCC 12 at -O3 warns falsely
// (-Wrestrict) on from = "0".

// What a depth that is not accepted leaves: the row's From and To empty, a beep unless the
// row was only cleared, and after a refusal the focus back in the To cell.
void EmptyRow(platform::Desktop& desktop, Control& from, Control& to, Outcome outcome) {
  from.SetText("");
  to.SetText("");
  if (outcome != Outcome::Clear) desktop.Beep();
  if (outcome == Outcome::Refuse) to.SetFocus();
}

// The row under check: the remembered (refused) row while a refusal is pending.
int RowUnderCheck(bool columnOK, int16_t rememberedRow, int index) {
  return columnOK || rememberedRow < 1 || rememberedRow > kTableRows ? index : rememberedRow;
}

// The well-string and the filter-and-seal tables: ten fixed rows held only in the cells.
void CheckWellDepth(platform::Desktop& desktop, const ControlArray& fromCells,
                    const ControlArray& toCells, bool& columnOK, int16_t rememberedRow, int index) {
  const int i = RowUnderCheck(columnOK, rememberedRow, index);
  auto T = [&](int k) -> const std::string& { return toCells(k).Text(); };
  auto V = [&](int k) { return LeadingNumber(toCells(k).Text()); };

  Outcome outcome = Outcome::Refuse;
  std::string from;         // From(i) of an accepted depth
  bool chainsNext = false;  // From(i + 1) takes T(i) too
  if (!T(i).empty() && V(i) < 0) {
    // Keys cannot make a depth negative, but a paste can: it would run the table upwards.
    outcome = Outcome::Refuse;
  } else if (i == 1) {
    if (T(1).empty()) {
      outcome = Outcome::Clear;
    } else if (T(2).empty()) {
      outcome = Outcome::Accept;
      from = std::string("0");
    } else if (V(1) < V(2) && V(1) != 0) {
      outcome = Outcome::Accept;
      from = std::string("0");
      chainsNext = true;
    }
  } else if (i < kTableRows) {
    if (T(i).empty() && T(i + 1).empty()) {
      outcome = Outcome::Clear;
    } else if (T(i - 1).empty()) {
      outcome = Outcome::ClearWithBeep;
    } else if (V(i - 1) < V(i) && T(i + 1).empty()) {
      outcome = Outcome::Accept;
      from = T(i - 1);
    } else if (V(i - 1) < V(i) && V(i) < V(i + 1)) {
      outcome = Outcome::Accept;
      from = T(i - 1);
      chainsNext = true;
    }
  } else {  // the last row
    if (T(i).empty()) {
      outcome = Outcome::Clear;
    } else if (T(i - 1).empty()) {
      outcome = Outcome::ClearWithBeep;
    } else if (V(i - 1) < V(i)) {
      outcome = Outcome::Accept;
      from = T(i - 1);
    }
  }

  columnOK = outcome != Outcome::Refuse;
  if (outcome == Outcome::Accept) {
    fromCells(i).SetText(from);
    if (chainsNext) fromCells(i + 1).SetText(T(i));
    return;
  }
  EmptyRow(desktop, fromCells(i), toCells(i), outcome);
}

}  // namespace

void Form1::ToDepth_GotFocus(int index) {
  if (ToDepthOK) ToDepthRow = static_cast<int16_t>(index);
}

void Form1::ToDepth_LostFocus(int index) {
  const int row = RowUnderCheck(ToDepthOK, ToDepthRow, index);
  const int r = static_cast<int>(LeadingNumber(RecordNo(row).Caption()));
  const int n = LithologyRecords.Count();
  const std::string& t = ToDepth(row).Text();
  const double v = LeadingNumber(t);
  auto To = [this](int k) { return LithologyRecords(k).ToDepth; };

  Outcome outcome;
  std::string from;  // the From text of an accepted depth
  if (!t.empty() && r > n + 1) {
    outcome = Outcome::ClearWithBeep;
  } else if (v < 0) {
    // Keys cannot make a depth negative, but a paste can: record 1 would end above its From 0.
    outcome = Outcome::Refuse;
  } else if (n == 1) {
    if (t.empty()) {
      outcome = Outcome::Clear;
    } else if (r == 1 && v > 0) {
      outcome = Outcome::Accept;
      from = std::string("0");
    } else if (r == 2 && v > To(1)) {
      outcome = Outcome::Accept;
      from = DepthText(To(1));
    } else {
      outcome = Outcome::Refuse;
    }
  } else if (r == 1) {
    outcome = v < To(2) ? Outcome::Accept : Outcome::Refuse;
    from = std::string("0");
  } else if (r <= n - 1) {
    outcome = To(r - 1) < v && v < To(r + 1) ? Outcome::Accept : Outcome::Refuse;
    from = DepthText(To(r - 1));
  } else if (t.empty()) {
    outcome = Outcome::Clear;
  } else {
    outcome = v > To(r - 1) ? Outcome::Accept : Outcome::Refuse;
    from = DepthText(To(r - 1));
  }

  ToDepthOK = outcome != Outcome::Refuse;
  if (outcome == Outcome::Accept) {
    FromDepth(row).SetText(from);
    StoreRow(row);
    return;
  }
  EmptyRow(desktop(), FromDepth(row), ToDepth(row), outcome);
}

bool Form1::RefusedDepthHasFocus() const {
  auto refused = [this](const ControlArray& cells, bool columnOK, int16_t row) {
    return !columnOK && row >= 1 && row <= kTableRows && ActiveControl() == &cells(row);
  };
  return refused(ToDepth, ToDepthOK, ToDepthRow) ||
         refused(StringToDepth, StringDepthOK, StringDepthRow) ||
         refused(SealToDepth, SealDepthOK, SealDepthRow);
}

void Form1::StringToDepth_GotFocus(int index) {
  if (StringDepthOK) StringDepthRow = static_cast<int16_t>(index);
}
void Form1::StringToDepth_LostFocus(int index) {
  CheckWellDepth(desktop(), StringFromDepth, StringToDepth, StringDepthOK, StringDepthRow, index);
}
void Form1::SealToDepth_GotFocus(int index) {
  if (SealDepthOK) SealDepthRow = static_cast<int16_t>(index);
}
void Form1::SealToDepth_LostFocus(int index) {
  CheckWellDepth(desktop(), SealFromDepth, SealToDepth, SealDepthOK, SealDepthRow, index);
}

}  // namespace entry
