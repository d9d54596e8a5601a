// The third step of the posting chain, which also runs on its own: every classification and
// category that has a history gets its averages anew.
#pragma once

#include <string>

#include "programs/KRCLOSE3/weighted_average.h"
#include "reports/journal_program.h"
#include "reports/posting_chain.h"

namespace estimating::krclose3 {

class AveragesUpdate final : public JournalProgram {
 public:
  explicit AveragesUpdate(Frame& frame);

 private:
  void ParseReportOptions() override { postingMode_ = IsMarkedPosted(session_); }
  void SetUpReportHeadings() override;
  void PrintPageHeading() override;
  void RunRecordLoop() override;
  std::string ChooseNextProgram() override;
  void BeforeErrorExit() override { WithdrawPostedMark(session_); }

  void CollectHistoryGroup(const std::string& groupKey);
  void UpdateAverage(const std::string& groupKey, const WeightedAverage& average);
  // The average as it was, beside the average as it is now.
  void PrintAverageLine(const EstimateAverageRecord& previous, const WeightedAverage& average);

  bool postingMode_ = false;
  int weightFactor_ = 0;
};

}  // namespace estimating::krclose3
