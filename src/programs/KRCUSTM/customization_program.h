// KRCUSTM, Customize Estimates: the operator names an estimate, picks its lines from a list, and
// changes or deletes them. Lines are never added here, and the estimate master is never changed.
#pragma once

#include "picklist/pick_list_program.h"
#include "programs/KRCUSTM/estimate_totals.h"
#include "programs/KRCUSTM/forms.h"
#include "programs/KRCUSTM/line_change.h"
#include "programs/KRCUSTM/lookup_tables.h"
#include "programs/KRCUSTM/pending_estimates.h"

namespace estimating::krcustm {

class CustomizationProgram final : public PickListProgram {
 public:
  explicit CustomizationProgram(Frame& frame) : PickListProgram(frame, "KRCUSTM") {}

 private:
  Form& FirstForm() override { return headerForm_; }
  Form& DetailForm() override { return detailForm_; }
  AbortFlag OpenAllFiles() override;
  void HandleShellEvent(ShellEvent& event) override;

  void ShowFieldLookups(int field) override;
  LookupChoice SelectLookupFile(int field) override;
  AbortFlag AfterFieldInAdd(const AcceptedField& accepted) override;
  AbortFlag AfterFieldInChange(const AcceptedField& accepted) override;

  AbortFlag BeforeInsert() override;
  AbortFlag BeforeChange() override;
  AbortFlag BeforeUpdate() override;
  AbortFlag BeforeDelete() override;
  Status DispatchRecordOp(Operation operation) override;

  std::vector<PickLine> BuildPickList() override;
  PickListDescription DescribePickList() override;
  std::string FormatSavedLine() override;

  AbortFlag PrepareNewRecord();
  void ShowEstimate();
  void ShowBeside(int field, std::string_view text, int lastColumn);
  Status DispatchHeaderOp(Operation operation);
  void DeleteWholeEstimate();

  DataFile<EstimateMasterRecord>& estimates_ = files_.AccessEstimateMasterFile();
  DataFile<BillingEstimateLineRecord>& lines_ = files_.AccessBillingEstimateLineFile();
  Form headerForm_{estimates_, HeaderFormDefinition(estimates_.Buffer())};
  Form detailForm_{lines_, DetailFormDefinition(lines_.Buffer())};

  // The estimate that the header form was completed with. It is read afresh for each line shown.
  EstimateMasterRecord chosenEstimate_;

  LookupTables tables_{files_, session_};
  PendingEstimates pending_{display_};
  EstimateTotals totals_{display_};
  LineChange change_{frame_, view_, detailForm_, files_, tables_, totals_};
};

}  // namespace estimating::krcustm
