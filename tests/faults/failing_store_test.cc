// A store that cannot grow, and one that is damaged, under a save, a report and the posting chain.
#include <csignal>
#include <fstream>
#include <set>

#include "faults/agency.h"
#include "support/tmux_terminal.h"

namespace estimating {
namespace {

using testing::IsSupersetOf;

constexpr std::string_view NO_ROOM = "Error 202: There is no room left on the disk for the data";
constexpr std::string_view DAMAGED = "The data is damaged; restore it from a backup";

// Both the unit of the limits and the size by which Damage numbers pages, so it has to equal the
// page size of the store.
constexpr size_t PAGE = 4096;
// The index of the log takes this much, so with less the store cannot even be read.
constexpr rlim_t LEAST_ROOM = 8 * PAGE;
// Only a stop for the search below, which should leave its loop earlier, at the first size that is
// enough.
constexpr rlim_t AMPLE_ROOM = 500 * PAGE;

// The two listings differ in the letter that follows sixteen blanks, which sends the report to the
// printer or to the screen.
const Task LISTING_TO_PRINTER{"KRBRIEF", Blanks(16) + "P"};
const Task LISTING_TO_SCREEN{"KRBRIEF", Blanks(16) + "S"};

// The error box is up; once it is answered, the process ends as a failure.
Sight ExpectFailure(StationProcess& station, std::string_view words) {
  EXPECT_THAT(station.Seen().screen, HasSubstr(words));
  const Sight& seen = station.Type("x");
  EXPECT_EQ(seen.state, Sight::ENDED) << seen.screen;
  EXPECT_EQ(seen.exitStatus, EXIT_FAILURE);
  return seen;
}

// Overwrites every page of the store that holds `text`, until the object goes.
class Damage {
 public:
  Damage(Agency& agency, std::string_view text) : agency_(agency), sound_(agency.Backup()) {
    for (size_t at = sound_.find(text); at != sound_.npos; at = sound_.find(text, at + 1)) {
      // Byte 9000 lies in page 2, which runs from 8192 to 12287. The set keeps a page with several
      // matches from being written more than once.
      pages_.insert(at / PAGE);
    }
    // Without a match nothing would be damaged, and the test would go on to prove nothing.
    EXPECT_THAT(pages_, Not(IsEmpty())) << text;
    CopyPagesFrom(std::string(sound_.size(), 'x'));
  }
  Damage(const Damage&) = delete;
  Damage& operator=(const Damage&) = delete;
  // Whoever uses the store in its damaged state should be declared after this object, so that it
  // is gone before the pages are put back.
  ~Damage() { CopyPagesFrom(sound_); }

 private:
  void CopyPagesFrom(std::string_view source) const {
    // An fstream opens for reading and writing and keeps what is there, whereas an ofstream would
    // empty the store and lose the pages that are not rewritten.
    std::fstream store(agency_.StorePath());
    for (const size_t page : pages_) {
      store.seekp(static_cast<std::streamoff>(page * PAGE)) << source.substr(page * PAGE, PAGE);
    }
  }

  Agency& agency_;
  std::string sound_;
  std::set<size_t> pages_;
};

// Gives each save three pages more at every attempt until it succeeds. Up to then each attempt
// must be refused and leave the store as it was.
TEST(NoRoom, ASaveIsRefusedInWordsOrMadeWhole) {
  Agency agency;
  for (const Save& save : Saves()) {
    SCOPED_TRACE(save.name);
    const Contents before = agency.Records();
    const std::string backup = agency.Backup();
    Make(agency, save);
    const Contents after = agency.Records();

    int refusals = 0;
    for (rlim_t room = 0; room < AMPLE_ROOM; room += 3 * PAGE) {
      SCOPED_TRACE(testing::Message() << "files of at most " << room << " bytes");
      agency.Restore(backup);
      const StationProcess neighbour(agency, save.task);  // has made the index of the log
      StationProcess station(agency, save.task, {.fileSizeLimit = room});
      station.Type(save.keys);
      const Sight seen = station.Type(save.lastKey);
      // With enough room the save is made. Hanging up closes the station before the records are
      // compared.
      if (seen.screen.find("Error") == seen.screen.npos) {
        station.HangUp();
        break;
      }
      ++refusals;
      EXPECT_THAT(seen.pictures, Not(HasSubstr(save.confirmation)));
      ExpectFailure(station, NO_ROOM);
      ASSERT_EQ(agency.Records(), before);
    }
    // The first attempt, with no room at all, has to be refused, or the limit was not in force.
    EXPECT_GT(refusals, 0);
    // Fails if the loop ran out without a save being made. It also leaves the store as the next
    // save expects to find it.
    ASSERT_EQ(agency.Records(), after);
  }
}

TEST(NoRoom, TheChainStopsInWordsAndIsFinishedOnceThereIsRoom) {
  ClosingAgency agency;
  const std::string backup = agency.Backup();
  // While a neighbour keeps the store open, the log grows from the first step to the last.
  const Task neighboursTask{"KRCUSTM"};
  rlim_t needed = 0;
  {
    const StationProcess neighbour(agency, neighboursTask);
    agency.Post();
    // Measured while the neighbour is still there, since the last station to leave moves the log
    // into the store.
    needed = std::filesystem::file_size(agency.StorePath() += "-wal");
  }
  const Contents undisturbed = agency.Outcome();

  std::set<std::string> stopped;
  // Each size is below what the undisturbed run needed, so each run must fail. Steps of a
  // fifteenth spread the failures over the whole chain.
  for (rlim_t room = 0; room < needed; room += needed / 15) {
    SCOPED_TRACE(testing::Message() << "files of at most " << room << " bytes");
    agency.Restore(backup);
    const StationProcess neighbour(agency, neighboursTask);
    StationProcess station(agency, CHAIN, {.fileSizeLimit = room});
    const Sight seen = ExpectFailure(station, NO_ROOM);
    stopped.insert(seen.program);
    agency.ExpectNothingHalfDone(seen.printed);
    // No limit this time: the chain goes on from whatever the failed run had committed and must
    // reach the same end.
    agency.Post();
    ASSERT_EQ(agency.Outcome(), undisturbed);
  }
  // Shows that the steps were fine enough to stop each of the three programs at least once.
  EXPECT_THAT(stopped, IsSupersetOf({"KRCLOSE2", "KRCLOSE3", "KRCLOSE4"}));
}

TEST(NoRoom, AReportNeedsNoneInTheStoreOnceThatIsOpen) {
  ClosingAgency agency;
  // One page short of the least room, the process fails before it prints anything.
  StationProcess shutOut(agency, LISTING_TO_PRINTER, {.fileSizeLimit = LEAST_ROOM - PAGE});
  EXPECT_EQ(ExpectFailure(shutOut, NO_ROOM).printed, "");

  // Exactly the least room is enough for the same printout as without a limit. The Sight is copied
  // before the temporary process goes.
  const Sight seen =
      StationProcess(agency, LISTING_TO_PRINTER, {.fileSizeLimit = LEAST_ROOM}).Seen();
  EXPECT_EQ(seen.state, Sight::ENDED) << seen.screen;
  EXPECT_EQ(seen.printed, StationProcess(agency, LISTING_TO_PRINTER).Seen().printed);
}

TEST(ADamagedStore, UndoesASaveThatMeetsTheDamageHalfWay) {
  Agency agency;
  Make(agency, Saves().front());
  const Contents before = agency.Records();
  // Both start from the same records, because the first save is undone.
  for (const Save& save : {Saves().at(1), Saves().at(3)}) {
    SCOPED_TRACE(save.name);
    {
      // Hits the pages with the audits of estimate 0107. The inner block ends the station first
      // and then mends the pages, so that Records() reads a whole store.
      const Damage auditTrail(agency, "A00010107");
      StationProcess station(agency, save.task);
      station.Type(save.keys);
      EXPECT_THAT(station.Type(save.lastKey).pictures, Not(HasSubstr(save.confirmation)));
      EXPECT_THAT(station.Seen().screen, HasSubstr("File KRAUDIT2"));
      ExpectFailure(station, DAMAGED);
    }
    EXPECT_EQ(agency.Records(), before);
  }
}

TEST(ADamagedStore, NeverPassesForTheEndOfAReport) {
  constexpr std::string_view CLOSING_LINE = "Estimates Printed.";
  ClosingAgency agency;
  // Makes sure that the closing line is there when nothing is wrong, as its absence below would
  // otherwise mean nothing.
  ASSERT_THAT(StationProcess(agency, LISTING_TO_SCREEN).Seen().reportFile, HasSubstr(CLOSING_LINE));

  // The estimate of job 16 comes last, so the damage is met when most of the report is done.
  const Damage lastEstimate(agency, "000100160016BROCH");
  StationProcess toScreen(agency, LISTING_TO_SCREEN);
  EXPECT_EQ(ExpectFailure(toScreen, DAMAGED).reportFile, "");
  StationProcess toPrinter(agency, LISTING_TO_PRINTER);
  // Part of the report may already be on paper, so only the closing line is ruled out. On the
  // screen, nothing of it may be left.
  EXPECT_THAT(ExpectFailure(toPrinter, DAMAGED).printed, Not(HasSubstr(CLOSING_LINE)));
}

TEST(ADamagedStore, StopsTheChainAtTheStepThatMeetsIt) {
  ClosingAgency agency;
  const std::string backup = agency.Backup();
  agency.Post();
  const Contents undisturbed = agency.Outcome();

  // Each text picks the pages to spoil, and beside it stands the program that must be the one to
  // stop. The first text is the header of an SQLite file, so it spoils the first page.
  const struct {
    std::string text, program;
  } cases[] = {{"SQLite format", "KRCLOSE2"},
               {"000100165166", "KRCLOSE2"},             // the last cost
               {"BROCH 500      ", "KRCLOSE3"},          // an average
               {"00010016" + Blanks(300), "KRCLOSE4"}};  // the last vendor estimate
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    agency.Restore(backup);
    // Declared outside the block because it is needed after the damage has been mended.
    Sight seen;
    {
      const Damage damage(agency, c.text);
      StationProcess station(agency, CHAIN);
      seen = ExpectFailure(station, DAMAGED);
    }
    EXPECT_EQ(seen.program, c.program);
    agency.ExpectNothingHalfDone(seen.printed);
    agency.Post();
    EXPECT_EQ(agency.Outcome(), undisturbed);
  }
}

// The executables must also outlive the signal that comes with the limit, and reach the menu.
TEST(InARealTerminal, AFailedSaveOrLoadIsToldInWords) {
  const Save& save = Saves().front();
  Agency agency;
  const Contents before = agency.Records();
  agency.Files().Manager().Disconnect();
  const std::string command = Concat(ShellWord(BUILD_FOLDER "/bin/estimating"), " --data ",
                                     ShellWord(agency.Folder().native()));
  // The limit is 8 * 4096 = 32768 bytes: enough to open the store and show the form, but not to
  // save.
  const std::string cramped = Concat("prlimit --fsize=", std::to_string(LEAST_ROOM), " ", command);
  TmuxTerminal terminal;

  terminal.Start(cramped + " run KRHEADER");
  ASSERT_TRUE(terminal.Shows("Client number"));
  terminal.Type(Concat(save.keys, save.lastKey));
  ASSERT_TRUE(terminal.Shows(NO_ROOM));
  terminal.Type("x");
  ASSERT_TRUE(terminal.Shows("<Esc>=Leave"));
  terminal.Type("<Ctrl-C>");
  // The menu was reached, so this is an ordinary interrupt, 128 + 2 = 130, and not an end brought
  // on by the limit.
  ASSERT_TRUE(terminal.EndsWith(128 + SIGINT));

  const std::filesystem::path jobs = agency.Folder() / "jobs.txt";
  for (int job = 1; job <= 200; ++job) {
    std::ofstream(jobs, std::ios::app) << "0002" << ZeroFilled(job, 4) << '\n';
  }
  terminal.Start(Concat(cramped, " load JOB ", ShellWord(jobs.native())));
  ASSERT_TRUE(terminal.EndsWith(EXIT_FAILURE));
  EXPECT_TRUE(terminal.Shows("There is no room left"));
  // Neither the refused save nor the load that broke off may have left a record.
  EXPECT_EQ(agency.Records(), before);

  // Backup() runs before the cut and moves the log into the store, so the half that is lost is not
  // still in the log.
  std::filesystem::resize_file(agency.StorePath(), agency.Backup().size() / 2);  // cut short
  terminal.Start(command + " dump JOB");
  ASSERT_TRUE(terminal.EndsWith(EXIT_FAILURE));
  EXPECT_TRUE(terminal.Shows("The data is damaged"));
}

}  // namespace
}  // namespace estimating
