/*
 * Decides which job costs go into the history, where a new category fits into a classification,
 * and what a history record contains. The functions keep no state and open no files: they work
 * from the records passed to them, and the caller does the reading and writing.
 */
#include "programs/KRCLOSE2/posting_rules.h"

namespace estimating::krclose2 {
namespace {

// A purchase is posted by its alternate amount, where it has one.
Decimal BilledAmount(const Type6Cost& billed, bool isPurchase) {
  if (isPurchase && !IsBlank(billed.type6AlternateAmount)) {
    return billed.type6AlternateAmount.Value() + billed.type6SecondAmount.Value() -
           billed.type6SecondHours.Value();
  }
  return billed.type6Amount.Value() + billed.type6SecondAmount.Value();
}

}  // namespace

bool IsCostToPost(const EstimatingControlRecord& control, const JobCostRecord& cost) {
  return cost.Type() == COST_TYPE_6 && cost.billingCategory != control.excludedCategory1 &&
         cost.billingCategory != control.excludedCategory2;
}

std::optional<int> FreeSlotInGroup(const ClassificationRecord& classification, int group) {
  // Slots are numbered from 1. Group 1 starts at slot 1 and group 2 at SLOTS_PER_GROUP + 1; a full
  // group gives no slot rather than one of its neighbour's.
  for (int slot = (group - 1) * SLOTS_PER_GROUP + 1; slot <= group * SLOTS_PER_GROUP; ++slot) {
    if (IsBlank(classification.BillingCategory(slot))) return slot;
  }
  return std::nullopt;
}

EstimateHistoryRecord FillHistoryRecord(std::string_view classificationCode,
                                        const JobCostRecord& cost,
                                        const EstimatingControlRecord& control) {
  const Type6Cost billed = cost.Type6();
  const std::string_view category = cost.billingCategory;
  const CategoryRange& purchases = control.categoryType2;
  // The codes are compared as text and both ends belong to the range: with 100 to 199, category
  // 199 is a purchase and 200 is not.
  const bool isPurchase = purchases.from.View() <= category && category <= purchases.to.View();
  EstimateHistoryRecord history{
      .classificationCode = classificationCode,
      .billingCategory = category,
      .billingMonth = billed.type6Month,
      .billingDay = billed.type6Day,
      .billingYear = billed.type6Year,
      .clientCode = cost.clientCode,
      .jobNumber = cost.jobNumber,
  };
  // Job and category are given to the writer once, so that an error about either figure can say
  // which record it concerns.
  const FigureWriter figures(
      EstimateHistoryRecord::FILE_NAME,
      Concat("Job ", cost.clientCode, "-", cost.jobNumber, ", category ", category));
  // Hours that were never entered stay blank.
  if (!IsBlank(Right(billed.type6Hours, 6))) {
    // First and second hours are posted as one figure: 6.50 and 1.25 become 7.75.
    figures.Write(history.hours, "billed hours",
                  billed.type6Hours.Value() + billed.type6SecondHours.Value());
  }
  figures.Write(history.amount, "billed amount", BilledAmount(billed, isPurchase));
  return history;
}

}  // namespace estimating::krclose2
