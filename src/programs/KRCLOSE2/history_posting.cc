/*
 * Posts what each accepted estimate's job was billed into the estimate history, with a journal
 * line for each posting. For one estimate, control passes from CheckReportRecord to
 * ProcessReportRecord, which finds the classification, walks the job's costs and hands those that
 * qualify to the history writer. A cost whose category the classification lacks may first extend
 * that classification. These steps share the current record of classification_, so
 * FindClassification must have succeeded before a cost is posted. The control record and the
 * weight factor are read in SetUpReportHeadings, and the posting steps depend on both.
 */
#include "programs/KRCLOSE2/history_posting.h"

#include "programs/KRCLOSE2/posting_rules.h"
#include "reports/weight_factor.h"

namespace estimating::krclose2 {
namespace {

constexpr ShellOptions SHELL{
    .programTitle = "Post Closed Jobs to History - 2",
    .reportTitle = "POST CLOSED JOBS TO ESTIMATE HISTORY",
    .pollsKeys = false,
    .enlargesHandleTable = true,
    .setsSessionMarker = false,
    .progress = {"WORKING  ON", {20, 35}, {22, 36}},
};

constexpr std::string_view POSTING_LINE =
    R"(     \     \  \  \  \  \  \  \  \    \  \ \  \    \  \         \  \      \)";

}  // namespace

HistoryPosting::HistoryPosting(Frame& frame) : Posting(frame, SHELL) {}

void HistoryPosting::SetUpReportHeadings() {
  weightFactor_ = ReadWeightFactor(files_);
  control_ = files_.AccessEstimatingControlFile().Only();
  PrintPageHeading();
}

void HistoryPosting::PrintPageHeading() {
  PrintJournalHeading("     Action   Clnt  Job   Est   Class   Cat  Hrs     Amount       Date",
                      "     -------  ----  ----  ----  ------  ---  ------  -----------  --------");
}

bool HistoryPosting::CheckReportRecord(const EstimateMasterRecord& estimate) {
  return IsJobToPost(files_, estimate, PostsAllJobs(session_));
}

void HistoryPosting::ProcessReportRecord(const EstimateMasterRecord& estimate) {
  DataFile<JobCostRecord>& costs = files_.AccessJobCostFile();
  // The classification is looked up first, so a missing one is journalled even when the cost file
  // is not in use. An estimate that leaves here is not added to posted_, and KRCLOSE4 removes no
  // estimate that it does not find among the posted ones.
  if (!FindClassification(estimate) || !costs.InUse()) return;
  for (const JobCostRecord& cost : costs.Walk(JobKeyOf(estimate))) {
    if (IsCostToPost(control_, cost)) PostJobCostRecord(estimate, cost);
  }
  // Noted after the commit, so that an estimate whose transaction fails is not handed on as
  // posted. The lambda holds its own copy of the estimate, because it runs after this call has
  // returned. The full groups are forgotten here too, as they hold good for one transaction.
  batch_.AfterCommit([this, estimate] {
    posted_.Add(estimate);
    history_.ForgetFullGroups();
  });
}

bool HistoryPosting::FindClassification(const EstimateMasterRecord& estimate) {
  if (classification_.ReadEqual(estimate.classificationCode)) return true;
  PrintJournalMessage(Concat("Job classification ", estimate.classificationCode, " for estimate ",
                             DashedKey(KeyOf(estimate)), " is missing...cannot process"));
  return false;
}

void HistoryPosting::PostJobCostRecord(const EstimateMasterRecord& estimate,
                                       const JobCostRecord& cost) {
  const std::string_view category = cost.billingCategory;
  // Fitting is tried just for a category that is not listed yet, which keeps one category from
  // taking two slots. If it finds no place, the cost is skipped without a posting line; the reason
  // is already in the journal.
  if (!classification_->Lists(category) && !FitCategoryIntoClassification(category)) return;
  const EstimateHistoryRecord posting =
      FillHistoryRecord(estimate.classificationCode, cost, control_);
  PrintPostingLine(history_.Post(posting, weightFactor_), estimate, posting);
}

bool HistoryPosting::FitCategoryIntoClassification(std::string_view category) {
  const std::string_view code = classification_->classificationCode;
  const std::optional<int> group = control_.GroupOf(IntegerOf(category));
  const std::optional<int> slot =
      group ? FreeSlotInGroup(classification_.Buffer(), *group) : std::nullopt;
  // Two failures meet here: the category belongs to no group, or its group has no empty slot.
  // Which of them it was is still seen from `group`, and that picks the wording.
  if (!slot) {
    PrintJournalMessage(Concat("Category ", category, " NOT in classification ", code,
                               group ? " and range is at maximum." : " and does NOT fit a range."));
    return false;
  }
  // The slot is filled in the current record, the same one that PostJobCostRecord tests, so the
  // job's later costs are checked against the extended classification.
  classification_->BillingCategory(*slot) = category;
  classification_.Rewrite();
  PrintJournalMessage(Concat("Category ", category, " inserted into classification ", code,
                             " at # ", std::to_string(*slot), "."));
  return true;
}

void HistoryPosting::PrintPostingLine(std::string_view postingAction,
                                      const EstimateMasterRecord& estimate,
                                      const EstimateHistoryRecord& posting) {
  NewPageIfExceeding(1);
  output_.PrintLineUsing(POSTING_LINE, postingAction, posting.clientCode, posting.jobNumber,
                         estimate.estimateNumber, posting.classificationCode,
                         posting.billingCategory, posting.hours, posting.amount,
                         frame_.Parameters().FormatDate(posting.billingMonth, posting.billingDay,
                                                        posting.billingYear));
}

}  // namespace estimating::krclose2
