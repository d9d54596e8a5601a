/*
 * Leads the operator through a list of handed-over estimates. `Start` parses the list and explains
 * its first entry, and `TakeNextHandOverEntry` then gives the estimate to offer. The two Note
 * methods only set flags; the list itself moves on when the next entry is taken.
 */
#include "programs/KRCUSTM/pending_estimates.h"

#include <utility>

namespace estimating::krcustm {
namespace {

// Empty for an action that is none of ours.
std::string_view TaskOf(char action) {
  switch (action) {
    case HANDOVER_ADD:
      return "enter";
    case HANDOVER_CHANGE:
      return "update";
    case HANDOVER_DELETE:
      return "delete ALL";
    default:
      return {};
  }
}

}  // namespace

void PendingEstimates::Start(std::string_view handOverMessage) {
  pendingHandOver_ = ParseHandOverList(handOverMessage);
  if (!pendingHandOver_.empty()) ShowInstruction(pendingHandOver_.front());
}

void PendingEstimates::ShowInstruction(const EstimateHandOverEntry& entry) {
  const std::string_view task = TaskOf(entry.action);
  if (task.empty()) return;
  const bool deletion = entry.action == HANDOVER_DELETE;
  // A deletion has three lines, rows 20 to 22, and the other tasks two, so both end on row 22.
  const int row = deletion ? 20 : 21;

  display_.SetNormalColours();
  display_.ShowMessage(row, Concat("To ", task, " billing estimates for CLIENT ", entry.clientCode,
                                   " ESTIMATE NO. ", entry.estimateNumber));
  display_.ShowMessage(row + 1,
                       "Press <F1> and enter the client and estimate number.  Press a key now.");
  if (deletion) {
    display_.ShowMessage(
        row + 2, "Press <F1>, enter the client, estimate number then delete.  Press a key now.");
  }
  // A key typed ahead would otherwise dismiss the instruction unread.
  display_.FlushKeyboard();
  display_.WaitAnyKey();
}

EstimateHandOverEntry PendingEstimates::TakeNextHandOverEntry() {
  // The header flag is cleared even when the list is empty, so one use of the form moves on once
  // at most. `entryProcessed_` stays set: with A and B listed, A comes back until a change is
  // noted, then comes B, then a blank entry.
  if (std::exchange(headerProcessed_, false) && !pendingHandOver_.empty()) {
    if (entryProcessed_) pendingHandOver_.erase(pendingHandOver_.begin());
    // Keys typed ahead were not meant for the estimate that comes up now.
    display_.FlushKeyboard();
  }
  return pendingHandOver_.empty() ? EstimateHandOverEntry() : pendingHandOver_.front();
}

}  // namespace estimating::krcustm
