/*
 * Pins the byte layout of the stored records, so that a field inserted, widened or moved by
 * mistake fails here and not in the data. One test compares field offsets with fixed numbers, and
 * the other checks the numbered slots of a classification through its accessors.
 */
#include "support/station.h"

namespace estimating {
namespace {

// Other modules read and write the same bytes, so these places can never move.
TEST(RecordLayouts, FieldsLieWhereTheSuiteExpectsThem) {
// Prints record and field in the failure message, as the plain offsets would not tell which line
// is wrong. A nested field such as line.jobNumber works as well. Places count from 0.
#define EXPECT_AT(Record, field, place) \
  EXPECT_EQ(offsetof(Record, field), size_t{place}) << #Record "::" #field
  EXPECT_AT(EstimateMasterRecord, jobTitleLine2, 101);
  EXPECT_AT(EstimateMasterRecord, markupPercent, 379);
  EXPECT_AT(EstimateMasterRecord, mediaAmount2, 599);
  EXPECT_AT(EstimateMasterRecord, jobTitleLine1, 807);
  EXPECT_AT(BillingEstimateLineRecord, estimatedAmount, 24);
  EXPECT_AT(BillingEstimateAuditRecord, line.jobNumber, 40);
  EXPECT_AT(EstimateRevisionRecord, billingCategory, 10);
  EXPECT_AT(VendorEstimateRecord, vendors, 95);
  // The first number is the place in the whole record and the second is where the part begins, so
  // amounts lies 29 bytes into a quote.
  EXPECT_AT(VendorQuote, amounts, 124 - 95);
  EXPECT_AT(EstimatingControlRecord, weightingFactor, 232);
  EXPECT_AT(EstimatingControlRecord, categoryType2, 1185);
  EXPECT_AT(ClassificationRecord, group2Slots, 113);
  EXPECT_AT(ClassificationRecord, group4Slots, 247);
  EXPECT_AT(EstimateAverageRecord, lowAmount, 46);
  EXPECT_AT(EstimateHistoryRecord, billingYear, 30);
  EXPECT_AT(ClientRecord, accountExecutive, 155);
  EXPECT_AT(ClientRecord, markupCode, 210);
  EXPECT_AT(ClientRecord, nextEstimateNumber, 247);
  EXPECT_AT(ClientRecord, markupHow, 254);
  EXPECT_AT(ClientRecord, clientTaxFlags, 261);
  EXPECT_AT(JobRecord, markupPercent, 201);
  EXPECT_AT(JobRecord, jobStatus, 226);
  EXPECT_AT(JobRecord, jobTaxFlags, 244);
  EXPECT_AT(EmployeeRecord, rate3, 62);
  EXPECT_AT(BillingCategoryRecord, categoryTaxFlags, 56);
  EXPECT_AT(BillingCategoryRecord, overlay, 85);
  EXPECT_AT(CategoryMarkup, markupTaxFlags, 118 - 85);
  EXPECT_AT(BillingRateRecord, rate1, 21);
  EXPECT_AT(ProductionControlRecord, categoryLimit10, 31);
  EXPECT_AT(JobCostRecord, costStatus, 28);
  // The kinds of cost share the space from place 30 on, so their fields are measured from there:
  // timeHours is at 89 in the record and 59 in its own part.
  EXPECT_AT(TimeCost, timeHours, 89 - 30);
  EXPECT_AT(TimeCost, timeAmount, 108 - 30);
  EXPECT_AT(Type2Cost, type2Amount, 105 - 30);
  EXPECT_AT(PurchaseCost, purchaseMarkup, 135 - 30);
  EXPECT_AT(Type6Cost, type6Year, 63 - 30);
  EXPECT_AT(Type6Cost, type6SecondAmount, 148 - 30);
  EXPECT_AT(TaxTableRecord, percent, 33);
  EXPECT_AT(JobTicketRecord, budgetAmount, 67);
  EXPECT_AT(JobTaskRecord, taskStatus, 35);
  EXPECT_AT(TraffickingControlRecord, defaultTaskStatus, 21);
  EXPECT_AT(FileDictionaryRecord, keyDefinitions, 39);
#undef EXPECT_AT
}

// Slots count from 1, and slot 21 is the first of group 2, at place 113. Categories must list the
// filled slots in order, leave out the blank ones and not mistake the second page's code for a
// category.
TEST(RecordLayouts, AClassificationsSlotsSkipTheCodesBetweenItsPages) {
  ClassificationRecord record{.classificationCodePage2 = "BROCH"};
  record.BillingCategory(21) = "210";
  record.BillingCategory(80) = "800";
  EXPECT_EQ(RecordText(record).substr(113, 3), "210");
  EXPECT_THAT(record.Categories(), ElementsAre("210", "800"));
}

}  // namespace
}  // namespace estimating
