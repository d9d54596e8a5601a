// KRHEADER, where every estimate starts. Saving one also opens its job, moves the client's counters
// and gives it its beginning lines, which the operator then goes on to adjust in KRCUSTM.
#pragma once

#include "entry/entry_program.h"
#include "programs/KRHEADER/campaigns.h"
#include "programs/KRHEADER/estimate_defaults.h"
#include "programs/KRHEADER/field_checks.h"
#include "programs/KRHEADER/field_lookups.h"
#include "programs/KRHEADER/form.h"
#include "programs/KRHEADER/hand_over.h"

namespace estimating::krheader {

class OpenEstimatesProgram final : public EntryProgram {
 public:
  explicit OpenEstimatesProgram(Frame& frame)
      : EntryProgram(frame, {.programName = "KRHEADER", .receivesEvents = true}) {}

 private:
  Form& FirstForm() override { return form_; }
  AbortFlag SetUpProgram() override;
  AbortFlag OpenAllFiles() override;
  void BeforeProgramExit() override { handOver_.AskExitQuestion(); }
  void OnRunTimeError() override { session_.nextProgram = session_.callingProgram; }

  void HandleShellEvent(ShellEvent& event) override;
  AbortFlag AfterFieldInAdd(const AcceptedField& accepted) override {
    return checks_.AfterFieldInAdd(accepted);
  }
  AbortFlag AfterFieldInChange(const AcceptedField& accepted) override {
    return checks_.AfterFieldInChange(accepted);
  }
  void ShowFieldLookups(int field) override { lookups_.ShowFieldLookups(field); }
  LookupChoice SelectLookupFile(int field) override { return lookups_.SelectLookupFile(field); }

  AbortFlag BeforeSearchEntry() override;
  AbortFlag CheckSearchMatch() override;
  AbortFlag BeforeChange() override;
  AbortFlag BeforeInsert() override;
  AbortFlag BeforeUpdate() override;
  AbortFlag BeforeDelete() override;
  Status DispatchRecordOp(Operation operation) override;
  bool TellWhyWriteRefused() override;

  AbortFlag StartEstimate();
  bool GivesJob(Operation write);
  bool JobHeldByAnother(Operation write);
  void PrepareSave();
  Status SaveEstimate(Operation write);

  DataFile<EstimateMasterRecord>& estimates_ = files_.AccessEstimateMasterFile();
  EstimateMasterRecord& estimate_ = estimates_.Buffer();
  EstimatingControlRecord control_;  // as it was when the program started
  Form form_{estimates_, OpenEstimatesForm(estimate_)};

  FieldLookups lookups_{display_, files_, form_};
  EstimateDefaults defaults_{frame_, files_, view_, control_};
  Campaigns campaigns_{frame_.Parameters(), files_, view_};
  FieldChecks checks_{display_, files_, view_, lookups_, defaults_, campaigns_};
  HandOver handOver_{session_, display_};
  bool deleteBillingAlso_ = false;
  // The last save was refused since another station had meanwhile given the job an estimate.
  bool jobTakenMeanwhile_ = false;
};

}  // namespace estimating::krheader
