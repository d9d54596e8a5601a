/*
 * Times the report and batch programs on one data folder and checks much of what they did.
 * Round::Take goes through the reports, the posting chain and the other postings in a fixed order
 * and gathers the figures in figures_. Time runs one program and appends its figures.
 * HoldLastRunTo and the checks then look at the newest figures and printout, so they must follow
 * their run before the next one clears the output folder. KeepBest merges the results of several
 * rounds.
 */
#include "bench/long_runs.h"

#include <span>

#include "bench/agency.h"
#include "bench/operator.h"
#include "bench/plain_posting.h"
#include "bench/plain_reports.h"
#include "bench/plain_store.h"
#include "bench/printout.h"

namespace estimating::bench {
namespace {

namespace fs = std::filesystem;

// The options that take in everything, and print it.
const std::string ALL_ESTIMATES = Blanks(16);
const std::string ALL_ESTIMATES_AND_JOBS = Blanks(32);
const std::string ALL_CLASSIFICATIONS = Blanks(12);
const std::string ALL_PERCENTAGES = ALL_ESTIMATES_AND_JOBS + Blanks(9) + "AN";

// A run, or a step of one, and the text on the screen that follows it.
struct Stage {
  std::string name;  // none for a stage that is only the way out
  std::string_view endsAt = MENU_TEXT;
  // Typed as the stage begins; empty where the program goes on by itself.
  std::string_view keys;
};

struct Command {
  std::string program;
  std::string options;
  bool toSpooler = false;
};

// Its copies and output lie beside the data folder: "whole" gets "whole-copy" and "whole-output".
// The path printout_ is built from output_, so output_ must be declared ahead of it.
class Round {
 public:
  Round(const fs::path& folder, TimeKind timeKind)
      : folder_(folder),
        copy_(folder.native() + "-copy"),
        output_(folder.native() + "-output"),
        printout_(output_ / "printout"),
        timeKind_(timeKind) {}

  std::vector<RunFigures> Take() {
    TimeReports();
    TimePostingChain();
    TimeOtherPostings();
    fs::remove_all(copy_);
    fs::remove_all(output_);
    return figures_;
  }

 private:
  void Time(const fs::path& data, const Command& command, const std::vector<Stage>& stages) {
    // Each run starts with an empty folder. WriteAsManyBytes creates a file beside the printout
    // and fails if there is one already.
    fs::remove_all(output_);
    fs::create_directory(output_);
    Operator person(data,
                    {"--printer", command.toSpooler ? "spooler" : printout_, "run", command.program,
                     "--options", command.options},
                    timeKind_);
    // Figures from this index on belong to one session. They share its peak, which is known only
    // when the session has ended.
    const size_t first = figures_.size();
    for (const Stage& stage : stages) {
      const double seconds = person.TimeUntil(stage.endsAt, stage.keys);
      if (!stage.name.empty()) figures_.push_back({stage.name, seconds});
    }
    const double megabytes = person.Leave();
    for (RunFigures& stage : std::span(figures_).subspan(first)) stage.megabytes = megabytes;
  }

  void Time(const fs::path& data, const Command& command) {
    Time(data, command, {{command.program}});
  }

  void HoldLastRunTo(double allowedRatio, double plainSeconds) {
    figures_.back().allowedRatio = allowedRatio;
    figures_.back().plainSeconds = plainSeconds;
  }

  void TimeReports() {
    Time(folder_, {"KRBRIEF", ALL_ESTIMATES});
    HoldLastRunTo(2, PlainTotals(folder_, printout_, timeKind_));
    Time(folder_, {"KRPROGRS", ALL_PERCENTAGES});
    HoldLastRunTo(4, PlainCompleteness(folder_, printout_, timeKind_));
    Time(folder_, {"KRVERRPT", ALL_ESTIMATES});
    HoldLastRunTo(4, PlainVerification(folder_, printout_, timeKind_));
    // The size is read here because the run inside TimeSpooling clears the output folder.
    TimeSpooling(fs::file_size(printout_));
    for (const char* program : {"KRMEANRP", "KRBILLHX", "KRGRPLST"}) {
      Time(folder_, {program, ALL_CLASSIFICATIONS});
    }
  }

  // The stand-in for lp refuses a job that is not as long as the printout was.
  void TimeSpooling(uintmax_t bytes) {
    // Become puts the data folder first in PATH, so this script is the lp that is found. With any
    // other number of bytes, test exits with 1. The temporary stream closes at the end of the
    // statement, so the script is complete before it runs.
    std::ofstream(folder_ / "lp") << "#!/bin/sh\ntest $(wc -c) = " << bytes << '\n';
    fs::permissions(folder_ / "lp", fs::perms::owner_all);
    Time(folder_, {"KRVERRPT", ALL_ESTIMATES, true}, {{"KRVERRPT to the spooler"}});
  }

  void TimePostingChain() {
    const fs::path posted = copy_.native() + "-posted";
    CopyAgency(folder_, posted);
    // No keys are typed between the steps: each is timed from the screen that ended the one
    // before.
    Time(posted, {"KRCLOSE", "Y"},
         {{"KRCLOSE2", "Update Estimate Averages"},
          {"KRCLOSE3", "Remove old Records"},
          {"KRCLOSE4"}});
    // CostsToPost counts in folder_, which the chain has not touched.
    RequireLines(printout_, {"ROTATED", "ADDED"}, CostsToPost());
    RunFigures chain{"the posting chain", 0, figures_.back().megabytes};
    // Summed before push_back, which may move the figures that the span refers to.
    for (const RunFigures& step : std::span(figures_).last(3)) chain.seconds += step.seconds;
    figures_.push_back(chain);

    // PlainPosting has to start from the data that the chain started from, and compares its result
    // with `posted`, which is therefore removed only afterwards.
    CopyAgency(folder_, copy_);
    HoldLastRunTo(4, PlainPosting(copy_, posted, timeKind_));
    fs::remove_all(posted);
  }

  // All the costs of these jobs are billed ones, but one of the sample's is never posted.
  int64_t CostsToPost() const {
    // The key of a cost begins with the key of its job, which the estimate has as key1.
    const std::string sql = Concat("SELECT count(*) FROM (", ClosedEstimatesSql(),
                                   ") e JOIN RNMASTER c ON ", BeginsWithSql("c.key0", "e.key1"));
    return PlainStore(folder_).Number(sql) - 1;
  }

  void TimeOtherPostings() {
    CopyAgency(folder_, copy_);
    // Only the way to the list is timed. The nameless stages lead back to the menu and leave no
    // figures.
    Time(copy_, {"KRCLOSE", "N"},
         {{"KRCLOSE, to its list", "post another batch"},
          {"", "*SELECTED", ESC},
          {"", "Are you sure", ESC},
          {"", MENU_TEXT, "y\r"}});

    const auto count = [this](std::string_view file) {
      return PlainStore(copy_).Number(Concat("SELECT count(*) FROM ", file));
    };
    const int64_t tasks = count("KWMASTER");
    const Command trafficking{"KRTOTRAF", ALL_ESTIMATES_AND_JOBS + "YYY"};
    // The first run adds the tasks, so the second, on the same copy, must find none to add.
    Time(copy_, trafficking);
    RequireLines(printout_, {"ADDED"}, count("KWMASTER") - tasks);
    Time(copy_, trafficking, {{"KRTOTRAF, nothing to do"}});
    RequireLines(printout_, {"ADDED"}, 0);

    // Comes last, as it removes estimates that the runs above work on.
    Time(copy_, {"KRSWEEP", "123121Y"});  // all but the sample's estimates were opened in that year
    if (PlainStore(copy_).Number(Concat("SELECT count(*) FROM (", ClosedEstimatesSql(), ")")) !=
        1) {
      throw std::runtime_error("KRSWEEP has not removed the old estimates.");
    }
  }

  fs::path folder_, copy_, output_, printout_;
  TimeKind timeKind_;
  std::vector<RunFigures> figures_;
};

}  // namespace

std::vector<RunFigures> TimeLongRuns(const fs::path& folder, TimeKind timeKind) {
  return Round(folder, timeKind).Take();
}

// Runs are matched by index, so both rounds must hold the same ones in the same order. The two
// times are kept independently: 3.0 seconds against 1.0, then 2.5 against 1.2, leave 2.5 against
// 1.0.
void KeepBest(std::vector<RunFigures>& best, const std::vector<RunFigures>& round) {
  if (best.empty()) best = round;
  for (size_t run = 0; run < best.size(); ++run) {
    best[run].seconds = std::min(best[run].seconds, round[run].seconds);
    best[run].plainSeconds = std::min(best[run].plainSeconds, round[run].plainSeconds);
    best[run].megabytes = std::max(best[run].megabytes, round[run].megabytes);
  }
}

}  // namespace estimating::bench
