/*
 * Prints billing history by classification and, within it, by category. A classification passes
 * CheckReportRecord when it has both categories and history; ProcessReportRecord then starts fresh
 * pages for it, asks for room before each category and walks the history under that category's
 * key. The page heading is built from classification_ and weightingFactor_, so both must be set
 * before a heading is printed. classificationsPrinted_ tells FinishReport whether there was
 * anything to print.
 */
#include "programs/KRBILLHX/history_report.h"

#include "reports/weight_factor.h"

namespace estimating::krbillhx {
namespace {

constexpr ShellOptions SHELL{
    .programTitle = "Print Billing History",
    .programName = "KRBILLHX",
    .reportTitle = "BILLING HISTORY REPORT",
    .destinationPosition = 13,
};

constexpr int LARGEST_BLOCK = 20;
constexpr int PARTIAL_BLOCK = 12;

constexpr std::string_view COLUMN_HEADINGS[] = {
    "                                   Client Job ",
    "   Billing Category                No.    No.   Hours    Amount         Date",
    "  -------------------------------  -----  ----  ------  ------------  --------",
};
constexpr std::string_view CATEGORY_LINE = R"(  \ \  \                         \)";
constexpr std::string_view HISTORY_LINE =
    R"(                                    \  \  \  \  \    \  #,###,###.##  \      \)";

}  // namespace

// A total of 20 lines is asked for whole; at 21 the answer drops to 12, and PrintHistoryLines
// carries the rest over to a new page if need be.
int BlockSize(int weightingFactor) {
  const int wholeHistory = weightingFactor + SPARE_HISTORY_RECORDS;
  return wholeHistory > LARGEST_BLOCK ? PARTIAL_BLOCK : wholeHistory;
}

HistoryReport::HistoryReport(Frame& frame) : ClassificationReport(frame, SHELL) {}

void HistoryReport::PrintPageHeading() {
  StartPage();
  output_.PrintLine();
  PrintHeadingLines();
  output_.PrintLine(" ");
  output_.PrintLine(Concat("  Classification: ", classification_.classificationCode,
                           "   Weight Factor : ", weightingFactor_));
  output_.PrintLine(Concat("   ", classification_.description));
  output_.PrintLine(" ");
  for (const std::string_view heading : COLUMN_HEADINGS) output_.PrintLine(heading);
}

bool HistoryReport::CheckReportRecord(const ClassificationRecord& classification) {
  return !classification.Categories().empty() && history_.First(classification.classificationCode);
}

// Each classification begins on a page 1 of its own.
void HistoryReport::ProcessReportRecord(const ClassificationRecord& classification) {
  classification_ = classification;
  // Counts before testing, so the eject goes between classifications and not before the first.
  if (++classificationsPrinted_ > 1) PrintEjectLine();
  RestartPageNumbers();
  PrintPageHeading();

  const int blockSize = BlockSize(IntegerOf(weightingFactor_));
  bool afterEmptyCategory = false;
  for (const Text<3>& category : classification.Categories()) {
    NewPageIfReaching(blockSize);
    if (afterEmptyCategory) output_.PrintLine();
    PrintCategoryLine(category);
    // Zero means a category line with no jobs under it; the next category is then set off by an
    // extra PrintLine.
    afterEmptyCategory = PrintHistoryLines(category) == 0;
  }
}

void HistoryReport::PrintCategoryLine(std::string_view category) {
  output_.PrintLineUsing(CATEGORY_LINE, category, CategoryNameOrCode(category));
}

int HistoryReport::PrintHistoryLines(std::string_view category) {
  int count = 0;
  for (const auto& job : history_.Walk(Concat(classification_.classificationCode, category))) {
    output_.PrintLineUsing(
        HISTORY_LINE, job.clientCode, job.jobNumber, job.hours, job.amount.Value(),
        frame_.Parameters().FormatDate(job.billingMonth, job.billingDay, job.billingYear));
    ++count;
    // Tested after the line is out, so a category whose last job fills the page still gets a
    // heading and its name on the next one.
    if (output_.LinesOnPage() >= LINES_PER_PAGE) {
      PrintPageHeading();
      PrintCategoryLine(category);
    }
  }
  return count;
}

void HistoryReport::FinishReport() {
  PrintTerminatedLine();
  if (classificationsPrinted_ == 0) {
    output_.PrintLine("THERE ARE NO ESTIMATING BILLING HISTORY RECORDS TO PRINT");
  }
  PrintClosingStrings();
}

}  // namespace estimating::krbillhx
