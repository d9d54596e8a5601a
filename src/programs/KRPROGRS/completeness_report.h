// The degree of completeness report: each category of an estimate beside what its job has cost.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "programs/KRPROGRS/job_costs.h"
#include "programs/KRPROGRS/percentages.h"
#include "programs/KRPROGRS/taxes.h"
#include "records/code_table.h"
#include "reports/report.h"

namespace estimating::krprogrs {

class CompletenessReport final : public Report<BillingEstimateLineRecord> {
 public:
  explicit CompletenessReport(Frame& frame);

 private:
  // The lines of one estimate or, in a range of jobs, of one job. Its first line decides whose
  // costs they are compared with.
  struct EstimateGroup {
    ClientRecord client;
    JobRecord job;
    std::vector<JobCostRecord> costs;
    TaxBases taxBases;
    bool markupApplies = false;  // otherwise markups are gathered on a line of their own
    Text<3> markupTargetCategory;
    Decimal markupSum;
  };

  void ParseReportOptions() override;
  void OpenAllFiles() override;
  void PrintPageHeading() override;
  void ProcessReportRecord(const BillingEstimateLineRecord& line) override;
  void FinishReport() override;

  void StartEstimateGroup(const BillingEstimateLineRecord& line);
  EstimateGroup ReadEstimateContext(const BillingEstimateLineRecord& line);
  // The figures of a line that is to be listed.
  std::optional<Comparison> DecideCategoryLine(const BillingEstimateLineRecord& line) const;
  Decimal TaxAndMarkup(const Text<3>& category);

  void PrintEstimateHeader(const BillingEstimateLineRecord& line);
  void PrintEstimateBlock(const BillingEstimateLineRecord& line);
  void PrintCategoryLine(const Text<3>& category, Comparison figures);

  bool byJob_ = false;
  std::string throughDate_;  // YYMMDD
  PercentFilter filter_;
  bool agencyTimeOnly_ = false;  // and compared by hours

  CodeTable<BillingCategoryRecord> categories_{files_.AccessBillingCategoryFile()};
  TaxTable taxTable_;
  CategoryRange agencyTime_;
  Text<3> markupCategory_;

  std::string previousKey_;
  EstimateGroup group_;
  bool headerPending_ = false;
  bool ejectPending_ = false;
  bool anyLinePrinted_ = false;
};

}  // namespace estimating::krprogrs
