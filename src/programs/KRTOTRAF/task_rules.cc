#include "programs/KRTOTRAF/task_rules.h"

namespace estimating::krtotraf {
namespace {

bool IsWithin(const Decimal& value, int lowest, int highest) {
  return value >= lowest && value <= highest;
}

Text<2> DueDatePart(const Text<2>& part, int lowest, int highest) {
  return !IsBlank(part) && IsWithin(Decimal::Parse(part), lowest, highest) ? part : "01";
}

bool BringsEmployee(const BillingEstimateLineRecord& line, const JobTaskRecord& task) {
  const bool unassigned = IsBlank(task.employeeCode) || task.employeeCode == NO_TASK_EMPLOYEE;
  return unassigned && !IsBlank(line.employeeCode) && line.employeeCode != task.employeeCode.View();
}

}  // namespace

Decimal FormatTaskHours(const Decimal& hours) {
  return hours < 0 ? Decimal() : hours.RoundedToEven();
}

Decimal FormatTaskAmount(const Decimal& amount) {
  return amount < 0 ? Decimal() : amount.Rounded();
}

JobTaskRecord NewTask(const EstimateMasterRecord& estimate, const BillingEstimateLineRecord& line,
                      std::string_view taskStatus, const DateTime& postingStamp) {
  const JobTaskRecord task{
      .clientCode = line.clientCode,
      .jobNumber = line.jobNumber,
      .taskCode = line.billingCategory,
      .dueMonth = DueDatePart(estimate.dueMonth, 1, 12),
      .dueDay = DueDatePart(estimate.dueDay, 1, 31),
      .dueYear = DueDatePart(estimate.dueYear, 0, 99),
      .employeeCode = NO_TASK_EMPLOYEE,
      .taskStatus = taskStatus,
  };
  return UpdatedTask(task, line, postingStamp);
}

bool TaskNeedsUpdate(const JobTaskRecord& task, const BillingEstimateLineRecord& line) {
  return line.estimatedHours.Value() - task.hours.Value() >= 1 ||
         line.estimatedAmount.Value() - task.amount.Value() >= 1 || BringsEmployee(line, task);
}

JobTaskRecord UpdatedTask(JobTaskRecord task, const BillingEstimateLineRecord& line,
                          const DateTime& postingStamp) {
  if (BringsEmployee(line, task)) task.employeeCode = line.employeeCode;
  task.postedMonth = postingStamp.month;
  task.postedDay = postingStamp.day;
  task.postedYear = postingStamp.year;
  task.postedHour = postingStamp.hour;
  task.postedMinute = postingStamp.minute;
  // Named by its line: that is what the operator mends, and a task does not name its estimate.
  const FigureWriter figures(JobTaskRecord::FILE_NAME, line.Name());
  figures.Write(task.hours, "task hours", FormatTaskHours(line.estimatedHours.Value()));
  figures.Write(task.amount, "task amount", FormatTaskAmount(line.estimatedAmount.Value()));
  return task;
}

}  // namespace estimating::krtotraf
