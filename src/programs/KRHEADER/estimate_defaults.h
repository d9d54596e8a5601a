// What a new estimate takes over from its client, its job and the job's ticket.
#pragma once

#include "entry/form_view.h"
#include "frame/frame.h"
#include "records/data_files.h"

namespace estimating::krheader {

class EstimateDefaults {
 public:
  EstimateDefaults(Frame& frame, DataFiles& files, FormView& view,
                   const EstimatingControlRecord& control)
      : frame_(frame), files_(files), view_(view), control_(control) {}

  // Drops the job and estimate numbers, which belonged to another client.
  void ClearNumbers();

  // The client's next numbers and terms, the agency's levels of detail, and today's date.
  void FillEstimateDefaults();

  // For a job that exists: its title beside the number, its texts, and its ticket unless it is
  // closed. The client's next job number is taken to be new.
  void ShowJobStatus();
  // Blanks what ShowJobStatus printed beside the job number.
  void ClearJobStatus();

 private:
  void CopyJobTicket();

  Frame& frame_;
  DataFiles& files_;
  FormView& view_;
  const EstimatingControlRecord& control_;
  EstimateMasterRecord& estimate_ = files_.AccessEstimateMasterFile().Buffer();
};

}  // namespace estimating::krheader
