// The header form, which asks for a classification, and the detail form of one of its averages.
#pragma once

#include "entry/form.h"
#include "records/classification_records.h"

namespace estimating::krmeans {

// The header form has the first of these alone.
enum Field {
  CLASSIFICATION = 1,
  BILL_CATEGORY,
  WEIGHTED_HOURS,
  WEIGHTED_AMOUNT,
  LAST_HOURS,
  LAST_AMOUNT,
  LOW_AMOUNT,
  HIGH_AMOUNT,
};

FormDefinition ClassificationForm(ClassificationRecord& classification);
FormDefinition AverageForm(EstimateAverageRecord& average);

}  // namespace estimating::krmeans
