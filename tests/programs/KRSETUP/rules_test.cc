/*
 * Checks two rules of the control form without going through its screen: the order in which print
 * layout numbers are validated, and the type a category gets from the production control limits.
 * Both tests run tables of values on the edge of a rule, where a comparison that is off by one
 * would show.
 */
#include "programs/KRSETUP/category_types.h"
#include "programs/KRSETUP/layout_rules.h"
#include "support/station.h"

namespace estimating::krsetup {
namespace {

TEST(LayoutRules, TheFirstBrokenRuleIsNamed) {
  struct Case {
    std::string_view numbers;
    std::string_view message;
  };
  // The refused rows change one number of the second row, whose gaps are all at their least, by
  // one. Moving Field #2 to 04 breaks two rules, 3 < 4 and 8 < 4 + 5, and the one for Field #5 is
  // named.
  for (const Case& c : std::initializer_list<Case>{
           {"66 01 49 08 01 12 21 24 53 57", ""},
           {"66 03 24 08 03 11 20 23 27 30", ""},  // every gap at its least
           {"66 09 49 00 00 02 21 24 53 57", ""},  // no title and no company name
           {"66 04 24 08 03 11 20 23 27 30", "Field #5 MUST be equal or greater then Field #2 ."},
           {"66 03 24 07 03 11 20 23 27 30",
            "Field #4 MUST be equal or greater then Field #2 plus 5 ."},
           {"66 03 24 08 03 10 20 23 27 30",
            "Field #6 MUST be equal or greater then Field #4 plus 3 ."},
           {"66 03 24 08 03 11 19 23 27 30",
            "Field #7 Must be equal or greater then Field #6 plus 9 ."},
           {"66 03 24 08 03 11 20 22 27 30",
            "Field #8 Must be equal or greater then Field #7 plus 3 ."},
           {"66 03 23 08 03 11 20 23 27 30", "Field #3 Must be greater then Field #8 ."},
           {"66 03 24 08 03 11 20 23 26 30",
            "Field #9 Must be equal or greater then Field #3 plus 3 ."},
           {"66 03 24 08 03 11 20 23 27 29",
            "Field #10 Must be equal or greater then Field #9 plus 3 ."},
       }) {
    std::string digits(c.numbers);
    // The blanks are there for reading; the layout takes its ten numbers from consecutive pairs of
    // digits.
    std::erase(digits, ' ');
    const auto broken = FindBrokenRule(RecordFrom<PrintLayout>(digits));
    EXPECT_EQ(broken ? broken->message : "", c.message) << c.numbers;
  }
}

TEST(CategoryTypes, OverlappingLimitsGoToTheLowerTypeAndUnsetOnesHoldNothing) {
  using enum CategoryType;
  // 300 lies in types 1 and 2 and goes to 1. 399 lies in types 2 and 3 and goes to 2, although
  // type 3's limits come earlier in the record.
  const ProductionControlRecord limits{.categoryLimit1 = "100",
                                       .categoryLimit2 = "300",
                                       .categoryLimit5 = "399",
                                       .categoryLimit6 = "599",
                                       .categoryLimit7 = "300",
                                       .categoryLimit8 = "399"};
  for (const auto& [category, type] : {std::pair{99, TYPE_4},
                                       {100, TYPE_1},
                                       {300, TYPE_1},
                                       {399, TYPE_2},
                                       {599, TYPE_3},
                                       {600, TYPE_4}}) {
    EXPECT_EQ(GetCategoryType(limits, category), type) << category;
  }
  // Unset limits must not be taken for a range from 0 to 0, which would claim category 0.
  EXPECT_EQ(GetCategoryType({}, 0), TYPE_4);
}

}  // namespace
}  // namespace estimating::krsetup
