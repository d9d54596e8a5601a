// Costs of client 0007's job 0042, for the tests to start from. Dates are YYMMDD.
#pragma once

#include <string_view>

#include "records/billing_records.h"

namespace estimating::krprogrs {

// Shared by the makers below. The part that differs by cost type is turned into text and laid into
// the record's overlay, so the type passed here must match the layout given.
template <class Overlay>
JobCostRecord Cost(Text<3> category, Text<1> type, Text<1> status, const Overlay& overlay) {
  return {.clientCode = "0007",
          .jobNumber = "0042",
          .billingCategory = category,
          .costType = type,
          .costStatus = status,
          .overlay = RecordText(overlay)};
}

inline JobCostRecord Time(Text<3> category, Text<1> status, std::string_view date, Number<6> hours,
                          Number<8> amount) {
  // The date text fills the start of the overlay, where its date stands; hours and amount are set
  // afterwards.
  auto time = RecordFrom<TimeCost>(date);
  time.timeHours = hours;
  time.timeAmount = amount;
  return Cost(category, "1", status, time);
}

inline JobCostRecord Type2(Text<3> category, Text<1> status, std::string_view date,
                           Number<9> amount) {
  auto cost = RecordFrom<Type2Cost>(date);
  cost.type2Amount = amount;
  return Cost(category, "2", status, cost);
}

inline JobCostRecord Purchase(Text<3> category, Text<1> status, std::string_view date,
                              Number<9> amount, Number<9> markup) {
  auto purchase = RecordFrom<PurchaseCost>(date);
  purchase.purchaseAmount = amount;
  purchase.purchaseMarkup = markup;
  return Cost(category, "3", status, purchase);
}

inline JobCostRecord Type6(Text<3> category, Text<1> status, std::string_view date, Number<8> hours,
                           Number<10> amount) {
  // Amount and hours precede the date in this layout, so the date cannot be laid in as leading
  // text. It is split instead: 871215 gives 87, 12 and 15.
  return Cost(category, "6", status,
              Type6Cost{.type6Amount = amount,
                        .type6Hours = hours,
                        .type6Year = Left(date, 2),
                        .type6Month = Mid(date, 3, 2),
                        .type6Day = Right(date, 2)});
}

// Flags for the cost itself go into the record, those for its markup into the overlay. The kind is
// 3 whatever the category is used for.
inline BillingCategoryRecord TaxedCategory(Text<3> code, Text<25> name, Text<18> taxFlags,
                                           Text<18> markupTaxFlags) {
  return {.categoryCode = code,
          .categoryName = name,
          .categoryTaxFlags = taxFlags,
          .categoryKind = "3",
          .overlay = RecordText(CategoryMarkup{.markupTaxFlags = markupTaxFlags})};
}

}  // namespace estimating::krprogrs
