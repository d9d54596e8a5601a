// Markup, and rounding to whole units of money.
#pragma once

#include "base/decimal.h"

namespace estimating {

// `amount` with `percent` added, not rounded.
inline Decimal MarkedUp(const Decimal& amount, const Decimal& percent) {
  return amount + amount * percent / 100;
}

// A half goes up, also in a credit: -114.50 becomes -114, and -115.00 stays.
inline Decimal RoundToWholeUnits(const Decimal& amount) {
  const Decimal raised = amount + 0.5_d;
  const Decimal whole = raised.Truncated();
  return whole > raised ? whole - 1 : whole;
}

// What the client is billed for a vendor's amount.
inline Decimal GrossBill(const Decimal& vendorAmount, const Decimal& percent, bool roundToDollar) {
  const Decimal gross = MarkedUp(vendorAmount, percent);
  return roundToDollar ? RoundToWholeUnits(gross) : gross;
}

}  // namespace estimating
