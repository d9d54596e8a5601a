/*
 * Starts the estimating command on a terminal of its own and plays its user. TimeUntil types keys
 * and waits for a text on the screen; Leave presses Esc until the program is gone and returns its
 * memory peak. Both go through Listen, which feeds the output to screen_ and keeps the rest in
 * unread_ for the next call.
 */
#include "bench/operator.h"

#include <malloc.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "base/strings.h"
#include "platform/installation.h"

namespace estimating::bench {
namespace {

constexpr std::chrono::seconds LONGEST_SILENCE(20);
// Long enough for Esc to be told from the beginning of another key.
constexpr std::chrono::milliseconds BETWEEN_ESCAPES(50);
constexpr int MOST_ESCAPES = 200;

// No record of the benchmark's data holds this.
constexpr std::string_view ERROR_TEXT = "Error ";

// Runs in the child. execv returns only if it fails, and _exit then ends the child without the
// exit handlers and buffered output inherited from the parent.
[[noreturn]] void Become(const std::filesystem::path& folder, std::vector<std::string> arguments) {
  setenv("TERM", ScreenReader::TERMINAL_KIND, 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("PATH", Concat(folder.native(), ":/usr/bin:/bin").c_str(), 1);
  const std::filesystem::path command = SharedFolder() / "../../bin/estimating";
  arguments.insert(arguments.begin(), {command, "--data", folder});
  std::vector<char*> words;
  // These pointers lead into `arguments`, which must not change from here on.
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  execv(words[0], words.data());
  _exit(EXIT_FAILURE);
}

// Returns the operator's end of the new terminal.
int Start(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
          pid_t& process) {
  malloc_trim(0);  // what this process holds now counts towards the peak of its child
  const winsize size{.ws_row = SCREEN_ROWS, .ws_col = SCREEN_COLUMNS};
  int terminal = -1;
  process = forkpty(&terminal, nullptr, nullptr, &size);
  if (process < 0) throw std::runtime_error(WithCause("There is no terminal to be had", errno));
  if (process == 0) Become(folder, arguments);
  return terminal;
}

}  // namespace

// Start sets process_ while terminal_ is being initialised. So process_ must be declared before
// terminal_, or its own initialiser would put 0 over the process number.
Operator::Operator(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                   TimeKind timeKind)
    : timeKind_(timeKind), terminal_(Start(folder, arguments, process_)) {}

Operator::~Operator() {
  // Leave has waited for the child already, and kill with 0 would hit this program's own process
  // group.
  if (process_ == 0) return;
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

double Operator::TimeUntil(std::string_view text, std::string_view keys) {
  if (!keys.empty()) Listen({});  // the rest of the last picture
  if (screen_.Shows(text)) Fail(Concat("\"", text, "\" is there too soon."));
  const Stopwatch stopwatch(timeKind_, process_);
  Type(keys);
  // The limit holds for each silence, not for the whole wait: any output starts the 20 seconds
  // anew.
  if (Listen(LONGEST_SILENCE, text) != Heard::TEXT) Fail(Concat("\"", text, "\" did not come."));
  return stopwatch.Seconds();
}

double Operator::Leave() {
  for (int escapes = 0; Listen(BETWEEN_ESCAPES) != Heard::END; ++escapes) {
    if (escapes == MOST_ESCAPES) Fail("Esc does not end the session.");
    Type(ESC);
  }
  int status = 0;
  rusage usage{};
  // process_ is cleared before the status is looked at, so that a failure here does not make the
  // destructor signal a number that is no longer the child's.
  wait4(std::exchange(process_, 0), &status, 0, &usage);
  if (status != 0) Fail("The session ended in failure.");
  // Linux counts ru_maxrss in KB: 51,200 becomes 50.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Operator::Type(std::string_view keys) {
  std::string bytes(keys);
  Drain(terminal_.Number(), bytes);
}

// The screen is looked at after every code, so that no picture can pass unseen.
Operator::Heard Operator::Listen(std::chrono::milliseconds patience, std::string_view text) {
  for (;;) {
    while (const size_t taken = screen_.Take(unread_)) {
      unread_.erase(0, taken);
      if (screen_.Shows(ERROR_TEXT)) Fail("The program failed.");
      if (!text.empty() && screen_.Shows(text)) return Heard::TEXT;
    }
    pollfd output{.fd = terminal_.Number(), .events = POLLIN};
    if (poll(&output, 1, static_cast<int>(patience.count())) <= 0) return Heard::SILENCE;
    char bytes[4096];
    const ssize_t count = read(terminal_.Number(), bytes, sizeof bytes);
    // On Linux, reading fails once the other end of the terminal is closed, so an error counts as
    // the end too.
    if (count <= 0) return Heard::END;
    unread_.append(bytes, count);
  }
}

void Operator::Fail(std::string_view what) const {
  // A copy takes in the unread output, so the message shows the latest screen while this object
  // stays as it was.
  ScreenReader screen = screen_;
  for (size_t done = 0, taken = 1; taken > 0; done += taken) {
    taken = screen.Take(unread_.substr(done));
  }
  throw std::runtime_error(Concat(what, "\n", screen.Text()));
}

}  // namespace estimating::bench
