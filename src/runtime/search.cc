/*
 * A search by example: BuildSearchCriteria takes down what was typed, NextSearchStep names the
 * next read, and MatchCriteria tests the fields against the criteria.
 */
#include "runtime/search.h"

#include <utility>

namespace estimating {

std::vector<std::string> BuildSearchCriteria(FieldTable fields) {
  std::vector<std::string> searchValues;
  for (const FieldDefinition& field : fields) {
    // A field that takes no input still gets an empty entry, since MatchCriteria pairs fields and
    // criteria by index.
    searchValues.push_back(TakesInput(field.fieldType) ? ToUpper(Trim(field.Value())) : "");
  }
  return searchValues;
}

bool MatchCriteria(FieldTable fields, const std::vector<std::string>& searchValues) {
  for (size_t field = 1; field < std::min(fields.size(), searchValues.size()); ++field) {
    const std::string& criterion = searchValues[field];
    if (!criterion.empty() && ToUpper(fields[field].Value()).find(criterion) == std::string::npos) {
      return false;
    }
  }
  return true;
}

std::optional<Operation> NextSearchStep(Console& console, SearchDirection& searchDirection) {
  if (console.EscapePressed()) return std::nullopt;
  const bool backward = searchDirection == DIRECTION_BACKWARD || searchDirection == DIRECTION_LAST;
  // The old direction chooses this read while the plain one is stored for the next: DIRECTION_LAST
  // gives OP_READ_LAST, then OP_READ_PREVIOUS.
  switch (std::exchange(searchDirection, backward ? DIRECTION_BACKWARD : DIRECTION_FORWARD)) {
    case DIRECTION_START:
      return OP_READ_GREATER_OR_EQUAL;
    case DIRECTION_FIRST:
      return OP_READ_FIRST;
    case DIRECTION_LAST:
      return OP_READ_LAST;
    default:
      return backward ? OP_READ_PREVIOUS : OP_READ_NEXT;
  }
}

}  // namespace estimating
