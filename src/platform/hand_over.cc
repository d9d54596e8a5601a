#include "platform/hand_over.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "base/error.h"
#include "base/fields.h"
#include "platform/descriptor.h"
#include "platform/installation.h"

namespace estimating {
namespace {

// Names the inherited descriptor: a file in memory with the length of the terminal's state, that
// state, and the block.
constexpr const char* PARCEL_VARIABLE = "ESTIMATING_HAND_OVER";

std::string Pack(const Parcel& parcel) {
  const size_t length = parcel.terminalState.size();
  return Concat(std::string_view(reinterpret_cast<const char*>(&length), sizeof length),
                parcel.terminalState, parcel.block);
}

Parcel Unpack(std::string_view bytes) {
  size_t length = 0;
  if (bytes.size() < sizeof length) return {};
  std::memcpy(&length, bytes.data(), sizeof length);
  bytes.remove_prefix(sizeof length);
  if (length > bytes.size()) return {};
  return {std::string(bytes.substr(0, length)), std::string(bytes.substr(length))};
}

// Returns only on failure, with the system's error number.
int Execute(const std::filesystem::path& path, const Parcel& parcel) {
  const Descriptor file(memfd_create("session", 0));
  if (!file.IsOpen()) return errno;
  std::string bytes = Pack(parcel);
  if (const int failure = Drain(file.Number(), bytes)) return failure;
  setenv(PARCEL_VARIABLE, std::to_string(file.Number()).c_str(), 1);

  // Signals wait until the next program is able to put the terminal back.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, &before);
  execl(path.c_str(), path.c_str(), nullptr);
  const int failure = errno;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  unsetenv(PARCEL_VARIABLE);
  return failure;
}

}  // namespace

void StartProgram(std::string_view name, const Parcel& parcel) {
  const std::optional<std::filesystem::path> path = FindProgram(name);
  if (!path) throw Error(ERR_HAND_OVER, Concat("The program ", name, " is not installed."));
  const int failure = Execute(*path, parcel);
  throw Error(ERR_HAND_OVER,
              WithCause(Concat("The program ", name, " cannot be started"), failure));
}

Parcel TakeParcel() {
  const char* variable = std::getenv(PARCEL_VARIABLE);
  const int number = variable ? IntegerOf(variable) : -1;
  unsetenv(PARCEL_VARIABLE);
  // Only a file in memory has seals; any other descriptor is not ours to read and close.
  if (fcntl(number, F_GET_SEALS) < 0) return {};

  const Descriptor file(number);
  struct stat status {};
  fstat(number, &status);
  std::string bytes(status.st_size, '\0');
  return pread(number, bytes.data(), bytes.size(), 0) == status.st_size ? Unpack(bytes) : Parcel();
}

}  // namespace estimating
