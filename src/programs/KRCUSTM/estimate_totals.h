// The box on the detail form: the client's budget, the estimate's total when its lines were listed,
// and that total with the changes made since.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/decimal.h"
#include "frame/display.h"
#include "records/estimate_records.h"

namespace estimating::krcustm {

// The amount of each line of an estimate, by billing category.
using LineAmounts = std::map<std::string, Decimal, std::less<>>;

class EstimateTotals {
 public:
  explicit EstimateTotals(Display& display) : display_(display) {}

  // For a new list, of lines that hold `listedAmounts`.
  void Reset(LineAmounts listedAmounts);

  // The line as it is stored now, which another station may have changed since it was counted
  // here. The adjusted total takes in the difference, in place of any change of this station's
  // that was under way on the line.
  void Recount(const BillingEstimateLineRecord& line);

  // What the box holds as soon as a line is shown.
  void ShowWithBudget(const Decimal& clientBudgetAmount);

  // A change of a line begins, and ends with Keep or Undo. Undo does nothing after Keep.
  void BeginChange();
  // The line's amount now differs by `difference` from what it was when the change began.
  void Adjust(const Decimal& difference);
  // `line` is the line as saved.
  void KeepChange(const BillingEstimateLineRecord& line);
  void UndoChange() { adjustedTotal_ = adjustedBeforeChange_; }

 private:
  // The original and the adjusted total, as a change begins.
  void ShowEstimateTotals();
  void ShowAdjustedTotal();
  void ShowFigure(int row, const std::optional<Decimal>& figure);

  Display& display_;
  // Each line's amount as listed, saved or read again since.
  LineAmounts countedAmounts_;
  Decimal originalTotal_;
  // None until the first change. Zero is a total like any other.
  std::optional<Decimal> adjustedTotal_;
  std::optional<Decimal> adjustedBeforeChange_;
  Decimal lastShownTotal_;
  bool amountEdited_ = false;
};

}  // namespace estimating::krcustm
