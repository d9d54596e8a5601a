/*
 * Runs a program on a second thread in strict alternation with the test. Run and Type hand the
 * turn to the program and block until it gives the turn back, either from onOutOfKeys or at its
 * end. Because only the side that has the turn touches the session, the machine and the flags,
 * these need no lock of their own; the mutex guards `turn_`.
 */
#include "support/station.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/code_page.h"

namespace estimating {

// Only this constructor creates the files. A neighbour shares the folder through the pointer, and
// the folder goes when the last station does.
Station::Station() : Station(std::make_shared<TemporaryFolder>()) { CreateAllFiles(manager_); }

Station::Station(std::shared_ptr<TemporaryFolder> folder)
    : folder_(std::move(folder)), manager_(folder_->Path()) {
  session.reportDirectory = Folder().native() + "/";
  session.unlistedItems[DATA_FOLDER_ITEM] = Folder();
  machine.terminal.onOutOfKeys = [this] {
    // When closing, the callback throws at once, even if the program waits again while it is being
    // ended.
    if (!closing_) {
      GiveTurn(Turn::TEST);
      AwaitTurn(Turn::PROGRAM);
    }
    if (closing_) throw TerminalClosed();
  };
}

Station::~Station() { EndProgram(); }

void Station::Run(const ProgramMaker& make, std::string_view keys) {
  // The old thread must be joined first: assigning to a joinable std::thread ends the process.
  EndProgram();
  // Overwrites the parameters in the session, also in a block that an earlier program handed on.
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
    // Set before the turn is given, so that the test finds it when it wakes.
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
  // An ended program has no turn to give back, so waiting for it would never finish.
  if (!ended_) LetProgramRun();
  if (program_.joinable()) program_.join();
  closing_ = false;
}

std::string Station::BoxWords() const {
  // The corners of a box, in code page 437.
  constexpr char TOP_LEFT = '\xDA';
  constexpr char TOP_RIGHT = '\xBF';
  constexpr char BOTTOM_LEFT = '\xC0';
  const auto& rows = machine.terminal.shown.cells;
  std::string words;
  std::optional<size_t> left;
  size_t right = 0;
  for (const auto& row : rows) {
    if (!left) {
      const auto corner = std::find_if(row.begin(), row.end(),
                                       [](const Cell& cell) { return cell.character == TOP_LEFT; });
      if (corner == row.end()) continue;
      left = corner - row.begin();
      // The row with the top corner fixes both edges; the rows below are read between these
      // columns until a bottom corner stands at the left one.
      for (right = *left; right < row.size() && row[right].character != TOP_RIGHT;) ++right;
      continue;
    }
    if (row.at(*left).character == BOTTOM_LEFT) break;
    for (size_t column = *left + 1; column < right; ++column) {
      const char character = row[column].character;
      // Drops leading blanks and runs of them, so that "No such  " above "client." reads "No such
      // client."
      if (character != ' ' || (!words.empty() && words.back() != ' ')) words += character;
    }
    if (!words.empty() && words.back() != ' ') words += ' ';
  }
  return ToUtf8(TrimRight(words));
}

std::vector<Tone> Station::TakeTones() { return std::exchange(machine.terminal.tones, {}); }

std::string Station::ReportFile() const {
  const auto file =
      machine.reportFiles.find(Concat(session.reportDirectory, "REPORT.", parameters.stationId));
  return file == machine.reportFiles.end() ? "" : file->second;
}

}  // namespace estimating
