// The terminal on standard input and output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/picture.h"
#include "platform/terminal_modes.h"

namespace estimating {

class LinuxTerminal final : public Terminal {
 public:
  // Carries on from `state`, which the previous program's State() gave; with an empty one, takes
  // the terminal over from the shell.
  explicit LinuxTerminal(std::string_view state);

  // The shell's modes, what is showing, and the keys typed ahead.
  std::string State() const;

  void Show(const Screen& screen) override { picture_.Show(screen); }
  Key WaitKey(std::optional<std::chrono::milliseconds> patience) override;
  Key PollKey() override;
  void DiscardKeys() override { keyboard_.Discard(); }
  // The terminal has one bell, whatever the tone.
  void Sound(Tone) override { Ring(); }

 private:
  struct Inheritance {
    std::optional<termios> shellModes;
    std::optional<View> view;
    std::string typedAhead;
  };

  explicit LinuxTerminal(const Inheritance& inheritance);
  static Inheritance Inherit(std::string_view state);

  void Listen(std::optional<Keyboard::Time> deadline);
  Key TakeKey();
  void Ring();

  Picture picture_;
  TerminalModes modes_;
  Keyboard keyboard_;
  Keyboard::Time nextPoll_;
  Keyboard::Time nextBell_;
};

}  // namespace estimating
