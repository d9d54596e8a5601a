// What a job has cost so far, from the records of production billing.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "programs/KRPROGRS/taxes.h"
#include "records/billing_records.h"

namespace estimating::krprogrs {

// All costs of one job, in the order of their key.
using JobCosts = std::span<const JobCostRecord>;

struct Actuals {
  Decimal hours;
  Decimal amount;
};

// The costs of `category` up to and including `throughDate` (YYMMDD). A purchase counts with its
// markup when `markupApplies`.
Actuals SumCategoryActuals(JobCosts costs, std::string_view category, std::string_view throughDate,
                           bool markupApplies);

using CategoryLookUp = std::function<BillingCategoryRecord(std::string_view category)>;

// All that was billed, whatever its date, under the taxes that apply to its category and are among
// `jobTaxes`. The category has flags of their own for a purchase's markup.
TaxBases SumJobTaxBases(JobCosts costs, const TaxSet& jobTaxes, const CategoryLookUp& lookUp);

// The markups of all billed purchases, whatever their date.
Decimal SumBilledMarkups(JobCosts costs);

// The line on which markups go that are shown apart from their purchases: `markupCategory`, or 998
// when the costs of that category begin with a purchase.
Text<3> MarkupTargetCategory(JobCosts costs, std::string_view markupCategory);

}  // namespace estimating::krprogrs
