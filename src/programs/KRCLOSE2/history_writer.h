// Puts postings into the history, where each classification and category keeps a limited number.
//
// Posting is safe to repeat. A job that is still in its group is only rewritten. One that has been
// rotated out comes back in place of the group's oldest record, which is a spare: whatever is
// posted, in whatever order and however often, the records above the oldest are the newest that
// the group has ever held, and only those are averaged.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "records/data_files.h"

namespace estimating::krclose2 {

inline constexpr std::string_view HISTORY_ACTION_ADDED = "ADDED";
inline constexpr std::string_view HISTORY_ACTION_UPDATED = "UPDATED";
inline constexpr std::string_view HISTORY_ACTION_ROTATED = "ROTATED";

class HistoryWriter {
 public:
  explicit HistoryWriter(DataFiles& files) : history_(files.AccessEstimateHistoryFile()) {}

  // Returns the action taken. Requires an open transaction.
  std::string_view Post(const EstimateHistoryRecord& posting, int weightFactor);

  // To be called when the transaction has ended, and other stations may change the history.
  void ForgetFullGroups() { fullGroups_.clear(); }

 private:
  bool IsFull(const std::string& groupKey, int weightFactor);
  void Overwrite(const EstimateHistoryRecord& posting);

  DataFile<EstimateHistoryRecord>& history_;
  std::set<std::string> fullGroups_;
};

}  // namespace estimating::krclose2
