// The way on to customization: the list of the estimates written in this run, and the questions
// that go with it.
#pragma once

#include <string_view>

#include "entry/hooks.h"
#include "frame/display.h"
#include "records/estimate_records.h"

namespace estimating::krheader {

class HandOver {
 public:
  HandOver(SessionBlock& session, Display& display) : session_(session), display_(display) {}

  // An empty list, bound for KRCUSTM.
  void Start();

  // Counts a write that is about to be tried.
  void CountEstimate() { ++processedEstimateCount_; }
  // Warns when the list has just filled up. ABORT_REJECT when the operator stops to customize.
  AbortFlag CheckProcessedEstimateCount();

  // Lists an estimate whose `write` is committed, and says so.
  void NoteWrite(Operation write, const EstimateMasterRecord& estimate);

  // True when the estimate's lines are to be deleted as well, which KRCUSTM will see to.
  bool AskDeleteQuestion();
  // Chooses between KRCUSTM, with the list, and the menu, without it.
  void AskExitQuestion();

 private:
  bool AskYesNo(std::string_view question, bool defaultAnswer);

  SessionBlock& session_;
  Display& display_;
  int processedEstimateCount_ = 0;
};

}  // namespace estimating::krheader
