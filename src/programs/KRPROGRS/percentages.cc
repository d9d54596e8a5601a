/*
 * Works out how much of an estimate is used up, by one rule for selecting lines and another for
 * printing them. Both share the same division and differ in how they treat an estimate of zero.
 */
#include "programs/KRPROGRS/percentages.h"

namespace estimating::krprogrs {
namespace {

// Divides without a check, so callers must first rule out an estimate of zero.
Decimal Percent(const Comparison& figures) { return figures.actual * 100 / figures.estimate; }

}  // namespace

Decimal FilterPercent(const Comparison& figures) {
  return figures.estimate == 0 ? 0 : Percent(figures);
}

std::optional<Decimal> PercentCompleteRule(const Comparison& figures) {
  const Decimal halfCent = 0.005_d;
  // Less than half a cent either way counts as nothing: estimate 0 with actual 0 gives 100, with
  // actual 25.00 no percentage.
  if (figures.estimate.Abs() > halfCent) return Percent(figures);
  if ((figures.estimate - figures.actual).Abs() < halfCent) return 100;
  return std::nullopt;
}

bool PercentFilter::Lists(const Decimal& percent) const {
  if (percentSelection == PercentSelection::ALL) return true;
  return percentSelection == PercentSelection::MORE ? percent >= percentThreshold
                                                    : percent <= percentThreshold;
}

}  // namespace estimating::krprogrs
