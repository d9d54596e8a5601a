// All that a program needs of the computer it runs on, behind interfaces that tests can replace.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/calendar.h"
#include "platform/key.h"
#include "platform/screen.h"

namespace estimating {

// Thrown when no key can ever come again. It is no error, and the error trap lets it pass.
struct TerminalClosed {};

struct Tone {
  int hertz = 0;
  int milliseconds = 0;

  bool operator==(const Tone&) const = default;
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Makes the operator see `screen`.
  virtual void Show(const Screen& screen) = 0;

  // Blocks until a key comes, or until `patience` runs out and the answer is Key::NONE.
  virtual Key WaitKey(std::optional<std::chrono::milliseconds> patience) = 0;

  // A key that is waiting, or Key::NONE. Cheap enough to call once for every record of a run.
  virtual Key PollKey() = 0;

  // Drops the keys that were typed ahead.
  virtual void DiscardKeys() = 0;

  // Never delays the program.
  virtual void Sound(Tone tone) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;

  // The local date and time.
  virtual DateTime Now() = 0;

  // Time since some fixed moment. It never goes back, at midnight or otherwise.
  virtual std::chrono::milliseconds Elapsed() = 0;

  virtual void Pause(std::chrono::milliseconds duration) = 0;
};

// Where a report goes: the printer or a file. When Flush or Close fails, what has not gone out is
// kept, so that calling it again carries on without a byte lost or doubled.
class OutputDevice {
 public:
  virtual ~OutputDevice() = default;

  // Queues code page 437 text. Never fails and never waits.
  virtual void Write(std::string_view bytes) = 0;
  virtual void Flush() = 0;
  // Flushes, and returns only when all the output is safely delivered.
  virtual void Close() = 0;

  // True when Flush may have to wait for paper to move.
  virtual bool IsSlow() const { return false; }
};

class Machine {
 public:
  virtual ~Machine() = default;

  virtual Terminal& GetTerminal() = 0;
  virtual Clock& GetClock() = 0;

  // What the previous program handed over; empty when this one was started on its own.
  virtual std::string ReceivedBlock() = 0;

  // Starts the installed program `name` in place of this one and hands it `block`. Raises
  // ERR_HAND_OVER when it cannot. The caller has nothing left to do: a real machine never returns.
  virtual void HandOver(std::string_view name, std::string_view block) = 0;

  virtual bool IsInstalled(std::string_view name) = 0;
  virtual std::filesystem::path HelpFolder() = 0;

  // Lets the process hold at least `count` open files. Never lowers the limit.
  virtual bool RaiseFileLimit(int count) = 0;

  // `printer` is a path to append to, or "spooler". Opening, flushing and closing raise
  // ERR_OUT_OF_PAPER, ERR_DEVICE_TIMEOUT or ERR_DEVICE_FAULT.
  virtual std::unique_ptr<OutputDevice> OpenPrinter(const std::string& printer) = 0;

  // The file appears under `path` only once it is closed, so a cut-off report is never taken for a
  // whole one. Failures raise ERR_FILE_ACCESS.
  virtual std::unique_ptr<OutputDevice> CreateReportFile(const std::filesystem::path& path) = 0;
};

// This computer, with the terminal taken over until the machine is destroyed. Raises ERR_TERMINAL
// when there is no terminal to work on.
std::unique_ptr<Machine> OpenLinuxMachine();

}  // namespace estimating
