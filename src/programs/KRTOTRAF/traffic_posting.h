// Posts the lines of a range of estimates to job trafficking as tasks, and prints a journal of the
// tasks that were added or updated.
#pragma once

#include "reports/posting.h"

namespace estimating::krtotraf {

class TrafficPosting final : public Posting<EstimateMasterRecord> {
 public:
  explicit TrafficPosting(Frame& frame);

 private:
  enum class TaskAction { NONE, ADD, UPDATE };

  void ParseReportOptions() override;
  void RunReportBody() override;
  void OpenAllFiles() override;
  void SetUpReportHeadings() override;
  void PrintPageHeading() override;
  std::string ShownKey(const EstimateMasterRecord& estimate, std::string_view) override;
  bool CheckReportRecord(const EstimateMasterRecord& estimate) override;
  void ProcessReportRecord(const EstimateMasterRecord& estimate) override {
    PostEstimateLines(estimate);
  }

  // Only reads. For UPDATE, the task is left as the current record of its file.
  TaskAction ActionFor(const BillingEstimateLineRecord& line);
  bool CategoryPassesTaskFilter(std::string_view category) const;

  void PostEstimateLines(const EstimateMasterRecord& estimate);
  // False when the line changes nothing.
  bool PostLineToTrafficTask(const EstimateMasterRecord& estimate,
                             const BillingEstimateLineRecord& line);
  void AddTrafficTask(const EstimateMasterRecord& estimate, const BillingEstimateLineRecord& line);
  void UpdateTrafficTask(const BillingEstimateLineRecord& line);
  void PrintTaskLine(std::string_view action, const JobTaskRecord& task);

  DataFile<BillingEstimateLineRecord>& lines_ = files_.AccessBillingEstimateLineFile();
  DataFile<JobTaskRecord>& tasks_ = files_.AccessJobTaskFile();

  // Which of the three types of category may create tasks.
  bool taskRangeFlag1_ = false;
  bool taskRangeFlag2_ = false;
  bool taskRangeFlag3_ = false;
  EstimatingControlRecord control_;
  Text<3> defaultTaskStatus_;
  DateTime postingStamp_;
};

}  // namespace estimating::krtotraf
