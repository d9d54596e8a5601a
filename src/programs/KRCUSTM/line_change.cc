#include "programs/KRCUSTM/line_change.h"

#include <utility>

#include "programs/KRCUSTM/forms.h"
#include "programs/KRCUSTM/line_records.h"
#include "programs/KRCUSTM/line_status.h"

namespace estimating::krcustm {

using Outcome = LinePricing::Outcome;

namespace {

// An entry from which an amount too large for its field was worked out is taken back whole.
AbortFlag AnswerTo(Outcome outcome) {
  return outcome == Outcome::TOO_LARGE ? ABORT_RESTORE : ABORT_NONE;
}

}  // namespace

LineChange::LineChange(Frame& frame, FormView& view, Form& form, DataFiles& files,
                       LookupTables& tables, EstimateTotals& totals)
    : frame_(frame),
      display_(frame.GetDisplay()),
      view_(view),
      form_(form),
      files_(files),
      tables_(tables),
      totals_(totals),
      line_(files.AccessBillingEstimateLineFile().Buffer()),
      pricing_(display_, view, files, tables) {}

void LineChange::Begin() {
  lineImageBefore_ = line_;
  commentDue_ = categoryCommentWarned_ = false;
  totals_.BeginChange();
  SetLineFieldTypes();
  ShowComments("");
}

// The special category takes employee and hours as the line changed before it did.
void LineChange::SetLineFieldTypes() {
  const bool time = line_.howCode == HOW_TIME;
  const bool purchase = line_.howCode == HOW_MARKUP;
  form_.SetFieldTypes(CLIENT, CATEGORY, FIELD_DISPLAY_ONLY);
  form_[VENDOR].fieldType = purchase ? FIELD_TEXT : FIELD_DISPLAY_ONLY;
  form_[EMPLOYEE].required = time;
  if (time || purchase || line_.howCode == HOW_OTHER) {
    form_[EMPLOYEE].fieldType = purchase ? FIELD_DISPLAY_ONLY : FIELD_TEXT;
    form_[HOURS].fieldType = time ? FIELD_NUMBER : FIELD_DISPLAY_ONLY;
  }
}

AbortFlag LineChange::CheckBillingLineField(const AcceptedField& accepted,
                                            const EstimateMasterRecord& estimate) {
  switch (accepted.currentField) {
    case EMPLOYEE:
      return CheckEmployee(accepted, estimate);
    case VENDOR:
      return tables_.LookUpVendor(line_.vendorCode).found ? ABORT_NONE : ABORT_REJECT;
    case HOURS:
      return CheckHours(accepted, estimate);
    case AMOUNT:
      return CheckAmount(accepted, estimate);
    case RANGE_COMMENTS:
      return CheckRangeComments();
    case CATEGORY_COMMENTS:
      CheckCategoryComments();
      return ABORT_NONE;
    default:
      return ABORT_NONE;
  }
}

// Another employee leaves an amount that is there as it is. A blank one is worked out at the amount
// field, but an employee whose rate prices it beyond its field is refused here, where it was typed.
AbortFlag LineChange::CheckEmployee(const AcceptedField& accepted,
                                    const EstimateMasterRecord& estimate) {
  if (!tables_.LookUpEmployee(line_.employeeCode).found) {
    form_[EMPLOYEE].fieldType = FIELD_TEXT;  // so that it can be corrected on any line
    return ABORT_REJECT;
  }
  return accepted.changed ? AnswerTo(pricing_.CheckEmployeeAmount(estimate)) : ABORT_NONE;
}

// Other hours make the amount void, to be worked out again. Hours that work it out beyond its field
// are taken back, and the amount with them.
AbortFlag LineChange::CheckHours(const AcceptedField& accepted,
                                 const EstimateMasterRecord& estimate) {
  if (!accepted.changed) return ABORT_NONE;
  line_.estimatedAmount.Clear();
  view_.ShowField(AMOUNT);
  return AnswerTo(pricing_.ComputeTimeAmount(estimate));
}

// Every way to the end of the form leads through here, also F9 on an earlier field.
AbortFlag LineChange::CheckAmount(const AcceptedField& accepted,
                                  const EstimateMasterRecord& estimate) {
  const bool time = line_.howCode == HOW_TIME;
  const Outcome outcome = time ? pricing_.ComputeTimeAmount(estimate)
                               : pricing_.OfferVendorMarkup(estimate, accepted.changed);
  if (outcome == Outcome::TOO_LARGE) return ABORT_RESTORE;

  UpdateLineStatus();
  totals_.Adjust(line_.estimatedAmount.Value() - lineImageBefore_.estimatedAmount.Value());

  const bool amountComputed = time && outcome == Outcome::PRICED;
  if (!amountComputed) return ABORT_NONE;
  // F9 here would save an amount that the operator has not seen.
  if (accepted.cursorMove == CURSOR_COMPLETED) return ABORT_CALL_AGAIN;
  display_.Sound(TONE_1300);
  return ABORT_NONE;
}

// Only a revision takes comments. It starts from what was last said about the line's range.
void LineChange::UpdateLineStatus() {
  const LineChangeKind lineChangeKind = ChangeKindOf(lineImageBefore_, line_);
  const bool revision = lineChangeKind == CHANGE_KIND_REVISION;
  line_.lineStatus = LineStatusAfter(lineImageBefore_, lineChangeKind);
  form_.SetFieldTypes(RANGE_COMMENTS, CATEGORY_COMMENTS,
                      revision ? FIELD_TEXT : FIELD_DISPLAY_ONLY);
  ShowComments(revision ? LoadRangeComment(files_, line_) : Text<35>());
  commentDue_ = revision;
}

void LineChange::ShowComments(std::string_view rangeComments) {
  form_.SetValue(RANGE_COMMENTS, rangeComments);
  form_.SetValue(CATEGORY_COMMENTS, "");
  view_.ShowField(RANGE_COMMENTS);
  view_.ShowField(CATEGORY_COMMENTS);
}

// A revision without a reason is stopped once.
AbortFlag LineChange::CheckRangeComments() {
  if (!IsBlank(form_.Value(RANGE_COMMENTS)) || !std::exchange(commentDue_, false)) {
    return ABORT_NONE;
  }
  display_.Sound(TONE_1300);
  return ABORT_CALL_AGAIN;
}

void LineChange::CheckCategoryComments() {
  const bool missing =
      TakesInput(form_[CATEGORY_COMMENTS].fieldType) && IsBlank(form_.Value(CATEGORY_COMMENTS));
  if (missing && !std::exchange(categoryCommentWarned_, true)) display_.Sound(TONE_1300);
}

void LineChange::Complete() {
  pricing_.ClearCalculationsBox();
  line_.Stamp(frame_.Today(), frame_.Now());
}

Status LineChange::Save() {
  const Status status = UpdateLine(files_, lineImageBefore_,
                                   {form_.Value(RANGE_COMMENTS), form_.Value(CATEGORY_COMMENTS)});
  if (status == STATUS_OK) totals_.KeepChange(line_);
  return status;
}

void LineChange::Drop() {
  totals_.UndoChange();
  form_.SetValue(RANGE_COMMENTS, "");
  form_.SetValue(CATEGORY_COMMENTS, "");
}

}  // namespace estimating::krcustm
