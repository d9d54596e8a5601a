/*
 * Composes the two heading lines of a page, and the date and time texts that go with them. Each
 * line is first built at full page width, then the centred text is written over its blanks if it
 * leaves room for its neighbours.
 */
#include "reports/page_heading.h"

#include <algorithm>

namespace estimating {
namespace {

// Two blanks lead so that three times the month is the 1-based start of its name: 3 for JAN, 36
// for DEC.
constexpr std::string_view MONTH_TABLE = "  JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

int CentredStart(std::string_view text, int pageWidth) {
  // A 19-character title on a 79-column page starts at column 31. Text wider than the page can
  // give a start below 1, which the callers' left-hand tests turn away.
  return (pageWidth - Length(text)) / 2 + 1;
}

void WriteOver(std::string& line, int column, std::string_view text) {
  line.replace(column - 1, text.size(), text);
}

}  // namespace

PageHeading BuildPageHeading(std::string_view reportTitle, int leftMargin,
                             std::string_view reportCode, std::string companyName, int pageWidth) {
  std::string line1 = Concat(Blanks(leftMargin - 1), R"(\     \  \   \)",
                             Blanks(pageWidth - leftMargin - 22), "Page ####");
  const int titleStart = CentredStart(reportTitle, pageWidth);
  // Leaves at least two blank columns on either side: at width 79 the page number starts at column
  // 71, and the title may end at 68 at the latest.
  if (Length(reportTitle) + titleStart <= pageWidth - 10 && titleStart >= leftMargin + 16) {
    WriteOver(line1, titleStart, reportTitle);
  }

  std::string line2 = Blanks(pageWidth);
  WriteOver(line2, leftMargin, Left(reportCode, 2));
  // Must precede Trim, so that zero bytes used as padding are trimmed away like blanks.
  std::ranges::replace(companyName, '\0', ' ');
  const std::string_view name = Trim(companyName);
  const int nameStart = CentredStart(name, pageWidth);
  if (Length(name) + nameStart < pageWidth && nameStart > leftMargin + 3) {
    WriteOver(line2, nameStart, name);
  }
  return {line1, line2};
}

std::string HeadingDate(const DateTime& now) {
  return Concat(now.day, Mid(MONTH_TABLE, 3 * IntegerOf(now.month), 3), now.year, " ");
}

std::string HeadingTime(const DateTime& now) { return Concat(now.hour, ":", now.minute); }

}  // namespace estimating
