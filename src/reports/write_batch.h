// The transactions of a long run that writes. Units of work, such as all that is posted for one
// estimate, share a transaction, which ends before another station has waited long for it.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "platform/machine.h"
#include "reports/report_output.h"
#include "store/record_manager.h"

namespace estimating {

class WriteBatch {
 public:
  static constexpr std::chrono::milliseconds LONGEST_HOLD{100};
  static constexpr int MOST_UNITS = 1000;
  // Stations that wait to write try once a millisecond.
  static constexpr std::chrono::milliseconds GAP{3};

  // Whatever `journal` is given while a transaction is open reaches the printer only after the
  // commit, and never if the transaction is undone.
  WriteBatch(RecordManager& manager, Clock& clock, ReportOutput& journal)
      : manager_(manager), clock_(clock), journal_(journal) {}

  // Runs `unit` within a transaction; if it raises, it and the earlier units of that transaction
  // are undone. It takes the store's lock, so call it only when there seems to be something to
  // write, and make sure within `unit`: what was read before may have changed since.
  void Run(const std::function<void()>& unit);

  // Within a unit: `action` is run once the unit is committed, and not if it is undone.
  void AfterCommit(std::function<void()> action) { afterCommit_.push_back(std::move(action)); }

  // Between units, as often as possible, so that a stretch without work does not keep the lock.
  void CommitIfDue();

  // Both do nothing when no transaction is open.
  void Commit();
  void Undo();

  bool IsOpen() const { return transaction_.has_value(); }

 private:
  void UndoIfRaising(const std::function<void()>& step);

  RecordManager& manager_;
  Clock& clock_;
  ReportOutput& journal_;
  std::optional<Transaction> transaction_;
  std::chrono::milliseconds due_{};
  int units_ = 0;
  std::vector<std::function<void()>> afterCommit_;
};

}  // namespace estimating
