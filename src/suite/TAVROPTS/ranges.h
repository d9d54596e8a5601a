// Key ranges as operators type them, which is often by halves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "suite/TAVROPTS/option_forms.h"

namespace estimating::tavropts {

struct Refusal {
  int position = 0;  // of the field to put right
  std::string_view message;
};

// Fills in what the ranges in `options` leave understood: a client without a number stands for all
// its numbers, and a last number without a client belongs to the first client. Refuses a range that
// can select nothing, and a second range, which the program would ignore; `options`, which has the
// form's length, then stays as it is.
std::optional<Refusal> CompleteRanges(const OptionForm& form, std::string& options);

}  // namespace estimating::tavropts
