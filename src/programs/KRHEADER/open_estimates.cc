#include "programs/KRHEADER/open_estimates.h"

#include <utility>

#include "programs/KRHEADER/beginning_lines.h"
#include "programs/KRHEADER/client_counters.h"
#include "programs/KRHEADER/description_editor.h"
#include "programs/KRHEADER/job_record.h"

namespace estimating::krheader {

AbortFlag OpenEstimatesProgram::SetUpProgram() {
  handOver_.Start();
  return ABORT_NONE;
}

AbortFlag OpenEstimatesProgram::OpenAllFiles() {
  control_ = files_.AccessEstimatingControlFile().Only();
  return ABORT_NONE;
}

void OpenEstimatesProgram::HandleShellEvent(ShellEvent& event) {
  switch (event.hookCode) {
    case EVENT_NEW_RECORD:
      event.abortFlag = StartEstimate();
      break;
    case EVENT_PROGRAM_INPUT:
      event.entry = EditDescriptionLines(display_, view_, event.currentField, event.entry.entryText,
                                         input_.EndKeys());
      break;
    default:
      event.refusePageChange = false;
  }
}

// Nothing that was decided for the last estimate holds for this one.
AbortFlag OpenEstimatesProgram::StartEstimate() {
  form_.RestoreFieldTypes();
  campaigns_.ForgetChange();
  return handOver_.CheckProcessedEstimateCount();
}

AbortFlag OpenEstimatesProgram::BeforeSearchEntry() {
  form_.RestoreFieldTypes();
  return ABORT_NONE;
}

AbortFlag OpenEstimatesProgram::CheckSearchMatch() {
  campaigns_.ShowCampaignDescription();
  lookups_.CopyKeysToSecondPage();  // the operator may be browsing with that page up
  return ABORT_NONE;
}

// The lines and the job hang on the first four fields. Only a missing job can still be given.
AbortFlag OpenEstimatesProgram::BeforeChange() {
  const AbortFlag abortFlag = StartEstimate();
  form_.SetFieldTypes(CLIENT, CLASSIFICATION, FIELD_DISPLAY_ONLY);
  if (IsBlank(estimate_.jobNumber)) form_.RestoreFieldTypes(JOB, JOB);
  return abortFlag;
}

AbortFlag OpenEstimatesProgram::BeforeInsert() {
  PrepareSave();
  // No job is opened for a client who was removed while the form was being filled in.
  const bool jobEntered = !IsBlank(estimate_.jobNumber);
  if (jobEntered && !files_.AccessClientFile().Find(estimate_.clientCode)) return ABORT_REJECT;
  return ABORT_NONE;
}

AbortFlag OpenEstimatesProgram::BeforeUpdate() {
  PrepareSave();
  return ABORT_NONE;
}

// A new estimate gets its job in the save, and so does a proposal that had none.
bool OpenEstimatesProgram::GivesJob(Operation write) {
  return write == OP_INSERT ||
         IsBlank(RecordFrom<EstimateMasterRecord>(shownRecord_.ImageAsRead()).jobNumber);
}

// True when another estimate holds the job. A new estimate is not on file yet, so one with its own
// number that holds the job is another station's too.
bool OpenEstimatesProgram::JobHeldByAnother(Operation write) {
  const auto holder = FindEstimateOfJob(files_, estimate_);
  return holder && (write == OP_INSERT || KeyOf(*holder) != KeyOf(estimate_));
}

// The operator corrects the job as after the job field's own check.
bool OpenEstimatesProgram::TellWhyWriteRefused() {
  if (!std::exchange(jobTakenMeanwhile_, false)) return false;
  checks_.TellJobHasEstimate();
  input_.startField = JOB;
  return true;
}

void OpenEstimatesProgram::PrepareSave() {
  estimate_.roundToDollar = control_.roundToDollar;
  handOver_.CountEstimate();
}

AbortFlag OpenEstimatesProgram::BeforeDelete() {
  handOver_.CountEstimate();
  const AbortFlag abortFlag = handOver_.CheckProcessedEstimateCount();
  deleteBillingAlso_ = handOver_.AskDeleteQuestion();
  return abortFlag;
}

Status OpenEstimatesProgram::DispatchRecordOp(Operation operation) {
  if (!IsWrite(operation)) return estimates_.Perform(operation);
  // An estimate whose lines are to stay, stays with them.
  if (operation == OP_DELETE && !deleteBillingAlso_) return STATUS_OK;

  const Status status =
      operation == OP_DELETE ? estimates_.Perform(OP_DELETE) : SaveEstimate(operation);
  if (status == STATUS_OK) handOver_.NoteWrite(operation, estimate_);
  return status;
}

Status OpenEstimatesProgram::SaveEstimate(Operation write) {
  const bool jobIsNew = GivesJob(write);

  Transaction transaction(files_.Manager());
  // All stations are offered the same next numbers, and one may have given the job an estimate
  // since the job field was checked; only here can none do so meanwhile. Nothing is written then.
  jobTakenMeanwhile_ = jobIsNew && JobHeldByAnother(write);
  if (jobTakenMeanwhile_) return STATUS_DUPLICATE_KEY;
  const Status status = estimates_.Perform(write);
  if (status != STATUS_OK && status != STATUS_DUPLICATE_KEY) return status;

  // An estimate that only needs another number keeps its campaign and its claim on the job's.
  campaigns_.WriteCampaign();
  if (jobIsNew) AdvanceClientJobCounter(files_, estimate_);

  if (status == STATUS_OK) {
    if (write == OP_INSERT) AdvanceClientEstimateCounter(files_, estimate_);
    // The lines first: they go by the terms that the job had until now.
    CreateBeginningBillingEstimates(frame_, files_, control_, estimate_);
    WriteJobFromEstimate(frame_, files_, control_, estimate_);
  }
  transaction.Commit();
  return status;
}

}  // namespace estimating::krheader
