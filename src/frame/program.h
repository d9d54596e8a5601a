// A program: a main line under the one error trap.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/error.h"
#include "frame/frame.h"

namespace estimating {

// The line that tells why a program ended without handing over after an error; none on success.
using Failure = std::optional<std::string>;

class Program {
 public:
  explicit Program(Frame& frame)
      : frame_(frame), session_(frame.Session()), display_(frame.GetDisplay()) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  virtual ~Program() = default;

  // Runs the main line. The first error is shown in the error box and leads to LeaveAfterError.
  // After each further one the operator chooses between ending at once and leaving once more; the
  // failure of a program that ends at once names the first error and the one it ended on.
  Failure Run();

 protected:
  // Ends with the hand-over, if there is to be one.
  virtual void RunMainLine() = 0;

  // The first step of the error trap, before the box is shown.
  virtual void OnRunTimeError() {}

  // Where both traps resume. By default the program ends.
  virtual void LeaveAfterError() {}

  // Adds to what is left on standard error if the program ends without a hand-over.
  void NoteFailure(const std::string& text);

  Frame& frame_;
  SessionBlock& session_;
  Display& display_;

 private:
  void ErrorTrap(const Error& error);
  // False when the operator wants to end at once.
  bool SecondErrorTrap(const Error& error);

  Failure failure_;
};

using ProgramMaker = std::function<std::unique_ptr<Program>(Frame&)>;

template <class ConcreteProgram>
std::unique_ptr<Program> MakeProgram(Frame& frame) {
  return std::make_unique<ConcreteProgram>(frame);
}

// Starts the session on `machine` and runs the program in it. A program's constructor only wires
// its parts together: reading and showing begin in the main line.
Failure RunProgram(Machine& machine, const ProgramMaker& make);

// The same on this computer. Returns the exit status.
int Main(const ProgramMaker& make);

// Leaves `line` on standard error, and returns the exit status of a failure.
int ReportFailure(std::string_view line);

template <class ConcreteProgram>
int Main() {
  return Main(MakeProgram<ConcreteProgram>);
}

}  // namespace estimating
