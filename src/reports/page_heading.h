// The two lines at the top of every page.
#pragma once

#include <string>
#include <string_view>

#include "base/calendar.h"

namespace estimating {

inline constexpr int NORMAL_PAGE_WIDTH = 79;
inline constexpr int WIDE_PAGE_WIDTH = 131;
inline constexpr std::string_view REPORT_CODE = "KQ";

struct PageHeading {
  std::string headingLine1;  // a print template for the date, the time and the page number
  std::string headingLine2;
};

// The title and the company are centred, or left out where they would touch their neighbours.
PageHeading BuildPageHeading(std::string_view reportTitle, int leftMargin,
                             std::string_view reportCode, std::string companyName, int pageWidth);

// "21DEC87 " and "14:05".
std::string HeadingDate(const DateTime& now);
std::string HeadingTime(const DateTime& now);

}  // namespace estimating
