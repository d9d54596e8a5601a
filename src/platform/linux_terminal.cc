#include "platform/linux_terminal.h"

#include <unistd.h>

#include <cstring>

namespace estimating {
namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL(4);
// Tones that follow each other faster than this are one ring of the bell.
constexpr std::chrono::milliseconds BELL_INTERVAL(100);

// The part of the state that has a fixed size. The keys typed ahead follow it.
struct FixedState {
  termios shellModes;
  View view;
};

Keyboard::Time Now() { return std::chrono::steady_clock::now(); }

}  // namespace

LinuxTerminal::LinuxTerminal(std::string_view state) : LinuxTerminal(Inherit(state)) {}

LinuxTerminal::LinuxTerminal(const Inheritance& inheritance)
    : picture_(inheritance.view),
      modes_(inheritance.shellModes, picture_.EnteringCodes(), picture_.LeavingCodes()),
      keyboard_(inheritance.typedAhead) {}

LinuxTerminal::Inheritance LinuxTerminal::Inherit(std::string_view state) {
  FixedState fixed{};
  if (state.size() < sizeof fixed) return {};
  std::memcpy(&fixed, state.data(), sizeof fixed);
  return {fixed.shellModes, fixed.view, std::string(state.substr(sizeof fixed))};
}

std::string LinuxTerminal::State() const {
  const FixedState fixed{modes_.ShellModes(), picture_.Shown()};
  return std::string(reinterpret_cast<const char*>(&fixed), sizeof fixed) + keyboard_.TypedAhead();
}

void LinuxTerminal::Listen(std::optional<Keyboard::Time> deadline) {
  if (keyboard_.Listen(deadline)) picture_.Resize();
}

// While the operator is asked for a larger window the form is out of sight, and a key would act on
// it unseen: each one is dropped with a beep, so that the form comes back as it was. Ctrl-C is no
// key here; it ends the program as ever.
Key LinuxTerminal::TakeKey() {
  for (;;) {
    const Key key = keyboard_.TakeKey();
    if (key == Key::NONE || picture_.Fits()) return key;
    Ring();
  }
}

Key LinuxTerminal::WaitKey(std::optional<std::chrono::milliseconds> patience) {
  const auto deadline = patience ? std::optional(Now() + *patience) : std::nullopt;
  for (Listen(Now());;) {
    if (const Key key = TakeKey(); key != Key::NONE) return key;
    const auto due = keyboard_.UnfinishedKeyDue();
    if (!due && deadline && Now() >= *deadline) return Key::NONE;
    Listen(due ? due : deadline);
  }
}

Key LinuxTerminal::PollKey() {
  if (const Keyboard::Time now = Now(); now >= nextPoll_) {
    nextPoll_ = now + POLL_INTERVAL;
    Listen(now);
  }
  return TakeKey();
}

void LinuxTerminal::Ring() {
  if (Now() < nextBell_) return;
  nextBell_ = Now() + BELL_INTERVAL;
  std::string bell = "\a";
  Drain(STDOUT_FILENO, bell);
}

}  // namespace estimating
