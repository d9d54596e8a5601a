// One program giving way to the next within the same process.
#pragma once

#include <string>
#include <string_view>

namespace estimating {

// What travels with a hand-over.
struct Parcel {
  std::string terminalState;  // empty while no program has taken the terminal over
  std::string block;
};

// Replaces this program by the installed program `name`, or raises ERR_HAND_OVER.
[[noreturn]] void StartProgram(std::string_view name, const Parcel& parcel);

// What this program was started with; empty when it was started on its own. It can be taken once.
Parcel TakeParcel();

}  // namespace estimating
