// The box on the detail form: the client's budget, the estimate's total when its lines were listed,
// and that total with the changes made since.
#pragma once

#include <optional>

#include "base/decimal.h"
#include "frame/display.h"

namespace estimating::krcustm {

class EstimateTotals {
 public:
  explicit EstimateTotals(Display& display) : display_(display) {}

  // For a new list, whose lines add up to `originalTotal`.
  void Reset(const Decimal& originalTotal);

  // What the box holds as soon as a line is shown.
  void ShowWithBudget(const Decimal& clientBudgetAmount);

  // A change of a line begins, and ends with Keep or Undo. Undo does nothing after Keep.
  void BeginChange();
  // The line's amount now differs by `difference` from what it was when the change began.
  void Adjust(const Decimal& difference);
  void KeepChange();
  void UndoChange() { adjustedTotal_ = adjustedBeforeChange_; }

 private:
  // The original and the adjusted total, as a change begins.
  void ShowEstimateTotals();
  void ShowAdjustedTotal();
  void ShowFigure(int row, const std::optional<Decimal>& figure);

  Display& display_;
  Decimal originalTotal_;
  // None until the first change. Zero is a total like any other.
  std::optional<Decimal> adjustedTotal_;
  std::optional<Decimal> adjustedBeforeChange_;
  Decimal lastShownTotal_;
  bool amountEdited_ = false;
};

}  // namespace estimating::krcustm
