// The estimates that KRHEADER has handed over, which are offered to the operator one by one.
#pragma once

#include <string_view>

#include "frame/display.h"
#include "frame/estimate_hand_over.h"

namespace estimating::krcustm {

class PendingEstimates {
 public:
  explicit PendingEstimates(Display& display) : display_(display) {}

  // Takes the list, and tells the operator what to do about its first entry.
  void Start(std::string_view handOverMessage);

  // The estimate to offer on a new header form; a blank one when the list is used up. The first is
  // offered until something has been changed or deleted. From then on, each use of the header form
  // moves on by one.
  EstimateHandOverEntry TakeNextHandOverEntry();

  void NoteHeaderProcessed() { headerProcessed_ = true; }
  void NoteEntryProcessed() { entryProcessed_ = true; }

 private:
  void ShowInstruction(const EstimateHandOverEntry& entry);

  Display& display_;
  EstimateHandOverList pendingHandOver_;
  bool headerProcessed_ = false;
  bool entryProcessed_ = false;
};

}  // namespace estimating::krcustm
