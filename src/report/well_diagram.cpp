// The monitoring-well diagram.
#include "report/report_context.h"

namespace report {

BranchOutcome PrintWellDiagram(ReportContext&) { return BranchOutcome::Completed; }

}  // namespace report
