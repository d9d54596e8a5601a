/*
 * Gathers raw terminal bytes in one buffer and cuts keys off its front. Listen waits for input or
 * a resize and appends what it reads; TakeKey decodes without reading, so new keys need a Listen
 * first. Two times link them: when bytes last came and when the terminal was last looked at.
 */
#include "platform/keyboard.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/key_decoder.h"
#include "platform/machine.h"

namespace estimating {
namespace {

// Esc is a key of its own once this long has passed with nothing behind it.
constexpr std::chrono::milliseconds SEQUENCE_PATIENCE(25);

Descriptor WatchResizes() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGWINCH);
  return Descriptor(signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK));
}

int MillisecondsUntil(Keyboard::Time deadline) {
  using std::chrono::milliseconds;
  // Zero for a deadline already past, since a negative timeout would make poll wait for ever; the
  // hour keeps the count within an int. Rounding up turns 0.3 ms into 1, where 0 would have the
  // caller spin.
  const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<milliseconds>(left, {}, std::chrono::hours(1)).count());
}

}  // namespace

Keyboard::Keyboard(std::string typedAhead)
    : resizes_(WatchResizes()),
      bytes_(std::move(typedAhead)),
      lastByte_(std::chrono::steady_clock::now()) {}

bool Keyboard::Listen(std::optional<Time> deadline) {
  pollfd sources[] = {{.fd = STDIN_FILENO, .events = POLLIN},
                      {.fd = resizes_.Number(), .events = POLLIN}};
  const int ready = poll(sources, std::size(sources), deadline ? MillisecondsUntil(*deadline) : -1);
  if (ready < 0 && errno != EINTR) throw TerminalClosed();
  lastListened_ = std::chrono::steady_clock::now();
  // After EINTR both revents are still zero, so nothing is read and no resize is reported.
  if (sources[0].revents != 0) Read();

  signalfd_siginfo resize{};
  return sources[1].revents != 0 && read(resizes_.Number(), &resize, sizeof resize) > 0;
}

void Keyboard::Read() {
  char buffer[4096];
  const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (count <= 0) throw TerminalClosed();
  bytes_.append(buffer, count);
  lastByte_ = lastListened_;
}

// For an Esc read at 100 ms, a look at 124 still waits and one at 125 takes it alone.
Key Keyboard::TakeKey() {
  // Measured by the last look at the terminal: the rest of a key may be waiting there unread.
  const bool moreMayCome = lastListened_ < lastByte_ + SEQUENCE_PATIENCE;
  while (!bytes_.empty()) {
    const std::optional<DecodedKey> decoded = DecodeKey(bytes_, moreMayCome);
    if (!decoded) break;
    bytes_.erase(0, decoded->length);
    if (decoded->key != Key::NONE) return decoded->key;
  }
  return Key::NONE;
}

std::optional<Keyboard::Time> Keyboard::UnfinishedKeyDue() const {
  if (bytes_.empty()) return std::nullopt;
  return lastByte_ + SEQUENCE_PATIENCE;
}

void Keyboard::Discard() {
  tcflush(STDIN_FILENO, TCIFLUSH);
  bytes_.clear();
}

}  // namespace estimating
