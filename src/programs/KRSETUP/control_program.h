// KRSETUP: keeps the module's one control record.
#pragma once

#include "entry/entry_program.h"
#include "programs/KRSETUP/form.h"
#include "programs/KRSETUP/group_checks.h"

namespace estimating::krsetup {

// Joins the control record, its form and the group checks to the shared entry program through the
// overrides below. The form is bound to the buffer of the control file, so entry and the copying
// of limits work on the same record.
class ControlProgram final : public EntryProgram {
 public:
  explicit ControlProgram(Frame& frame);

 private:
  Form& FirstForm() override { return form_; }
  AbortFlag SetUpProgram() override;
  AbortFlag OpenAllFiles() override;
  void HandleShellEvent(ShellEvent& event) override;
  AbortFlag AfterFieldInChange(const AcceptedField& accepted) override {
    return CheckControlField(accepted.currentField);
  }
  AbortFlag BeforeUpdate() override;
  LookupChoice SelectLookupFile(int field) override;

  AbortFlag CheckControlField(int field);
  AbortFlag CheckPrintLayoutRules();
  bool OperatorIsDone();

  // Members are built in the order of their declaration, so control_ must stay ahead of form_,
  // which is made from its buffer.
  DataFile<EstimatingControlRecord>& control_ = files_.AccessEstimatingControlFile();
  ProductionControlRecord limits_;  // blank without the production-billing module
  Form form_{control_, ControlForm(control_.Buffer())};
  GroupChecks groups_{form_, view_, display_, files_.AccessBillingCategoryFile(), limits_};
};

}  // namespace estimating::krsetup
