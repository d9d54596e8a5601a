// The list of estimates that KRHEADER has written, which travels to KRCUSTM in the session's
// `handOverMessage`: an optional NUL, then entries of nine characters in the order of the writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace estimating {

inline constexpr char HANDOVER_ADD = 'A';
inline constexpr char HANDOVER_CHANGE = 'C';
inline constexpr char HANDOVER_DELETE = 'D';

// Fifteen entries.
inline constexpr int HANDOVER_MAX_LENGTH = 135;

// The list before anything is written.
inline constexpr std::string_view EMPTY_HAND_OVER_LIST{"\0", 1};

struct EstimateHandOverEntry {
  Text<4> clientCode;
  Text<4> estimateNumber;
  char action = ' ';
};
static_assert(sizeof(EstimateHandOverEntry) == 9);

using EstimateHandOverList = std::vector<EstimateHandOverEntry>;

// Adds `entry` at the end, unless the list is full. The NUL goes when the second entry comes.
void AppendHandOverEntry(std::string& handOverMessage, const EstimateHandOverEntry& entry);

// The whole entries of `handOverMessage`; a shorter rest is ignored.
EstimateHandOverList ParseHandOverList(std::string_view handOverMessage);

}  // namespace estimating
