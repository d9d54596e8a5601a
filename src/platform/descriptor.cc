/*
 * Closes descriptors, writes strings out in as many pieces as the system takes, and turns fatal
 * write signals into error returns.
 */
#include "platform/descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace estimating {

void Descriptor::Close() {
  // Release sets the number to -1 first, so a second Close does nothing.
  if (IsOpen()) close(Release());
}

int Drain(int descriptor, std::string& bytes, std::chrono::milliseconds patience) {
  size_t done = 0;
  int failure = 0;
  while (done < bytes.size() && failure == 0) {
    const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written > 0) {
      done += written;
    } else if (written == 0) {
      failure = EIO;
    } else if (errno == EAGAIN) {
      pollfd room{.fd = descriptor, .events = POLLOUT};
      // Zero means the time ran out; after any other result the write is tried again.
      if (poll(&room, 1, static_cast<int>(patience.count())) == 0) failure = ETIMEDOUT;
    } else if (errno != EINTR) {
      failure = errno;
    }
  }
  // Done on failure too: if 4 of 10 bytes went out, the other 6 stay for another call.
  bytes.erase(0, done);
  return failure;
}

void SurviveFailedWrites() {
  std::signal(SIGPIPE, SIG_IGN);
  SurviveFileSizeLimit();
}

void SurviveFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

std::string WithCause(const std::string& what, int errorNumber) {
  return what + " (" + std::generic_category().message(errorNumber) + ").";
}

}  // namespace estimating
