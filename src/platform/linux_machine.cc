/*
 * Ties the Linux parts together behind the Machine interface. OpenLinuxMachine calls
 * RequireTerminal and SurviveFailedWrites, then builds the machine from the parcel: the terminal
 * state goes to the terminal and the block is kept for the program to ask for. HandOver sends the
 * same pair onward to the next program.
 */
#include <sys/resource.h>

#include "platform/descriptor.h"
#include "platform/hand_over.h"
#include "platform/installation.h"
#include "platform/linux_terminal.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/report_file.h"
#include "platform/system_clock.h"
#include "platform/workstation.h"

namespace estimating {
namespace {

class LinuxMachine final : public Machine {
 public:
  explicit LinuxMachine(Parcel parcel)
      : terminal_(parcel.terminalState), block_(std::move(parcel.block)) {}

  Terminal& GetTerminal() override { return terminal_; }
  Clock& GetClock() override { return clock_; }
  std::string ReceivedBlock() override { return block_; }

  void HandOver(std::string_view name, std::string_view block) override {
    StartProgram(name, {terminal_.State(), std::string(block)});
  }

  bool IsInstalled(std::string_view name) override { return FindProgram(name).has_value(); }
  std::filesystem::path HelpFolder() override { return SharedFolder() / "help"; }

  // Only the soft limit is changed. With 1024 in force, a count of 200 returns true at once; a
  // count above the hard limit makes setrlimit fail for an ordinary process, and the answer is
  // false.
  bool RaiseFileLimit(int count) override {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    if (limit.rlim_cur >= static_cast<rlim_t>(count)) return true;
    limit.rlim_cur = count;
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
  }

  std::unique_ptr<OutputDevice> OpenPrinter(const std::string& printer) override {
    return ConnectPrinter(printer);
  }

  std::unique_ptr<OutputDevice> CreateReportFile(const std::filesystem::path& path) override {
    return BeginReportFile(path);
  }

 private:
  LinuxTerminal terminal_;
  SystemClock clock_;
  std::string block_;
};

}  // namespace

std::unique_ptr<Machine> OpenLinuxMachine() {
  RequireTerminal();
  SurviveFailedWrites();
  return std::make_unique<LinuxMachine>(TakeParcel());
}

}  // namespace estimating
