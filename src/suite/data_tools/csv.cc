/*
 * Splits a line of comma-separated values and joins values into such a line. Splitting eats the
 * line from the front: a helper takes one value and leaves the line either empty or beginning with
 * the comma after it, which the loop then drops.
 */
#include "suite/data_tools/csv.h"

#include <stdexcept>

namespace estimating::data_tools {
namespace {

// Takes a value off the front of `line`, which begins with its opening quote.
std::string TakeQuoted(std::string_view& line) {
  std::string value;
  while (true) {
    const size_t closing = line.find('"', 1);
    if (closing == std::string_view::npos) {
      throw std::invalid_argument("a quoted value does not end on its line");
    }
    value += line.substr(1, closing - 1);
    line.remove_prefix(closing + 1);
    if (line.empty() || line.starts_with(',')) return value;
    if (!line.starts_with('"')) throw std::invalid_argument("text follows a closing quote");
    // A doubled quote stands for one. Of "a""b" the first turn takes a and leaves "b", whose quote
    // now serves as the opening one; the second turn adds b.
    value += '"';
  }
}

std::string TakeUnquoted(std::string_view& line) {
  std::string value(line.substr(0, line.find(',')));
  line.remove_prefix(value.size());
  return value;
}

std::string Quoted(std::string_view value) {
  std::string quoted = "\"";
  for (const char character : value) quoted.append(character == '"' ? 2 : 1, character);
  return quoted + '"';
}

}  // namespace

std::vector<std::string> SplitCsvRow(std::string_view line) {
  std::vector<std::string> values;
  for (;; line.remove_prefix(1)) {
    values.push_back(line.starts_with('"') ? TakeQuoted(line) : TakeUnquoted(line));
    // Tested before the comma is dropped, so "a," gives two values, the second empty, and an empty
    // line gives one empty value.
    if (line.empty()) return values;
  }
}

std::string JoinCsvRow(const std::vector<std::string>& values) {
  std::string line;
  for (const std::string& value : values) {
    if (&value != values.data()) line += ',';
    line += value.find_first_of(",\"") == std::string::npos ? value : Quoted(value);
  }
  return line;
}

}  // namespace estimating::data_tools
