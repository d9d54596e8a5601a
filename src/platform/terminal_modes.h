// Taking the terminal over from the shell, and giving it back however the program ends.
#pragma once

#include <termios.h>

#include <optional>
#include <string>

namespace estimating {

// One at a time. It leaves SIGWINCH blocked, for the keyboard to wait on.
class TerminalModes {
 public:
  // `inherited` are the shell's modes when an earlier program has already taken the terminal over;
  // otherwise `entering` is sent to it. `leaving` is sent at the end, also when a signal brings it.
  TerminalModes(const std::optional<termios>& inherited, std::string entering, std::string leaving);
  TerminalModes(const TerminalModes&) = delete;
  TerminalModes& operator=(const TerminalModes&) = delete;
  ~TerminalModes();

  const termios& ShellModes() const { return shellModes_; }

 private:
  static void OnFatalSignal(int signal);
  void GiveBack() const;

  termios shellModes_{};
  std::string leaving_;
};

}  // namespace estimating
