/*
 * Checks the markup arithmetic and the order in which agreed rates are searched. The markup cases
 * call one function directly. The rate cases fill a Station with records step by step and ask
 * again after an addition, so a later expectation rests on the records added before it, and moving
 * an addition changes what the next lookup finds.
 */
#include "pricing/markup.h"
#include "pricing/rates.h"
#include "support/station.h"

namespace estimating {
namespace {

TEST(Markup, IsExactAndRoundsAHalfUp) {
  // 100.70 plus 15 percent is exactly 115.805; with true as the last argument it becomes 116. A
  // half goes up: 10 gives 11.5 and so 12.
  EXPECT_EQ(GrossBill(100.70_d, 15, false), 115.805_d);
  EXPECT_EQ(GrossBill(100.70_d, 15, true), 116);
  EXPECT_EQ(GrossBill(10, 15, true), 12);
  EXPECT_EQ(GrossBill(-100, 15, true), -115);
}

TEST(Rates, TheJobsAgreementGoesBeforeTheClientsAndThatBeforeTheCategorys) {
  Station station;
  const EstimateMasterRecord estimate{
      .clientCode = "0001", .jobNumber = "0042", .recalculateHow = "C"};
  const auto rate = [&] { return LookUpCategoryRate(station.Files(), estimate, "010"); };
  EXPECT_EQ(rate(), 0);

  station.Add(BillingCategoryRecord{.categoryCode = "010",
                                    .categoryKind = "1",
                                    .overlay = RecordText(CategoryRates{"50", "60", "70"})});
  // "C" takes the second of the three rates, here 60 out of 50, 60 and 70.
  EXPECT_EQ(rate(), 60);
  station.Add(BillingRateRecord{"3", "0001", "", "", "010", "12.00", "51", "61", "71"});
  // This agreement is for job 0041, not 0042, so the client's 61 still holds.
  station.Add(BillingRateRecord{"4", "0001", "0041", "", "010", "13.00", "52", "62", "72"});
  EXPECT_EQ(rate(), 61);
  station.Add(BillingRateRecord{"4", "0001", "0042", "", "010", "14.00", "53", "63", "73"});
  EXPECT_EQ(rate(), 63);
  EXPECT_EQ(LookUpAgreedMarkup(station.Files(), estimate, "010").value().Value(), 14);
}

// Only a category of kind 1 holds rates. In another, the same bytes hold something else, which is
// no rate even where it reads as a number.
TEST(Rates, ACategoryOfAnotherKindHasNoRateOfItsOwn) {
  Station station;
  const EstimateMasterRecord estimate{
      .clientCode = "0001", .jobNumber = "0042", .recalculateHow = "B"};
  station.Add(BillingCategoryRecord{.categoryCode = "100"});
  for (const char* kind : {"2", "3", " "}) {
    station.Replace(
        BillingCategoryRecord{.categoryCode = "100", .categoryKind = kind, .overlay = "  1 2 "});
    EXPECT_EQ(LookUpCategoryRate(station.Files(), estimate, "100"), 0) << kind;
  }
  // What is agreed for it still holds.
  station.Add(BillingRateRecord{"3", "0001", "", "", "100", "", "51", "61", "71"});
  // "B" takes the first of the three agreed rates.
  EXPECT_EQ(LookUpCategoryRate(station.Files(), estimate, "100"), 51);
}

TEST(Rates, AnEmployeesAgreedRateFollowsTheEstimatesLevel) {
  Station station;
  // "3" takes the third rate: 71 from the client's agreement, then 72 once the job has its own.
  const EstimateMasterRecord estimate{
      .clientCode = "0001", .jobNumber = "0042", .recalculateHow = "3"};
  const auto rate = [&] { return LookUpEmployeeRate(station.Files(), estimate, "007"); };
  EXPECT_FALSE(rate());
  station.Add(BillingRateRecord{"1", "0001", "", "007", "", "", "51", "61", "71"});
  EXPECT_EQ(rate(), 71);
  station.Add(BillingRateRecord{"2", "0001", "0042", "007", "", "", "52", "62", "72"});
  EXPECT_EQ(rate(), 72);
}

}  // namespace
}  // namespace estimating
