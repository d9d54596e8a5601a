/*
 * Fills the estimate in the file's buffer with values from other records and redraws the fields
 * concerned. ClearNumbers empties the job and estimate numbers, and FillEstimateDefaults sets them
 * from the client along with its terms. ShowJobStatus then lets an existing job, and its ticket
 * when the job is open, replace some of those values. Later steps write over earlier ones, so
 * their order decides which source wins.
 */
#include "programs/KRHEADER/estimate_defaults.h"

#include "pricing/rates.h"
#include "programs/KRHEADER/form.h"

namespace estimating::krheader {

void EstimateDefaults::ClearNumbers() {
  estimate_.jobNumber.Clear();
  // The blank estimate number later tells FieldChecks to fill in the defaults.
  estimate_.estimateNumber.Clear();
  view_.ShowField(JOB);
  view_.ShowField(ESTIMATE);
  ClearJobStatus();
}

void EstimateDefaults::FillEstimateDefaults() {
  const ClientRecord client = files_.AccessClientFile().LookUp(estimate_.clientCode);
  estimate_.jobNumber = client.nextJobNumber;
  estimate_.estimateNumber = client.nextEstimateNumber;
  estimate_.accountExecutive = client.accountExecutive;
  estimate_.clientMarkupCode = client.markupCode;
  estimate_.markupHow = client.markupHow;
  // A client without a percent leaves the estimate's own in place.
  if (!IsBlank(client.markupPercent)) estimate_.markupPercent = client.markupPercent;
  estimate_.recalculateHow = client.recalculateHow;
  if (client.recalculateHow == RECALC_FIXED) estimate_.fixedHourlyRate = client.fixedHourlyRate;

  estimate_.detailLevel1 = control_.groupDetailLevels[0];
  estimate_.detailLevel2 = control_.groupDetailLevels[1];
  estimate_.detailLevel3 = control_.groupDetailLevels[2];
  estimate_.detailLevel4 = control_.groupDetailLevels[3];

  const DateTime& today = frame_.Today();
  estimate_.openedMonth = estimate_.dueMonth = today.month;
  estimate_.openedDay = estimate_.dueDay = today.day;
  estimate_.openedYear = estimate_.dueYear = today.year;
  view_.ShowPageFields();
}

void EstimateDefaults::ShowJobStatus() {
  // Cleared before the early returns, so that no title of an earlier job is left standing.
  ClearJobStatus();
  const ClientRecord client = files_.AccessClientFile().LookUp(estimate_.clientCode);
  if (IsBlank(estimate_.jobNumber) || estimate_.jobNumber == client.nextJobNumber) return;
  const std::optional<JobRecord> job = files_.AccessJobFile().Find(JobKeyOf(estimate_));
  if (!job) return;

  const bool closed = job->jobStatus == JOB_STATUS_CLOSED;
  Display& display = frame_.GetDisplay();
  display.Sound(TONE_1300);
  // The title is cut to 20 characters instead of 25 to make room for the closed notice.
  display.PrintAt(view_.ActiveForm()[JOB].fieldRow, LOOKUP_COLUMN,
                  closed ? Concat(Left(job->jobTitleLine1, 20), ".  is CLOSED !")
                         : Concat(Left(job->jobTitleLine1, 25)));

  estimate_.jobDescription = job->jobDescription;
  // A blank second title line on the job does not wipe out one already typed, whereas the
  // description is taken as it is.
  if (!IsBlank(job->jobTitleLine2)) estimate_.jobTitleLine2 = job->jobTitleLine2;
  view_.ShowField(JOB_DESCRIPTION);
  view_.ShowField(JOB_TITLE_2);
  if (!closed) CopyJobTicket();
}

void EstimateDefaults::ClearJobStatus() {
  frame_.GetDisplay().ClearRow(view_.ActiveForm()[JOB].fieldRow, LOOKUP_COLUMN);
}

void EstimateDefaults::CopyJobTicket() {
  if (frame_.Parameters().jobTraffickingFlag != '1') return;
  const auto ticket = files_.AccessJobTicketFile().Find(JobKeyOf(estimate_));
  if (!ticket) return;
  estimate_.dueMonth = ticket->dueMonth;
  estimate_.dueDay = ticket->dueDay;
  estimate_.dueYear = ticket->dueYear;
  const FigureWriter figures(
      EstimateMasterRecord::FILE_NAME,
      Concat("The estimate of job ", estimate_.clientCode, "-", estimate_.jobNumber));
  figures.Write(estimate_.clientBudgetAmount, "client budget", ticket->budgetAmount.Value());
  // Redraws the due date and the budget, which must stay next to each other in the field order.
  for (int field = DUE_MONTH; field <= BUDGET; ++field) view_.ShowField(field);
}

}  // namespace estimating::krheader
