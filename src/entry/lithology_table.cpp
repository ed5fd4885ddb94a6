// The lithology records and the paged table: StoreRow, ShowPage, the row-edit handlers and
// Page Up / Page Down.
#include <algorithm>
#include <string>

#include "entry/depth_text.h"
#include "entry/form1.h"
#include "entry/lithology_columns.h"

namespace entry {

namespace {
// Record numbers of the last page whose ten numbers stay within 16 bits.
constexpr int kLastPage = 3276;
}  // namespace

void Form1::StoreRow(int row) {
  if (ShowingPage) return;
  const int n = LithologyRecords.Count();
  const int rec = static_cast<int>(LeadingNumber(RecordNo(row).Caption()));
  if (rec < 1) return;
  if (row < kTableRows && rec < n) FromDepth(row + 1).SetText(ToDepth(row).Text());
  if (rec > n) LithologyRecords.Resize(rec);
  LithologyRecord& r = LithologyRecords(rec);
  r.FromDepth = LeadingNumber(FromDepth(row).Text());
  r.ToDepth = LeadingNumber(ToDepth(row).Text());
  for (const LithologyColumn& column : kLithologyColumns)
    if (column.text) r.*column.text = (this->*column.cells)(row).Text();
  if (rec < LithologyRecords.Count())
    LithologyRecords(rec + 1).FromDepth = LithologyRecords(rec).ToDepth;
  RecordCount = static_cast<int16_t>(LithologyRecords.Count());
}

void Form1::ShowPage() {
  ShowingPage = true;
  const int n = LithologyRecords.Count();
  const int offset = (CurrentPage - 1) * kTableRows;
  const int m = n > offset ? std::min(kTableRows, n - offset) : 0;
  for (int i = 1; i <= m; ++i) {
    const LithologyRecord& r = LithologyRecords(offset + i);
    FromDepth(i).SetText(DepthText(r.FromDepth));
    ToDepth(i).SetText(DepthText(r.ToDepth));
    for (const LithologyColumn& column : kLithologyColumns)
      if (column.text) (this->*column.cells)(i).SetText(r.*column.text);
  }
  for (int i = m + 1; i <= kTableRows; ++i) ClearRow(i);
  // A new or emptied log shows an empty first row, not 0 and 0.
  if (n == 1 && LithologyRecords(1).ToDepth == 0 && CurrentPage == 1) {
    FromDepth(1).SetText("");
    ToDepth(1).SetText("");
  }
  ShowingPage = false;
}

void Form1::ClearRow(int row) {
  for (const LithologyColumn& column : kLithologyColumns) (this->*column.cells)(row).SetText("");
}

namespace {
// What every row-edit handler does: a row is stored once it has a To depth, never before.
void StoreRowWithDepth(Form1& form, int row) {
  if (!form.ToDepth(row).Text().empty()) form.StoreRow(row);
}
}  // namespace

void Form1::StrataCode_Change(int index) { StoreRowWithDepth(*this, index); }
void Form1::Description_Change(int index) { StoreRowWithDepth(*this, index); }
void Form1::SampleNo_Change(int index) { StoreRowWithDepth(*this, index); }
void Form1::Penetration_Change(int index) { StoreRowWithDepth(*this, index); }
void Form1::Rate_Change(int index) { StoreRowWithDepth(*this, index); }
void Form1::Remarks_Change(int index) { StoreRowWithDepth(*this, index); }
void Form1::StrataPattern_LostFocus(int index) { StoreRowWithDepth(*this, index); }
void Form1::SamplingMethod_LostFocus(int index) { StoreRowWithDepth(*this, index); }

namespace {
// Page Up and Page Down renumber the rows by a page.
void AddToRecordNumbers(Form1& form, int add) {
  for (int i = 1; i <= kTableRows; ++i)
    form.RecordNo(i).SetCaption(
        std::to_string(static_cast<int>(LeadingNumber(form.RecordNo(i).Caption())) + add));
}
}  // namespace

void Form1::PgDnBttn_Click() {
  // Past page 3276 the record numbers would leave the 16-bit range: the last page stays.
  if (CurrentPage >= kLastPage) return;
  AddToRecordNumbers(*this, kTableRows);
  PgUpBttn.SetEnabled(true);
  CurrentPage = static_cast<int16_t>(CurrentPage + 1);
  ShowPage();
}

void Form1::PgUpBttn_Click() {
  if (CurrentPage <= 1) return;
  AddToRecordNumbers(*this, -kTableRows);
  if (RecordNo(1).Caption() == "1") PgUpBttn.SetEnabled(false);
  CurrentPage = static_cast<int16_t>(CurrentPage - 1);
  ShowPage();
}

}  // namespace entry
