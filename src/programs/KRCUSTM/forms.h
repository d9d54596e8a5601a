// The header form, on which an estimate is named, and the detail form for one of its lines.
#pragma once

#include "entry/form.h"
#include "records/estimate_records.h"

namespace estimating::krcustm {

// The header form has the first two.
enum Field {
  CLIENT = 1,
  ESTIMATE,
  CATEGORY,
  EMPLOYEE,
  VENDOR,
  HOURS,
  AMOUNT,
  RANGE_COMMENTS,
  CATEGORY_COMMENTS,
};

FormDefinition HeaderFormDefinition(EstimateMasterRecord& estimate);

// The two comment fields are no part of the line.
FormDefinition DetailFormDefinition(BillingEstimateLineRecord& line);

}  // namespace estimating::krcustm
