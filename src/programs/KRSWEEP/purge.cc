#include "programs/KRSWEEP/purge.h"

#include <algorithm>
#include <utility>

#include "reports/weight_factor.h"

namespace estimating::krsweep {
namespace {

constexpr ShellOptions SHELL{
    .programTitle = "Remove old Records in Estimating",
    .reportTitle = "REMOVE OLD RECORDS",
    .pollsKeys = false,
    .enlargesHandleTable = true,
    .progress = {"", {20, 1}, {22, 36}},
};

constexpr int CUTOFF_POSITION = 1;
constexpr int CUTOFF_WIDTH = 6;
constexpr int THIN_HISTORY_POSITION = 7;

constexpr int ENTRIES_PER_LINE = 6;
constexpr int HEADING_LINES = 6;  // one fewer than are printed

}  // namespace

Purge::Purge(Frame& frame) : JournalProgram(frame, SHELL) {}

void Purge::ParseReportOptions() {
  const ReportOptions options = Options();
  thinHistory_ = options.IsYes(THIN_HISTORY_POSITION);
  const std::string cutoff = options.Field(CUTOFF_POSITION, CUTOFF_WIDTH);
  if (IsBlank(cutoff)) return;
  if (!IsValidDate(cutoff)) throw Error(ERR_POSTING, "The cut-off date is not a date.");
  purgeCutoffDate_ = options.SortableDate(CUTOFF_POSITION);
}

void Purge::OpenAllFiles() {
  if (thinHistory_) weightFactor_ = ReadWeightFactor(files_);
}

void Purge::RunRecordLoop() {
  if (!purgeCutoffDate_.empty()) RemoveOldEstimates();
  RemoveOrphanRecords<BillingEstimateAuditRecord>("Removing billing estimate audit records...");
  RemoveOrphanRecords<EstimateRevisionRecord>("Removing estimate revision records...");
  RemoveOrphanRecords<BillingEstimateLineRecord>("Removing billing estimate records...");
  RemoveOrphanRecords<VendorEstimateRecord>("Removing vendor estimate records...");
  if (thinHistory_) ThinHistoryRecords();
}

// Here and below a record is tested twice: to learn whether to take the lock, and again under it.
void Purge::RemoveOldEstimates() {
  StartSweepSection("Removing estimates...");
  DataFile<EstimateMasterRecord>& estimates = files_.AccessEstimateMasterFile();
  for (const EstimateMasterRecord& estimate : estimates.Walk()) {
    const std::string key = KeyOf(estimate);
    WorkOn(DashedKey(key));
    if (!IsOld(estimate)) continue;
    batch_.Run([&] {
      if (!estimates.ReadEqual(key) || !IsOld(estimates.Buffer())) return;
      estimates.Remove(ERR_RECORD_OPERATION);
      AddSweepEntry(key);
    });
  }
  EndSweepSection();
}

// The estimate of a job that is still open is kept, however long ago it was opened.
bool Purge::IsOld(const EstimateMasterRecord& estimate) {
  if (Concat(estimate.openedYear, estimate.openedMonth, estimate.openedDay) > purgeCutoffDate_) {
    return false;
  }
  const std::optional<JobRecord> job = files_.AccessJobFile().Find(JobKeyOf(estimate));
  return !job || job->jobStatus == JOB_STATUS_CLOSED;
}

template <class Record>
void Purge::RemoveOrphanRecords(std::string_view messageText) {
  StartSweepSection(messageText);
  DataFile<Record>& details = files_.Access<Record>();
  std::string key;
  for (const Record& detail : details.Walk()) {
    if (KeyOf(detail) == key) continue;
    key = KeyOf(detail);
    WorkOn(DashedKey(key));
    if (!IsOrphaned(key)) continue;
    batch_.Run([&] {
      if (!IsOrphaned(key) || !details.First(key)) return;
      if (!details.RemoveAll(key)) {
        throw Error(ERR_RECORD_OPERATION,
                    Concat("The records of estimate ", DashedKey(key), " could not be removed."));
      }
      AddSweepEntry(key);
    });
  }
  EndSweepSection();
}

// An estimate master that is switched off seems empty, which says nothing about the estimates.
bool Purge::IsOrphaned(const std::string& estimateKey) {
  DataFile<EstimateMasterRecord>& estimates = files_.AccessEstimateMasterFile();
  return estimates.InUse() && !estimates.Find(estimateKey);
}

void Purge::ThinHistoryRecords() {
  StartSweepSection("Removing extra history records...");
  for (const ClassificationRecord& classification : files_.AccessClassificationFile().Walk()) {
    for (const Text<3>& category : classification.Categories()) {
      batch_.CommitIfDue();
      const std::string groupKey = Concat(classification.classificationCode, category);
      if (CollectHistoryKeys(groupKey).empty()) continue;
      batch_.Run([&] {
        const int excess = DeleteExtraHistory(groupKey);
        if (excess == 0) return;
        sweepLine_ = Concat(classification.classificationCode, "-", category,
                            RightAligned(std::to_string(excess), 9));
        PrintSweepLine();
      });
    }
  }
}

// The oldest records that the group can do without. One run looks at only so many of a long group.
std::vector<std::string> Purge::CollectHistoryKeys(const std::string& groupKey) {
  DataFile<EstimateHistoryRecord>& history = files_.AccessEstimateHistoryFile();
  std::vector<std::string> keys;
  for (const EstimateHistoryRecord& record : history.Walk(groupKey)) {
    keys.push_back(WholeKeyOf(record));
    if (keys.size() == MAX_HISTORY_GROUP) break;
  }
  keys.resize(std::max<ptrdiff_t>(std::ssize(keys) - weightFactor_ - SPARE_HISTORY_RECORDS, 0));
  return keys;
}

int Purge::DeleteExtraHistory(const std::string& groupKey) {
  DataFile<EstimateHistoryRecord>& history = files_.AccessEstimateHistoryFile();
  int removed = 0;
  for (const std::string& key : CollectHistoryKeys(groupKey)) {
    if (!history.ReadEqual(key)) continue;
    history.Remove(ERR_RECORD_OPERATION);
    ++removed;
  }
  return removed;
}

void Purge::PrintPageHeading() {
  StartPage();
  output_.PrintLine();
  output_.PrintLine();
  PrintHeadingLines();
  output_.PrintLine();
  output_.PrintLine("      Clnt-Est   Clnt-Est   Clnt-Est   Clnt-Est   Clnt-Est   Clnt-Est");
  output_.PrintLine("      ---------  ---------  ---------  ---------  ---------  ---------");
  output_.SetLinesOnPage(HEADING_LINES);
}

void Purge::StartSweepSection(std::string_view messageText) {
  PrintJournalMessage(messageText);
  const int row = SHELL.progress.labelPlace.row;
  display_.SetNormalColours();
  display_.ClearRow(row);
  display_.ShowProgressMessage(row, messageText);
}

void Purge::AddSweepEntry(const std::string& estimateKey) {
  batch_.AfterCommit([this, estimateKey] {
    sweepLine_ += Concat(DashedKey(estimateKey), "  ");
    if (++entryCount_ == ENTRIES_PER_LINE) PrintSweepLine();
  });
}

void Purge::EndSweepSection() {
  batch_.Commit();
  PrintSweepLine();
}

void Purge::PrintSweepLine() {
  if (sweepLine_.empty()) return;
  const std::string line = std::exchange(sweepLine_, "");
  entryCount_ = 0;
  NewPageIfExceeding(1);
  output_.PrintLine(Concat("      ", line));
}

}  // namespace estimating::krsweep
