// KRSUPPLY: keeps what up to three vendors quote for a billing category of an estimate.
#pragma once

#include "entry/entry_program.h"
#include "programs/KRSUPPLY/form.h"
#include "programs/KRSUPPLY/key_lookups.h"

namespace estimating::krsupply {

class VendorEstimatesProgram final : public EntryProgram {
 public:
  explicit VendorEstimatesProgram(Frame& frame);

 private:
  Form& FirstForm() override { return form_; }
  AbortFlag OpenAllFiles() override;
  void HandleShellEvent(ShellEvent& event) override;
  AbortFlag BeforeChange() override;
  AbortFlag AfterFieldInAdd(const AcceptedField& accepted) override {
    return CheckVendorEstimateField(accepted);
  }
  AbortFlag AfterFieldInChange(const AcceptedField& accepted) override {
    return CheckVendorEstimateField(accepted);
  }
  void ShowFieldLookups(int field) override;
  LookupChoice SelectLookupFile(int field) override;

  AbortFlag CheckVendorEstimateField(const AcceptedField& accepted);
  KeyStatus ShowKeyLookup(int field);
  AbortFlag CheckCategory();
  AbortFlag CheckVendorCode(int field);
  void ClearVendorBlock(const VendorBlock& block);
  AbortFlag ShowVendorGrossAmount(const AcceptedField& accepted);
  bool HasVendorFile() const { return session_.vendorFilePresent != 0; }

  DataFile<VendorEstimateRecord>& quotes_ = files_.AccessVendorEstimateFile();
  Form form_{quotes_, VendorEstimateForm(quotes_.Buffer())};

  // The terms for the amounts, as of the category last accepted. No amount is reached without it.
  Decimal markupRate_;  // in percent
  Text<1> clientMarkupCode_;
  bool estimateRoundsToDollar_ = false;
};

}  // namespace estimating::krsupply
