// A machine in memory, whose every part a test can set, read or break.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/machine.h"
#include "support/scripted_terminal.h"

namespace estimating {

// Stands still unless a test sets it; elapsed time passes only in pauses and by `tick`.
class FixedClock final : public Clock {
 public:
  DateTime now{"12", "21", "87", "14", "05", "09"};
  std::chrono::milliseconds elapsed{};
  std::chrono::milliseconds tick{};  // passes each time the elapsed time is read

  DateTime Now() override { return now; }
  std::chrono::milliseconds Elapsed() override { return elapsed += tick; }
  void Pause(std::chrono::milliseconds duration) override { elapsed += duration; }
};

class TestMachine final : public Machine {
 public:
  ScriptedTerminal terminal;
  FixedClock clock;

  std::string receivedBlock;
  std::string handedOverTo;
  std::string handedOverBlock;
  std::set<std::string, std::less<>> missingPrograms;  // a hand-over to one of these fails

  std::filesystem::path helpFolder = BUILD_FOLDER "/share/estimating/help";
  bool fileLimitCanBeRaised = true;

  std::string printed;
  std::map<std::filesystem::path, std::string> reportFiles;  // those that were closed
  // Called before the printer or a report file is opened, flushed or closed. It may throw an Error.
  std::function<void()> beforeOutput;

  Terminal& GetTerminal() override { return terminal; }
  Clock& GetClock() override { return clock; }
  std::string ReceivedBlock() override { return receivedBlock; }
  void HandOver(std::string_view name, std::string_view block) override;
  bool IsInstalled(std::string_view name) override { return !missingPrograms.contains(name); }
  std::filesystem::path HelpFolder() override { return helpFolder; }
  bool RaiseFileLimit(int) override { return fileLimitCanBeRaised; }
  std::unique_ptr<OutputDevice> OpenPrinter(const std::string& printer) override;
  std::unique_ptr<OutputDevice> CreateReportFile(const std::filesystem::path& path) override;
};

}  // namespace estimating
