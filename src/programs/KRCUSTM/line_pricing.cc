/*
 * Works out the amount of the line in the file's buffer and puts it in the form's amount field. A
 * time line is hours times a rate, priced only while its amount is blank; a purchase can have a
 * markup added to the amount typed. Both end in SetAmount, which reports whether the result
 * fitted, and leave their working on screen until ClearCalculationsBox. CheckEmployeeAmount runs
 * the time calculation as a trial.
 */
#include "programs/KRCUSTM/line_pricing.h"

#include "base/print_template.h"
#include "pricing/markup.h"
#include "pricing/rates.h"
#include "programs/KRCUSTM/forms.h"

namespace estimating::krcustm {
namespace {

// For these codes a line with no assigned employee is not priced, even if it has hours.
constexpr std::string_view RECALC_NEEDING_EMPLOYEE = "123E";
constexpr std::string_view RECALC_NO_CHARGE = "N";

// Starts at column 52, just right of the comment fields, whose 35 characters from column 17 end at
// 51.
constexpr Box CALCULATIONS_BOX{.top = 15, .left = 52, .width = 27, .height = 6};
constexpr int QUESTION_COLUMN = 5;

bool AllowsVendorMarkup(const EstimateMasterRecord& estimate) {
  if (estimate.clientMarkupCode == CLIENT_NO_VENDOR_MARKUP) return false;
  // A fixed percentage below 0.001 counts as none. For other codes the rate is not known yet;
  // OfferVendorMarkup tests it for zero once it is looked up.
  return estimate.markupHow != MARKUP_FIXED || estimate.markupPercent.Value() >= 0.001_d;
}

bool RoundsToDollar(const EstimateMasterRecord& estimate) { return estimate.roundToDollar == "Y"; }

// Any code but these takes the employee's own rate, if no other is agreed for the employee.
bool RatesByEmployee(std::string_view recalculateHow) {
  return recalculateHow != RECALC_NO_CHARGE && recalculateHow != RECALC_FIXED &&
         !IsAmong(recalculateHow, RECALC_CATEGORY_CODES);
}

}  // namespace

LinePricing::Outcome LinePricing::ComputeTimeAmount(const EstimateMasterRecord& estimate) {
  const std::optional<TimeWorking> working = WorkOutTimeAmount(estimate);
  if (!working) return Outcome::UNTOUCHED;
  DrawCalculationsBox({Concat("HOW =  ", estimate.recalculateHow),
                       FillTemplate("RATE= ###.##", working->hourlyRate)});
  return SetAmount(working->amount);
}

LinePricing::Outcome LinePricing::CheckEmployeeAmount(const EstimateMasterRecord& estimate) {
  // With other codes the employee has no part in the rate, so a change of employee cannot make the
  // amount too large.
  if (!RatesByEmployee(estimate.recalculateHow)) return Outcome::UNTOUCHED;
  const std::optional<TimeWorking> working = WorkOutTimeAmount(estimate);
  return working && !view_.CheckAmount(AMOUNT, working->amount) ? Outcome::TOO_LARGE
                                                                : Outcome::UNTOUCHED;
}

std::optional<LinePricing::TimeWorking> LinePricing::WorkOutTimeAmount(
    const EstimateMasterRecord& estimate) {
  // An amount already there is kept. LineChange::CheckHours clears it first to have it worked out
  // again.
  if (line_.howCode != HOW_TIME || !IsBlank(line_.estimatedAmount)) return std::nullopt;
  if (line_.employeeCode == UNASSIGNED_EMPLOYEE &&
      (IsAmong(estimate.recalculateHow, RECALC_NEEDING_EMPLOYEE) ||
       IsBlank(line_.estimatedHours))) {
    return std::nullopt;
  }
  const Decimal hourlyRate = HourlyRate(estimate);
  const Decimal amount = line_.estimatedHours.Value() * hourlyRate;
  // The product is rounded, not the rate: 2.5 hours at 33.30 make 83.25, which becomes 83, while
  // the rate shown stays 33.30.
  return TimeWorking{hourlyRate, RoundsToDollar(estimate) ? RoundToWholeUnits(amount) : amount};
}

Decimal LinePricing::HourlyRate(const EstimateMasterRecord& estimate) {
  const std::string_view how = estimate.recalculateHow;
  if (!RatesByEmployee(how)) {
    if (how == RECALC_NO_CHARGE) return 0;
    if (how == RECALC_FIXED) return estimate.fixedHourlyRate.Value();
    return LookUpCategoryRate(files_, estimate, line_.billingCategory);
  }

  const Decimal ownRate = EmployeeRate(files_.AccessEmployeeFile().LookUp(line_.employeeCode), how);
  if (!IsAmong(how, RECALC_EMPLOYEE_CODES)) return ownRate;
  // An agreed rate goes before the employee's own. The fallback is for no rate found, so a zero
  // returned by the lookup stands.
  return LookUpEmployeeRate(files_, estimate, line_.employeeCode).value_or(ownRate);
}

LinePricing::Outcome LinePricing::OfferVendorMarkup(const EstimateMasterRecord& estimate,
                                                    bool amountChanged) {
  if (line_.howCode != HOW_MARKUP || !AllowsVendorMarkup(estimate)) return Outcome::UNTOUCHED;
  const Decimal vendorAmount = line_.estimatedAmount.Value();
  // A zero amount has nothing to mark up. Otherwise the question comes after an edit, and also on
  // a line whose status is already changed.
  const bool worthAsking =
      vendorAmount != 0 && (amountChanged || line_.lineStatus == LINE_STATUS_CHANGED);
  if (!worthAsking || !AskToAddMarkup()) return Outcome::UNTOUCHED;

  const Decimal markupRate = LookUpMarkupRate(estimate);
  if (markupRate == 0) return Outcome::UNTOUCHED;
  const Decimal gross = GrossBill(vendorAmount, markupRate, RoundsToDollar(estimate));
  DrawCalculationsBox({FillTemplate("Vendor Amt. #,###,###.##", vendorAmount),
                       FillTemplate("Times Markup       ##.##%", markupRate),
                       FillTemplate("Gross Bill ##,###,###.##", gross)});
  return SetAmount(gross);
}

Decimal LinePricing::LookUpMarkupRate(const EstimateMasterRecord& estimate) {
  // A fixed percentage on the estimate settles it. Next comes a markup agreed for the category,
  // and last the category's own.
  if (estimate.markupHow == MARKUP_FIXED) return estimate.markupPercent.Value();
  const CategoryMarkup own = tables_.LookUpBillingCategory(line_.billingCategory).Markup();
  return LookUpAgreedMarkup(files_, estimate, line_.billingCategory)
      .value_or(own.categoryMarkupRate)
      .Value();
}

bool LinePricing::AskToAddMarkup() {
  const ScreenKeeper keeper(display_);
  display_.Sound(TONE_600);
  display_.SetNormalColours();
  display_.PrintAt(view_.ActiveForm()[AMOUNT].fieldRow + 1, QUESTION_COLUMN,
                   Concat("Add Markup to  ", line_.estimatedAmount, " Y/N ? "));
  // A key typed ahead must not answer the question.
  display_.FlushKeyboard();
  for (;;) {
    const Key key = display_.WaitAnyKey();
    const char answer = key == Key::ESC ? 'N' : ToUpper(CharacterOf(key));
    if (answer == 'Y' || answer == 'N') return answer == 'Y';
  }
}

void LinePricing::DrawCalculationsBox(std::initializer_list<std::string> working) {
  const Box& box = CALCULATIONS_BOX;
  display_.Sound(TONE_600);
  DrawFramedBox(display_, display_.GetPalette().frameColours, box);
  display_.SetFrameColours();
  display_.PrintAt(box.top, box.left + 6, "Calculations");
  display_.SetNormalColours();
  // The title is on row 15 and the lower frame on row 20, so text from row 17 has room for three
  // lines, as many as the markup needs.
  int row = box.top + 2;
  for (const std::string& text : working) display_.PrintAt(row++, box.left + 1, text);
}

void LinePricing::ClearCalculationsBox() {
  display_.SetNormalColours();
  for (int row = CALCULATIONS_BOX.top; row <= CALCULATIONS_BOX.Bottom(); ++row) {
    display_.ClearRow(row, CALCULATIONS_BOX.left, SCREEN_COLUMNS);
  }
}

LinePricing::Outcome LinePricing::SetAmount(const Decimal& amount) {
  return view_.ShowAmount(AMOUNT, amount) ? Outcome::PRICED : Outcome::TOO_LARGE;
}

}  // namespace estimating::krcustm
