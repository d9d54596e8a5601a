/*
 * Feeds a finished job to lp through a pipe and waits for its exit status. Spool starts the
 * process, copies the file in pieces and closes the pipe to mark the end; a failed copy or a late
 * answer gets the whole process group killed. Results are 0 or an error number.
 */
#include "platform/spooler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "platform/descriptor.h"

namespace estimating {
namespace {

constexpr size_t PIECE_SIZE = 65536;  // what a pipe holds

// lp gets neither the screen nor the station's lock, and a process group by which it can be ended
// with all that it has started.
int StartSpooler(int input, pid_t& process) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Blocked and ignored signals would be inherited, so lp starts with none blocked and all at
  // their defaults.
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  char name[] = "lp";
  char* const arguments[] = {name, nullptr};
  const int failure = posix_spawnp(&process, name, &files, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return failure;
}

int Feed(int pipe, int job, std::chrono::milliseconds patience) {
  std::string piece;
  for (off_t offset = 0;;) {
    piece.resize(PIECE_SIZE);
    // pread leaves the job's own position alone, so a repeated Spool starts from the first byte. A
    // job of 70000 bytes goes as 65536, then 4464, and a count of 0 ends it.
    const ssize_t count = pread(job, piece.data(), piece.size(), offset);
    if (count <= 0) return count == 0 ? 0 : errno;
    offset += count;
    piece.resize(count);
    if (const int failure = Drain(pipe, piece, patience)) return failure;
  }
}

void Stop(pid_t process) {
  kill(-process, SIGKILL);
  waitpid(process, nullptr, 0);
}

int AwaitAnswer(pid_t process, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  do {
    int status = 0;
    const pid_t ended = waitpid(process, &status, WNOHANG);
    // 0 means still running. A non-zero exit and death by a signal both give EIO.
    if (ended != 0) return ended == process && status == 0 ? 0 : EIO;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < deadline);
  Stop(process);
  return ETIMEDOUT;
}

}  // namespace

int Spool(int job, std::chrono::milliseconds patience) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return errno;
  Descriptor reading(ends[0]);
  Descriptor writing(ends[1]);
  pid_t process = 0;
  if (const int failure = StartSpooler(reading.Number(), process)) return failure;
  // With lp gone, an open reading end here would let writes fill the pipe instead of failing.
  reading.Close();

  fcntl(writing.Number(), F_SETFL, O_NONBLOCK);
  if (const int failure = Feed(writing.Number(), job, patience)) {
    // Before the pipe closes, or lp would print the part it has as if it were the whole.
    Stop(process);
    return failure;
  }
  // lp reads until the writing end is closed, so waiting first would only run into the timeout.
  writing.Close();
  return AwaitAnswer(process, patience);
}

}  // namespace estimating
