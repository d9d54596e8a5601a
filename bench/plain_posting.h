// What the posting chain is measured against.
#pragma once

#include <filesystem>

#include "bench/stopwatch.h"

namespace estimating::bench {

// Makes, in one SQL transaction on the data in `folder`, the row changes by which the chain turned
// a copy of it into `posted`, and returns the seconds that took. Raises unless the two then hold
// the same records, and no estimate of a closed job.
//
// No SQL could do less: the changes are known before the clock starts, and a history record that
// the chain wrote and rotated out again is never written.
double PlainPosting(const std::filesystem::path& folder, const std::filesystem::path& posted,
                    TimeKind timeKind);

}  // namespace estimating::bench
