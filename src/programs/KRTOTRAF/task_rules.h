// How a line of an estimate becomes a task of its job, and when the task follows the line.
#pragma once

#include <string>
#include <string_view>

#include "base/calendar.h"
#include "records/estimate_records.h"
#include "records/traffic_records.h"

namespace estimating::krtotraf {

// A task holds whole hours and whole units of money. What is negative or too large becomes "0".
// Half an hour goes to the even neighbour; half a unit goes up.
std::string FormatTaskHours(std::string_view hours);
std::string FormatTaskAmount(std::string_view amount);

// The task for a line that has none, due when the estimate is. A part of that date that is missing
// or impossible becomes "01".
JobTaskRecord NewTask(const EstimateMasterRecord& estimate, const BillingEstimateLineRecord& line,
                      std::string_view taskStatus, const DateTime& postingStamp);

// True when the line's hours or amount have grown by a whole unit, or it has an employee for a task
// that has none.
bool TaskNeedsUpdate(const JobTaskRecord& task, const BillingEstimateLineRecord& line);

// `task` with the line's hours and amount, and its employee if the task has none. The rest is the
// traffic department's, and stays.
JobTaskRecord UpdatedTask(JobTaskRecord task, const BillingEstimateLineRecord& line,
                          const DateTime& postingStamp);

}  // namespace estimating::krtotraf
