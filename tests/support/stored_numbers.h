// The one form of a stored number.
#pragma once

#include "store/record_manager.h"

namespace estimating {

// Expects every number field of every record in the data that `manager` reaches to hold blanks or
// its figure as the programs write it, right-aligned with the decimals of its field. A reader that
// takes a field by its text would read any other form as another figure.
void ExpectNumbersInTheirOneForm(RecordManager& manager);

}  // namespace estimating
