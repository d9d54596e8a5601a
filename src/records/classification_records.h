// A classification of jobs, its history, and the averages drawn from that history.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace estimating {

inline constexpr int SLOTS_PER_GROUP = 20;
inline constexpr int CATEGORY_SLOT_COUNT = 80;

// A kind of job and the billing categories that such a job uses, twenty for each category group.
struct ClassificationRecord {
  static constexpr std::string_view FILE_NAME = "KRCLASS";

  using Slots = std::array<Text<3>, SLOTS_PER_GROUP>;

  Text<6> classificationCode;
  Text<40> description;
  Slots group1Slots;
  Text<6> classificationCodePage2;
  Filler<1> filler1;
  Slots group2Slots;
  Text<6> classificationCodePage3;
  Filler<1> filler2;
  Slots group3Slots;
  Text<6> classificationCodePage4;
  Filler<1> filler3;
  Slots group4Slots;

  // Slot 1 to 80. A blank one is empty.
  Text<3>& BillingCategory(int slot);
  const Text<3>& BillingCategory(int slot) const;

  // The categories in the slots that are not empty, in slot order.
  std::vector<Text<3>> Categories() const;
  bool Lists(std::string_view category) const;
};
static_assert(sizeof(ClassificationRecord) == 307);

// What one billing category of a classification has come to, on the weighted average.
struct EstimateAverageRecord {
  static constexpr std::string_view FILE_NAME = "KRAVERGE";

  Text<6> classificationCode;
  Text<3> billingCategory;
  Hours<6> weightedHours;
  Number<11> weightedAmount;
  Hours<6> lastHours;
  Number<11> lastAmount;
  Filler<3> filler1;
  Number<11> lowAmount;
  Number<11> highAmount;
};
static_assert(sizeof(EstimateAverageRecord) == 68);

// What one billing category of one posted job came to.
struct EstimateHistoryRecord {
  static constexpr std::string_view FILE_NAME = "KRHIST";

  Text<6> classificationCode;
  Text<3> billingCategory;
  Hours<6> hours;
  Number<11> amount;
  Text<2> billingMonth;
  Text<2> billingDay;
  Text<2> billingYear;
  Text<4> clientCode;
  Text<4> jobNumber;
  Filler<32> filler1;
};
static_assert(sizeof(EstimateHistoryRecord) == 72);

// Classification and category: the key of an average, and of the group of history behind it.
inline std::string GroupKeyOf(const EstimateHistoryRecord& history) {
  return Concat(history.classificationCode, history.billingCategory);
}

}  // namespace estimating
