/*
 * Prepares a report over a range of classification codes and gives it the names of billing
 * categories. The range is read from the options before the derived report parses its own, and the
 * category table is loaded when the files are opened, ready for both name lookups.
 */
#include "reports/classification_report.h"

namespace estimating {
namespace {

// Every code of three digits.
constexpr size_t CATEGORY_TABLE_SIZE = 1000;

ShellOptions OverClassifications(ShellOptions shell) {
  // From and To take six characters each, so the range fills positions 1 to 12.
  shell.rangePositions = 2 * CLASSIFICATION_KEY_WIDTH;
  shell.progress = CLASSIFICATION_PROGRESS;
  return shell;
}

}  // namespace

ClassificationReport::ClassificationReport(Frame& frame, const ShellOptions& shell)
    : RecordLoop(frame, OverClassifications(shell)) {}

void ClassificationReport::ParseReportOptions() {
  const ReportOptions options = Options();
  SelectRange(options.Range(1, CLASSIFICATION_KEY_WIDTH));
  ParseLayoutOptions(options);
}

void ClassificationReport::OpenAllFiles() { categories_.Load(CATEGORY_TABLE_SIZE); }

Text<25> ClassificationReport::CategoryName(std::string_view category) {
  return categories_.LookUp(category).categoryName;
}

Text<25> ClassificationReport::CategoryNameOrCode(std::string_view category) {
  // Find can come back empty, which is what lets a missing category fall back to its code.
  const std::optional<BillingCategoryRecord> record = categories_.Find(category);
  return record ? record->categoryName : Text<25>(category);
}

}  // namespace estimating
