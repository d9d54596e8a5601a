// How much of the history counts, for the programs that post to it, average it and thin it.
#pragma once

#include "records/data_files.h"

namespace estimating {

// A classification and category keeps this many history records more than are averaged.
inline constexpr int SPARE_HISTORY_RECORDS = 2;
inline constexpr int MAX_HISTORY_GROUP = 42;

// The control record's weighting factor. Raises ERR_POSTING when there is no control record, or the
// factor lies outside 1 to 40.
int ReadWeightFactor(DataFiles& files);

}  // namespace estimating
