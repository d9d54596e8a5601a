// How a line of an estimate becomes a task of its job, and when the task follows the line.
#pragma once

#include <string_view>

#include "base/calendar.h"
#include "records/estimate_records.h"
#include "records/traffic_records.h"

namespace estimating::krtotraf {

// A line's hours and amount as a task holds them: whole, half an hour going to the even neighbour
// and half a unit up. A task has no sign, so what is negative becomes 0.
Decimal FormatTaskHours(const Decimal& hours);
Decimal FormatTaskAmount(const Decimal& amount);

// The task for a line that has none, due when the estimate is. A part of that date that is missing
// or impossible becomes "01". Raises ERR_POSTING, as UpdatedTask does.
JobTaskRecord NewTask(const EstimateMasterRecord& estimate, const BillingEstimateLineRecord& line,
                      std::string_view taskStatus, const DateTime& postingStamp);

// True when the line's hours or amount have grown by a whole unit, or it has an employee for a task
// that has none.
bool TaskNeedsUpdate(const JobTaskRecord& task, const BillingEstimateLineRecord& line);

// `task` with the line's hours and amount, and its employee if the task has none. The rest is the
// traffic department's, and stays. Raises ERR_POSTING, naming the line, when its hours or amount
// are too large for the task: a task is never given other figures than its line's.
JobTaskRecord UpdatedTask(JobTaskRecord task, const BillingEstimateLineRecord& line,
                          const DateTime& postingStamp);

}  // namespace estimating::krtotraf
