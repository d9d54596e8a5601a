/*
 * Looks up what was entered in a key field of a vendor estimate, and answers with a status and a
 * name or message. Client and estimate need only a record in their file; a category must also have
 * a line in the estimate that can take vendor amounts.
 */
#include "programs/KRSUPPLY/key_lookups.h"

#include "programs/KRSUPPLY/form.h"

namespace estimating::krsupply {
namespace {

// A file that is switched off objects to nothing.
template <class Record>
KeyLookup LookUpName(DataFile<Record>& file, std::string_view key) {
  if (!file.InUse()) return {};
  const auto [name, found] = file.NameOf(key);
  return {found ? KeyStatus::FOUND : KeyStatus::MISSING, name};
}

std::optional<KeyLookup> CheckBillingLineForVendor(DataFile<BillingEstimateLineRecord>& lines,
                                                   const VendorEstimateRecord& record) {
  // The line's key is the estimate's own key followed by the category.
  const auto line = lines.Find(Concat(KeyOf(record), record.billingCategory));
  if (!line && lines.InUse()) {
    return KeyLookup{KeyStatus::MISSING, Concat(record.billingCategory, " not in Estimate ",
                                                record.estimateNumber, " !")};
  }
  // No objection is made only when the line's amount is filled in and equals 0; the caller then
  // answers with the category's name.
  if (line && !IsBlank(line->estimatedAmount) && line->estimatedAmount.Value() == 0) {
    return std::nullopt;
  }
  return KeyLookup{KeyStatus::AMOUNT_NOT_ZERO,
                   Concat("Amount for ", record.billingCategory, " not Zero. ")};
}

}  // namespace

KeyLookup LookUpKeyField(DataFiles& files, const VendorEstimateRecord& record, int field) {
  if (field == CLIENT) {
    return LookUpName(files.AccessClientFile(), record.clientCode);
  }
  if (field == ESTIMATE) {
    return LookUpName(files.AccessEstimateMasterFile(), KeyOf(record));
  }
  KeyLookup category = LookUpName(files.AccessBillingCategoryFile(), record.billingCategory);
  // A category that is not found is answered at once, before the estimate's line is looked for.
  if (category.status != KeyStatus::FOUND) return category;
  return CheckBillingLineForVendor(files.AccessBillingEstimateLineFile(), record)
      .value_or(category);
}

}  // namespace estimating::krsupply
