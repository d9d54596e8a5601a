// The ground of the reports that go through a range of classifications and their categories.
#pragma once

#include <string_view>

#include "records/code_table.h"
#include "reports/report.h"

namespace estimating {

class ClassificationReport : public Report<ClassificationRecord> {
 protected:
  // The range of codes stands first in the options; `shell` need say nothing of it or its progress.
  ClassificationReport(Frame& frame, const ShellOptions& shell);

  // For the options that follow the range.
  virtual void ParseLayoutOptions(const ReportOptions&) {}

  // For a category that is not on file, the first gives the file's marker and the second its code.
  Text<25> CategoryName(std::string_view category);
  Text<25> CategoryNameOrCode(std::string_view category);

 private:
  void ParseReportOptions() final;
  void OpenAllFiles() final;

  CodeTable<BillingCategoryRecord> categories_{files_.AccessBillingCategoryFile()};
};

}  // namespace estimating
