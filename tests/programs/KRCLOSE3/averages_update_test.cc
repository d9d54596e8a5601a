/*
 * Checks how weighted averages over past jobs are computed, stored and journalled. One test gives
 * jobs straight to the computation; the other stores history, runs the program and compares both
 * the printed journal and the average records.
 */
#include "programs/KRCLOSE3/averages_update.h"

#include "support/closed_jobs.h"
#include "support/report_text.h"

namespace estimating::krclose3 {
namespace {

TEST(WeightedAverageRule, TheNewestJobWeighsMost) {
  const struct {
    std::vector<std::pair<const char*, const char*>> hoursAndAmounts;
    const char* stored;  // hours, amount; last hours, last amount; low, high
  } cases[] = {
      {{{"2", "30"}}, "  2.00      30.00  2.00      30.00         30.00      30.00"},
      {{{"1", "50"}, {"2", "-10"}, {"", "40"}},
       "  0.83      25.00  0.00      40.00        -10.00      50.00"},
      {{{"0.01", "0.01"}, {"", "0"}},
       "             0.00  0.00       0.00          0.00       0.01"},
      {{{"", "0"}, {"", "0"}, {"0.01", "2.01"}},
       "  0.01       1.01  0.01       2.01          0.00       2.01"},
  };
  for (const auto& c : cases) {
    std::vector<EstimateHistoryRecord> jobs;
    for (const auto& [hours, amount] : c.hoursAndAmounts) {
      jobs.push_back({.hours = hours, .amount = amount});
    }
    EstimateAverageRecord record;
    StoreAverageRecord(record, ComputeWeightedAverage(jobs));
    EXPECT_EQ(RecordText(record), Blanks(9) + c.stored);
  }
}

// With factor 3 the newest three jobs count. At job 42 the amounts 240, 246 and 252 give 248; job
// 43 makes it (246 + 504 + 774) / 6 = 254, so the second batch needs two jobs of the first. 42
// jobs are one batch, hence the single line for category 120.
TEST(AveragesRun, ALongGroupIsJournalledByBatchesAndAveragedAcrossThem) {
  Station station;
  SetUpForReports(station);
  station.Add(EstimatingControlRecord{.weightingFactor = "3"});
  for (int job = 1; job <= 43; ++job) station.Add(PastJob(job, "110", "870101", job * 6));
  for (int job = 1; job <= 42; ++job) station.Add(PastJob(job, "120", "870101", 7, "1.5"));
  station.Add(EstimateAverageRecord{"BROCH", "120", "9.25", "99.00"});
  station.Run<AveragesUpdate>();

  EXPECT_THAT(
      LinesOf(station.Printed()),
      ElementsAre("<NORMAL>", HasSubstr("UPDATE WEIGHTED AVERAGES"), StartsWith("KQ"), "", "", "",
                  "          Class   Cat  Prev hrs  Prev amount  Upd hrs  Upd amount",
                  "          ------  ---  --------  -----------  -------  -----------",
                  "          BROCH   110      0.00         0.00     0.00       248.00",
                  "          BROCH   110      0.00       248.00     0.00       254.00",
                  "          BROCH   120      9.25        99.00     1.50         7.00",
                  "<NORMAL><EJECT>"));
  EXPECT_THAT(ImagesIn<EstimateAverageRecord>(station),
              ElementsAre("BROCH 110           254.00  0.00     258.00        246.00     258.00",
                          "BROCH 120  1.50       7.00  1.50       7.00          7.00       7.00"));
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
}

}  // namespace
}  // namespace estimating::krclose3
