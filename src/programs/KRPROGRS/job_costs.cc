/*
 * Works out what a job has cost from its cost records, whose layout differs by type. FiguresOf
 * brings each record to one common shape, so that the sums need not know the types. The actuals
 * look at one category up to a date and leave out disregarded costs; the tax bases and the markup
 * sum run over the whole job and take only billed ones. The functions keep no state and read the
 * caller's costs in place, which must be sorted by category.
 */
#include "programs/KRPROGRS/job_costs.h"

#include <algorithm>

namespace estimating::krprogrs {
namespace {

constexpr char STATUS_BILLED = 'B';
constexpr char STATUS_DISREGARDED = 'D';

// Lies just above the tax categories, which run from 980 to 997.
constexpr std::string_view SPARE_MARKUP_CATEGORY = "998";

// The status means nothing in a cost of type 6.
bool HasStatus(const JobCostRecord& cost, char status) {
  return cost.costStatus.View().front() == status && cost.Type() != COST_TYPE_6;
}

// What the overlays of the cost types have in common.
struct CostFigures {
  std::string date;  // YYMMDD
  Decimal hours;
  Decimal amount;
  Decimal markup;
};

template <class Overlay>
std::string CostDate(const Overlay& cost) {
  // With the year first, comparing the texts compares the dates: 980131 comes before 980201.
  return Concat(cost.costYear, cost.costMonth, cost.costDay);
}

// All zero for a type that is of no concern here.
CostFigures FiguresOf(const JobCostRecord& cost) {
  // Amounts that a type does not have stay zero; only a purchase has a markup.
  switch (cost.Type()) {
    case COST_TIME: {
      const TimeCost time = cost.Time();
      return {.date = CostDate(time),
              .hours = time.timeHours.Value(),
              .amount = time.timeAmount.Value()};
    }
    case COST_TYPE_2: {
      const Type2Cost type2 = cost.Type2();
      return {.date = CostDate(type2), .amount = type2.type2Amount.Value()};
    }
    case COST_PURCHASE: {
      const PurchaseCost purchase = cost.Purchase();
      return {.date = CostDate(purchase),
              .amount = purchase.purchaseAmount.Value(),
              .markup = purchase.purchaseMarkup.Value()};
    }
    case COST_TYPE_6: {
      const Type6Cost type6 = cost.Type6();
      return {.date = Concat(type6.type6Year, type6.type6Month, type6.type6Day),
              .hours = type6.type6Hours.Value(),
              .amount = type6.type6Amount.Value()};
    }
    default:
      return {};
  }
}

// A binary search for the run of equal codes, so the costs must be in order of category. With 100,
// 100, 200 and category 100 it gives the first two, and for a category without costs an empty
// span. The result points into the caller's records.
JobCosts CostsOfCategory(JobCosts costs, std::string_view category) {
  const auto categoryOf = [](const JobCostRecord& cost) { return cost.billingCategory.View(); };
  const auto first = std::ranges::lower_bound(costs, category, {}, categoryOf);
  return {first, std::ranges::upper_bound(first, costs.end(), category, {}, categoryOf)};
}

}  // namespace

Actuals SumCategoryActuals(JobCosts costs, std::string_view category, std::string_view throughDate,
                           bool markupApplies) {
  Actuals actuals;
  for (const JobCostRecord& cost : CostsOfCategory(costs, category)) {
    const CostFigures figures = FiguresOf(cost);
    // A cost dated on the last day still counts. One of type 6 is never dropped for its status,
    // only for its date.
    if (HasStatus(cost, STATUS_DISREGARDED) || figures.date > throughDate) continue;
    actuals.hours += figures.hours;
    actuals.amount += figures.amount;
    if (markupApplies) actuals.amount += figures.markup;
  }
  return actuals;
}

TaxBases SumJobTaxBases(JobCosts costs, const TaxSet& jobTaxes, const CategoryLookUp& lookUp) {
  TaxBases bases;
  for (const JobCostRecord& cost : costs) {
    // This passes over all costs of type 6, since HasStatus is false for them.
    if (!HasStatus(cost, STATUS_BILLED)) continue;
    const BillingCategoryRecord category = lookUp(cost.billingCategory);
    const CostFigures figures = FiguresOf(cost);
    bases.Add(jobTaxes & TaxesFlagged(category.categoryTaxFlags), figures.amount);
    // The markup is added under flags of its own. For a purchase of 100.00 with a markup of 15.00,
    // a tax flagged only for the category itself gets 100.00 added to its base, and one flagged
    // for both gets 115.00.
    bases.Add(jobTaxes & TaxesFlagged(category.Markup().markupTaxFlags), figures.markup);
  }
  return bases;
}

Decimal SumBilledMarkups(JobCosts costs) {
  Decimal sum;
  for (const JobCostRecord& cost : costs) {
    if (HasStatus(cost, STATUS_BILLED)) sum += FiguresOf(cost).markup;
  }
  return sum;
}

Text<3> MarkupTargetCategory(JobCosts costs, std::string_view markupCategory) {
  const JobCosts own = CostsOfCategory(costs, markupCategory);
  // Only the first cost in key order is looked at. Without any costs the category is free and is
  // kept.
  const bool taken = !own.empty() && own.front().Type() == COST_PURCHASE;
  return taken ? SPARE_MARKUP_CATEGORY : markupCategory;
}

}  // namespace estimating::krprogrs
