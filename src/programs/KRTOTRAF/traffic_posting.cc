#include "programs/KRTOTRAF/traffic_posting.h"

#include "programs/KRTOTRAF/task_rules.h"

namespace estimating::krtotraf {
namespace {

constexpr ShellOptions SHELL{
    .programTitle = "Post to Job Trafficking",
    .reportTitle = "POST ESTIMATES TO JOB TRAFFICKING",
    .rangePositions = 32,
    .enlargesHandleTable = true,
};

constexpr int TYPE_1_POSITION = 33;
constexpr int TYPE_2_POSITION = 34;
constexpr int TYPE_3_POSITION = 35;

constexpr int ESTIMATE_ORDER = 0;
constexpr int JOB_ORDER = 1;

constexpr std::string_view NOT_INSTALLED_TEXT =
    "Job Trafficking NOT installed and activated...press <Esc> for the menu.";

// One more than are printed.
constexpr int HEADING_LINES = 8;
constexpr std::string_view COLUMN_HEADINGS[] = {
    "     Action  Clnt Job   Tsk  Empl    Due     Stat  Hours  Amount",
    "     ------  ---------  ---  ----  --------  ----  -----  ------",
};
constexpr std::string_view TASK_LINE =
    R"(     \    \  \  \-\  \  \ \  \ \   \      \   \ \   ####  ######)";

}  // namespace

TrafficPosting::TrafficPosting(Frame& frame) : Posting(frame, SHELL) {}

void TrafficPosting::ParseReportOptions() {
  const ReportOptions options = Options();
  const EstimateOrJobRange selection = options.EstimatesOrJobs();
  SelectRange(selection.range, selection.byJob ? JOB_ORDER : ESTIMATE_ORDER);
  taskRangeFlag1_ = options.IsYes(TYPE_1_POSITION);
  taskRangeFlag2_ = options.IsYes(TYPE_2_POSITION);
  taskRangeFlag3_ = options.IsYes(TYPE_3_POSITION);
}

void TrafficPosting::RunReportBody() {
  if (frame_.Parameters().jobTraffickingFlag == '1') return Posting::RunReportBody();
  display_.ShowScreenHeader();
  display_.SetNormalColours();
  display_.Sound(TONE_900);
  display_.ShowMessageAndWait(NOT_INSTALLED_TEXT);
}

void TrafficPosting::OpenAllFiles() {
  defaultTaskStatus_ = files_.AccessTraffickingControlFile().Only().defaultTaskStatus;
  control_ = files_.AccessEstimatingControlFile().Only();
}

void TrafficPosting::SetUpReportHeadings() {
  postingStamp_ = frame_.Now();
  PrintPageHeading();
}

void TrafficPosting::PrintPageHeading() {
  StartPage();
  output_.PrintLine();
  output_.PrintLine();
  PrintHeadingLines();
  output_.PrintLine();
  for (const std::string_view heading : COLUMN_HEADINGS) output_.PrintLine(heading);
  output_.SetLinesOnPage(HEADING_LINES);
}

// The estimate, also in a range of jobs.
std::string TrafficPosting::ShownKey(const EstimateMasterRecord& estimate, std::string_view) {
  return DashedKey(KeyOf(estimate));
}

bool TrafficPosting::CheckReportRecord(const EstimateMasterRecord& estimate) {
  for (const auto& line : lines_.Walk(KeyOf(estimate))) {
    if (ActionFor(line) != TaskAction::NONE) return true;
  }
  return false;
}

// The choice of categories limits only what is added: a task that exists always follows its line.
TrafficPosting::TaskAction TrafficPosting::ActionFor(const BillingEstimateLineRecord& line) {
  if (IsBlank(line.jobNumber)) return TaskAction::NONE;
  if (tasks_.ReadEqual(Concat(JobKeyOf(line), line.billingCategory))) {
    return TaskNeedsUpdate(tasks_.Buffer(), line) ? TaskAction::UPDATE : TaskAction::NONE;
  }
  const bool estimated = !IsBlank(line.estimatedHours) || !IsBlank(line.estimatedAmount);
  return estimated && CategoryPassesTaskFilter(line.billingCategory) ? TaskAction::ADD
                                                                     : TaskAction::NONE;
}

bool TrafficPosting::CategoryPassesTaskFilter(std::string_view category) const {
  const int number = IntegerOf(category);
  return (taskRangeFlag1_ && control_.categoryType1.Holds(number)) ||
         (taskRangeFlag2_ && control_.categoryType2.Holds(number)) ||
         (taskRangeFlag3_ && control_.categoryType3.Holds(number));
}

void TrafficPosting::PostEstimateLines(const EstimateMasterRecord& estimate) {
  bool journalled = false;
  for (const auto& line : lines_.Walk(KeyOf(estimate))) {
    journalled |= PostLineToTrafficTask(estimate, line);
  }
  if (journalled && output_.LinesOnPage() < LINES_PER_PAGE) output_.PrintLine();
}

bool TrafficPosting::PostLineToTrafficTask(const EstimateMasterRecord& estimate,
                                           const BillingEstimateLineRecord& line) {
  const TaskAction action = ActionFor(line);
  if (action == TaskAction::ADD) AddTrafficTask(estimate, line);
  if (action == TaskAction::UPDATE) UpdateTrafficTask(line);
  return action != TaskAction::NONE;
}

void TrafficPosting::AddTrafficTask(const EstimateMasterRecord& estimate,
                                    const BillingEstimateLineRecord& line) {
  const JobTaskRecord task = NewTask(estimate, line, defaultTaskStatus_, postingStamp_);
  tasks_.Add(task);
  PrintTaskLine("ADDED", task);
}

void TrafficPosting::UpdateTrafficTask(const BillingEstimateLineRecord& line) {
  JobTaskRecord& task = tasks_.Buffer();
  PrintTaskLine("FROM", task);
  task = UpdatedTask(task, line, postingStamp_);
  tasks_.Rewrite();
  PrintTaskLine("TO", task);
}

void TrafficPosting::PrintTaskLine(std::string_view action, const JobTaskRecord& task) {
  NewPageIfExceeding(1);
  output_.PrintLineUsing(TASK_LINE, action, task.clientCode, task.jobNumber, task.taskCode,
                         task.employeeCode,
                         frame_.Parameters().FormatDate(task.dueMonth, task.dueDay, task.dueYear),
                         task.taskStatus, task.hours.Value(), task.amount.Value());
}

}  // namespace estimating::krtotraf
