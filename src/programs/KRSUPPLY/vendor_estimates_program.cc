#include "programs/KRSUPPLY/vendor_estimates_program.h"

#include "pricing/markup.h"
#include "programs/KRSUPPLY/vendor_markup.h"

namespace estimating::krsupply {
namespace {

// From the start of a key field to the text beside it.
constexpr int LOOKUP_TEXT_OFFSET = 5;

}  // namespace

VendorEstimatesProgram::VendorEstimatesProgram(Frame& frame)
    : EntryProgram(frame, {.programName = "KRSUPPLY", .handleRestoreError = ERR_HANDLE_TABLE}) {}

// Only purchases are quoted for. Without the production-billing module any category may be.
AbortFlag VendorEstimatesProgram::OpenAllFiles() {
  if (const auto limits = files_.AccessProductionControlFile().First()) {
    form_[CATEGORY].lowLimit = limits->categoryLimit7.View();
    form_[CATEGORY].highLimit = limits->categoryLimit8.View();
  }
  return ABORT_NONE;
}

void VendorEstimatesProgram::HandleShellEvent(ShellEvent& event) {
  if (event.hookCode == EVENT_NEW_RECORD) form_.RestoreFieldTypes();
}

AbortFlag VendorEstimatesProgram::BeforeChange() {
  form_.RestoreFieldTypes();
  return ABORT_NONE;
}

LookupChoice VendorEstimatesProgram::SelectLookupFile(int field) {
  if (field == CLIENT) return {&files_.AccessClientFile()};
  if (field == ESTIMATE) return {&files_.AccessEstimateMasterFile(), Concat(quotes_->clientCode)};
  if (field == CATEGORY) return {&files_.AccessBillingCategoryFile()};
  if (IsVendorCode(field) && HasVendorFile()) return {&files_.AccessVendorFile()};
  return {};
}

void VendorEstimatesProgram::ShowFieldLookups(int field) {
  if (field <= CATEGORY) ShowKeyLookup(field);
}

KeyStatus VendorEstimatesProgram::ShowKeyLookup(int field) {
  const FieldDefinition& key = form_[field];
  const KeyLookup lookup =
      IsBlank(key.Value()) ? KeyLookup() : LookUpKeyField(files_, quotes_.Buffer(), field);
  display_.PrintAt(key.fieldRow, key.fieldColumn + LOOKUP_TEXT_OFFSET, lookup.text);
  display_.ClearThrough();
  return lookup.status;
}

AbortFlag VendorEstimatesProgram::CheckVendorEstimateField(const AcceptedField& accepted) {
  const int field = accepted.currentField;
  if (field == CLIENT || field == ESTIMATE) {
    return ShowKeyLookup(field) == KeyStatus::FOUND ? ABORT_NONE : ABORT_REJECT;
  }
  if (field == CATEGORY) return CheckCategory();
  if (IsVendorCode(field)) return CheckVendorCode(field);
  return field >= FIRST_AMOUNT ? ShowVendorGrossAmount(accepted) : ABORT_NONE;
}

// Quotes that are on file can still be changed after their line has been given an amount.
AbortFlag VendorEstimatesProgram::CheckCategory() {
  const KeyStatus status = ShowKeyLookup(CATEGORY);
  if (status == KeyStatus::MISSING ||
      (status == KeyStatus::AMOUNT_NOT_ZERO && view_.entryMode == MODE_ADD)) {
    return ABORT_REJECT;
  }

  const auto estimate = files_.AccessEstimateMasterFile().LookUp(KeyOf(quotes_.Buffer()));
  const auto category = files_.AccessBillingCategoryFile().LookUp(quotes_->billingCategory);
  markupRate_ = LookUpMarkupRate(files_, estimate, category);
  clientMarkupCode_ = estimate.clientMarkupCode;
  estimateRoundsToDollar_ = estimate.roundToDollar == "Y";

  if (status == KeyStatus::FOUND && IsBlank(quotes_->description)) {
    quotes_->description = category.categoryName;
    view_.ShowField(DESCRIPTION);
  }
  return ABORT_NONE;
}

AbortFlag VendorEstimatesProgram::CheckVendorCode(int field) {
  const VendorBlock block(field);
  const std::string_view code = form_.Value(field);
  if (IsBlank(code)) {
    ClearVendorBlock(block);
    return ABORT_NONE;
  }

  FieldDefinition& name = form_[block.name];
  name.required = true;
  name.fieldType = FIELD_TEXT;
  form_.RestoreFieldTypes(block.firstAmount, block.lastAmount);
  if (HasVendorFile()) {
    auto& vendors = files_.AccessVendorFile();
    const std::optional<VendorRecord> vendor = vendors.Find(code);
    if (!vendor) {
      // The marker covers the name on the screen only.
      display_.PrintAt(name.fieldRow, name.fieldColumn, vendors.LookUp(code).vendorName);
      return ABORT_REJECT;
    }
    if (IsBlank(name.Value())) form_.SetValue(block.name, vendor->vendorName);
  }
  view_.ShowField(block.name);
  return ABORT_NONE;
}

void VendorEstimatesProgram::ClearVendorBlock(const VendorBlock& block) {
  form_[block.name].required = false;
  form_[block.name].fieldType = FIELD_DISPLAY_ONLY;
  view_.ShowField(block.name);
  form_.SetFieldTypes(block.firstAmount, block.lastAmount, FIELD_DISPLAY_ONLY);
  for (int field = block.firstAmount; field <= block.lastAmount; ++field) {
    form_.SetValue(field, "");
    view_.ShowField(field);
  }
}

// An amount that is left as it was has had its markup already.
AbortFlag VendorEstimatesProgram::ShowVendorGrossAmount(const AcceptedField& accepted) {
  const int field = accepted.currentField;
  ClearGrossBox(display_);
  if (!accepted.changed || IsBlank(form_.Value(field)) ||
      clientMarkupCode_ == CLIENT_NO_VENDOR_MARKUP || quotes_->markupEnteredAmount == "N") {
    return ABORT_NONE;
  }

  const Decimal vendorAmount = Decimal::Parse(form_.Value(field));
  const Decimal gross = GrossBill(vendorAmount, markupRate_, estimateRoundsToDollar_);
  ShowGrossBox(display_, vendorAmount, markupRate_, gross);
  // Left in the field, a refused amount would pass at the next Enter without its markup.
  return view_.ShowAmount(field, gross) ? ABORT_NONE : ABORT_RESTORE;
}

}  // namespace estimating::krsupply
