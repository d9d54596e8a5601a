// The form over a vendor estimate.
#pragma once

#include "entry/form.h"
#include "records/estimate_records.h"

namespace estimating::krsupply {

inline constexpr int QUANTITY_COUNT = 5;

// Each vendor's name follows its code. The amounts come last, vendor by vendor.
enum Field {
  CLIENT = 1,
  ESTIMATE,
  CATEGORY,
  DESCRIPTION,
  MARKUP_FLAG,
  VENDOR_1_CODE,
  VENDOR_1_NAME,
  VENDOR_2_CODE,
  VENDOR_2_NAME,
  VENDOR_3_CODE,
  VENDOR_3_NAME,
  FIRST_QUANTITY,
  FIRST_AMOUNT = FIRST_QUANTITY + QUANTITY_COUNT,
};

constexpr bool IsVendorCode(int field) {
  return field == VENDOR_1_CODE || field == VENDOR_2_CODE || field == VENDOR_3_CODE;
}

// The fields that belong to the vendor whose code is in `codeField`.
struct VendorBlock {
  explicit constexpr VendorBlock(int codeField)
      : name(codeField + 1),
        firstAmount(FIRST_AMOUNT + (codeField - VENDOR_1_CODE) / 2 * QUANTITY_COUNT),
        lastAmount(firstAmount + QUANTITY_COUNT - 1) {}

  int name;
  int firstAmount;
  int lastAmount;
};

FormDefinition VendorEstimateForm(VendorEstimateRecord& record);

}  // namespace estimating::krsupply
