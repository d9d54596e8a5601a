/*
 * Keeps an estimate's total as listed and its total with later changes, and paints both under the
 * client's budget. Reset starts from the listed lines, and Recount takes in amounts stored since.
 * BeginChange then opens a change, Adjust previews it, and KeepChange makes the preview the base
 * to which UndoChange would otherwise return.
 */
#include "programs/KRCUSTM/estimate_totals.h"

#include <utility>

#include "base/print_template.h"

namespace estimating::krcustm {
namespace {

constexpr std::string_view AMOUNT_FORMAT = "##,###,###.##";
constexpr int FIGURE_COLUMN = 58;
constexpr int BUDGET_ROW = 7;
constexpr int ORIGINAL_ROW = 10;
constexpr int ADJUSTED_ROW = 12;

}  // namespace

void EstimateTotals::Reset(LineAmounts listedAmounts) {
  countedAmounts_ = std::move(listedAmounts);
  originalTotal_ = 0;
  for (const auto& [category, amount] : countedAmounts_) originalTotal_ += amount;
  adjustedTotal_ = adjustedBeforeChange_ = std::nullopt;
  lastShownTotal_ = 0;
}

void EstimateTotals::Recount(const BillingEstimateLineRecord& line) {
  const auto counted = countedAmounts_.find(line.billingCategory.View());
  if (counted == countedAmounts_.end()) return;
  const Decimal amount = line.estimatedAmount.Value();
  if (amount == counted->second) return;
  // With 500 listed and this line counted at 100, a stored 150 makes the adjusted total 550. The
  // new amount is then counted, so a second call adds nothing.
  adjustedBeforeChange_ = adjustedBeforeChange_.value_or(originalTotal_) + amount - counted->second;
  adjustedTotal_ = adjustedBeforeChange_;
  counted->second = amount;
}

void EstimateTotals::ShowWithBudget(const Decimal& clientBudgetAmount) {
  ShowFigure(BUDGET_ROW, clientBudgetAmount > 0 ? std::optional(clientBudgetAmount) : std::nullopt);
  // An estimate listed at zero shows the total of the last saved change as its original, until
  // another change begins.
  if (originalTotal_ == 0 && lastShownTotal_ != 0) ShowFigure(ORIGINAL_ROW, lastShownTotal_);
  ShowAdjustedTotal();
}

void EstimateTotals::BeginChange() {
  adjustedTotal_ = adjustedBeforeChange_.value_or(originalTotal_);
  amountEdited_ = false;
  ShowEstimateTotals();
}

void EstimateTotals::ShowEstimateTotals() {
  lastShownTotal_ = originalTotal_;
  ShowFigure(ORIGINAL_ROW, originalTotal_);
  ShowAdjustedTotal();
}

void EstimateTotals::Adjust(const Decimal& difference) {
  // Works from the total before the change, so corrections do not pile up: from 500, differences
  // of 20 and then 30 give 520 and 530.
  const Decimal adjusted = adjustedBeforeChange_.value_or(originalTotal_) + difference;
  if (adjusted == adjustedTotal_) return;
  adjustedTotal_ = adjusted;
  amountEdited_ = true;
  ShowFigure(ADJUSTED_ROW, adjusted);
}

void EstimateTotals::KeepChange(const BillingEstimateLineRecord& line) {
  // Counted as saved, or the next Recount would add this station's own change a second time.
  countedAmounts_.insert_or_assign(std::string(line.billingCategory.View()),
                                   line.estimatedAmount.Value());
  adjustedBeforeChange_ = adjustedTotal_;
  const Decimal adjusted = adjustedTotal_.value_or(0);
  if (amountEdited_ && adjusted != 0) lastShownTotal_ = adjusted;
}

// Blank for an estimate on which nothing has been priced yet.
void EstimateTotals::ShowAdjustedTotal() {
  const bool unpriced = originalTotal_ == 0 && adjustedTotal_ == Decimal();
  ShowFigure(ADJUSTED_ROW, unpriced ? std::nullopt : adjustedTotal_);
}

void EstimateTotals::ShowFigure(int row, const std::optional<Decimal>& figure) {
  display_.SetNormalColours();
  // Blanks as long as the template wipe out an older figure.
  display_.PrintAt(row, FIGURE_COLUMN,
                   figure ? FillTemplate(AMOUNT_FORMAT, *figure) : Blanks(Length(AMOUNT_FORMAT)));
}

}  // namespace estimating::krcustm
