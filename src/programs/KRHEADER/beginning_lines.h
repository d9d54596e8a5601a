// The lines that an estimate begins with: one for each billing category of its classification,
// priced from what such jobs have come to on the average.
#pragma once

#include "frame/frame.h"
#include "records/data_files.h"

namespace estimating::krheader {

// Adds the lines that the estimate lacks, each with its audit record. Those it has keep their
// figures and only learn its job number. Requires an open transaction.
void CreateBeginningBillingEstimates(Frame& frame, DataFiles& files,
                                     const EstimatingControlRecord& control,
                                     const EstimateMasterRecord& estimate);

}  // namespace estimating::krheader
