// What the other files say of a vendor estimate's client, estimate and billing category.
#pragma once

#include <string>

#include "records/data_files.h"

namespace estimating::krsupply {

enum class KeyStatus {
  FOUND,
  MISSING,
  // Vendors are asked for a category whose line awaits its amount, and this one's does not.
  AMOUNT_NOT_ZERO,
};

struct KeyLookup {
  KeyStatus status = KeyStatus::FOUND;
  std::string text;  // goes beside the field: the name, or what is wrong
};

// `field` is CLIENT, ESTIMATE or CATEGORY.
KeyLookup LookUpKeyField(DataFiles& files, const VendorEstimateRecord& record, int field);

}  // namespace estimating::krsupply
