/*
 * Turns a returned failure, an Error that got past the program's traps or a closed terminal into a
 * line on standard error and an exit status.
 */
#include <cstdlib>

#include "frame/program.h"
#include "runtime/error_box.h"

namespace estimating {

int Main(const ProgramMaker& make) {
  Failure failure;
  try {
    failure = RunProgram(*OpenLinuxMachine(), make);
  } catch (const Error& error) {
    failure = DescribeError(error);
  } catch (const TerminalClosed&) {
    failure = "The terminal was closed.";
  }
  return failure ? ReportFailure(*failure) : EXIT_SUCCESS;
}

}  // namespace estimating
