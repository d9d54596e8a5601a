// The production-billing module's categories, rates, costs and taxes. Where records of one file
// differ by kind, the part that differs is an overlay: several views of the same bytes.
#pragma once

#include <string_view>

#include "base/fields.h"

namespace estimating {

// The overlay of a billing category of kind "1".
struct CategoryRates {
  Number<6> categoryRate1;
  Number<6> categoryRate2;
  Number<6> categoryRate3;
  Filler<33> filler1;
};
static_assert(sizeof(CategoryRates) == 51);

// The overlay of a billing category of kind "3".
struct CategoryMarkup {
  Number<6> categoryMarkupRate;
  Filler<27> filler1;
  Text<18> markupTaxFlags;
};
static_assert(sizeof(CategoryMarkup) == 51);

// Values of `categoryKind`.
inline constexpr std::string_view KIND_WITH_RATES = "1";
inline constexpr std::string_view KIND_WITH_MARKUP = "3";

struct BillingCategoryRecord {
  static constexpr std::string_view FILE_NAME = "BILLCAT";

  Text<3> categoryCode;
  Text<25> categoryName;
  Filler<28> filler1;
  Text<18> categoryTaxFlags;
  Filler<10> filler2;
  Text<1> categoryKind;
  Text<51> overlay;

  // A category of another kind than "1" has no rates: its bytes there mean something else.
  CategoryRates Rates() const {
    return categoryKind == KIND_WITH_RATES ? RecordFrom<CategoryRates>(overlay) : CategoryRates();
  }
  // Nor has a category of another kind than "3" a markup.
  CategoryMarkup Markup() const {
    return categoryKind == KIND_WITH_MARKUP ? RecordFrom<CategoryMarkup>(overlay)
                                            : CategoryMarkup();
  }
};
static_assert(sizeof(BillingCategoryRecord) == 136);

// Rates agreed with a client. `rateKeyType` says what for, and which key finds the record:
// "1" (key 0) an employee; "2" (key 1) an employee on a job; "3" (key 2) a category; "4" (key 3) a
// category on a job. The other codes are blank.
struct BillingRateRecord {
  static constexpr std::string_view FILE_NAME = "RNRATES";

  Text<1> rateKeyType;
  Text<4> clientCode;
  Text<4> jobNumber;
  Text<3> employeeCode;
  Text<3> billingCategory;
  Number<6> markupPercent;
  Number<6> rate1;
  Number<6> rate2;
  Number<6> rate3;
  Filler<11> filler1;
};
static_assert(sizeof(BillingRateRecord) == 50);

// Limits 1 and 2 bound the categories of type 1, 7 and 8 those of type 2, 5 and 6 those of type 3.
// Limits 0 and 10 are single categories that are never posted to the history.
struct ProductionControlRecord {
  static constexpr std::string_view FILE_NAME = "RNCONTRL";

  Filler<1> filler1;
  Text<3> categoryLimit0;
  Text<3> categoryLimit1;
  Text<3> categoryLimit2;
  Text<3> categoryLimit3;
  Text<3> categoryLimit4;
  Text<3> categoryLimit5;
  Text<3> categoryLimit6;
  Text<3> categoryLimit7;
  Text<3> categoryLimit8;
  Text<3> categoryLimit9;
  Text<3> categoryLimit10;
  Filler<462> filler2;
};
static_assert(sizeof(ProductionControlRecord) == 496);

// The overlay of cost type "1".
struct TimeCost {
  Text<2> costYear;
  Text<2> costMonth;
  Text<2> costDay;
  Filler<53> filler1;
  Hours<6> timeHours;
  Filler<13> filler2;
  Number<8> timeAmount;
  Filler<69> filler3;
};
static_assert(sizeof(TimeCost) == 155);

// The overlay of cost type "2".
struct Type2Cost {
  Text<2> costYear;
  Text<2> costMonth;
  Text<2> costDay;
  Filler<69> filler1;
  Number<9> type2Amount;
  Filler<71> filler2;
};
static_assert(sizeof(Type2Cost) == 155);

// The overlay of cost type "3".
struct PurchaseCost {
  Text<2> costYear;
  Text<2> costMonth;
  Text<2> costDay;
  Filler<69> filler1;
  Number<9> purchaseAmount;
  Filler<21> filler2;
  Number<9> purchaseMarkup;
  Filler<41> filler3;
};
static_assert(sizeof(PurchaseCost) == 155);

// The overlay of cost type "6": what a job's category was billed at.
struct Type6Cost {
  Filler<6> filler1;
  Number<10> type6Amount;
  Hours<8> type6Hours;
  Number<9> type6AlternateAmount;
  Text<2> type6Year;
  Text<2> type6Month;
  Text<2> type6Day;
  Filler<70> filler2;
  Hours<9> type6SecondHours;
  Number<9> type6SecondAmount;
  Filler<28> filler3;
};
static_assert(sizeof(Type6Cost) == 155);

// Values of `costType`.
inline constexpr char COST_TIME = '1';
inline constexpr char COST_TYPE_2 = '2';
inline constexpr char COST_PURCHASE = '3';
inline constexpr char COST_TYPE_6 = '6';

struct JobCostRecord {
  static constexpr std::string_view FILE_NAME = "RNMASTER";

  Text<4> clientCode;
  Text<4> jobNumber;
  Text<3> billingCategory;
  Text<1> costType;
  Filler<16> filler1;
  Text<1> costStatus;
  Filler<1> filler2;
  Text<155> overlay;

  char Type() const { return costType.View().front(); }
  TimeCost Time() const { return RecordFrom<TimeCost>(overlay); }
  Type2Cost Type2() const { return RecordFrom<Type2Cost>(overlay); }
  PurchaseCost Purchase() const { return RecordFrom<PurchaseCost>(overlay); }
  Type6Cost Type6() const { return RecordFrom<Type6Cost>(overlay); }
};
static_assert(sizeof(JobCostRecord) == 185);

// Character n of a field of tax flags belongs to letter n.
inline constexpr std::string_view TAX_LETTERS = "ABCDEFGHIJKLMNOPQR";

struct TaxTableRecord {
  static constexpr std::string_view FILE_NAME = "RNTAX";

  Text<1> taxCode;
  Text<25> description;
  Filler<7> filler1;
  Number<6> percent;
  Text<18> codeLetters;  // the taxes on which this one is levied too
};
static_assert(sizeof(TaxTableRecord) == 57);

}  // namespace estimating
