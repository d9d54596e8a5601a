/*
 * Decides what happens after a field has been accepted, in add mode and in change mode. Both share
 * one check, which sends codes to FieldLookups, campaign fields to Campaigns and job numbers to
 * the duplicate test. A refusal ends the work before new defaults are filled in. The helpers work
 * on the same estimate buffer, so what one fills in the next one sees.
 */
#include "programs/KRHEADER/field_checks.h"

#include "pricing/rates.h"
#include "programs/KRHEADER/form.h"

namespace estimating::krheader {
namespace {

// Makes Find search by job instead of by the estimate's own key.
constexpr int KEY_BY_JOB = 1;

}  // namespace

std::optional<EstimateMasterRecord> FindEstimateOfJob(DataFiles& files,
                                                      const EstimateMasterRecord& estimate) {
  // Estimates without a job could otherwise match one another on the blank number.
  if (IsBlank(estimate.jobNumber)) return std::nullopt;
  return files.AccessEstimateMasterFile().Find(JobKeyOf(estimate), KEY_BY_JOB);
}

AbortFlag FieldChecks::AfterFieldInAdd(const AcceptedField& accepted) {
  const int field = accepted.currentField;
  // Cleared before the check, so the old client's numbers go even when the new code is refused.
  if (field == CLIENT && accepted.changed) defaults_.ClearNumbers();
  if (const AbortFlag refusal = CheckEstimateMasterField(accepted)) return refusal;
  // A blank estimate number means that the defaults are still due; confirming an unchanged client
  // keeps the numbers already there.
  if (field == CLIENT && IsBlank(estimate_.estimateNumber)) defaults_.FillEstimateDefaults();
  if (field == JOB) defaults_.ShowJobStatus();
  return ABORT_NONE;
}

AbortFlag FieldChecks::AfterFieldInChange(const AcceptedField& accepted) {
  if (const AbortFlag refusal = CheckEstimateMasterField(accepted)) return refusal;
  // A proposal that is changed has often been won, so it is offered the client's next job.
  if (accepted.currentField == CLIENT && IsBlank(estimate_.jobNumber)) {
    estimate_.jobNumber = files_.AccessClientFile().LookUp(estimate_.clientCode).nextJobNumber;
    view_.ShowPageFields();
  }
  return ABORT_NONE;
}

AbortFlag FieldChecks::CheckEstimateMasterField(const AcceptedField& accepted) {
  switch (accepted.currentField) {
    case CLIENT:
    case ESTIMATE:
    case CLASSIFICATION:
    case EXECUTIVE:
    case MEDIA_TYPE_1:
    case MEDIA_TYPE_2: {
      // An estimate can still be changed after one of its codes has gone out of use.
      const bool usable = lookups_.ShowFieldLookups(accepted.currentField);
      return usable || view_.entryMode == MODE_CHANGE ? ABORT_NONE : ABORT_REJECT;
    }
    case JOB:
      return DetectDuplicateEstimate();
    case CAMPAIGN:
      campaigns_.CheckCampaignCode(accepted.changed);
      return ABORT_NONE;
    case CAMPAIGN_DESCRIPTION:
      return campaigns_.CheckCampaignDescription(accepted.changed);
    case MARKUP_HOW:
      AskOnlyIf(estimate_.markupHow == MARKUP_FIXED, MARKUP_PERCENT);
      return ABORT_NONE;
    case RECALCULATE_HOW:
      AskOnlyIf(estimate_.recalculateHow == RECALC_FIXED, FIXED_RATE);
      return ABORT_NONE;
    default:
      return ABORT_NONE;
  }
}

// A job number that is locked is the estimate's own.
AbortFlag FieldChecks::DetectDuplicateEstimate() {
  if (!TakesInput(view_.ActiveForm()[JOB].fieldType) || !FindEstimateOfJob(files_, estimate_)) {
    return ABORT_NONE;
  }
  TellJobHasEstimate();
  // In change mode the buffer goes back to the record on file, so other unsaved changes are
  // dropped too.
  if (view_.entryMode == MODE_CHANGE) ShowStoredEstimate();
  return ABORT_CALL_AGAIN;
}

void FieldChecks::TellJobHasEstimate() {
  defaults_.ClearJobStatus();
  display_.Sound(TONE_1300);
  display_.SetMessageColours();
  // Keys typed ahead must not answer the message before it is read.
  display_.FlushKeyboard();
  display_.ShowMessage(
      HINT_ROW, "Estimate for this Client-Job exists. Use different Job number. Press <Esc>.");
  display_.WaitEnterOrEsc();
  display_.SetNormalColours();
  display_.ClearRow(HINT_ROW);
}

void FieldChecks::ShowStoredEstimate() {
  const auto stored = files_.AccessEstimateMasterFile().Find(KeyOf(estimate_));
  if (!stored) return;  // removed meanwhile, which the save will tell
  estimate_ = *stored;
  // Otherwise a description typed before the reload could still be written to the campaign file.
  campaigns_.ForgetChange();
  view_.ShowPageFields();
}

// The number in `field` is either required, or blank and passed over.
void FieldChecks::AskOnlyIf(bool needed, int field) {
  Form& form = view_.ActiveForm();
  form[field].required = needed;
  form[field].fieldType = needed ? FIELD_NUMBER : FIELD_DISPLAY_ONLY;
  if (needed) return;
  // Closing also empties the field, so an old percent or rate is not kept beside a method that
  // does not use it.
  form.SetValue(field, "");
  view_.ShowField(field);
}

}  // namespace estimating::krheader
