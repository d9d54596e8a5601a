// How a failure, or a record that another station got to first, is put to the operator.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "runtime/console.h"
#include "store/record_access.h"

namespace estimating {

// The error in one line, as in "Error 245: This program must be started from the menu."
std::string DescribeError(const Error& error);

// Shows the error with the last data-file call, or with the file that the error names itself,
// waits for a key, and puts the screen back.
void ShowErrorBox(Console& console, const Error& error, const FileCall& call,
                  std::string_view stationId);

// Tells of an error met on the way out after an earlier one, and returns the operator's key.
Key WaitForErrorKey(Console& console, const Error& error);

enum RecordMessage {
  RECORD_CHANGED = 1,
  RECORD_DROPPED = 2,
  NO_NEXT_RECORD = 3,
  NO_PREVIOUS_RECORD = 4,
};

// Shows the message on row 25 and waits for a key.
void ShowRecordStatusMessage(Console& console, RecordMessage message, Colours colours);

}  // namespace estimating
