// The syntax of comma-separated values (RFC 4180). No field of a record holds a line break, so a
// row is always one line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace estimating::data_tools {

// The values in `line`, without their quotes. Raises std::invalid_argument for a misplaced quote.
std::vector<std::string> SplitCsvRow(std::string_view line);

// The line that holds `values`, without a line end. Only those that need quotes get them.
std::string JoinCsvRow(const std::vector<std::string>& values);

}  // namespace estimating::data_tools
