// From a data file into text.
#pragma once

#include <ostream>

#include "records/catalogue.h"
#include "suite/data_tools/text_form.h"

namespace estimating::data_tools {

// Writes the records as they were at one moment, in the order of key 0. Raises std::runtime_error
// when `output` does not take them all.
void Dump(RecordManager& manager, const FileDescription& file, TextForm form, std::ostream& output);

}  // namespace estimating::data_tools
