/*
 * Recomputes the stored averages of each classification and category found in the history, and
 * journals the old figures beside the new. RunRecordLoop finds the groups, CollectHistoryGroup
 * reads one of them again within a batch, and UpdateAverage stores and prints the result. The
 * weight factor sets how many of the newest records count, so it must be read before the loop
 * starts. Whether the chain goes on to KRCLOSE4 or control returns to the caller depends on
 * postingMode_, taken from the session.
 */
#include "programs/KRCLOSE3/averages_update.h"

#include <vector>

#include "reports/weight_factor.h"

namespace estimating::krclose3 {
namespace {

constexpr ShellOptions SHELL{
    .programTitle = "Update Estimate Averages",
    .reportTitle = "UPDATE WEIGHTED AVERAGES",
    .pollsKeys = false,
    .setsSessionMarker = false,
    .progress = {"WORKING ON", {20, 35}, {22, 35}},
};

constexpr std::string_view AVERAGE_LINE =
    R"(          \    \  \ \  #####.##  ########.##  ####.##  ########.##)";

}  // namespace

AveragesUpdate::AveragesUpdate(Frame& frame) : JournalProgram(frame, SHELL) {}

void AveragesUpdate::SetUpReportHeadings() {
  weightFactor_ = ReadWeightFactor(files_);
  PrintPageHeading();
}

void AveragesUpdate::PrintPageHeading() {
  PrintJournalHeading("          Class   Cat  Prev hrs  Prev amount  Upd hrs  Upd amount",
                      "          ------  ---  --------  -----------  -------  -----------");
}

// This walk only finds the groups. Each is read again under the lock, so that its average is never
// that of a history which another station has added to since.
void AveragesUpdate::RunRecordLoop() {
  std::string groupKey;
  for (const EstimateHistoryRecord& record : files_.AccessEstimateHistoryFile().Walk()) {
    // A group is recognised by the change of key from one record to the next, which relies on the
    // walk delivering a group's records together.
    if (GroupKeyOf(record) == groupKey) continue;
    groupKey = GroupKeyOf(record);
    WorkOn(Concat(record.classificationCode, "-", record.billingCategory));
    batch_.Run([&] { CollectHistoryGroup(groupKey); });
  }
}

// A long group is journalled batch by batch, each time with the average of the newest so far.
void AveragesUpdate::CollectHistoryGroup(const std::string& groupKey) {
  std::vector<EstimateHistoryRecord> newest;
  int inBatch = 0;
  for (const EstimateHistoryRecord& record : files_.AccessEstimateHistoryFile().Walk(groupKey)) {
    // Dropping the oldest before adding keeps at most weightFactor_ records, still oldest first as
    // ComputeWeightedAverage requires. With a factor of 3, records A, B, C, D, E leave C, D, E.
    if (std::ssize(newest) == weightFactor_) newest.erase(newest.begin());
    newest.push_back(record);
    inBatch = (inBatch + 1) % MAX_HISTORY_GROUP;
    if (inBatch == 0) UpdateAverage(groupKey, ComputeWeightedAverage(newest));
  }
  // Covers the records since the last full batch. A group of exactly MAX_HISTORY_GROUP records was
  // dealt with inside the loop and adds nothing here; one record more brings a second update. A
  // group found empty on this second reading never reaches the average, which needs at least one
  // job.
  if (inBatch > 0) UpdateAverage(groupKey, ComputeWeightedAverage(newest));
}

void AveragesUpdate::UpdateAverage(const std::string& groupKey, const WeightedAverage& average) {
  DataFile<EstimateAverageRecord>& averages = files_.AccessEstimateAverageFile();
  const bool found = averages.ReadEqual(groupKey);
  // A copy, because the next call overwrites the buffer and the journal still needs the earlier
  // figures.
  const EstimateAverageRecord previous = averages.Buffer();
  StoreAverageRecord(averages.Buffer(), average);
  averages.Require(found ? OP_UPDATE : OP_INSERT);
  PrintAverageLine(previous, average);
}

void AveragesUpdate::PrintAverageLine(const EstimateAverageRecord& previous,
                                      const WeightedAverage& average) {
  NewPageIfExceeding(1);
  output_.PrintLineUsing(AVERAGE_LINE, previous.classificationCode, previous.billingCategory,
                         previous.weightedHours.Value(), previous.weightedAmount.Value(),
                         average.hours, average.amount);
}

std::string AveragesUpdate::ChooseNextProgram() {
  return postingMode_ ? GoOnTo("KRCLOSE4") : ReturnToCaller();
}

}  // namespace estimating::krclose3
