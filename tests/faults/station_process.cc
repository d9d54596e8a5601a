/*
 * Forks a station into a child process and drives it from the parent over a socket pair. The child
 * runs programs until they want keys, end, or reach the chosen write, and then reports its state,
 * its write count and five texts. The parent reads these in the same order into its own Sight.
 * Each batch of keys sent to a living station is answered by one report, so every Send needs its
 * own AwaitRest.
 */
#include "faults/station_process.h"

#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/descriptor.h"
#include "programs/KRBRIEF/abbreviated_listing.h"
#include "programs/KRCLOSE/closed_job_selection.h"
#include "programs/KRCLOSE2/history_posting.h"
#include "programs/KRCLOSE3/averages_update.h"
#include "programs/KRCLOSE4/estimate_removal.h"
#include "programs/KRCUSTM/customization_program.h"
#include "programs/KRHEADER/open_estimates.h"

namespace estimating {
namespace {

const std::map<std::string, ProgramMaker> PROGRAMS = {
    {"KRHEADER", MakeProgram<krheader::OpenEstimatesProgram>},
    {"KRCUSTM", MakeProgram<krcustm::CustomizationProgram>},
    {"KRBRIEF", MakeProgram<krbrief::AbbreviatedListing>},
    {"KRCLOSE", MakeProgram<krclose::ClosedJobSelection>},
    {"KRCLOSE2", MakeProgram<krclose2::HistoryPosting>},
    {"KRCLOSE3", MakeProgram<krclose3::AveragesUpdate>},
    {"KRCLOSE4", MakeProgram<krclose4::EstimateRemoval>},
};

// A stream socket keeps no message boundaries, so the length goes first. Both ends come from one
// fork and agree on the layout of size_t. MSG_NOSIGNAL turns a vanished peer into an error result
// instead of a SIGPIPE.
void SendText(int line, std::string_view text) {
  const size_t length = text.size();
  send(line, &length, sizeof length, MSG_NOSIGNAL);
  if (length > 0) send(line, text.data(), length, MSG_NOSIGNAL);
}

// Empty when the other end is gone.
std::string ReceiveText(int line) {
  size_t length = 0;
  // An empty text and a closed line look the same here. That is how an empty batch of keys hangs
  // up the station.
  if (recv(line, &length, sizeof length, MSG_WAITALL) <= 0 || length == 0) return "";
  std::string text(length, '\0');
  recv(line, text.data(), length, MSG_WAITALL);
  return text;
}

// Tell sends and AwaitRest fills through this one list, so the order on the line cannot differ
// between the two ends.
auto TextsOf(Sight& sight) {
  return std::array{&sight.program, &sight.screen, &sight.pictures, &sight.printed,
                    &sight.reportFile};
}

// The far end of the line: all that happens in the station's own process.
class Child {
 public:
  Child(Station& station, int line, const Mishap& mishap)
      : station_(station), terminal_(station.machine.terminal), line_(line), mishap_(mishap) {}

  // An exception that escapes from here ends the process at once, as the function is noexcept. The
  // parent then finds the line closed and reports a crash.
  [[noreturn]] void Live(const Task& task) noexcept {
    // The kernel kills this process when its parent dies, so a station waiting for keys does not
    // outlive an aborted test.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    SurviveFailedWrites();
    const rlimit limit{mishap_.fileSizeLimit, mishap_.fileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    WatchWrites();
    terminal_.onShow = [this] { sight_.pictures += station_.Text(); };
    terminal_.onOutOfKeys = [this] { AwaitKeys(); };

    const bool failed = RunTask(task).has_value();
    Tell(Sight::ENDED);
    // _exit skips the exit handlers and static destructors inherited from the test runner.
    _exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
  }

 private:
  Failure RunTask(const Task& task) {
    TestMachine& machine = station_.machine;
    station_.session.callingProgram.clear();
    station_.session.reportOptions = task.options;
    machine.handedOverTo = task.program;
    machine.handedOverBlock = EncodeSession(station_.session);
    try {
      Failure failure;
      // A program names its successor in handedOverTo, which is emptied before each run. KRCLOSE3
      // can thus lead to KRCLOSE4, while a name outside PROGRAMS, such as KRMENU, ends the loop.
      // The last program's failure is the one returned.
      while (PROGRAMS.contains(machine.handedOverTo)) {
        sight_.program = std::exchange(machine.handedOverTo, "");
        machine.receivedBlock = machine.handedOverBlock;
        failure = RunProgram(machine, PROGRAMS.at(sight_.program));
      }
      return failure;
    } catch (const TerminalClosed&) {
      return "The terminal was closed.";
    }
  }

  void AwaitKeys() {
    Tell(Sight::WAITING);
    const std::string keys = ReceiveText(line_);
    // Unwinds the running program as far as RunTask, which turns it into a failure.
    if (keys.empty()) throw TerminalClosed();
    sight_.pictures.clear();
    terminal_.Add(keys);
  }

  void Tell(Sight::State state) {
    sight_.screen = station_.Text();
    sight_.printed = station_.Printed();
    sight_.reportFile = station_.ReportFile();
    SendText(line_, std::to_string(state));
    SendText(line_, std::to_string(sight_.writes));
    for (const std::string* text : TextsOf(sight_)) SendText(line_, *text);
  }

  // SQLite lets its system calls be replaced, by plain functions only.
  void WatchWrites() {
    // A plain function cannot capture `this`, so the object is reached through a static pointer.
    // That allows one Child for each process.
    static Child* child = nullptr;
    child = this;
    const auto write = +[](int file, const void* bytes, size_t count, off64_t offset) {
      return child->Write(file, bytes, count, offset);
    };
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    for (const char* name : {"pwrite", "pwrite64"}) {
      system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(write));
    }
  }

  ssize_t Write(int file, const void* bytes, size_t count, off64_t offset) {
    // The count rises before the comparison, so 0 matches no write. With killedInWrite 3 and a
    // third write of 4096 bytes, 2048 are written and the report says 3 writes.
    const bool fatal = ++sight_.writes == mishap_.killedInWrite;
    const ssize_t written = pwrite64(file, bytes, fatal ? count / 2 : count, offset);
    if (!fatal) return written;
    Tell(Sight::KILLED);
    // Neither returns nor exits, so SQLite can do no further work or clean-up before the parent's
    // SIGKILL arrives.
    for (;;) pause();
  }

  Station& station_;
  ScriptedTerminal& terminal_;
  int line_;
  Mishap mishap_;
  Sight sight_;
};

}  // namespace

StationProcess::StationProcess(Station& model, const Task& task, const Mishap& mishap) {
  model.Files().Manager().Disconnect();
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0 || (process_ = fork()) < 0) {
    throw std::runtime_error("cannot start a station");
  }
  if (process_ == 0) Child(model, ends[1], mishap).Live(task);
  // With the parent's copy of the child's end closed, the death of the child ends a pending recv
  // instead of leaving it blocked.
  close(ends[1]);
  line_ = ends[0];
  AwaitRest();
}

StationProcess::~StationProcess() {
  // Reap sets process_ to 0. The test matters, because kill with process 0 would signal the whole
  // process group, the test included.
  if (process_ != 0) {
    kill(process_, SIGKILL);
    Reap();
  }
  close(line_);
}

void StationProcess::Send(std::string_view keys) {
  if (process_ != 0) SendText(line_, keys);
}

const Sight& StationProcess::AwaitRest() {
  if (process_ == 0) return seen_;
  const std::string state = ReceiveText(line_);
  if (state.empty()) throw std::runtime_error("the station crashed after:\n" + seen_.screen);
  seen_.state = static_cast<Sight::State>(std::stoi(state));
  seen_.writes = std::stoi(ReceiveText(line_));
  for (std::string* text : TextsOf(seen_)) *text = ReceiveText(line_);

  // A KILLED child is still sitting in pause, so without this signal Reap would wait for ever. An
  // ENDED child exits by itself.
  if (seen_.state == Sight::KILLED) kill(process_, SIGKILL);
  if (seen_.state != Sight::WAITING) Reap();
  return seen_;
}

const Sight& StationProcess::Type(std::string_view keys) {
  Send(keys);
  return AwaitRest();
}

void StationProcess::Reap() {
  int status = 0;
  waitpid(std::exchange(process_, 0), &status, 0);
  // Follows the shell's convention: an exit with 1 gives 1, and death by SIGKILL, signal 9, gives
  // 137.
  seen_.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace estimating
