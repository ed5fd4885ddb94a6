// The two-pass layout of the well tables' text bands.
#include "report/report_context.h"

namespace report {

void AdjustTextRows(ReportState&) {}

}  // namespace report
