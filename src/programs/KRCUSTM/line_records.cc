/*
 * Stores a line's change or deletion together with the records that go with it. UpdateLine and
 * DeleteLine take the line from the file's buffer and work in one transaction; if the line
 * operation fails, they return its status before anything else is written. LineChange::Complete
 * has to stamp the line before UpdateLine. LoadRangeComment reads back an earlier comment for the
 * next revision.
 */
#include "programs/KRCUSTM/line_records.h"

#include "programs/KRCUSTM/line_status.h"

namespace estimating::krcustm {
namespace {

std::string GroupKeyOf(const BillingEstimateLineRecord& line) {
  return Concat(KeyOf(line), line.categoryGroup);
}

void WriteLineAuditPair(DataFiles& files, const BillingEstimateLineRecord& before,
                        const BillingEstimateLineRecord& after) {
  files.AccessBillingEstimateAuditFile().Add({AUDIT_KIND_PREVIOUS, before});
  files.AccessBillingEstimateAuditFile().Add({AUDIT_KIND_REVISED, after});
}

// The verification report pairs the comments with their audit record by the line's stamp.
void WriteLineComments(DataFiles& files, const BillingEstimateLineRecord& line,
                       const LineComments& comments) {
  if (IsBlank(comments.rangeComments) && IsBlank(comments.categoryComments)) return;
  // The stamp is copied from the line, as a fresh reading of the clock could differ from the one
  // in the audit record.
  files.AccessEstimateRevisionFile().Add({
      .clientCode = line.clientCode,
      .estimateNumber = line.estimateNumber,
      .categoryGroup = line.categoryGroup,
      .billingCategory = line.billingCategory,
      .reservedCode = "000",
      .rangeComments = comments.rangeComments,
      .categoryComments = comments.categoryComments,
      .entryMonth = line.changedMonth,
      .entryDay = line.changedDay,
      .entryYear = line.changedYear,
      .entryHour = line.changedHour,
      .entryMinute = line.changedMinute,
      .entrySecond = line.changedSecond,
  });
}

void DeleteLineComments(DataFiles& files, const BillingEstimateLineRecord& line) {
  // The category narrows the key to this line; without it the comments of the whole group would
  // go.
  files.AccessEstimateRevisionFile().RemoveAll(Concat(GroupKeyOf(line), line.billingCategory));
}

}  // namespace

Status UpdateLine(DataFiles& files, const BillingEstimateLineRecord& lineImageBefore,
                  const LineComments& comments) {
  auto& lines = files.AccessBillingEstimateLineFile();
  const BillingEstimateLineRecord& line = lines.Buffer();
  Transaction transaction(files.Manager());
  if (const Status status = lines.Perform(OP_UPDATE); status != STATUS_OK) return status;
  // A save that changed no value leaves no audit pair, but its comments are still written.
  if (LineValuesDiffer(lineImageBefore, line)) WriteLineAuditPair(files, lineImageBefore, line);
  WriteLineComments(files, line, comments);
  transaction.Commit();
  return STATUS_OK;
}

Status DeleteLine(DataFiles& files) {
  auto& lines = files.AccessBillingEstimateLineFile();
  Transaction transaction(files.Manager());
  if (const Status status = lines.Perform(OP_DELETE); status != STATUS_OK) return status;
  // The buffer must still hold the deleted line here, since it supplies the key.
  DeleteLineComments(files, lines.Buffer());
  transaction.Commit();
  return STATUS_OK;
}

// Requires the estimate to be in the master's buffer, which also gives the key for the lines after
// the master is removed.
void DeleteEstimateWithLines(DataFiles& files) {
  auto& estimates = files.AccessEstimateMasterFile();
  Transaction transaction(files.Manager());
  estimates.Remove(ERR_MASTER_DELETE);
  files.AccessBillingEstimateLineFile().RemoveAll(KeyOf(estimates.Buffer()));
  transaction.Commit();
}

Text<35> LoadRangeComment(DataFiles& files, const BillingEstimateLineRecord& line) {
  Text<35> rangeComments;
  for (const auto& revision : files.AccessEstimateRevisionFile().Walk(GroupKeyOf(line))) {
    // Each record replaces the one before, so the last one walked decides, blank or not. With no
    // record the result is blank.
    rangeComments = revision.rangeComments;
  }
  return rangeComments;
}

}  // namespace estimating::krcustm
