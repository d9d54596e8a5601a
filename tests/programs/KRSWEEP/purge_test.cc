/*
 * Runs the purge program against a simulated station and checks what it journals and which records
 * are left. Each test seeds estimates, detail records or history, sets the session's report
 * options and starts the run. The options are a cutoff date as month, day and year, then a letter
 * for thinning history, and either part may be blank. Interference during a run is covered too: an
 * estimate added midway and a delete that is refused.
 */
#include "programs/KRSWEEP/purge.h"

#include "support/closed_jobs.h"
#include "support/report_text.h"

namespace estimating::krsweep {
namespace {

using testing::Contains;

class Purging : public testing::Test {
 protected:
  Purging() { SetUpForReports(station); }

  // Estimate n of client 0001, for job n, which does not exist when it has no status.
  void AddEstimate(int n, std::string_view openedYymmdd, std::string_view jobStatus) {
    // Estimate and job share one number, so n = 3 gives key 00010003 and job 0003. Mid counts from
    // 1: 871231 yields month 12 and day 31.
    const std::string key = "0001" + ZeroFilled(n, 4);
    EstimateMasterRecord estimate = EstimateOfJob(key, Right(key, 4));
    estimate.openedYear = openedYymmdd;
    estimate.openedMonth = Mid(openedYymmdd, 3, 2);
    estimate.openedDay = Mid(openedYymmdd, 5, 2);
    station.Add(estimate);
    AddDetails(station, key);
    if (!jobStatus.empty()) station.Add(JobWithStatus(key, jobStatus));
  }

  void Run(std::string_view options) {
    station.session.reportOptions = options;
    station.machine.printed.clear();
    station.Run<Purge>();
  }

  static ReportLines Section(std::string_view what, const ReportLines& entries) {
    return Joined({{" ", Concat("     Removing ", what, "..."), " "}, entries});
  }

  Station station;
};

// The cutoff of 12/31/87 is inclusive: estimate 1, opened that day, goes, while estimate 2, opened
// a day later, stays. Estimate 3 is old enough but its job is open. Estimate 4 goes although it
// has no job, and 5 although it has no opening date.
TEST_F(Purging, RemovesOldEstimatesOfClosedOrMissingJobsAndWhatBelongsToNoEstimate) {
  AddEstimate(1, "871231", "C");
  AddEstimate(2, "880101", "C");
  AddEstimate(3, "800101", "O");
  AddEstimate(4, "870615", "");
  AddEstimate(5, "", "C");
  for (const char* key : {"00020001", "00020002", "00020003", "00020004"}) {
    station.Add(RecordFrom<BillingEstimateLineRecord>(key));
  }
  Run("123187N");

  // A journal line holds six keys. The three old estimates and three orphans fill the first line
  // of the billing section, which pushes 0002-0004 onto a second.
  const std::string old = "      0001-0001  0001-0004  0001-0005  ";
  EXPECT_EQ(
      LinesOf(station.Printed()),
      Joined({{"<NORMAL>", "",
               "21DEC87  14:05                REMOVE OLD RECORDS                      Page    1",
               "KQ                             Acme Advertising                                ",
               "", "      Clnt-Est   Clnt-Est   Clnt-Est   Clnt-Est   Clnt-Est   Clnt-Est",
               "      ---------  ---------  ---------  ---------  ---------  ---------"},
              Section("estimates", {old}),
              Section("billing estimate audit records", {old}),
              Section("estimate revision records", {old}),
              Section("billing estimate records",
                      {old + "0002-0001  0002-0002  0002-0003  ", "      0002-0004  "}),
              Section("vendor estimate records", {old}),
              {"<NORMAL><EJECT>"}}));
  const std::vector<std::string> kept{"00010002", "00010003"};
  EXPECT_EQ(EstimateKeysIn<EstimateMasterRecord>(station), kept);
  EXPECT_EQ(EstimateKeysIn<EstimateRevisionRecord>(station), kept);
  EXPECT_EQ(EstimateKeysIn<BillingEstimateLineRecord>(station), kept);
  EXPECT_EQ(EstimateKeysIn<VendorEstimateRecord>(station), kept);
  // AddDetails gives an estimate two audit records, so the two estimates that are kept account for
  // four.
  EXPECT_THAT(station.All<BillingEstimateAuditRecord>(), SizeIs(4));
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
}

TEST_F(Purging, ThinsTheOldestHistoryOfListedCategoriesABatchAtATime) {
  station.Add(EstimatingControlRecord{.weightingFactor = "1"});
  station.Add(ClassificationRecord{
      .classificationCode = "BROCH", .group1Slots = {"110", "", "120"}, .group4Slots = {"130"}});
  for (int job = 1; job <= 4; ++job) {
    // Job 2 has the oldest record of category 110 without being first by number, which shows that
    // the date decides what goes. Category 120 has one record fewer, and 140 is in no slot of
    // BROCH; both must keep everything.
    station.Add(PastJob(job, "110", job == 2 ? "871231" : "880101", 1));
    if (job < 4) station.Add(PastJob(job, "120", "880101", 1));
    station.Add(PastJob(job, "140", "880101", 1));
  }
  for (int job = 1; job <= 50; ++job) station.Add(PastJob(job, "130", "880101", 1));
  AddEstimate(1, "", "C");

  // A blank date leaves even the undated estimate of a closed job alone, and N leaves all 61
  // history records.
  Run("      N");
  EXPECT_THAT(station.All<EstimateHistoryRecord>(), SizeIs(4 + 3 + 50 + 4));
  Run("      Y");
  EXPECT_THAT(station.Printed(), HasSubstr("history records...\r\n \r\n"
                                           "      BROCH -110        1\r\n"
                                           "      BROCH -130       39\r\n<NORMAL>"));
  EXPECT_THAT(station.All<EstimateHistoryRecord>(), SizeIs(3 + 3 + 11 + 4));
  EXPECT_EQ(station.All<EstimateHistoryRecord>().front().jobNumber, "0001");
  EXPECT_THAT(station.All<EstimateMasterRecord>(), SizeIs(1));
}

TEST_F(Purging, RemovesNothingWhenItsOptionsCannotBeObeyed) {
  AddEstimate(1, "800101", "C");
  AddDetails(station, "00020001");
  // February 30, a date with a blank in it, a date without its year, and a Y where this test has
  // set up no history. The orphaned details of 0002-0001 must survive as well as the closed
  // estimate.
  for (const char* options : {"023087N", "99999 N", "1231", "123187Y"}) {
    Run(options);
    EXPECT_THAT(station.Text(), HasSubstr("Error 90")) << options;
    EXPECT_THAT(station.All<EstimateMasterRecord>(), SizeIs(1));
    EXPECT_THAT(station.All<BillingEstimateAuditRecord>(), SizeIs(4));
  }
}

TEST_F(Purging, WithTheEstimateMasterSwitchedOffNothingIsAnOrphan) {
  AddEstimate(1, "800101", "C");
  station.parameters.estimateFilesFlag = '0';
  Run("123187N");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_THAT(station.All<BillingEstimateAuditRecord>(), SizeIs(2));
}

TEST_F(Purging, AnEstimateOpenedMeanwhileKeepsItsRecords) {
  AddDetails(station, "00010001");
  AddDetails(station, "00010002");
  station.machine.clock.tick = std::chrono::seconds(1);
  // Row 22 shows the key being worked on, so the estimate appears after the run began but before
  // its details are deleted. The check for an empty master adds it just once.
  station.machine.terminal.onShow = [this] {
    if (Trim(station.Row(22)) == "0001-0002" && station.All<EstimateMasterRecord>().empty()) {
      station.Add(EstimateOfJob("00010002", "0002"));
    }
  };
  Run("");
  EXPECT_THAT(EstimateKeysIn<BillingEstimateAuditRecord>(station),
              ElementsAre("00010002", "00010002"));
}

TEST_F(Purging, AFailedDeleteStopsTheRunWithAJournalOfJustWhatWasRemoved) {
  for (const char* fileName : {"KRMASTER", "KRREV"}) {
    SCOPED_TRACE(fileName);
    Station failing;
    failing.machine.clock.tick = WriteBatch::LONGEST_HOLD;
    for (const char* key : {"00010001", "00010002"}) {
      failing.Add(EstimateOfJob(key, ""));
      AddDetails(failing, key);
    }
    RefuseWrites(failing, fileName, "DELETE", "00010002");
    failing.session.reportOptions = "123187";
    failing.Run<Purge>();
    EXPECT_THAT(failing.Text(), HasSubstr("Error 80"));
    failing.Type("x");
    // The refused delete is that of the estimate in the first round and of its revision record in
    // the second. Either way the last journal line may name 0001-0001 alone.
    EXPECT_EQ(LinesOf(failing.Printed()).back(), "      0001-0001  ");
    EXPECT_THAT(EstimateKeysIn<EstimateRevisionRecord>(failing), Contains("00010002"));
  }
}

}  // namespace
}  // namespace estimating::krsweep
