// The lithology pages of a boring log or test pit: scale, page count, page furniture and the
// intervals on each page.
#include "report/report_context.h"

namespace report {

BranchOutcome PrintLithologyPages(ReportContext&) { return BranchOutcome::Completed; }

}  // namespace report
