#include "logfile/log_file_window.h"

#include <algorithm>
#include <utility>

#include "entry/header_fields.h"

namespace logfile {

namespace {

// A well table's rows, From columns after the rule of the reader: row 1 always starts at "0";
// a later row starts at the To depth of the row above, but only when it has a To depth itself
// (otherwise its From text stays as it was).
void PutWellRows(const WellRows& rows, const forms::ControlArray& from,
                 const forms::ControlArray& to, const forms::ControlArray& list,
                 const forms::ControlArray& description) {
  for (int i = 1; i <= entry::kTableRows; ++i) {
    const WellRow& row = rows[static_cast<size_t>(i - 1)];
    to(i).SetText(row.ToDepth);
    if (i == 1)
      from(i).SetText("0");
    else if (!to(i).Text().empty())
      from(i).SetText(to(i - 1).Text());
    list(i).SetListIndex(row.ListPosition);
    description(i).SetText(row.Description);
  }
}

void TakeWellRows(WellRows& rows, const forms::ControlArray& to, const forms::ControlArray& list,
                  const forms::ControlArray& description) {
  for (int i = 1; i <= entry::kTableRows; ++i)
    rows[static_cast<size_t>(i - 1)] = {to(i).Text(), list(i).ListIndex(), description(i).Text()};
}

}  // namespace

LogFileContents LogFromWindow(const entry::Form1& form) {
  LogFileContents log;
  log.LogType = form.LogTypeNo;
  for (const entry::HeaderField& h : entry::kHeaderFields) log.*h.text = h.control(form).Text();
  log.PrintLogo = form.PrintLogo.Value() == 1;
  if (!entry::InfoOf(log.LogType).lithologyTable) {
    log.StringStandUp = form.StringStandUp.Text();
    TakeWellRows(log.StringRows, form.StringToDepth, form.StringType, form.StringDescription);
    log.TotalDepth = form.TotalDepth.Text();
    TakeWellRows(log.SealRows, form.SealToDepth, form.SealOrFilter, form.SealDescription);
  } else {
    const int n = std::clamp<int>(form.RecordCount, 0, form.LithologyRecords.Count());
    const auto& all = form.LithologyRecords.All();
    log.Records.assign(all.begin(), all.begin() + n);
  }
  return log;
}

void PutLogIntoWindow(entry::Form1& form, LogFileContents log) {
  form.LoadingLog = true;
  form.LogSaved = true;
  form.LogUntouched = false;

  // Selecting a button raises its Click, which applies the log type without a question.
  for (const entry::LogTypeInfo& type : entry::kLogTypes)
    form.LogType(entry::NumberOf(type.kind)).SetValue(type.kind == log.LogType ? 1 : 0);

  for (const entry::HeaderField& h : entry::kHeaderFields) h.control(form).SetText(log.*h.text);
  form.PrintLogo.SetValue(log.PrintLogo ? 1 : 0);

  if (!entry::InfoOf(log.LogType).lithologyTable) {
    form.StringStandUp.SetText(log.StringStandUp);
    PutWellRows(log.StringRows, form.StringFromDepth, form.StringToDepth, form.StringType,
                form.StringDescription);
    form.TotalDepth.SetText(log.TotalDepth);
    PutWellRows(log.SealRows, form.SealFromDepth, form.SealToDepth, form.SealOrFilter,
                form.SealDescription);
    form.LithologyRecords.Reset();
    form.RecordCount = 0;
  } else {
    const int n = static_cast<int>(log.Records.size());
    form.LithologyRecords.Assign(std::move(log.Records));
    form.RecordCount = static_cast<int16_t>(n);
  }

  form.ShowPage();
  form.LoadingLog = false;
  form.LogSaved = true;
}

}  // namespace logfile
