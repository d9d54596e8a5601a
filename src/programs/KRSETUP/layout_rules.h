// The rules that keep the parts of a printed estimate from running into each other.
#pragma once

#include <optional>
#include <string_view>

#include "records/control_record.h"

namespace estimating::krsetup {

// The layout number `later` must lie at least `gap` lines below the number `earlier`. They count
// from 1, as on the form.
struct PrintLayoutRule {
  int later;
  int earlier;
  int gap;
  int skippedWithout;  // the number whose 0 (not printed) waives the rule; 0 when none does
  std::string_view message;
};

// The first rule that `layout` breaks.
std::optional<PrintLayoutRule> FindBrokenRule(const PrintLayout& layout);

}  // namespace estimating::krsetup
