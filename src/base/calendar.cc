/*
 * Checks a date's text for its form first, then its numbers against the length of the month.
 */
#include "base/calendar.h"

#include <algorithm>

namespace estimating {

bool IsValidDate(int month, int day, int year) {
  if (month < 1 || month > 12 || year < 0 || year > 99) return false;
  const int leapDay = month == 2 && year % 4 == 0 ? 1 : 0;
  // Month 2 reads "28" from places 3 and 4, and `leapDay` makes that 29 in year 24.
  return day >= 1 && day <= IntegerOf(Mid(CALENDAR_DAYS, 2 * month - 1, 2)) + leapDay;
}

bool IsValidDate(std::string_view text) {
  return text.size() == 6 && std::ranges::all_of(text, IsDigit) &&
         IsValidDate(IntegerOf(Mid(text, 1, 2)), IntegerOf(Mid(text, 3, 2)),
                     IntegerOf(Mid(text, 5, 2)));
}

}  // namespace estimating
