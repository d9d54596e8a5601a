/*
 * Puts a posting into the history by one of three routes: a record with the same key is
 * overwritten, a group with room gets a new record, and a full group gives up its oldest. Rotation
 * replaces a record and so leaves the count alone, which is why a group once found full can stay
 * in fullGroups_ until the transaction ends.
 */
#include "programs/KRCLOSE2/history_writer.h"

#include "reports/weight_factor.h"

namespace estimating::krclose2 {

std::string_view HistoryWriter::Post(const EstimateHistoryRecord& posting, int weightFactor) {
  const std::string key = WholeKeyOf(posting);
  if (history_.ReadEqual(key)) {
    Overwrite(posting);
    return HISTORY_ACTION_UPDATED;
  }

  const std::string groupKey = GroupKeyOf(posting);
  if (!IsFull(groupKey, weightFactor)) {
    history_.Add(posting);
    return HISTORY_ACTION_ADDED;
  }

  // Zero bytes pad the group key to the lowest whole key it can have, so the read lands on the
  // group's first record. Comparing the group again catches a read that ran on into the next one.
  const std::string lowestKey = groupKey + std::string(key.size() - groupKey.size(), '\0');
  if (!history_.ReadFrom(lowestKey) || GroupKeyOf(history_.Buffer()) != groupKey) {
    throw Error(ERR_POSTING, "The oldest history record could not be read again.");
  }
  Overwrite(posting);
  return HISTORY_ACTION_ROTATED;
}

bool HistoryWriter::IsFull(const std::string& groupKey, int weightFactor) {
  if (fullGroups_.contains(groupKey)) return true;
  int historyCount = 0;
  for ([[maybe_unused]] const EstimateHistoryRecord& record : history_.Walk(groupKey)) {
    // The count stops at the limit, so a longer group is not read to its end.
    if (++historyCount < weightFactor + SPARE_HISTORY_RECORDS) continue;
    fullGroups_.insert(groupKey);
    return true;
  }
  return false;
}

// The current record takes the posting's values. Its filler is not this module's to change.
void HistoryWriter::Overwrite(const EstimateHistoryRecord& posting) {
  const auto filler = history_->filler1;
  history_.Buffer() = posting;
  history_->filler1 = filler;
  history_.Rewrite();
}

}  // namespace estimating::krclose2
