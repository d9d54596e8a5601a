// The billing history report: every posted job of a classification, category by category.
#pragma once

#include "reports/classification_report.h"

namespace estimating::krbillhx {

// The lines that must be left on a page for a category to begin there: room for all the history it
// may have, unless that would leave much of the page empty.
int BlockSize(int weightingFactor);

class HistoryReport final : public ClassificationReport {
 public:
  explicit HistoryReport(Frame& frame);

 private:
  void SetUpReportHeadings() override {
    weightingFactor_ = files_.AccessEstimatingControlFile().Only().weightingFactor;
  }
  void PrintPageHeading() override;
  bool CheckReportRecord(const ClassificationRecord& classification) override;
  void ProcessReportRecord(const ClassificationRecord& classification) override;
  void FinishReport() override;

  void PrintCategoryLine(std::string_view category);
  // Returns how many there were.
  int PrintHistoryLines(std::string_view category);

  DataFile<EstimateHistoryRecord>& history_ = files_.AccessEstimateHistoryFile();
  Text<2> weightingFactor_;
  ClassificationRecord classification_;  // the one in hand, which heads its pages
  int classificationsPrinted_ = 0;
};

}  // namespace estimating::krbillhx
