// File descriptors that close themselves, and writing that can be taken up again.
#pragma once

#include <chrono>
#include <string>
#include <utility>

namespace estimating {

class Descriptor {
 public:
  // Takes `number` over. A negative one, as a failed call returns it, is no descriptor.
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(other.Release()) {}
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() { Close(); }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

  // Leaves the descriptor open for good.
  int Release() { return std::exchange(number_, -1); }
  void Close();

 private:
  int number_;
};

// Writes `bytes`, removing from them what has gone out. Returns 0 or the system's error number:
// ETIMEDOUT when a non-blocking descriptor takes nothing for as long as `patience`.
int Drain(int descriptor, std::string& bytes,
          std::chrono::milliseconds patience = std::chrono::seconds(10));

// From now on a write to a broken pipe, or beyond the limit on file size, fails like any other
// instead of killing the process.
void SurviveFailedWrites();

// The same for the limit alone. A command whose reader has gone, such as `head`, still ends
// quietly.
void SurviveFileSizeLimit();

// "`what` (No such file or directory)."
std::string WithCause(const std::string& what, int errorNumber);

}  // namespace estimating
