#include "platform/terminal_modes.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "platform/descriptor.h"

namespace estimating {
namespace {

constexpr int FATAL_SIGNALS[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT,
                                 SIGBUS, SIGFPE, SIGILL,  SIGSEGV};

// A signal handler can be told nothing, so it has to find the modes here.
std::atomic<const TerminalModes*> modesInForce;

// Every byte as it is typed, without echo. Of the signalling keys only Ctrl-C stays.
termios RawModes(termios modes) {
  modes.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
  modes.c_oflag &= ~OPOST;
  modes.c_lflag &= ~(ICANON | ECHO | ECHONL | IEXTEN);
  modes.c_lflag |= ISIG;
  modes.c_cc[VQUIT] = modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

}  // namespace

TerminalModes::TerminalModes(const std::optional<termios>& inherited, std::string entering,
                             std::string leaving)
    : leaving_(std::move(leaving)) {
  tcgetattr(STDIN_FILENO, &shellModes_);
  shellModes_ = inherited.value_or(shellModes_);
  modesInForce = this;

  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigfillset(&action.sa_mask);
  for (const int signal : FATAL_SIGNALS) sigaction(signal, &action, nullptr);

  // Those that were held back during the hand-over arrive now.
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGWINCH);
  sigprocmask(SIG_SETMASK, &blocked, nullptr);

  if (inherited) return;
  const termios raw = RawModes(shellModes_);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  Drain(STDOUT_FILENO, entering);
}

TerminalModes::~TerminalModes() {
  GiveBack();
  modesInForce = nullptr;
}

// Work that was not committed is undone by the store, so there is nothing else to finish.
void TerminalModes::OnFatalSignal(int signal) {
  if (const TerminalModes* modes = modesInForce.exchange(nullptr)) modes->GiveBack();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Uses only what a signal handler may, and does not wait for a terminal that has stopped reading.
void TerminalModes::GiveBack() const {
  constexpr int PATIENCE_MILLISECONDS = 500;
  pollfd room{.fd = STDOUT_FILENO, .events = POLLOUT};
  if (poll(&room, 1, PATIENCE_MILLISECONDS) > 0) {
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, leaving_.data(), leaving_.size());
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &shellModes_);
}

}  // namespace estimating
