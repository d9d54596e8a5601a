// The last step of the posting chain: the estimates that it has posted are removed, each with all
// the records that belong to it.
#pragma once

#include <string>

#include "reports/posting.h"
#include "reports/posting_chain.h"

namespace estimating::krclose4 {

class EstimateRemoval final : public Posting<EstimateMasterRecord> {
 public:
  explicit EstimateRemoval(Frame& frame);

 private:
  void ParseReportOptions() override;
  void SetUpReportHeadings() override { PrintPageHeading(); }
  void PrintPageHeading() override;
  bool CheckReportRecord(const EstimateMasterRecord& estimate) override;
  void ProcessReportRecord(const EstimateMasterRecord& estimate) override;
  std::string ChooseNextProgram() override { return ReturnToCaller(); }

  void RemoveEstimateRecords(const std::string& estimateKey);

  bool postAllJobs_ = false;
  PostedEstimates posted_;
};

}  // namespace estimating::krclose4
