// The next job and estimate numbers that a client is offered. Both functions require an open
// transaction, in which no other station can move the counter between the read and the write. They
// do nothing for a client that is not in the file, or for a number below the counter.
#pragma once

#include "records/data_files.h"

namespace estimating::krheader {

// Moves the counter to one past the estimate's job, if it has one.
void AdvanceClientJobCounter(DataFiles& files, const EstimateMasterRecord& estimate);

// Moves the counter one step, however far ahead of it the estimate's number is.
void AdvanceClientEstimateCounter(DataFiles& files, const EstimateMasterRecord& estimate);

}  // namespace estimating::krheader
