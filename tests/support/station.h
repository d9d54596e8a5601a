// An operator's station: a terminal in memory, a fixed clock, and the real store in a temporary
// folder. It runs the real program and shows what a person would see.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/program.h"
#include "records/data_files.h"
#include "support/temporary_folder.h"
#include "support/test_machine.h"

namespace estimating {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class Station {
 public:
  // With data of its own, every file empty.
  Station();
  ~Station();

  // A second station that works on the same data.
  Station Neighbour() const { return Station(folder_); }

  // What the next run starts with. After a hand-over, `session` is the block that was handed on.
  SessionBlock session = StandardSession();
  SessionParameters parameters = session.Parameters();
  TestMachine machine;

  // Starts a program and types `keys` (see ScriptedTerminal). Returns when the program has ended,
  // or waits for a key that the script does not have. A program that was still waiting is ended
  // first.
  template <class ConcreteProgram>
  void Run(std::string_view keys = "") {
    Run(MakeProgram<ConcreteProgram>, keys);
  }
  void Run(const ProgramMaker& make, std::string_view keys = "");

  // Goes on typing into the program that waits.
  void Type(std::string_view keys);

  bool Ended() const { return ended_; }
  const std::string& HandedOverTo() const { return machine.handedOverTo; }
  const Failure& GetFailure() const { return failure_; }

  // The screen as UTF-8, without the blanks that end a row.
  std::string Row(int row) const { return RowText(machine.terminal.shown, row); }
  std::string Text() const { return ScreenText(machine.terminal.shown); }
  // The words in the first box from the top of the screen, its lines run together, so that a
  // message wrapped in it reads as one. Empty when there is no box.
  std::string BoxWords() const;
  Place Cursor() const { return machine.terminal.shown.cursor; }
  uint8_t AttributeAt(int row, int column) const {
    return machine.terminal.shown.At(row, column).attribute;
  }
  // The tones since the last call.
  std::vector<Tone> TakeTones();

  // In code page 437, as they were written.
  const std::string& Printed() const { return machine.printed; }
  std::string ReportFile() const;

  // The data, through a connection of the test's own on which no file is switched off.
  const std::filesystem::path& Folder() const { return folder_->Path(); }
  DataFiles& Files() { return files_; }

  template <class Record>
  void Add(const Record& record) {
    files_.Access<Record>().Add(record);
  }

  // Adds the record in place of the one with its key.
  template <class Record>
  void Replace(const Record& record) {
    DataFile<Record>& file = files_.Access<Record>();
    ASSERT_TRUE(file.ReadEqual(WholeKeyOf(record)));
    file.Buffer() = record;
    file.Rewrite();
  }

  // A blank record with the key and the file's marker when there is none.
  template <class Record>
  Record Stored(std::string_view key = "") {
    return files_.Access<Record>().LookUp(key);
  }

  // In the order of key 0.
  template <class Record>
  std::vector<Record> All() {
    std::vector<Record> records;
    for (const Record& record : files_.Access<Record>().Walk()) records.push_back(record);
    return records;
  }

 private:
  explicit Station(std::shared_ptr<TemporaryFolder> folder);

  enum class Turn { TEST, PROGRAM };

  void GiveTurn(Turn turn);
  void AwaitTurn(Turn turn);
  void LetProgramRun();
  void EndProgram();

  std::shared_ptr<TemporaryFolder> folder_;
  RecordManager manager_;
  const SessionBlock allSwitchedOn_ = StandardSession();
  DataFiles files_{manager_, allSwitchedOn_};

  // The program has a thread of its own, so that it can wait for keys. It and the test take turns.
  std::thread program_;
  std::mutex mutex_;
  std::condition_variable turnChanged_;
  Turn turn_ = Turn::TEST;
  bool closing_ = false;
  bool ended_ = true;
  Failure failure_;
};

// Lets a failed expectation show fields and numbers as they read.
template <int WIDTH>
std::ostream& operator<<(std::ostream& out, const FixedField<WIDTH>& field) {
  return out << '"' << field.View() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const Decimal& number) {
  return out << FormatNumber(number);
}

inline std::ostream& operator<<(std::ostream& out, const Place& place) {
  return out << "row " << place.row << ", column " << place.column;
}

}  // namespace estimating
