// The two-pass layout of the well tables' text bands: between the measuring and the printing
// pass, the bands of a table whose last band ends below the bottom limit move up into the free
// room recorded above them.
#include "report/report_context.h"
#include "report/text_fitting.h"

namespace report {
namespace {

// From the bottom up every band moves by what is still to be found; the free room above a band
// absorbs what it holds and the bands above it move by the rest. Row 1 never moves.
void MoveBandsUp(double& totalSlack, double overflow, std::vector<TextRow>& rows) {
  double v = MinValue(totalSlack, overflow);
  totalSlack = totalSlack - v;
  if (!(v > 0)) return;
  for (size_t i = rows.size(); i >= 2; --i) {
    TextRow& row = rows[i - 1];
    row.Top = row.Top - v;
    if (v > row.Slack) {
      v = v - row.Slack;
      row.Slack = 0;
    } else {
      row.Slack = row.Slack - v;
      v = 0;
    }
  }
}

}  // namespace

void AdjustTextRows(ReportState& state) {
  MoveBandsUp(state.SealSlack, state.SealOverflow, state.SealTextRows);
  MoveBandsUp(state.StringSlack, state.StringOverflow, state.StringTextRows);
}

}  // namespace report
