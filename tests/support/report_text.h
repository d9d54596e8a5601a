// For writing down what a report should look like.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/station.h"

namespace estimating {

// Gives the station the company "Acme Advertising", and printer strings that can be read in an
// expected text: <EJECT>, <NORMAL> and <WIDE>.
void SetUpForReports(Station& station);

// The lines of a report, which compare better than its bytes. Each ended with CR LF; a last line
// that was left open is marked with "<OPEN>".
using ReportLines = std::vector<std::string>;
ReportLines LinesOf(std::string_view report);

// The parts one after the other.
ReportLines Joined(std::initializer_list<ReportLines> parts);

}  // namespace estimating
