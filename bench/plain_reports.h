// What the three long reports are measured against. Each function does in plain SQL, on the data in
// `folder`, what the report in the file `printout` had to do, and returns the seconds that took.
// It raises when the printout and the SQL disagree.
#pragma once

#include <filesystem>

#include "bench/stopwatch.h"

namespace estimating::bench {

// KRBRIEF: one query for the total of every estimate.
double PlainTotals(const std::filesystem::path& folder, const std::filesystem::path& printout,
                   TimeKind timeKind);

// KRVERRPT and KRPROGRS: the same records are fetched, and as many bytes are written and made
// durable. Nothing is worked out or laid out.
double PlainVerification(const std::filesystem::path& folder, const std::filesystem::path& printout,
                         TimeKind timeKind);
double PlainCompleteness(const std::filesystem::path& folder, const std::filesystem::path& printout,
                         TimeKind timeKind);

}  // namespace estimating::bench
