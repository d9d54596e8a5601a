// Dates and times as the records hold them: parts of two digits each.
#pragma once

#include <string_view>

#include "base/fields.h"

namespace estimating {

struct DateTime {
  Text<2> month;
  Text<2> day;
  Text<2> year;
  Text<2> hour;
  Text<2> minute;
  Text<2> second;
};

// The days of January to December, two digits each.
inline constexpr std::string_view CALENDAR_DAYS = "312831303130313130313031";

// True when that day exists. A two-digit year is a leap year when four divides it.
bool IsValidDate(int month, int day, int year);

// True when `text` is six digits, MMDDYY, of a day that exists.
bool IsValidDate(std::string_view text);

}  // namespace estimating
