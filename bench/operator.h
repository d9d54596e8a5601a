// Someone at a terminal, for whom the real executables run. Whatever goes wrong raises, with the
// screen in the message: the error box, a text that never comes, an exit status other than 0.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/screen_reader.h"
#include "bench/stopwatch.h"
#include "platform/descriptor.h"

namespace estimating::bench {

inline const std::string MENU_TEXT = "letter=Start";
inline const std::string ESC = "\x1B";

class Operator {
 public:
  // Starts the estimating command on the data in `folder`, where an lp is looked for first.
  Operator(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
           TimeKind timeKind = TimeKind::ELAPSED);
  Operator(const Operator&) = delete;
  Operator& operator=(const Operator&) = delete;
  ~Operator();

  // Types `keys`, if any, and returns the seconds until the screen shows `text`, which it must not
  // show yet.
  double TimeUntil(std::string_view text, std::string_view keys = "");

  // Presses Esc until the session has ended. Returns the most memory that any of its programs
  // held, in MB.
  double Leave();

 private:
  enum class Heard { TEXT, SILENCE, END };

  void Type(std::string_view keys);
  Heard Listen(std::chrono::milliseconds patience, std::string_view text = "");
  [[noreturn]] void Fail(std::string_view what) const;

  TimeKind timeKind_;
  pid_t process_ = 0;
  Descriptor terminal_;
  std::string unread_;
  ScreenReader screen_;
};

}  // namespace estimating::bench
