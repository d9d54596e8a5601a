/*
 * Completes an estimate's lines from its classification. Lines already on file first receive the
 * estimate's job number; then each category without a line gets one, which is built unpriced,
 * stamped, priced, added and audited in that order. Pricing turns the average hours for the
 * classification and category into money at a rate from the estimate, the category or the account
 * executive. Where there are no average hours, the average amount serves, marked up if the
 * estimate asks for it.
 */
#include "programs/KRHEADER/beginning_lines.h"

#include "pricing/markup.h"
#include "pricing/rates.h"
#include "programs/KRHEADER/line_arithmetic.h"

namespace estimating::krheader {
namespace {

// Nobody is assigned to a line yet, so the account executive stands in. An agreed rate goes before
// the executive's own three, among which a job that exists has already chosen.
Decimal ExecutiveRate(DataFiles& files, const EstimateMasterRecord& estimate) {
  const Text<3>& executive = estimate.accountExecutive;
  if (!IsBlank(executive) && executive != UNASSIGNED_EMPLOYEE) {
    if (const auto agreed = LookUpEmployeeRate(files, estimate, executive)) return *agreed;
  }
  // An existing job's choice overrides the estimate's: with 1 on the estimate and 2 on the job,
  // the rate is asked for with 2.
  const std::optional<JobRecord> job = files.AccessJobFile().Find(JobKeyOf(estimate));
  return EmployeeRate(files.AccessEmployeeFile().LookUp(executive),
                      job ? job->recalculateHow : estimate.recalculateHow);
}

Decimal HourlyRate(DataFiles& files, const EstimateMasterRecord& estimate,
                   std::string_view category) {
  // The fixed rate is tested first and needs no file; a code that is neither fixed nor a category
  // code ends at the executive's rate.
  if (estimate.recalculateHow == RECALC_FIXED) return estimate.fixedHourlyRate.Value();
  if (IsAmong(estimate.recalculateHow, RECALC_CATEGORY_CODES)) {
    return LookUpCategoryRate(files, estimate, category);
  }
  return ExecutiveRate(files, estimate);
}

// Hours are priced at today's rates. Only a category without hours goes by its average amount.
void ComputeLineAmount(BillingEstimateLineRecord& line, DataFiles& files,
                       const EstimatingControlRecord& control,
                       const EstimateMasterRecord& estimate) {
  const EstimateAverageRecord averages = files.AccessEstimateAverageFile().LookUp(
      Concat(estimate.classificationCode, line.billingCategory));
  const bool markupAverages = estimate.clientMarkupCode == CLIENT_MARKUP_ON_AVERAGES;

  const FigureWriter figures(BillingEstimateLineRecord::FILE_NAME, line.Name());
  Decimal amount = averages.weightedAmount.Value();
  // Blank is tested, not zero: an average of zero hours still goes by hours.
  if (!IsBlank(averages.weightedHours)) {
    figures.Write(
        line.estimatedHours, "hours",
        RoundAverageHours(averages.weightedHours.Value(), control.averageTimeRounding.Value()));
    // Priced from the rounded hours on the line, so that hours and amount agree: if 2.30 is
    // rounded to 2.25, a rate of 100.00 gives 225.00, not 230.00.
    amount = line.estimatedHours.Value() * HourlyRate(files, estimate, line.billingCategory);
  } else if (line.howCode == HOW_MARKUP && markupAverages) {
    amount = MarkedUp(amount, estimate.markupPercent.Value());
  }
  // When no beginning amount results, the line's amount stays as it was built.
  if (const auto beginning = BeginningAmount(amount, control.roundToDollar == "Y")) {
    figures.Write(line.estimatedAmount, "amount", *beginning);
  }
}

BillingEstimateLineRecord UnpricedLine(const EstimatingControlRecord& control,
                                       const EstimateMasterRecord& estimate,
                                       std::string_view category) {
  // The how code also decides the employee: a time line is left blank for one, and other lines
  // carry the unassigned code.
  const std::string_view howCode = AssignHowCode(control, IntegerOf(category));
  return {
      .clientCode = estimate.clientCode,
      .estimateNumber = estimate.estimateNumber,
      .billingCategory = category,
      .employeeCode = howCode == HOW_TIME ? "" : UNASSIGNED_EMPLOYEE,
      .lineStatus = LINE_STATUS_ADDED,
      .categoryGroup = ZeroFilled(FindCategoryGroupLevel(control, IntegerOf(category)), 2),
      .howCode = howCode,
      .jobNumber = estimate.jobNumber,
  };
}

// Also the lines whose category has since left the classification, or the job would go without
// them.
void RefreshExistingBillingLines(DataFiles& files, const EstimateMasterRecord& estimate) {
  if (IsBlank(estimate.jobNumber)) return;
  auto& lines = files.AccessBillingEstimateLineFile();
  for (const auto& line : lines.Walk(KeyOf(estimate))) {
    if (line.jobNumber == estimate.jobNumber) continue;
    // Rewrite stores the file's buffer, so the walked line is read into it before its job number
    // is changed.
    lines.ReadEqual(Concat(KeyOf(line), line.billingCategory));
    lines->jobNumber = estimate.jobNumber;
    lines.Rewrite();
  }
}

}  // namespace

void CreateBeginningBillingEstimates(Frame& frame, DataFiles& files,
                                     const EstimatingControlRecord& control,
                                     const EstimateMasterRecord& estimate) {
  RefreshExistingBillingLines(files, estimate);

  auto& lines = files.AccessBillingEstimateLineFile();
  const ClassificationRecord classification =
      files.AccessClassificationFile().LookUp(estimate.classificationCode);
  for (const Text<3>& category : classification.Categories()) {
    // Asked afresh for each category, so a category listed twice in the classification still gets
    // one line.
    if (lines.Find(Concat(KeyOf(estimate), category))) continue;
    BillingEstimateLineRecord line = UnpricedLine(control, estimate, category);
    line.Stamp(frame.Today(), frame.Now());
    ComputeLineAmount(line, files, control, estimate);
    lines.Add(line);
    files.AccessBillingEstimateAuditFile().Add({.auditAction = AUDIT_KIND_ADDED, .line = line});
  }
}

}  // namespace estimating::krheader
