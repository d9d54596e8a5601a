/*
 * Brings the job of an estimate up to date inside the job file's own buffer. The buffer holds
 * either the job just read or a fresh one from NewJob; TakeTerms and Stamp then overwrite the same
 * fields in both cases, and the outcome of the read decides between update and insert.
 */
#include "programs/KRHEADER/job_record.h"

#include "pricing/rates.h"

namespace estimating::krheader {
namespace {

// The numbered fields are the billing module's: they start as that module would start them.
JobRecord NewJob(const EstimateMasterRecord& estimate, const ClientRecord& client,
                 std::string_view jobStatus, const DateTime& today) {
  // Description and titles are copied only here, so later changes to them on the estimate do not
  // reach an existing job. Terms and change stamp are left out because the caller sets them right
  // afterwards.
  return {
      .clientCode = estimate.clientCode,
      .jobNumber = estimate.jobNumber,
      .jobDescription = estimate.jobDescription,
      .jobTitleLine1 = estimate.jobTitleLine1,
      .jobTitleLine2 = estimate.jobTitleLine2,
      .field10 = "Y",
      .field11 = "N",
      .openedMonth = today.month,
      .openedDay = today.day,
      .openedYear = today.year,
      .jobStatus = jobStatus,
      .field27 = client.field15,
      .field30 = "N",
      .field32 = "F",
      .field33 = "F",
      .jobTaxFlags = client.clientTaxFlags,
      .field35 = client.field30,
      .field36 = "N",
      .field37 = client.field11,
      .field38 = client.field19,
      .field39 = client.field20,
      .field43 = "B",
  };
}

void TakeTerms(JobRecord& job, const EstimateMasterRecord& estimate) {
  job.accountExecutive = estimate.accountExecutive;
  job.markupPercent = estimate.markupPercent;
  // The percentage alone decides: 15 gives a fixed markup, a blank one markup by category.
  job.markupHow = IsBlank(estimate.markupPercent) ? MARKUP_BY_CATEGORY : MARKUP_FIXED;
  job.recalculateHow = estimate.recalculateHow;
  // For any other way of pricing an empty rate is stored, which also wipes a rate the job had from
  // before.
  job.fixedHourlyRate =
      estimate.recalculateHow == RECALC_FIXED ? estimate.fixedHourlyRate : Number<6>();
}

void Stamp(JobRecord& job, const DateTime& today, const DateTime& now) {
  job.changedMonth = today.month;
  job.changedDay = today.day;
  job.changedYear = today.year;
  job.changedHour = now.hour;
  job.changedMinute = now.minute;
}

}  // namespace

void WriteJobFromEstimate(Frame& frame, DataFiles& files, const EstimatingControlRecord& control,
                          const EstimateMasterRecord& estimate) {
  if (IsBlank(estimate.jobNumber)) return;
  auto& jobs = files.AccessJobFile();
  // A match leaves the job in the buffer, so the fields not set below survive the update.
  const bool exists = jobs.ReadEqual(JobKeyOf(estimate));
  if (!exists) {
    jobs.Buffer() = NewJob(estimate, files.AccessClientFile().LookUp(estimate.clientCode),
                           control.defaultJobStatus, frame.Today());
  }
  TakeTerms(jobs.Buffer(), estimate);
  Stamp(jobs.Buffer(), frame.Today(), frame.Now());
  jobs.Require(exists ? OP_UPDATE : OP_INSERT);
}

}  // namespace estimating::krheader
