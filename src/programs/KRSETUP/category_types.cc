/*
 * Sorts a billing category into one of four types by three pairs of limits, and copies the same
 * pairs into the control record. Both functions pair the limits alike, 1 with 2, 7 with 8 and 5
 * with 6, so a change to the pairs in one must be made in the other.
 */
#include "programs/KRSETUP/category_types.h"

namespace estimating::krsetup {
namespace {

// Limits that were never set hold nothing, not even the 0 that a blank category counts as.
bool IsWithin(int category, const CategoryRange& range) {
  return IntegerOf(range.to) != 0 && range.Holds(category);
}

// Pads a limit to three digits: "7" becomes "007", "45" goes through "0045" to "045", and a blank
// counts as 0 and gives "000".
Text<3> ThreeDigits(std::string_view limit) {
  return Right("00" + std::to_string(IntegerOf(limit)), 3);
}

CategoryRange RangeOf(std::string_view from, std::string_view to) {
  return {ThreeDigits(from), ThreeDigits(to)};
}

}  // namespace

CategoryType GetCategoryType(const ProductionControlRecord& limits, int category) {
  using enum CategoryType;
  if (IsWithin(category, {limits.categoryLimit1, limits.categoryLimit2})) return TYPE_1;
  if (IsWithin(category, {limits.categoryLimit7, limits.categoryLimit8})) return TYPE_2;
  if (IsWithin(category, {limits.categoryLimit5, limits.categoryLimit6})) return TYPE_3;
  return TYPE_4;
}

void WriteControlCodes(EstimatingControlRecord& control, const ProductionControlRecord& limits) {
  control.categoryType1 = RangeOf(limits.categoryLimit1, limits.categoryLimit2);
  control.categoryType2 = RangeOf(limits.categoryLimit7, limits.categoryLimit8);
  control.categoryType3 = RangeOf(limits.categoryLimit5, limits.categoryLimit6);
  control.excludedCategory1 = limits.categoryLimit10;
  control.excludedCategory2 = limits.categoryLimit0;
}

}  // namespace estimating::krsetup
