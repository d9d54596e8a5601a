// The weighted average billing report: what each category of a classification comes to on average,
// or in summary a line for each classification.
#pragma once

#include "reports/classification_report.h"

namespace estimating::krmeanrp {

// True when the lowest or the highest job lies more than half the average away from it.
bool HistoryVaries(const EstimateAverageRecord& average);

class AveragesReport final : public ClassificationReport {
 public:
  explicit AveragesReport(Frame& frame);

 private:
  struct Totals {
    Decimal amount;
    Decimal low;
    Decimal high;
    bool varies = false;  // a category has been marked
  };

  void ParseLayoutOptions(const ReportOptions& options) override;
  void SetUpReportHeadings() override;
  void PrintPageHeading() override;
  bool CheckReportRecord(const ClassificationRecord& classification) override;
  void ProcessReportRecord(const ClassificationRecord& classification) override;
  void FinishReport() override;

  // Those of the categories in the slots of `group`, counted from 0, that have one.
  std::vector<EstimateAverageRecord> AveragesOfGroup(int group);

  void PrintSummary();
  void PrintDetails();
  void PrintClassificationHeader();
  void PrintColumnHeadings();
  void PrintCategoryLine(const EstimateAverageRecord& average, Totals& totals);
  void PrintFigures(const EstimateAverageRecord& average);
  void PrintClassificationTotal(const Totals& totals);
  void PrintSetOffLine(std::string_view text);

  DataFile<EstimateAverageRecord>& averages_ = files_.AccessEstimateAverageFile();
  bool summaryOnly_ = false;
  bool showLowHigh_ = false;
  EstimatingControlRecord control_;
  ClassificationRecord classification_;  // the one in hand, which heads its pages
};

}  // namespace estimating::krmeanrp
