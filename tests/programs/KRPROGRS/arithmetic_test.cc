/*
 * Checks the cost arithmetic directly, without running a program: percentages, the sum of a
 * category's costs, and job taxes. Small tables pair figures with expected results, and the
 * amounts are picked so that a wrong inclusion changes the sum visibly.
 */
#include "programs/KRPROGRS/cost_records.h"
#include "programs/KRPROGRS/job_costs.h"
#include "programs/KRPROGRS/percentages.h"
#include "support/station.h"

namespace estimating::krprogrs {
namespace {

// The first figure is the divisor: 301 / 200 gives 150.5. With a divisor of zero, 0.004 still
// counts as no cost and prints 100, while 0.005 rounds to a cent and has no percentage to print.
TEST(Percentages, WhereNothingWasEstimatedAnyCostIsOverYetSelectedAsZero) {
  const struct {
    Comparison figures;
    Decimal filter;
    std::optional<Decimal> printed;
  } cases[] = {
      {{200, 301}, 150.5_d, 150.5_d},
      {{-200, -50}, 25, 25},
      {{0, 0}, 0, 100},
      {{0, 0.004_d}, 0, 100},
      {{0, 0.005_d}, 0, std::nullopt},
      {{0, -0.01_d}, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilterPercent(c.figures), c.filter) << c.figures.actual;
    EXPECT_EQ(PercentCompleteRule(c.figures), c.printed) << c.figures.actual;
  }
}

TEST(Actuals, EachTypeOfCostCountsByItsOwnDateAndStatus) {
  const struct {
    JobCostRecord cost;
    Decimal hours;
    Decimal amount;
    Decimal amountWithoutMarkup;
  } cases[] = {
      {Time("300", " ", "871221", "1.25", "100.10"), 1.25_d, 100.1_d, 100.1_d},
      {Time("300", "B", "871222", "1.25", "100.10"), 0, 0, 0},
      {Time("300", "D", "871221", "1.25", "100.10"), 0, 0, 0},
      {Type2("300", "B", "861231", "-20.00"), 0, -20, -20},
      {Type2("300", "B", "880101", "20.00"), 0, 0, 0},
      {Purchase("300", " ", "871221", "200.00", "30.00"), 0, 230, 200},
      {Purchase("300", "D", "871221", "200.00", "30.00"), 0, 0, 0},
      {Purchase("300", " ", "880101", "200.00", "30.00"), 0, 0, 0},
      {Type6("300", "D", "871221", "3.00", "45.00"), 3, 45, 45},
      {Type6("300", " ", "871222", "3.00", "45.00"), 0, 0, 0},
      {Cost("300", "4", " ", Type2("300", " ", "871221", "20.00").Type2()), 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(RecordText(c.cost));
    // Each cost appears twice between neighbouring categories, so the result must be exactly
    // double, with none of the nines. Status D drops time and purchases but not type 6, and 30.00
    // of markup counts only when asked for.
    const JobCostRecord costs[] = {Time("299", " ", "870101", "9", "9"), c.cost, c.cost,
                                   Time("301", " ", "870101", "9", "9")};
    EXPECT_EQ(SumCategoryActuals(costs, "300", "871221", true).hours, 2 * c.hours);
    EXPECT_EQ(SumCategoryActuals(costs, "300", "871221", true).amount, 2 * c.amount);
    EXPECT_EQ(SumCategoryActuals(costs, "300", "871221", false).amount, 2 * c.amountWithoutMarkup);
  }
}

TEST(Taxes, OnlyWhatWasBilledIsTaxedAndOnlyWhereCategoryAndJobAgree) {
  const JobCostRecord costs[] = {
      Time("300", "B", "991231", "1.00", "1.00"),
      Type2("300", "B", "870101", "20.00"),
      Purchase("300", "B", "870101", "300.00", "4000.00"),
      Purchase("300", " ", "870101", "7.00", "7.00"),
      Type6("300", "B", "870101", "7.00", "7.00"),
  };
  TaxTable wholeBase;
  wholeBase.fill(Tax{1});
  TaxBases bases = SumJobTaxBases(costs, TaxesFlagged("YYYNY            Y"), [](auto code) {
    return TaxedCategory(code, "", "YYNYN            Y", "YNYYN");
  });

  // Tax 1 is category 997 and tax 18 is 980; 998 and 979 lie outside. At a rate of 1 the tax
  // equals its base: 1 + 20 + 300 = 321 for costs, 4000 for markup. The second tax covers costs
  // alone, the third markup alone.
  const std::pair<int, int> expected[] = {{998, 0}, {997, 4321}, {996, 321}, {995, 4000},
                                          {994, 0}, {993, 0},    {980, 321}, {979, 0}};
  for (const auto& [category, base] : expected) {
    EXPECT_EQ(bases.TaxFor(category, wholeBase), base) << category;
  }
  EXPECT_EQ(SumBilledMarkups(costs), 4000);
}

TEST(Taxes, ABaseKeepsTheTaxesItIsLeviedOnAndTakesThemOnce) {
  // A is levied on B, B on C and on E, which has no record. D is levied on C but applies to
  // nothing.
  const TaxTable table = {Tax{0.1_d, "B"}, Tax{0.2_d, "E C"}, Tax{0.5_d}, Tax{0.3_d, "C"}};
  TaxBases bases;
  bases.Add(TaxesFlagged("YYYNY"), 100);

  EXPECT_EQ(bases.TaxFor(993, table), 0);
  EXPECT_EQ(bases.TaxFor(994, table), 0);
  EXPECT_EQ(bases.TaxFor(996, table), 30);  // of 100 + 50
  EXPECT_EQ(bases.TaxFor(997, table), 13);  // of 100 + 30
  // Asking again must give 30 once more: the tax of C was added to the base of B the first time
  // and may not be added twice.
  EXPECT_EQ(bases.TaxFor(996, table), 30);
}

}  // namespace
}  // namespace estimating::krprogrs
