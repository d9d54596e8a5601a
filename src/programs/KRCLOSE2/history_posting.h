// The second step of the posting chain: what each closed job was billed at goes into the history of
// its estimate's classification.
#pragma once

#include <string>
#include <string_view>

#include "programs/KRCLOSE2/history_writer.h"
#include "reports/posting.h"
#include "reports/posting_chain.h"

namespace estimating::krclose2 {

class HistoryPosting final : public Posting<EstimateMasterRecord> {
 public:
  explicit HistoryPosting(Frame& frame);

 private:
  void SetUpReportHeadings() override;
  void PrintPageHeading() override;
  bool CheckReportRecord(const EstimateMasterRecord& estimate) override;
  void ProcessReportRecord(const EstimateMasterRecord& estimate) override;
  std::string ChooseNextProgram() override { return GoOnTo("KRCLOSE3"); }
  void BeforeHandOver() override { posted_.HandOn(session_); }
  void BeforeErrorExit() override { WithdrawPostedMark(session_); }

  // Makes the estimate's classification the current one, on which the next two work.
  bool FindClassification(const EstimateMasterRecord& estimate);
  void PostJobCostRecord(const EstimateMasterRecord& estimate, const JobCostRecord& cost);
  bool FitCategoryIntoClassification(std::string_view category);

  void PrintPostingLine(std::string_view postingAction, const EstimateMasterRecord& estimate,
                        const EstimateHistoryRecord& posting);

  DataFile<ClassificationRecord>& classification_ = files_.AccessClassificationFile();
  HistoryWriter history_{files_};
  EstimatingControlRecord control_;
  int weightFactor_ = 0;
  PostedEstimates posted_;
};

}  // namespace estimating::krclose2
