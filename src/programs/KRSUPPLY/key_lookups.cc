#include "programs/KRSUPPLY/key_lookups.h"

#include "programs/KRSUPPLY/form.h"

namespace estimating::krsupply {
namespace {

// A file that is switched off objects to nothing.
template <class Record, int WIDTH>
KeyLookup LookUpName(DataFile<Record>& file, std::string_view key, Text<WIDTH> Record::*name) {
  if (!file.InUse()) return {};
  if (const std::optional<Record> record = file.Find(key)) {
    return {KeyStatus::FOUND, std::string((*record).*name)};
  }
  return {KeyStatus::MISSING, std::string(file.LookUp(key).*name)};
}

std::optional<KeyLookup> CheckBillingLineForVendor(DataFile<BillingEstimateLineRecord>& lines,
                                                   const VendorEstimateRecord& record) {
  const auto line = lines.Find(Concat(KeyOf(record), record.billingCategory));
  if (!line && lines.InUse()) {
    return KeyLookup{KeyStatus::MISSING, Concat(record.billingCategory, " not in Estimate ",
                                                record.estimateNumber, " !")};
  }
  if (line && !IsBlank(line->estimatedAmount) && line->estimatedAmount.Value() == 0) {
    return std::nullopt;
  }
  return KeyLookup{KeyStatus::AMOUNT_NOT_ZERO,
                   Concat("Amount for ", record.billingCategory, " not Zero. ")};
}

}  // namespace

KeyLookup LookUpKeyField(DataFiles& files, const VendorEstimateRecord& record, int field) {
  if (field == CLIENT) {
    return LookUpName(files.AccessClientFile(), record.clientCode, &ClientRecord::clientName);
  }
  if (field == ESTIMATE) {
    return LookUpName(files.AccessEstimateMasterFile(), KeyOf(record),
                      &EstimateMasterRecord::jobDescription);
  }
  KeyLookup category = LookUpName(files.AccessBillingCategoryFile(), record.billingCategory,
                                  &BillingCategoryRecord::categoryName);
  if (category.status != KeyStatus::FOUND) return category;
  return CheckBillingLineForVendor(files.AccessBillingEstimateLineFile(), record)
      .value_or(category);
}

}  // namespace estimating::krsupply
