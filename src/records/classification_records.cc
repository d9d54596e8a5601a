/*
 * Reaches a category slot by one number from 1 to 80, though the record keeps the slots in four
 * separate arrays, and scans them in that order to list or match categories.
 */
#include "records/classification_records.h"

#include <algorithm>

namespace estimating {
namespace {

template <class Record>
auto& SlotIn(Record& record, int slot) {
  const std::array groups{&record.group1Slots, &record.group2Slots, &record.group3Slots,
                          &record.group4Slots};
  // Slot 21 gives 20 / 20 = 1 and 20 % 20 = 0, the first of `group2Slots`. Slots 0 and 81 make
  // `at` throw.
  return groups.at((slot - 1) / SLOTS_PER_GROUP)->at((slot - 1) % SLOTS_PER_GROUP);
}

}  // namespace

Text<3>& ClassificationRecord::BillingCategory(int slot) { return SlotIn(*this, slot); }

const Text<3>& ClassificationRecord::BillingCategory(int slot) const { return SlotIn(*this, slot); }

std::vector<Text<3>> ClassificationRecord::Categories() const {
  std::vector<Text<3>> categories;
  for (int slot = 1; slot <= CATEGORY_SLOT_COUNT; ++slot) {
    if (!IsBlank(BillingCategory(slot))) categories.push_back(BillingCategory(slot));
  }
  return categories;
}

bool ClassificationRecord::Lists(std::string_view category) const {
  if (IsBlank(category)) return false;  // or every empty slot would match
  for (int slot = 1; slot <= CATEGORY_SLOT_COUNT; ++slot) {
    if (BillingCategory(slot) == category) return true;
  }
  return false;
}

}  // namespace estimating
