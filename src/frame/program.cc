#include "frame/program.h"

#include <cstdlib>
#include <iostream>

#include "base/code_page.h"
#include "runtime/error_box.h"

namespace estimating {
namespace {

// The error that ended `step`, if one did.
std::optional<Error> Attempt(const std::function<void()>& step) {
  try {
    step();
    return std::nullopt;
  } catch (const Error& error) {
    return error;
  } catch (const std::exception& exception) {
    return Error(ERR_INTERNAL, Concat("The program met a fault (", exception.what(), ")."));
  }
}

}  // namespace

Failure Program::Run() {
  if (const std::optional<Error> first = Attempt([this] { RunMainLine(); })) {
    ErrorTrap(*first);
    while (const std::optional<Error> further = Attempt([this] { LeaveAfterError(); })) {
      if (!SecondErrorTrap(*further)) break;
    }
  }
  return frame_.HandedOver() ? std::nullopt : failure_;
}

void Program::NoteFailure(const std::string& text) {
  failure_ = failure_ ? Concat(*failure_, " ", text) : text;
}

void Program::ErrorTrap(const Error& error) {
  const FileCall call = frame_.Records().LastCall();
  const Error shown = Attempt([this] { OnRunTimeError(); }).value_or(error);
  NoteFailure(DescribeError(shown));
  ShowErrorBox(display_, shown, call, frame_.Parameters().stationId);
  display_.ShowCursor(false);
}

bool Program::SecondErrorTrap(const Error& error) {
  display_.ClearMessageLines();
  if (WaitForErrorKey(display_, error) != Key::ESC) return true;
  // The first error says what went wrong, this one why the program could not leave as it should.
  NoteFailure(DescribeError(error));
  return false;
}

Failure RunProgram(Machine& machine, const ProgramMaker& make) {
  Failure failure;
  const std::optional<Error> error = Attempt([&] {
    Frame frame(machine, InitializeSession(machine));
    failure = make(frame)->Run();
  });
  if (!error) return failure;

  // Without a session there is no menu to go back to.
  Console console(machine.GetTerminal(), machine.GetClock());
  ShowErrorBox(console, *error, {}, "");
  return DescribeError(*error);
}

int ReportFailure(std::string_view line) {
  // The line may quote a record or a path, which must not reach the terminal as control codes.
  std::cerr << "estimating: " << ToUtf8(Cp437(line)) << '\n';
  return EXIT_FAILURE;
}

}  // namespace estimating
