// Searching a file by example.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/console.h"
#include "runtime/field.h"
#include "store/record_access.h"

namespace estimating {

enum SearchDirection {
  DIRECTION_FIRST = 1,  // forward from the first record
  DIRECTION_FORWARD = 2,
  DIRECTION_BACKWARD = 3,
  DIRECTION_LAST = 4,   // backward from the last record
  DIRECTION_START = 5,  // forward from the key that was typed
};

enum SearchResult { SEARCH_FOUND = 1, SEARCH_NOT_FOUND = 2, SEARCH_STOPPED = 3 };

// What was typed into each field, trimmed and in capitals; empty where it sets no criterion.
std::vector<std::string> BuildSearchCriteria(FieldTable fields);

// True when every field contains its criterion, whatever the case of its letters.
bool MatchCriteria(FieldTable fields, const std::vector<std::string>& searchValues);

// The read that takes a search one record further, after which `searchDirection` is plain forward
// or backward. Nothing when the operator has pressed Esc.
std::optional<Operation> NextSearchStep(Console& console, SearchDirection& searchDirection);

}  // namespace estimating
