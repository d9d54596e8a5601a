// What the control information makes of a job's costs.
#pragma once

#include <optional>
#include <string_view>

#include "records/billing_records.h"
#include "records/classification_records.h"
#include "records/control_record.h"

namespace estimating::krclose2 {

// True for what a category was billed at, unless that category is kept out of the history.
bool IsCostToPost(const EstimatingControlRecord& control, const JobCostRecord& cost);

// The first empty one among the slots of `group`.
std::optional<int> FreeSlotInGroup(const ClassificationRecord& classification, int group);

// What `cost` is posted as. Raises ERR_POSTING when a figure does not fit.
EstimateHistoryRecord FillHistoryRecord(std::string_view classificationCode,
                                        const JobCostRecord& cost,
                                        const EstimatingControlRecord& control);

}  // namespace estimating::krclose2
