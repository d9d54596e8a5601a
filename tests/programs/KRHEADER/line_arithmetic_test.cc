/*
 * Tests the calculations behind a new estimate line apart from the form and the files: rounding
 * average hours, rounding an amount, and placing a category in a group with its how code. They are
 * tables of inputs and results, chosen mainly at the borders where a result changes.
 */
#include "programs/KRHEADER/line_arithmetic.h"

#include "support/station.h"

namespace estimating::krheader {
namespace {

TEST(LineArithmetic, RoundsHoursToTheUnit) {
  // The unit applies to the part beyond the whole hour: 3.25 by 2 gives 5, while 3 stays 3. A part
  // smaller than the unit is raised to it, as 2.10 to 2.25; a unit of 0 changes nothing.
  const struct {
    Decimal hours, unit, rounded;
  } cases[] = {
      {2.10_d, .25_d, 2.25_d},
      {2.60_d, .25_d, 2.50_d},
      {2.62_d, .25_d, 2.50_d},
      {2.63_d, .25_d, 2.75_d},
      {2.50_d, .25_d, 2.50_d},
      {2.90_d, .25_d, 3},
      {2.75_d, .50_d, 3},
      {2.35_d, .10_d, 2.40_d},
      {3.25_d, 1, 4},
      {3.25_d, 2, 5},
      {3, 2, 3},
      {2.37_d, 0, 2.37_d},
      {2.37_d, .01_d, 2.37_d},
      {2.20_d, .33_d, 2.32_d},
      {1234.6_d, .25_d, 1234.5_d},
      {-2.60_d, .25_d, -2.50_d},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(RoundAverageHours(test.hours, test.unit), test.rounded)
        << test.hours << " to " << test.unit;
  }
}

TEST(LineArithmetic, RoundsAnAmountToTheCentBeforeItRoundsToWholeUnits) {
  EXPECT_EQ(BeginningAmount(100.495_d, false), 100.50_d);
  // 100.495 first becomes 100.50 and then 101, where rounding once would give 100. Nothing is
  // returned for an amount that rounds to zero or is negative.
  EXPECT_EQ(BeginningAmount(100.495_d, true), 101.00_d);
  EXPECT_EQ(BeginningAmount(100.494_d, true), 100.00_d);
  EXPECT_EQ(BeginningAmount(0.004_d, false), std::nullopt);
  EXPECT_EQ(BeginningAmount(-5, false), std::nullopt);
}

TEST(LineArithmetic, PlacesACategoryByTheFirstRuleThatHoldsIt) {
  EstimatingControlRecord control{
      .categoryType1 = {"001", "099"}, .categoryType2 = {"100", "199"}, .specialCategory = "150"};
  control.groups[0].ranges[0] = {"100", "149"};
  control.groups[1].ranges[0] = {"050", "150"};
  // A range from 000 does not count: 199 and 300 lie in it, yet 199 falls back to group 1 and 300
  // goes on to group 4. The special category is tested before the types, so 150 is M and not P.
  control.groups[2].ranges[0] = {"000", "400"};
  control.groups[3].ranges[1] = {"300", "300"};
  const struct {
    int category, group;
    std::string_view howCode;
  } cases[] = {{50, 2, "T"}, {120, 1, "P"}, {150, 2, "M"}, {199, 1, "P"}, {300, 4, "O"}};
  for (const auto& test : cases) {
    EXPECT_EQ(FindCategoryGroupLevel(control, test.category), test.group) << test.category;
    EXPECT_EQ(AssignHowCode(control, test.category), test.howCode) << test.category;
  }
}

}  // namespace
}  // namespace estimating::krheader
