// What follows when a field is entered: the check against the files, the defaults it brings, and
// the fields it opens or closes.
#pragma once

#include <optional>

#include "entry/form_view.h"
#include "programs/KRHEADER/campaigns.h"
#include "programs/KRHEADER/estimate_defaults.h"
#include "programs/KRHEADER/field_lookups.h"

namespace estimating::krheader {

// The estimate on file for the job of `estimate`, which may be that one itself. A job has one.
std::optional<EstimateMasterRecord> FindEstimateOfJob(DataFiles& files,
                                                      const EstimateMasterRecord& estimate);

class FieldChecks {
 public:
  FieldChecks(Display& display, DataFiles& files, FormView& view, FieldLookups& lookups,
              EstimateDefaults& defaults, Campaigns& campaigns)
      : display_(display),
        files_(files),
        view_(view),
        lookups_(lookups),
        defaults_(defaults),
        campaigns_(campaigns) {}

  AbortFlag AfterFieldInAdd(const AcceptedField& accepted);
  AbortFlag AfterFieldInChange(const AcceptedField& accepted);

  // Tells the operator that the job number typed has its estimate already, and waits for the key.
  // Whatever was shown beside the number goes: it spoke of a job that the estimate is not to have.
  void TellJobHasEstimate();

 private:
  AbortFlag CheckEstimateMasterField(const AcceptedField& accepted);
  AbortFlag DetectDuplicateEstimate();
  void ShowStoredEstimate();
  void AskOnlyIf(bool needed, int field);

  Display& display_;
  DataFiles& files_;
  FormView& view_;
  FieldLookups& lookups_;
  EstimateDefaults& defaults_;
  Campaigns& campaigns_;
  EstimateMasterRecord& estimate_ = files_.AccessEstimateMasterFile().Buffer();
};

}  // namespace estimating::krheader
