// The four programs that post closed jobs, each started by the one before.
#include "programs/KRCLOSE/closed_job_selection.h"
#include "programs/KRCLOSE2/history_posting.h"
#include "programs/KRCLOSE3/averages_update.h"
#include "programs/KRCLOSE4/estimate_removal.h"
#include "support/closed_jobs.h"
#include "support/report_text.h"

namespace estimating {
namespace {

using testing::Contains;

// An agency that averages two jobs, and so keeps four.
class Agency : public Station {
 public:
  Agency() {
    SetUpForReports(*this);
    // Categories 110 and 120, the two that jobs are billed under here, both lie in the range 100
    // to 199. Factor 2 makes the newer of two jobs count twice and the older once.
    EstimatingControlRecord control{.weightingFactor = "2"};
    control.groups[0].ranges[0] = {"100", "199"};
    Add(control);
    Add(ClassificationRecord{.classificationCode = "BROCH", .group1Slots = {"110"}});
    machine.clock.tick = WriteBatch::LONGEST_HOLD;  // a transaction for each estimate
    // Taken last, when the set-up is complete, because later steps return to this session or
    // compare with it.
    opened_ = session;
  }

  // Estimate n of client 0001, for job n, whose category 110 was billed at n hundred.
  void AddJob(int n, std::string_view status, std::string_view billed = "880105") {
    // Job and estimate share their number: for n = 3 the key is 00010003, the job is 0003 and
    // category 110 gets 300 and 3 hours. The billing date is year, month, day, so 880105 is
    // printed as 01-05-88.
    const std::string key = "0001" + ZeroFilled(n, 4);
    Add(JobWithStatus(key, status));
    Add(EstimateOfJob(key, Right(key, 4)));
    AddDetails(*this, key);
    Add(BilledCost(key, "110", billed,
                   {.type6Amount = std::to_string(n * 100), .type6Hours = "3"}));
  }

  // Runs the chain until it ends, waits for a key, or has handed over to `stopAt`.
  void Start(std::string_view options, std::string_view keys = "", std::string_view stopAt = "") {
    // The options must be in the session before the first program runs. The later programs get no
    // keys, so one that stops at a message stays there until the test types something.
    session.reportOptions = options;
    Run<krclose::ClosedJobSelection>(keys);
    GoOn(stopAt);
  }

  void GoOn(std::string_view stopAt = "") {
    // Each check looks at the hand-over left by the program just run, so one pass in chain order
    // follows the whole chain. A program that waits or goes to the menu matches none of the later
    // names. Stopping before KRCLOSE4 leaves that hand-over pending, and a later call without a
    // name takes it up.
    const auto isNext = [&](std::string_view name) {
      return HandedOverTo() == name && name != stopAt;
    };
    if (isNext("KRCLOSE2")) Run<krclose2::HistoryPosting>();
    if (isNext("KRCLOSE3")) Run<krclose3::AveragesUpdate>();
    if (isNext("KRCLOSE4")) Run<krclose4::EstimateRemoval>();
  }

  // Nothing of a session outlives its process.
  void OpenNewSession() { session = opened_; }

  // Compares with the session as it was opened, not with fixed values, so it holds whatever the
  // set-up puts there.
  void ExpectNoMarksHandedOn() {
    EXPECT_THAT(session.handOverMessage, Not(HasSubstr("POST")));
    EXPECT_EQ(session.unlistedItems, opened_.unlistedItems);
  }

  // The estimates that are left, each of which must have all its records and the others none.
  std::vector<std::string> WholeEstimates() {
    // The master file gives the list that the other files must repeat key for key. A record left
    // behind by a removal, or removed too early, shows as a difference. Audit records are compared
    // by number alone, two to an estimate. An estimate added without AddDetails fails here for as
    // long as it exists.
    std::vector<std::string> keys = EstimateKeysIn<EstimateMasterRecord>(*this);
    EXPECT_EQ(EstimateKeysIn<BillingEstimateLineRecord>(*this), keys);
    EXPECT_EQ(EstimateKeysIn<EstimateRevisionRecord>(*this), keys);
    EXPECT_EQ(EstimateKeysIn<VendorEstimateRecord>(*this), keys);
    EXPECT_THAT(EstimateKeysIn<BillingEstimateAuditRecord>(*this), SizeIs(2 * keys.size()));
    return keys;
  }

  std::vector<std::string> Averages() { return ImagesIn<EstimateAverageRecord>(*this); }

 private:
  SessionBlock opened_;
};

// Job 0002 is open, so it must be missing from all three journals and keep its estimate.
TEST(PostingChain, PostsAveragesAndRemovesEveryClosedJob) {
  Agency agency;
  agency.AddJob(1, "C");
  agency.AddJob(2, "O");
  agency.AddJob(3, "C", "871130");
  agency.Start("Y");

  // Five heading lines follow the opening code here; each caller adds a blank line or none, then
  // its captions and entries. The title comes with its own blanks because the heading is compared
  // column by column.
  const auto page = [](std::string_view title, const ReportLines& lines) {
    return Joined(
        {{"<NORMAL>", Concat("21DEC87  14:05", title, "Page    1"),
          "KQ                             Acme Advertising                                ", "", "",
          ""},
         lines,
         {"<NORMAL><EJECT>"}});
  };
  EXPECT_EQ(
      LinesOf(agency.Printed()),
      Joined({page("       POST CLOSED JOBS TO ESTIMATE HISTORY             ",
                   {"     Action   Clnt  Job   Est   Class   Cat  Hrs     Amount       Date",
                    "     -------  ----  ----  ----  ------  ---  ------  -----------  --------",
                    "     ADDED    0001  0001  0001  BROCH   110    3.00       100.00  01-05-88",
                    "     ADDED    0001  0003  0003  BROCH   110    3.00       300.00  11-30-87"}),
              page("             UPDATE WEIGHTED AVERAGES                   ",
                   {"          Class   Cat  Prev hrs  Prev amount  Upd hrs  Upd amount",
                    "          ------  ---  --------  -----------  -------  -----------",
                    "          BROCH   110      0.00         0.00     3.00       166.67"}),
              page("              REMOVE ESTIMATE RECORDS                   ",
                   {"                               Client #  Est #",
                    "                               --------  -----",
                    "                                 0001    0001",
                    "                                 0001    0003"})}));
  // The newest job, 100.00 of January 1988, counts twice and the 300.00 of November 1987 once: (2
  // * 100 + 300) / 3 = 166.67. The last two amounts are the lowest and the highest, 100.00 and
  // 300.00.
  EXPECT_THAT(agency.Averages(),
              ElementsAre("BROCH 110  3.00     166.67  3.00     100.00        100.00     300.00"));
  EXPECT_THAT(agency.WholeEstimates(), ElementsAre("00010002"));
  EXPECT_EQ(agency.HandedOverTo(), "KRMENU");
  EXPECT_EQ(agency.session.handOverMessage, "");
  agency.ExpectNoMarksHandedOn();
}

// One entry more than a page holds, in each of the three journals, shows where the page breaks.
TEST(PostingChain, EachJournalHas51LinesToAPage) {
  Agency agency;
  Transaction transaction(agency.Files().Manager());
  for (int n = 1; n <= 52; ++n) {
    const std::string key = "0001" + ZeroFilled(n, 4);
    agency.AddJob(n, "C");
    // The averages journal has a line for each classification and category, not for each job, so
    // every job needs a classification of its own to reach 52 lines there.
    agency.Add(ClassificationRecord{.classificationCode = Right(key, 4), .group1Slots = {"110"}});
    agency.Replace(EstimateOfJob(key, Right(key, 4), Right(key, 4)));
  }
  transaction.Commit();
  // With the clock standing still, time no longer ends a batch after each estimate.
  agency.machine.clock.tick = {};
  agency.Start("Y");

  const ReportLines lines = LinesOf(agency.Printed());
  // A full page of 8 heading lines and 51 entries, a second page with the one entry left, and the
  // closing line: 59 + 9 + 1 = 69 lines, so 207 for the three journals.
  const size_t journal = (8 + 51) + (8 + 1) + 1;
  ASSERT_THAT(lines, SizeIs(3 * journal));
  for (size_t start = 0; start < lines.size(); start += journal) {
    // The eject that ends page one shares a line with the code that opens page two, so it is the
    // first of the second heading's 8 lines.
    EXPECT_EQ(lines[start + 8 + 51], "<EJECT><NORMAL>");
  }
}

TEST(PostingChain, PostsOnlyTheChosenJobsEachUnderAllItsEstimates) {
  Agency agency;
  agency.AddJob(1, "C");
  agency.AddJob(2, "C");
  agency.Add(ClassificationRecord{.classificationCode = "POSTER"});
  // A second estimate for job 0002, without details. WholeEstimates can pass only if this one is
  // removed too.
  agency.Add(EstimateOfJob("00010003", "0002", "POSTER"));
  agency.Start("N", "<Enter><F9>");
  EXPECT_THAT(ImagesIn<EstimateHistoryRecord>(agency),
              ElementsAre("BROCH 110  3.00     200.0001058800010002",
                          "POSTER110  3.00     200.0001058800010002"));
  EXPECT_THAT(agency.WholeEstimates(), ElementsAre("00010001"));
}

// Of seven estimates only 0007 may go. Estimate 0001 has no classification on file, 0002 belongs
// to an open job and 0003 is left out by the operator. The others are posted, but changed before
// the removal starts.
TEST(PostingChain, KeepsWhatItDidNotPostAndWhatHasChangedSince) {
  Agency agency;
  for (int n = 1; n <= 7; ++n) agency.AddJob(n, n == 2 ? "O" : "C");
  agency.Replace(EstimateOfJob("00010001", "0001", "GONE"));
  // The list shows closed jobs only, so one step down from 0001 is 0003, not 0002.
  agency.Start("N", "<Down><Enter><F9>", "KRCLOSE4");
  EXPECT_THAT(LinesOf(agency.Printed()),
              Contains("     Job classification GONE   for estimate 0001-0001 is missing...cannot "
                       "process"));

  // Closing job 0002 now and adding picks for 0002 and 0003 must not be enough, since neither was
  // posted. Job 0004 is open again, estimate 0005 now belongs to job 0003, and 0006 has lost its
  // pick.
  agency.Replace(JobWithStatus("00010002", "C"));
  agency.Add(PostingPickRecord{"0001", "0002"});
  agency.Add(PostingPickRecord{"0001", "0003"});
  agency.Replace(JobWithStatus("00010004", "O"));
  agency.Replace(EstimateOfJob("00010005", "0003"));
  agency.Files().AccessPostingPickFile().RemoveAll("00010006");
  agency.GoOn();
  EXPECT_THAT(agency.WholeEstimates(),
              ElementsAre("00010001", "00010002", "00010003", "00010004", "00010005", "00010006"));
}

TEST(PostingChain, WithoutProductionBillingNothingIsPostedOrRemoved) {
  Agency agency;
  agency.AddJob(1, "C");
  agency.session.productionBillingPresent = 0;
  agency.Start("Y");
  EXPECT_EQ(agency.HandedOverTo(), "KRMENU");
  EXPECT_THAT(agency.All<EstimateHistoryRecord>(), IsEmpty());
  EXPECT_THAT(agency.WholeEstimates(), ElementsAre("00010001"));
}

TEST(PostingChain, NoErrorExitHandsTheMarksOn) {
  // Each case names the program that the chain stops before, the damage done at that point and the
  // error expected from it. A missing successor lets the program do its work and fail only at the
  // hand-over. In the amount case 99999999.90 + 0.11 gives 100000000.01, which is 12 characters
  // for 11 places.
  const struct {
    const char* before;
    std::function<void(Agency&)> breakIt;
    const char* error;
  } cases[] = {
      {"KRCLOSE2", [](Agency& a) { a.Replace(EstimatingControlRecord()); }, "Error 90"},
      {"KRCLOSE2", [](Agency& a) { a.machine.missingPrograms = {"KRCLOSE3"}; }, "Error 211"},
      {"KRCLOSE2",
       [](Agency& a) {
         // 100,000,000.01 would fit only as 100000000.0.
         a.Add(BilledCost("00010001", "120", "880105",
                          {.type6Amount = "99999999.9", .type6SecondAmount = "0.11"}));
       },
       "Error 90: Job 0001-0001, category 120, billed amount: 100000000.01 does not fit into its "
       "11 places. File KRHIST Station 001"},
      {"KRCLOSE3", [](Agency& a) { a.Replace(EstimatingControlRecord()); }, "Error 90"},
      {"KRCLOSE3", [](Agency& a) { RefuseWrites(a, "KRAVERGE", "INSERT", ""); }, "Error 90"},
      {"KRCLOSE3", [](Agency& a) { a.machine.missingPrograms = {"KRCLOSE4"}; }, "Error 211"},
      {"KRCLOSE4", [](Agency& a) { RefuseWrites(a, "KRMASTER", "DELETE", ""); }, "Error 90"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Concat(c.error, " in ", c.before));
    Agency agency;
    agency.AddJob(1, "C");
    agency.Start("Y", "", c.before);
    c.breakIt(agency);
    agency.GoOn();
    EXPECT_THAT(agency.BoxWords(), HasSubstr(c.error));
    agency.Type("x");
    EXPECT_EQ(agency.HandedOverTo(), "KRMENU");
    agency.ExpectNoMarksHandedOn();
    EXPECT_THAT(agency.WholeEstimates(), ElementsAre("00010001"));
    // Four blanks between client and estimate occur only in the removal journal; the posting
    // journal has two. A removal that was undone must not be listed as done.
    EXPECT_THAT(agency.Printed(), Not(HasSubstr("0001    0001")));
  }
}

// Category 110 gets twice the jobs that it keeps, in no order of date and some older than all its
// history. Category 120 is new, and fills up on the way.
void AddMoreJobsThanAreKept(Agency& agency) {
  Transaction transaction(agency.Files().Manager());
  // Three past jobs of June 1987 fill three of the four places, so the newer closed jobs have to
  // push them out.
  for (int n = 1; n <= 3; ++n) agency.Add(PastJob(n, "110", "870601", n));
  int n = 0;
  for (const char* date :
       {"880301", "860101", "871231", "880101", "850101", "880201", "870901", "840101"}) {
    agency.AddJob(++n, "C", date);
    agency.Add(
        BilledCost("0001" + ZeroFilled(n, 4), "120", date, {.type6Amount = std::to_string(n)}));
  }
  transaction.Commit();
}

// A killed process leaves what it had committed. The journal goes out after every commit, so dying
// at each output in turn leaves every state that a kill can leave.
bool DiesAtOutput(Agency& agency, int outputs, std::string_view options) {
  // The count is captured by reference, so it is still known after the run. With 1 the first
  // output throws, with 2 the second, and so on.
  agency.machine.beforeOutput = [&outputs] {
    if (--outputs == 0) throw TerminalClosed();
  };
  agency.Start(options, "<F9>");
  // The hook refers to this call's own parameter and must be gone before the function returns. The
  // second run also needs its output undisturbed.
  agency.machine.beforeOutput = nullptr;
  agency.OpenNewSession();
  // A count still above zero means that the run ended with fewer outputs than asked for, which is
  // how the caller learns that it has tried every moment.
  return outputs <= 0;
}

// The last round is not killed, so an undisturbed run is held to the same result as the repeated
// ones.
TEST(PostingChain, RunAgainAfterAKillAtAnyMomentItEndsWithTheSameAverages) {
  for (const char* options : {"Y", "N"}) {
    std::set<size_t> estimatesLeft;
    bool killed = true;
    for (int outputs = 1; killed; ++outputs) {
      SCOPED_TRACE(Concat(options, ", killed at output ", std::to_string(outputs)));
      Agency agency;
      AddMoreJobsThanAreKept(agency);
      killed = DiesAtOutput(agency, outputs, options);
      estimatesLeft.insert(agency.WholeEstimates().size());
      if (killed) agency.Start(options, "<F9>");

      // Jobs 1, 6, 4 and 3 are the newest four. The average takes the first two: (2 * 100 + 600) /
      // 3 = 266.67 and, for category 120, (2 * 1 + 6) / 3 = 2.67. A highest amount of 600.00 shows
      // that job 8, with 800.00 but the oldest date, no longer counts.
      EXPECT_THAT(
          agency.Averages(),
          ElementsAre("BROCH 110  3.00     266.67  3.00     100.00        100.00     600.00",
                      "BROCH 120             2.67  0.00       1.00          1.00       6.00"));
      EXPECT_THAT(agency.WholeEstimates(), IsEmpty());
      std::set<std::string> jobs;
      for (const EstimateHistoryRecord& record : agency.All<EstimateHistoryRecord>()) {
        // The insertion fails if a job stands twice under one classification and category, as it
        // would if the second run posted it again. Two categories with four jobs each make the 8
        // below.
        EXPECT_TRUE(jobs.insert(GroupKeyOf(record) + JobKeyOf(record)).second);
      }
      EXPECT_THAT(jobs, SizeIs(8));
    }
    EXPECT_THAT(estimatesLeft, SizeIs(9)) << "a kill after each removal, and before the first";
  }
}

}  // namespace
}  // namespace estimating
