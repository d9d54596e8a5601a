// The `estimating` command, which stands in for the suite around the module.
#pragma once

namespace estimating::command {

// Returns the exit status, unless it hands over. A failure leaves one line on standard error.
int RunCommand(int argumentCount, const char* const* arguments);

}  // namespace estimating::command
