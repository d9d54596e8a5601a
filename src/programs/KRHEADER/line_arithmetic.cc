/*
 * Works out a line's group, pricing code, hours and amount from the values passed in, without
 * reading files or keeping state.
 */
#include "programs/KRHEADER/line_arithmetic.h"

#include "pricing/markup.h"
#include "records/estimate_records.h"

namespace estimating::krheader {
namespace {

constexpr int MINUTES_PER_HOUR = 60;

int WholeMinutes(const Decimal& hours) { return (hours * MINUTES_PER_HOUR).Truncated().ToInt(); }
int Hundredths(const Decimal& hours) { return (hours * 100).ToInt(); }

}  // namespace

int FindCategoryGroupLevel(const EstimatingControlRecord& control, int category) {
  return control.GroupOf(category).value_or(1);
}

std::string_view AssignHowCode(const EstimatingControlRecord& control, int category) {
  // The order settles overlaps: a category of the first type is time even if it is also the
  // special one, and the second type is asked last.
  if (control.categoryType1.Holds(category)) return HOW_TIME;
  if (category == IntegerOf(control.specialCategory)) return HOW_SPECIAL;
  return control.categoryType2.Holds(category) ? HOW_MARKUP : HOW_OTHER;
}

Decimal RoundAverageHours(const Decimal& hours, const Decimal& unit) {
  if (hours < 0) return -RoundAverageHours(-hours, unit);
  const int unitMinutes = WholeMinutes(unit);
  if (unitMinutes < 1) return hours;

  const Decimal fraction = hours - hours.Truncated();
  // The unit is at least a minute by now, about 0.017 hours, so the divisor cannot be zero.
  const int remainder = Hundredths(fraction) % Hundredths(unit);
  if (remainder == 0) return hours;

  // With a unit of 0.25, 1.10 goes up to 1.25 because 0.10 is under one unit. 2.40 leaves 15
  // hundredths, over 12.5, and gives (24 + 14) / 15 = 2 units, 2.50. 2.30 leaves 5 and drops to
  // 2.25.
  const bool up = fraction < unit || remainder >= unit * 100 / 2;
  const int units = (WholeMinutes(fraction) + (up ? unitMinutes - 1 : 0)) / unitMinutes;
  return (hours.Truncated() + Decimal(units * unitMinutes) / MINUTES_PER_HOUR).Rounded(2);
}

std::optional<Decimal> BeginningAmount(const Decimal& amount, bool roundToDollar) {
  const Decimal toTheCent = amount.Rounded(2);
  // Tested after rounding, so 0.004 counts as nothing.
  if (toTheCent <= 0) return std::nullopt;
  return roundToDollar ? RoundToWholeUnits(toTheCent) : toTheCent;
}

}  // namespace estimating::krheader
