// Insert Row and Delete Row.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "entry/depth_text.h"
#include "entry/form1.h"

namespace entry {

namespace {

// To the nearest whole number, a half to the even neighbour (12.5 -> 12, 13.5 -> 14).
double RoundHalfToEven(double v) {
  const double below = std::floor(v);
  const double fraction = v - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// Asks for a record number shown on the current page until one comes, or an empty answer
// (also Cancel) ends the prompt; nullopt when nothing has been entered or the user gave up.
std::optional<int> AskRecordOnPage(Form1& form, const char* prompt, const char* title) {
  const int n = form.LithologyRecords.Count();
  if (n == 1 && form.ToDepth(1).Text().empty()) return std::nullopt;
  const int first = (form.CurrentPage - 1) * kTableRows + 1;
  const int last = std::min(n, form.CurrentPage * kTableRows);
  for (;;) {
    const std::string answer = form.desktop().InputBox(prompt, title);
    if (answer.empty()) return std::nullopt;
    // Compared as a number, so that answers beyond 16 bits are only numbers off the page.
    const double k = RoundHalfToEven(LeadingNumber(answer));
    if (k >= first && k <= last) return static_cast<int>(k);
    form.desktop().Beep();
  }
}

}  // namespace

void Form1::InsertBttn_Click() { InsertRecord(); }
void Form1::DeleteBttn_Click() { DeleteRecord(); }

void Form1::InsertRecord() {
  const int n = LithologyRecords.Count();
  // Record numbers and RecordCount are 16-bit: a log already at the limit takes no more.
  if (n >= std::numeric_limits<int16_t>::max()) {
    desktop().Beep();
    return;
  }
  const std::optional<int> answer =
      AskRecordOnPage(*this, "INSERT RECORD ABOVE WHICH ROW?", "Insert Record");
  if (!answer) return;
  const int k = *answer;
  // The number was typed into the input box, not the window: no key press has marked the log.
  MarkLogChanged();

  LithologyRecords.Resize(n + 1);
  for (int i = n + 1; i >= k + 1; --i) {
    // Each moved record keeps its interval: its From is the To of the record above it.
    LithologyRecords(i) = LithologyRecords(i - 1);
    LithologyRecords(i).FromDepth = i >= 3 ? LithologyRecords(i - 2).ToDepth : 0;
  }
  LithologyRecords(k) = LithologyRecord{};
  ShowPage();

  const int r = k - ((CurrentPage - 1) * kTableRows + 1) + 1;
  // The To cell is emptied before the text cells: with it empty, their Change events store
  // nothing.
  ClearRow(r);
  ToDepth(r).SetFocus();
  RecordCount = static_cast<int16_t>(n + 1);
}

void Form1::DeleteRecord() {
  const std::optional<int> answer = AskRecordOnPage(*this, "DELETE WHICH RECORD?", "Delete Record");
  if (!answer) return;
  const int k = *answer;
  MarkLogChanged();
  const int n = LithologyRecords.Count();
  const int first = (CurrentPage - 1) * kTableRows + 1;
  const int last = std::min(n, CurrentPage * kTableRows);

  // The record after the deleted one takes over the deleted interval.
  for (int j = k; j <= n - 1; ++j) {
    LithologyRecords(j) = LithologyRecords(j + 1);
    LithologyRecords(j).FromDepth = j >= 2 ? LithologyRecords(j - 1).ToDepth : 0;
  }
  if (n == 1)
    LithologyRecords.Reset();
  else
    LithologyRecords.Resize(n - 1);
  ShowPage();

  // When the log now ends on this page, the row that showed its last record is empty now.
  if (LithologyRecords.Count() < CurrentPage * kTableRows) ToDepth(last - first + 1).SetFocus();
  RecordCount = static_cast<int16_t>(LithologyRecords.Count());
}

}  // namespace entry
