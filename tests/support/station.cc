#include "support/station.h"

#include <utility>

namespace estimating {

Station::Station() : Station(std::make_shared<TemporaryFolder>()) { CreateAllFiles(manager_); }

Station::Station(std::shared_ptr<TemporaryFolder> folder)
    : folder_(std::move(folder)), manager_(folder_->Path()) {
  session.reportDirectory = Folder().native() + "/";
  session.unlistedItems[DATA_FOLDER_ITEM] = Folder();
  machine.terminal.onOutOfKeys = [this] {
    if (!closing_) {
      GiveTurn(Turn::TEST);
      AwaitTurn(Turn::PROGRAM);
    }
    if (closing_) throw TerminalClosed();
  };
}

Station::~Station() { EndProgram(); }

void Station::Run(const ProgramMaker& make, std::string_view keys) {
  EndProgram();
  session.parameters = RecordText(parameters);
  machine.receivedBlock = EncodeSession(session);
  machine.handedOverTo.clear();
  machine.terminal.Reset();
  failure_.reset();
  ended_ = false;

  program_ = std::thread([this, make] {
    AwaitTurn(Turn::PROGRAM);
    try {
      failure_ = RunProgram(machine, make);
      if (!HandedOverTo().empty()) session = DecodeSession(machine.handedOverBlock).value();
    } catch (const TerminalClosed&) {
      failure_ = "The terminal was closed.";
    }
    ended_ = true;
    GiveTurn(Turn::TEST);
  });
  Type(keys);
}

void Station::Type(std::string_view keys) {
  ASSERT_FALSE(ended_) << "the program has ended, leaving:\n" << Text();
  machine.terminal.Add(keys);
  LetProgramRun();
}

void Station::GiveTurn(Turn turn) {
  const std::lock_guard lock(mutex_);
  turn_ = turn;
  turnChanged_.notify_all();
}

void Station::AwaitTurn(Turn turn) {
  std::unique_lock lock(mutex_);
  turnChanged_.wait(lock, [&] { return turn_ == turn; });
}

void Station::LetProgramRun() {
  GiveTurn(Turn::PROGRAM);
  AwaitTurn(Turn::TEST);
}

void Station::EndProgram() {
  closing_ = true;
  if (!ended_) LetProgramRun();
  if (program_.joinable()) program_.join();
  closing_ = false;
}

std::vector<Tone> Station::TakeTones() { return std::exchange(machine.terminal.tones, {}); }

std::string Station::ReportFile() const {
  const auto file =
      machine.reportFiles.find(Concat(session.reportDirectory, "REPORT.", parameters.stationId));
  return file == machine.reportFiles.end() ? "" : file->second;
}

}  // namespace estimating
