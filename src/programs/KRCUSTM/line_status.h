// How a change moves a line from added to changed to revised.
#pragma once

#include "records/estimate_records.h"

namespace estimating::krcustm {

enum LineChangeKind {
  CHANGE_KIND_NONE,
  CHANGE_KIND_FIRST_ENTRY,  // the line gets its first figures, or keeps those it began with
  CHANGE_KIND_REVISION,
};

// True when anything from the client code through the amount differs.
bool LineValuesDiffer(const BillingEstimateLineRecord& before,
                      const BillingEstimateLineRecord& after);

// Both go by the status that the line had before the change, so that it makes no difference how
// often the operator has been through the form.
LineChangeKind ChangeKindOf(const BillingEstimateLineRecord& before,
                            const BillingEstimateLineRecord& after);
Text<1> LineStatusAfter(const BillingEstimateLineRecord& before, LineChangeKind lineChangeKind);

}  // namespace estimating::krcustm
