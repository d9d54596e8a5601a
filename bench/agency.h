// The data that is timed: the sample agency, with years of invented work added to it.
#pragma once

#include <filesystem>

namespace estimating::bench {

// Makes the data folder `folder` with the sample and `estimates` more, a multiple of 500. Each has
// a job, 20 lines, 20 audit records and 20 costs; every fifth job is closed; and each hundred bring
// a client, and a classification with a full history. The same number gives the same data.
void MakeAgency(const std::filesystem::path& folder, int estimates);

// Makes `to` a copy of the data folder `from`, in place of an earlier one. The copy is on the disk
// when this returns, so that nobody who is timed has to write it out.
void CopyAgency(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace estimating::bench
