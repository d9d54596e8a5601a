/*
 * Prints weighted averages by classification, either as one summary line each or as a detailed
 * report with totals. The options must be parsed before the headings are set up, because the
 * summary prints its heading there and the details print one for each classification.
 * ProcessReportRecord stores the current classification in a member that the headings and
 * AveragesOfGroup read. Both layouts draw their figures from AveragesOfGroup, so they add up the
 * same records.
 */
#include "programs/KRMEANRP/averages_report.h"

namespace estimating::krmeanrp {
namespace {

constexpr int SUMMARY_POSITION = 13;
constexpr int LOW_HIGH_POSITION = 14;

constexpr ShellOptions SHELL{
    .programTitle = "Print Estimating Average Report",
    .reportTitle = "WEIGHTED AVERAGE BILLING REPORT",
    .destinationPosition = 15,
    .secondErrorMenu = "KRMENU",
};

// In these PRINT USING masks a pair of backslashes spans a text field and each # holds a digit.
// The line masks and the column headings share one layout, so a column moved in one has to move in
// the others.
constexpr std::string_view LOW_HIGH_HOURS_LINE =
    R"( \ \ \                    \ ###,###.##   ###,###.## #,###.##  #,###,###.##)";
constexpr std::string_view LOW_HIGH_LINE =
    R"( \ \ \                    \ ###,###.##   ###,###.##           #,###,###.##)";
constexpr std::string_view HOURS_LINE =
    R"( \ \ \                     \                        #,###.##  #,###,###.##)";
constexpr std::string_view AMOUNT_LINE =
    R"( \ \ \                     \                                  #,###,###.##)";
constexpr std::string_view TOTAL_LINE =
    R"(        \                                            \      $$#,###,###.##-)";
constexpr std::string_view LOW_HIGH_TOTAL_LINE =
    R"( \                    \   $$###,###.## $$###,###.##         $$#,###,###.##-)";
constexpr std::string_view SUMMARY_LINE =
    R"( \    \  \                                      \           ###,###,###.##)";
constexpr std::string_view VARIANCE_NOTE =
    "  * NOTE: History varies by more than 50% for this billing category.";

}  // namespace

bool HistoryVaries(const EstimateAverageRecord& average) {
  const Decimal amount = average.weightedAmount.Value();
  // For an average of 100, a low of 49 or a high of 151 counts as varying; exactly 50 and 150 do
  // not.
  return average.lowAmount.Value() < amount / 2 || average.highAmount.Value() > amount + amount / 2;
}

AveragesReport::AveragesReport(Frame& frame) : ClassificationReport(frame, SHELL) {}

void AveragesReport::ParseLayoutOptions(const ReportOptions& options) {
  summaryOnly_ = options.IsYes(SUMMARY_POSITION);
  // The summary wins when both are asked for, as its lines have no low and high columns.
  showLowHigh_ = options.IsYes(LOW_HIGH_POSITION) && !summaryOnly_;
}

void AveragesReport::SetUpReportHeadings() {
  control_ = files_.AccessEstimatingControlFile().Only();
  if (summaryOnly_) PrintPageHeading();
}

// A detail heading names the current classification, so that has to be stored before a detail page
// begins.
void AveragesReport::PrintPageHeading() {
  StartPage();
  output_.PrintLine(" ");
  PrintHeadingLines();
  output_.PrintLine(" ");
  if (summaryOnly_) {
    output_.PrintLine(
        "  Classification                                           Weighted Average");
    output_.PrintLine(
        "  ------------------------------------------------         ----------------");
  } else {
    PrintClassificationHeader();
    PrintColumnHeadings();
  }
}

void AveragesReport::PrintClassificationHeader() {
  output_.PrintLine(Concat("  Classification: ", classification_.classificationCode, "   ",
                           classification_.description));
  output_.PrintLine(Concat("  Weight Factor : ", control_.weightingFactor));
  output_.PrintLine(" ");
}

void AveragesReport::PrintColumnHeadings() {
  // The 52 blanks put this heading over the hours and amount columns.
  output_.PrintLine(Blanks(52) + "------ Weighted ------");
  output_.PrintLine(Blanks(52) + "-------Average  ------");
  if (showLowHigh_) {
    output_.PrintLine("  Billing Category           Lo Amount    Hi Amount   Hours         Amount");
    output_.PrintLine(" --------------------------  ---------    ---------  -------   -----------");
  } else {
    output_.PrintLine("  Billing Category                                    Hours         Amount");
    output_.PrintLine(" --------------------------                          -------   -----------");
  }
}

bool AveragesReport::CheckReportRecord(const ClassificationRecord& classification) {
  // A classification without categories, or with no average found under its code, is passed over
  // and takes up neither a page nor a summary line.
  return !classification.Categories().empty() && averages_.First(classification.classificationCode);
}

void AveragesReport::ProcessReportRecord(const ClassificationRecord& classification) {
  // Kept as a copy, since the printing methods below take no classification of their own.
  classification_ = classification;
  if (summaryOnly_) {
    PrintSummary();
  } else {
    PrintDetails();
  }
}

std::vector<EstimateAverageRecord> AveragesReport::AveragesOfGroup(int group) {
  std::vector<EstimateAverageRecord> found;
  for (int slot = 1; slot <= SLOTS_PER_GROUP; ++slot) {
    // Groups count from 0 and slots from 1, over one continuous run of categories. If a group had
    // 10 slots, slot 3 of group 1 would be category 13.
    const Text<3>& category = classification_.BillingCategory(group * SLOTS_PER_GROUP + slot);
    // Blank slots are skipped before any read, and a category without an average on file simply
    // yields no line.
    if (!IsBlank(category) &&
        averages_.ReadEqual(Concat(classification_.classificationCode, category))) {
      // The record is copied out because the next read uses the same buffer.
      found.push_back(averages_.Buffer());
    }
  }
  return found;
}

void AveragesReport::PrintSummary() {
  Decimal total;
  for (int group = 0; group < CATEGORY_GROUP_COUNT; ++group) {
    for (const auto& average : AveragesOfGroup(group)) total += average.weightedAmount.Value();
  }
  // Asks for room for two lines, the summary line and the blank one after it.
  NewPageIfReaching(2);
  output_.PrintLineUsing(SUMMARY_LINE, classification_.classificationCode,
                         classification_.description, total);
  output_.PrintLine(" ");
}

// Each classification is a report of its own, from page 1 to its eject.
void AveragesReport::PrintDetails() {
  PrintPageHeading();
  Totals totals;
  for (int group = 0; group < CATEGORY_GROUP_COUNT; ++group) {
    // The phrase is printed even when no average follows in its group.
    PrintSetOffLine(control_.groups.at(group).phrase);
    for (const auto& average : AveragesOfGroup(group)) PrintCategoryLine(average, totals);
  }
  PrintClassificationTotal(totals);
  // The note explains the asterisks, so it appears only if at least one line got one.
  if (totals.varies) PrintSetOffLine(VARIANCE_NOTE);
  PrintEjectLine();
  RestartPageNumbers();
}

void AveragesReport::PrintSetOffLine(std::string_view text) {
  NewPageIfReaching(2);
  output_.PrintLine(" ");
  output_.PrintLine(text);
}

void AveragesReport::PrintCategoryLine(const EstimateAverageRecord& average, Totals& totals) {
  // The special category gets no mark, however far its history spreads.
  const bool marked =
      HistoryVaries(average) && average.billingCategory != control_.specialCategory.View();
  NewPageIfReaching(1);
  PrintFigures(average);
  // PrintFigures leaves the line open and this ends it with the mark. The page check therefore has
  // to come before the figures, not between the two.
  output_.PrintLine(marked ? "*" : " ");

  totals.amount += average.weightedAmount.Value();
  totals.low += average.lowAmount.Value();
  totals.high += average.highAmount.Value();
  // One marked line is enough to keep this set for the whole classification.
  totals.varies |= marked;
}

void AveragesReport::PrintFigures(const EstimateAverageRecord& average) {
  const Text<3>& code = average.billingCategory;
  const Text<25> name = CategoryNameOrCode(code);
  // The low and high masks have no place for a sign, so only the size is printed. The totals are
  // added from the signed values.
  const Decimal low = average.lowAmount.Value().Abs();
  const Decimal high = average.highAmount.Value().Abs();
  const Decimal hours = average.weightedHours.Value();
  const Decimal amount = average.weightedAmount.Value();
  // Blank hours select a mask without an hours column, so the space stays empty instead of showing
  // 0.00.
  const bool hasHours = !IsBlank(average.weightedHours);

  if (showLowHigh_ && hasHours) {
    output_.PrintUsing(LOW_HIGH_HOURS_LINE, code, name, low, high, hours, amount);
  } else if (showLowHigh_) {
    output_.PrintUsing(LOW_HIGH_LINE, code, name, low, high, amount);
  } else if (hasHours) {
    output_.PrintUsing(HOURS_LINE, code, name, hours, amount);
  } else {
    output_.PrintUsing(AMOUNT_LINE, code, name, amount);
  }
}

void AveragesReport::PrintClassificationTotal(const Totals& totals) {
  // Room for two lines keeps the rule and the total beneath it on one page.
  NewPageIfReaching(2);
  if (showLowHigh_) {
    output_.PrintLine("                           =========== ============         ==============");
    output_.PrintLineUsing(LOW_HIGH_TOTAL_LINE, "CLASSIFICATION TOTALS ", totals.low, totals.high,
                           totals.amount);
  } else {
    output_.PrintLine(Blanks(59) + "===============");
    output_.PrintLineUsing(TOTAL_LINE, "ESTIMATED JOB CLASSIFICATION TOTAL", totals.amount);
  }
}

// After the details the paper has been ejected already, and another eject would waste a sheet.
void AveragesReport::FinishReport() {
  // The summary has not ejected its page yet, and a report on the screen has no sheet to waste, so
  // both still get the usual ending.
  if (summaryOnly_ || ToScreen()) ClassificationReport::FinishReport();
}

}  // namespace estimating::krmeanrp
