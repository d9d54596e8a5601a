#include <cstdlib>
#include <iostream>

#include "base/code_page.h"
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
  if (!failure) return EXIT_SUCCESS;

  // The line may quote a record or a path, which must not reach the terminal as control codes.
  std::cerr << "estimating: " << ToUtf8(Cp437(*failure)) << '\n';
  return EXIT_FAILURE;
}

}  // namespace estimating
