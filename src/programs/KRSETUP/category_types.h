// The kinds of billing category, as the production-billing module's limits divide them.
#pragma once

#include "records/billing_records.h"
#include "records/control_record.h"

namespace estimating::krsetup {

enum class CategoryType { TYPE_1 = 1, TYPE_2, TYPE_3, TYPE_4 };

// The first type whose limits hold the category, or else type 4.
CategoryType GetCategoryType(const ProductionControlRecord& limits, int category);

// Copies the limits to where this module's other programs look for them. No program of ours sets
// the special category, so it stays as it is.
void WriteControlCodes(EstimatingControlRecord& control, const ProductionControlRecord& limits);

}  // namespace estimating::krsetup
