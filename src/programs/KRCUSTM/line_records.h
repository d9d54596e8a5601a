// What a change or a delete does to the files. Each is all or nothing.
#pragma once

#include <string_view>

#include "records/data_files.h"

namespace estimating::krcustm {

struct LineComments {
  std::string_view rangeComments;
  std::string_view categoryComments;
};

// Rewrites the current line from its buffer, with the audit pair if its values differ from
// `lineImageBefore`, and with a revision record if there are comments. Any answer but STATUS_OK
// means that nothing was written.
Status UpdateLine(DataFiles& files, const BillingEstimateLineRecord& lineImageBefore,
                  const LineComments& comments);

// Deletes the current line with its revision records. Its audit trail stays.
Status DeleteLine(DataFiles& files);

// Deletes the current estimate master with its lines. Audit trail and revision records stay.
// Raises ERR_MASTER_DELETE when another station has changed or removed the master.
void DeleteEstimateWithLines(DataFiles& files);

// The range comments of the last revision record in the line's category group.
Text<35> LoadRangeComment(DataFiles& files, const BillingEstimateLineRecord& line);

}  // namespace estimating::krcustm
