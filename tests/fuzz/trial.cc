/*
 * Lets a random operator loose on programs until a budget of keys is spent, and fails the test on
 * an internal error or a program that cannot be left. Work starts the program afresh each time and
 * follows its hand-overs; Run plays one program, whose requests for keys come back through the
 * terminal's onOutOfKeys. On sound data each run ends with a new snapshot of the files, and what
 * differs from the last one is noted as a deed.
 */
#include "fuzz/trial.h"

#include <fstream>

#include "fuzz/programs.h"
#include "fuzz/random_operator.h"
#include "fuzz/random_session.h"
#include "reports/report_file.h"

namespace estimating::fuzz {
namespace {

// A start counts as this many keys, so that a program which asks for none comes to an end too.
constexpr int KEYS_PER_START = 25;
// One run gets at most this many keys before its operator turns to leaving, however large the
// budget.
constexpr int LONGEST_STAY = 500;
// Ends a chain of programs that keep starting each other.
constexpr int LONGEST_CHAIN = 5;

bool Mentions(std::string_view text, std::string_view words) {
  return text.find(words) != std::string_view::npos;
}

}  // namespace

Trial::Trial(unsigned seed, Data data) : dice_(seed), data_(data) {
  LoadSample(station_, data, dice_);
  SetSwitches(station_, dice_);
  // Must follow LoadSample, or the first program would be credited with adding the sample.
  if (data == Data::SOUND) contents_ = ReadContents(station_.Files().Manager());
  station_.machine.beforeOutput = [this] {
    if (dice_.OneIn(60)) throw Error(ERR_OUT_OF_PAPER, "The paper has run out.");
  };
}

void Trial::Work(const std::string& program, int keyCount) {
  const SessionBlock opened = station_.session;
  // The budget is only looked at between chains, so it may fall below zero within one. A failure
  // stops the work at once.
  for (keysLeft_ = keyCount; keysLeft_ > 0 && !testing::Test::HasFailure();) {
    // Each start gets the session as Work found it, while the files keep what earlier runs did to
    // them.
    station_.session = opened;
    SetMessages(station_.session, program, dice_);
    if (program == "TAVDISPL") {
      std::string& report = station_.machine.reportFiles[ReportFilePath(opened)];
      for (int lines = dice_.Below(80); lines > 0; --lines) {
        report += dice_.Junk(dice_.Below(dice_.OneIn(20) ? 9000 : 150));
        report += dice_.Pick({"\r\n", "\r\n", "\n", "\f", "$$END\r\n", ""});
      }
    }
    std::string next = program;
    for (int step = 0; step < LONGEST_CHAIN && ProgramNamed(next); ++step) {
      Run(next);
      next = station_.HandedOverTo();
    }
  }
  if (data_ == Data::SOUND) ExpectSoundData(station_);
}

void Trial::Run(const std::string& program) {
  SCOPED_TRACE(program);
  LeaveReportFile();
  // Takes the budget before this start is charged: with 30 keys left the operator gets 30, and 5
  // remain on the count before the first key. Later in a chain the number may be zero or less, and
  // then the operator only tries to leave.
  RandomOperator person(dice_, std::min(keysLeft_, LONGEST_STAY));
  keysLeft_ -= KEYS_PER_START;
  ScriptedTerminal& terminal = station_.machine.terminal;
  // The callback holds references to this call's locals, so it must not be called after Run has
  // returned; the next Run replaces it.
  terminal.onOutOfKeys = [&] {
    // No error is shown without a tone.
    const bool refused = !station_.TakeTones().empty();
    if (refused) LookForErrors(station_.Text());
    EXPECT_FALSE(person.IsTrapped()) << "there is no way out of:\n" << station_.Text();
    // A program that waits for keys would never return by itself after a failed check, so the
    // exception takes it out.
    if (testing::Test::HasFailure()) throw TerminalClosed();
    terminal.AddKey(person.NextKey(terminal.shown, refused));
    --keysLeft_;
  };
  station_.Run(ProgramNamed(program), Interruption());
  LookForErrors(station_.GetFailure().value_or(""));
  if (data_ == Data::SOUND) NoteDeeds(program);
}

// Now and then a key is pressed while a report is at work.
std::string Trial::Interruption() {
  if (!dice_.OneIn(5)) return "";
  std::string script;
  for (int polls = dice_.Below(10); polls > 0; --polls) script += "<Idle>";
  return script + dice_.Pick({"<!Esc>", "<!F10>"});
}

void Trial::LookForErrors(std::string_view text) {
  EXPECT_FALSE(Mentions(text, Concat("Error ", std::to_string(ERR_INTERNAL)))) << text;
}

void Trial::NoteDeeds(const std::string& program) {
  // The new snapshot is read before the old one is handed out, so `before` is the state after the
  // previous run and each change is put down to one program.
  const Contents before = std::exchange(contents_, ReadContents(station_.Files().Manager()));
  for (const std::string& difference : Differences(before, contents_)) {
    deeds_.insert(Concat(program, " ", difference));
  }
  // Taking the printed text away keeps it from being credited to the next program as well.
  const std::string output = std::exchange(station_.machine.printed, "") + station_.ReportFile();
  if (Mentions(output, "Holiday catalog") || Mentions(output, "Brochure or catalog")) {
    deeds_.insert(program + " lists the sample");
  }
  deeds_.insert(Concat(program, " starts ", station_.HandedOverTo()));
}

// The test machine keeps report files in memory, and the viewer reads them from the disk.
void Trial::LeaveReportFile() {
  // Swapping in an empty map means that each report is written out once.
  for (const auto& [path, report] : std::exchange(station_.machine.reportFiles, {})) {
    std::ofstream(path, std::ios::binary) << report;
  }
}

}  // namespace estimating::fuzz
