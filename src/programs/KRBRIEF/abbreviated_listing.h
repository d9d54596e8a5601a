// The abbreviated estimate listing: a line for each estimate with its total, client by client.
#pragma once

#include <optional>

#include "reports/report.h"

namespace estimating::krbrief {

class AbbreviatedListing final : public Report<EstimateMasterRecord> {
 public:
  explicit AbbreviatedListing(Frame& frame);

 private:
  void ParseReportOptions() override;
  void OpenAllFiles() override;
  void SetUpReportHeadings() override { PrintPageHeading(); }
  void PrintPageHeading() override;
  bool CheckReportRecord(const EstimateMasterRecord& estimate) override;
  void ProcessReportRecord(const EstimateMasterRecord& estimate) override;
  void FinishReport() override;

  void ClientBreak(const Text<4>& clientCode);
  void PrintEstimateSummaryLine(const EstimateMasterRecord& estimate, std::string_view jobNumber);
  void PrintEstimateCountLine();
  bool AtLineOf(const EstimateMasterRecord& estimate);

  // Lines and estimates come in the same order, so one pass over the lines serves all estimates.
  DataFile<BillingEstimateLineRecord>& lines_ = files_.AccessBillingEstimateLineFile();
  bool lineInHand_ = false;

  std::optional<Text<4>> previousClient_;
  int estimateCount_ = 0;
};

}  // namespace estimating::krbrief
