// The form "Billing History", with the frame of the window below its fields.
#pragma once

#include "entry/form.h"
#include "records/classification_records.h"

namespace estimating::krpast {

enum Field { CLASSIFICATION = 1, CATEGORY, CLIENT, JOB, HOURS, AMOUNT, MONTH, DAY, YEAR };

// Between the window and the command bar.
inline constexpr int SUMMARY_ROW = 22;
inline constexpr int NOTE_ROW = 23;

FormDefinition HistoryForm(EstimateHistoryRecord& record);

}  // namespace estimating::krpast
