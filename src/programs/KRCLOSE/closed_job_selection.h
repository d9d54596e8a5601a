// The first step of the posting chain: the operator chooses the closed jobs to post.
#pragma once

#include <string>

#include "programs/KRCLOSE/selection_screen.h"
#include "reports/report_program.h"

namespace estimating::krclose {

class ClosedJobSelection final : public ReportProgram {
 public:
  explicit ClosedJobSelection(Frame& frame);

 private:
  void ParseReportOptions() override;
  void RunReportBody() override;
  std::string ChooseNextProgram() override;

  void SelectClosedJobs();
  ClosedJobEntries ReadClosedJobEstimates();
  void ShowBatchWarning();
  void FileSelections(const ClosedJobEntries& entries);

  bool chainAbandoned_ = false;
};

}  // namespace estimating::krclose
