// The keys that come in on standard input.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/descriptor.h"
#include "platform/key.h"

namespace estimating {

class Keyboard {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // Requires that SIGWINCH is blocked. `typedAhead` is what the previous program left unread.
  explicit Keyboard(std::string typedAhead);

  // Takes in what has been typed, waiting for it until `deadline` or until the window is resized.
  // True after a resize. Throws TerminalClosed at the end of input.
  bool Listen(std::optional<Time> deadline);

  // The next key taken in, or Key::NONE.
  Key TakeKey();

  // When a key that is only half here, such as a lone Esc, will be taken as it stands.
  std::optional<Time> UnfinishedKeyDue() const;

  void Discard();
  const std::string& TypedAhead() const { return bytes_; }

 private:
  void Read();

  Descriptor resizes_;
  std::string bytes_;
  Time lastByte_;
  Time lastListened_;
};

}  // namespace estimating
