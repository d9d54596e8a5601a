/*
 * Decides what a change does to a line's status, from an image of the line before it and one
 * after. `ChangeKindOf` sorts the change into first entry, revision or none, and `LineStatusAfter`
 * turns that kind into the new status. Nothing is stored or written here.
 */
#include "programs/KRCUSTM/line_status.h"

namespace estimating::krcustm {
namespace {

std::string LineValues(const BillingEstimateLineRecord& line) {
  return Concat(KeyOf(line), line.billingCategory, line.employeeCode, line.vendorCode,
                line.estimatedHours, line.estimatedAmount);
}

bool IsAsAdded(const BillingEstimateLineRecord& line) {
  return line.lineStatus == LINE_STATUS_ADDED || IsBlank(line.lineStatus);
}

// A purchase with a vendor and 0.00 is waiting for that vendor's estimate.
bool AwaitsFigures(const BillingEstimateLineRecord& line) {
  if (line.howCode == HOW_MARKUP) {
    return !IsBlank(line.vendorCode) && Trim(line.estimatedAmount) == "0.00";
  }
  // With the amount blank, `HOW_SPECIAL` is waiting at once, `HOW_TIME` only if its hours are
  // blank too.
  if (!IsBlank(line.estimatedAmount)) return false;
  return line.howCode == HOW_SPECIAL || (line.howCode == HOW_TIME && IsBlank(line.estimatedHours));
}

}  // namespace

bool LineValuesDiffer(const BillingEstimateLineRecord& before,
                      const BillingEstimateLineRecord& after) {
  return LineValues(before) != LineValues(after);
}

LineChangeKind ChangeKindOf(const BillingEstimateLineRecord& before,
                            const BillingEstimateLineRecord& after) {
  const bool sameFigures = after.estimatedHours == before.estimatedHours &&
                           after.estimatedAmount == before.estimatedAmount;
  // An added line that goes from a blank amount to 250.00 is a first entry. When it later goes to
  // 300.00 its status is no longer the added one, so that is a revision. An added line saved with
  // the same figures is a first entry too.
  if (IsAsAdded(before) &&
      (IsBlank(before.estimatedAmount) || sameFigures || AwaitsFigures(after))) {
    return CHANGE_KIND_FIRST_ENTRY;
  }
  return LineValuesDiffer(before, after) ? CHANGE_KIND_REVISION : CHANGE_KIND_NONE;
}

Text<1> LineStatusAfter(const BillingEstimateLineRecord& before, LineChangeKind lineChangeKind) {
  if (lineChangeKind == CHANGE_KIND_NONE) return before.lineStatus;
  return lineChangeKind == CHANGE_KIND_FIRST_ENTRY ? LINE_STATUS_CHANGED : LINE_STATUS_REVISED;
}

}  // namespace estimating::krcustm
