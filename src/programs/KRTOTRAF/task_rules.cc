#include "programs/KRTOTRAF/task_rules.h"

namespace estimating::krtotraf {
namespace {

constexpr int MAX_TASK_HOURS = 9999;
constexpr int MAX_TASK_AMOUNT = 999999;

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

std::string FormatTaskHours(std::string_view hours) {
  const Decimal value = Decimal::Parse(hours);
  return IsWithin(value, 0, MAX_TASK_HOURS) ? FormatNumber(value.RoundedToEven()) : "0";
}

std::string FormatTaskAmount(std::string_view amount) {
  const Decimal raised = Decimal::Parse(amount) + 0.5_d;
  return IsWithin(raised, 0, MAX_TASK_AMOUNT) ? FormatNumber(raised.Truncated()) : "0";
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
  task.hours = FormatTaskHours(line.estimatedHours);
  task.amount = FormatTaskAmount(line.estimatedAmount);
  return task;
}

}  // namespace estimating::krtotraf
