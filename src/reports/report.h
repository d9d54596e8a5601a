#pragma once

#include "reports/record_loop.h"

namespace estimating {

// A program that only reads, driven by the file of `Record`. From OpenAllFiles to FinishReport it
// sees the data as it was at one moment, whatever other stations do.
template <class Record>
using Report = RecordLoop<Record, ReportProgram>;

}  // namespace estimating
