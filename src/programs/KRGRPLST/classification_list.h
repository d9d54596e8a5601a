// The classification code list: each code with its description and, unless only the codes are asked
// for, its billing categories in two columns.
#pragma once

#include <span>

#include "reports/classification_report.h"

namespace estimating::krgrplst {

class ClassificationList final : public ClassificationReport {
 public:
  explicit ClassificationList(Frame& frame);

 private:
  using Entry = Text<30>;  // a category with its name

  void ParseLayoutOptions(const ReportOptions& options) override;
  void SetUpReportHeadings() override { PrintPageHeading(); }
  void PrintPageHeading() override;
  void ProcessReportRecord(const ClassificationRecord& classification) override;
  void FinishReport() override;

  void PrintCodeLine(const ClassificationRecord& classification);
  std::vector<Entry> CategoryEntries(const ClassificationRecord& classification);
  void PrintCategoryBlock(std::span<const Entry> entries);

  bool codesOnly_ = false;
  int classificationsPrinted_ = 0;
};

}  // namespace estimating::krgrplst
