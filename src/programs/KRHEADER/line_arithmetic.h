// The rules by which a category's averages become a line of an estimate.
#pragma once

#include <optional>
#include <string_view>

#include "records/control_record.h"

namespace estimating::krheader {

// The first group, 1 to 4, with a range that holds the category; 1 when none does.
int FindCategoryGroupLevel(const EstimatingControlRecord& control, int category);

// How the category is priced: HOW_TIME, HOW_SPECIAL, HOW_MARKUP or HOW_OTHER.
std::string_view AssignHowCode(const EstimatingControlRecord& control, int category);

// Rounds the fraction of an hour to the nearest multiple of `unit` hours, in whole minutes. Less
// than one unit goes up to a unit. A unit shorter than a minute leaves the hours as they are.
Decimal RoundAverageHours(const Decimal& hours, const Decimal& unit);

// The amount as the line holds it: to the cent or to whole units. Nothing unless it is positive:
// the line's amount is then left blank.
std::optional<Decimal> BeginningAmount(const Decimal& amount, bool roundToDollar);

}  // namespace estimating::krheader
