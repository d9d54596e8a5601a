// The job that an estimate is for, as the billing module needs it.
#pragma once

#include "frame/frame.h"
#include "records/data_files.h"

namespace estimating::krheader {

// Opens the estimate's job, or gives the job that exists the estimate's executive, markup and way
// of pricing. Nothing for an estimate without a job. Requires an open transaction.
void WriteJobFromEstimate(Frame& frame, DataFiles& files, const EstimatingControlRecord& control,
                          const EstimateMasterRecord& estimate);

}  // namespace estimating::krheader
