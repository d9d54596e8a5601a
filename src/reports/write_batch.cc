/*
 * Gathers units of writing into one transaction and holds back the journal until it commits. The
 * first unit opens both; a unit or a commit that raises undoes them. After a commit the waiting
 * actions run, and then the journal is sent on.
 */
#include "reports/write_batch.h"

#include <utility>

namespace estimating {

void WriteBatch::Run(const std::function<void()>& unit) {
  if (!IsOpen()) {
    transaction_.emplace(manager_);
    journal_.Hold();
    due_ = clock_.Elapsed() + LONGEST_HOLD;
    units_ = 0;
  }
  UndoIfRaising(unit);
  ++units_;
  CommitIfDue();
}

void WriteBatch::CommitIfDue() {
  if (!IsOpen() || (units_ < MOST_UNITS && clock_.Elapsed() < due_)) return;
  Commit();
  clock_.Pause(GAP);
}

void WriteBatch::Commit() {
  if (!IsOpen()) return;
  UndoIfRaising([this] { transaction_->Commit(); });
  transaction_.reset();
  // The journal is still held, so that the printer cannot cut the actions short.
  for (const std::function<void()>& action : std::exchange(afterCommit_, {})) action();
  journal_.ReleaseHeld();
  journal_.Flush();
}

void WriteBatch::Undo() {
  // The held lines must be dropped while the transaction still counts as open. A hold left behind
  // by a raising action, after the commit, is only released.
  if (IsOpen()) journal_.DropHeld();
  journal_.ReleaseHeld();
  transaction_.reset();
  afterCommit_.clear();
}

void WriteBatch::UndoIfRaising(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    Undo();
    throw;
  }
}

}  // namespace estimating
