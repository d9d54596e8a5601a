// How far a category has come, and whether that is reason to list it.
#pragma once

#include <optional>

#include "base/decimal.h"

namespace estimating::krprogrs {

// Hours or money, as estimated and as spent.
struct Comparison {
  Decimal estimate;
  Decimal actual;
};

// The percent by which lines are selected: 0 where nothing was estimated.
Decimal FilterPercent(const Comparison& figures);

// The percent that is printed. Where nothing was estimated it is 100 as long as nothing was spent;
// after that there is none, and the category is over.
std::optional<Decimal> PercentCompleteRule(const Comparison& figures);

enum class PercentSelection { ALL, MORE, LESS };

struct PercentFilter {
  PercentSelection percentSelection = PercentSelection::ALL;
  int percentThreshold = 0;

  // The percent is not rounded first, and the threshold itself is on both sides.
  bool Lists(const Decimal& percent) const;
};

}  // namespace estimating::krprogrs
