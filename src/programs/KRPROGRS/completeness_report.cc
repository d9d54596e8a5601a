/*
 * Prints, for each estimate or job in the chosen range, its billing categories with the estimate,
 * the actual figure and the percentage reached. Lines arrive one by one; a change of key starts a
 * group, which reads the client, the job and all the job's costs once for the lines that follow.
 * Each line is then compared with the costs of its category and dropped if the filter does not
 * list it. Headings wait for the first listed line, so a group without one prints nothing. Tax and
 * gathered markups are added only at printing, after the selection.
 */
#include "programs/KRPROGRS/completeness_report.h"

#include "reports/report_file.h"

namespace estimating::krprogrs {
namespace {

constexpr ShellOptions SHELL{
    .programTitle = "Print Degree of Completeness",
    .reportTitle = "DEGREE OF COMPLETENESS",
    .rangePositions = 32,
    .destinationPosition = 44,
    .enlargesHandleTable = true,
    .secondErrorMenu = "KRMENU",
};

// These follow the 32 range positions: six characters of date from 33, three of percentage from
// 39, then two single letters. The destination comes next, at 44.
enum OptionPosition {
  THROUGH_DATE = 33,
  PERCENT_THRESHOLD = 39,
  PERCENT_SELECTION = 42,
  AGENCY_TIME_ONLY = 43,
};

// The keys of the lines.
enum RangeKind { JOB_RANGE = 1, ESTIMATE_RANGE = 2 };

// Dates are compared as YYMMDD text and none sorts after this one, so a blank date option cuts
// nothing off.
constexpr std::string_view LAST_DATE = "991231";
constexpr size_t CATEGORY_CAPACITY = 1000;
constexpr int JOB_TITLE_WIDTH = 40;

constexpr std::string_view COLUMN_HEADINGS[] = {
    "                                          Total            Actual",
    "    Billing Category                     Estimate         to date        Pct",
    "    ------------------------------   ----------------  --------------  ------",
};
constexpr std::string_view HOURS_LINE =
    R"(    \ \  \                       \       #,###.## hrs   ##,###.## hrs  )";
constexpr std::string_view AMOUNT_LINE =
    R"(    \ \  \                       \   $ ###,###.##      ###,###.##      )";

PercentSelection SelectionIn(const ReportOptions& options) {
  if (options.Is(PERCENT_SELECTION, 'A')) return PercentSelection::ALL;
  // Any letter other than A or M selects the categories at or below the threshold.
  return options.Is(PERCENT_SELECTION, 'M') ? PercentSelection::MORE : PercentSelection::LESS;
}

std::string SelectionLine(const PercentFilter& filter) {
  if (filter.percentSelection == PercentSelection::ALL) {
    return "    Listing all categories, regardless of percentage.";
  }
  return Concat("    Listing categories that are ", FreeNumber(filter.percentThreshold), "% or ",
                filter.percentSelection == PercentSelection::MORE ? "more" : "less", " complete.");
}

}  // namespace

CompletenessReport::CompletenessReport(Frame& frame) : RecordLoop(frame, SHELL) {}

void CompletenessReport::ParseReportOptions() {
  const ReportOptions options = Options();
  const EstimateOrJobRange selection = options.EstimatesOrJobs();
  byJob_ = selection.byJob;
  // The kind of range has to agree with the key that ProcessReportRecord groups by: the job's key
  // for jobs, the estimate's for estimates.
  SelectRange(selection.range, byJob_ ? JOB_RANGE : ESTIMATE_RANGE);

  throughDate_ = options.SortableDate(THROUGH_DATE);
  if (IsBlank(throughDate_)) throughDate_ = LAST_DATE;
  filter_ = {SelectionIn(options), IntegerOf(options.Field(PERCENT_THRESHOLD, 3))};
  agencyTimeOnly_ = options.IsYes(AGENCY_TIME_ONLY);
}

void CompletenessReport::OpenAllFiles() {
  const ProductionControlRecord control = files_.AccessProductionControlFile().Only();
  // Limits 1 and 2 bound the categories that count as agency time; limit 8 is the category under
  // which gathered markups are shown.
  agencyTime_ = {control.categoryLimit1, control.categoryLimit2};
  markupCategory_ = control.categoryLimit8;
  taxTable_ = LoadTaxTable(files_.AccessTaxTableFile());
  categories_.Load(CATEGORY_CAPACITY);
}

void CompletenessReport::ProcessReportRecord(const BillingEstimateLineRecord& line) {
  if (std::string key = byJob_ ? JobKeyOf(line) : KeyOf(line); key != previousKey_) {
    // previousKey_ is empty only before the first group, so that one asks for no eject and every
    // later one does.
    ejectPending_ = !previousKey_.empty();
    previousKey_ = std::move(key);
    StartEstimateGroup(line);
  }
  const std::optional<Comparison> figures = DecideCategoryLine(line);
  if (!figures) return;
  if (headerPending_) PrintEstimateHeader(line);
  NewPageIfReaching(1);
  PrintCategoryLine(line.billingCategory, *figures);
}

void CompletenessReport::StartEstimateGroup(const BillingEstimateLineRecord& line) {
  RestartPageNumbers();
  headerPending_ = true;
  // Replacing the whole group also clears the tax bases and the markup sum of the one before.
  // Everything below is worked out from the costs, client and job read here, so this has to come
  // first.
  group_ = ReadEstimateContext(line);

  // A tax counts only when both the client and the job are flagged for it; SumJobTaxBases then
  // narrows it further by category.
  const TaxSet jobTaxes =
      TaxesFlagged(group_.client.clientTaxFlags) & TaxesFlagged(group_.job.jobTaxFlags);
  group_.taxBases = SumJobTaxBases(
      group_.costs, jobTaxes, [this](std::string_view code) { return categories_.LookUp(code); });
  group_.markupApplies = group_.client.markupCode != CLIENT_NO_VENDOR_MARKUP;
  group_.markupTargetCategory = MarkupTargetCategory(group_.costs, markupCategory_);
  // The sum stays zero when each purchase already carries its own markup, so no markup is counted
  // twice.
  if (!group_.markupApplies) group_.markupSum = SumBilledMarkups(group_.costs);
}

auto CompletenessReport::ReadEstimateContext(const BillingEstimateLineRecord& line)
    -> EstimateGroup {
  const EstimateMasterRecord estimate = files_.AccessEstimateMasterFile().LookUp(KeyOf(line));
  // The job comes from the estimate's master record and not from the line.
  const std::string jobKey = JobKeyOf(estimate);
  EstimateGroup group{.client = files_.AccessClientFile().LookUp(line.clientCode),
                      .job = files_.AccessJobFile().LookUp(jobKey)};
  // An estimate without a job number has no costs, so its lines are compared with zero.
  if (IsBlank(estimate.jobNumber)) return group;
  // The costs must stay in the order of their key: job_costs.cc finds those of a category by
  // binary search.
  for (const JobCostRecord& cost : files_.AccessJobCostFile().Walk(jobKey)) {
    group.costs.push_back(cost);
  }
  return group;
}

// Lines are selected by their own costs, before tax and gathered markups are added.
std::optional<Comparison> CompletenessReport::DecideCategoryLine(
    const BillingEstimateLineRecord& line) const {
  // With agency time only, categories outside the range are dropped before any costs are summed.
  if (agencyTimeOnly_ && !agencyTime_.Holds(IntegerOf(line.billingCategory))) return std::nullopt;
  const Actuals actuals =
      SumCategoryActuals(group_.costs, line.billingCategory, throughDate_, group_.markupApplies);
  const Comparison figures = agencyTimeOnly_
                                 ? Comparison{line.estimatedHours.Value(), actuals.hours}
                                 : Comparison{line.estimatedAmount.Value(), actuals.amount};
  if (!filter_.Lists(FilterPercent(figures))) return std::nullopt;
  return figures;
}

Decimal CompletenessReport::TaxAndMarkup(const Text<3>& category) {
  // TaxFor gives zero for a category that is not a tax line. It may add tax on tax to the group's
  // bases, which is why this method is not const.
  const Decimal tax = group_.taxBases.TaxFor(IntegerOf(category), taxTable_);
  return category.View() == group_.markupTargetCategory.View() ? tax + group_.markupSum : tax;
}

void CompletenessReport::PrintEstimateHeader(const BillingEstimateLineRecord& line) {
  if (ejectPending_) PrintEjectLine();
  PrintPageHeading();
  PrintEstimateBlock(line);
  // Keeps the heading to one for each group; StartEstimateGroup sets the flag again.
  headerPending_ = false;
}

void CompletenessReport::PrintPageHeading() {
  StartPage();
  output_.PrintLine(" ");
  PrintHeadingLines();
  output_.PrintLine(agencyTimeOnly_ ? Blanks(33) + "For Agency Time"
                                    : Blanks(26) + "For Time, Purchases and Misc.");
  // The date is taken apart into month, day and year: 991231 is passed as 12, 31 and 99.
  const std::string date = frame_.Parameters().FormatDate(
      Mid(throughDate_, 3, 2), Right(throughDate_, 2), Left(throughDate_, 2));
  output_.PrintLine(Concat(Blanks(34), "Thru ", date));
  output_.PrintLine(" ");
}

void CompletenessReport::PrintEstimateBlock(const BillingEstimateLineRecord& line) {
  const JobRecord& job = group_.job;
  output_.PrintLine(Concat("    Client Name    : ", group_.client.clientName));
  output_.PrintLine(Concat("    Estimate No.   : ", line.estimateNumber));
  output_.PrintLine(Concat("    Job No.        : ", line.clientCode, "-",
                           IsBlank(job.jobNumber) ? "0000" : job.jobNumber.View(), "  ",
                           Left(job.jobTitleLine1, JOB_TITLE_WIDTH)));
  output_.PrintLine(Concat(Blanks(32), Left(job.jobTitleLine2, JOB_TITLE_WIDTH)));
  output_.PrintLine(" ");
  output_.PrintLine(SelectionLine(filter_));
  output_.PrintLine(" ");
  for (const std::string_view heading : COLUMN_HEADINGS) output_.PrintLine(heading);
}

// The figures are a copy, so the additions affect only what is printed. The percentage is worked
// out after them and can differ from the one that selected the line: a tax category estimated at
// 50.00 with no costs of its own is selected at 0 percent, but prints 80% when its tax comes to
// 40.00.
void CompletenessReport::PrintCategoryLine(const Text<3>& category, Comparison figures) {
  if (!agencyTimeOnly_) figures.actual += TaxAndMarkup(category);
  output_.PrintUsing(agencyTimeOnly_ ? HOURS_LINE : AMOUNT_LINE, category,
                     categories_.LookUp(category).categoryName, figures.estimate, figures.actual);
  if (const std::optional<Decimal> percentComplete = PercentCompleteRule(figures)) {
    // Completes the line that PrintUsing began.
    output_.PrintLineUsing("#####%", *percentComplete);
  } else {
    output_.PrintLine(" OVER");
  }
  anyLinePrinted_ = true;
}

void CompletenessReport::FinishReport() {
  // A printed report without any lines gets no closing either, whereas the screen is given its end
  // marker even then.
  if (!anyLinePrinted_ && !ToScreen()) return;
  PrintTerminatedLine();
  if (ToScreen()) {
    output_.PrintLine(REPORT_END_MARKER);
  } else {
    PrintClosingStrings();
  }
}

}  // namespace estimating::krprogrs
