/*
 * Tests the posting of billed costs to the estimate history, first the rules by themselves, then
 * the whole run. The rule tests turn one cost into a history record or into an error that names
 * the figure. The fixture sets up a closed job with its classification; Bill adds costs to it, and
 * Post runs the program and returns the journal lines, which are checked along with the stored
 * records.
 */
#include "programs/KRCLOSE2/history_posting.h"

#include "programs/KRCLOSE2/posting_rules.h"
#include "support/closed_jobs.h"
#include "support/report_text.h"

namespace estimating::krclose2 {
namespace {

EstimatingControlRecord Control() {
  EstimatingControlRecord control{.weightingFactor = "1",
                                  .categoryType2 = {"300", "399"},
                                  .excludedCategory1 = "150",
                                  .excludedCategory2 = "160"};
  // The range with a blank start matches nothing: 610 lies below 999 and is still reported as
  // fitting no range. 300 to 399 stands in two groups, and the earlier one receives category 310.
  control.groups[0].ranges = {{{"100", "199"}, {"", "999"}}};
  control.groups[1].ranges[1] = {"300", "399"};
  control.groups[2].ranges = {{{"300", "399"}, {"500", "599"}}};
  control.groups[3].ranges[0] = {"700", "799"};
  return control;
}

// Hours are 10.25 + 2 = 12.25; blank hours stay blank, while 0 gives 2.00. 1236.25 is too long for
// six places and becomes 1236.3. The amount is 100 + 30, except in categories 300 to 399 with an
// alternate amount: there 500 + 30 - 2 gives 528. An alternate of 0 counts and gives 28, a blank
// one does not.
TEST(PostingRules, HoursAndAmountOfACost) {
  const struct {
    const char *category, *hours, *alternate, *postedHours, *postedAmount;
  } cases[] = {
      {"110", "10.25", "", " 12.25", "     130.00"},   {"110", "", "", "      ", "     130.00"},
      {"110", "1234.25", "", "1236.3", "     130.00"}, {"299", "0", "500", "  2.00", "     130.00"},
      {"300", "", "500", "      ", "     528.00"},     {"399", "", "0", "      ", "      28.00"},
      {"399", "", "", "      ", "     130.00"},        {"400", "", "500", "      ", "     130.00"},
  };
  for (const auto& c : cases) {
    const Type6Cost figures{.type6Amount = "100",
                            .type6Hours = c.hours,
                            .type6AlternateAmount = c.alternate,
                            .type6SecondHours = "2",
                            .type6SecondAmount = "30"};
    // The date goes in with the year first and is stored with the year last, 871130 as 113087.
    const EstimateHistoryRecord posting = FillHistoryRecord(
        "BROCH", BilledCost("00010041", c.category, "871130", figures), Control());
    EXPECT_EQ(RecordText(posting), Concat("BROCH ", c.category, c.postedHours, c.postedAmount,
                                          "11308700010041", Blanks(32)));
  }
}

// 999999.5 fails although its whole part has six digits, since rounding the decimal away would
// make seven. 99999999.9 + 0.11 is 100000000.01, twelve characters for eleven places.
TEST(PostingRules, AFigureThatDoesNotFitIsNamedByJobCategoryAndField) {
  const struct {
    Type6Cost figures;
    const char* words;
  } cases[] = {
      {{.type6Hours = "1000000", .type6SecondHours = "10"},
       "billed hours: 1000010 does not fit into its 6 places."},
      {{.type6Hours = "999999.5"}, "billed hours: 999999.5 does not fit into its 6 places."},
      {{.type6Amount = "99999999.9", .type6SecondAmount = "0.11"},
       "billed amount: 100000000.01 does not fit into its 11 places."},
  };
  for (const auto& c : cases) {
    try {
      FillHistoryRecord("BROCH", BilledCost("00010041", "110", "871130", c.figures), Control());
      // Reached when nothing was thrown; without it such a case would pass.
      ADD_FAILURE() << c.words;
    } catch (const Error& error) {
      EXPECT_EQ(error.what(), Concat("Job 0001-0041, category 110, ", c.words));
      EXPECT_EQ(error.FileName(), "KRHIST");
    }
  }
}

class PostingToHistory : public testing::Test {
 protected:
  PostingToHistory() {
    SetUpForReports(station);
    station.session.handOverMessage = "Y";
    station.Add(Control());
    station.Add(ClassificationRecord{.classificationCode = "BROCH", .group3Slots = {"110"}});
    station.Add(JobWithStatus("00010041", "C"));
    station.Add(EstimateOfJob("00010007", "0041"));
  }

  void Bill(std::string_view category, std::string_view date = "880105") {
    station.Add(BilledCost("00010041", category, date, {.type6Amount = "500", .type6Hours = "4"}));
  }

  // The journal of one more run, between its heading and its end.
  ReportLines Post(std::string_view keys = "") {
    station.machine.printed.clear();
    station.Run<HistoryPosting>(keys);
    ReportLines lines = LinesOf(station.Printed());
    std::erase(lines, " ");
    std::erase(lines, "<NORMAL><EJECT>");
    // The heading counts eight lines once the blank ones are erased, so the erasing must come
    // first. The minimum keeps a shorter journal from being read past its end and gives an empty
    // result.
    return {lines.begin() + std::min<ptrdiff_t>(8, std::ssize(lines)), lines.end()};
  }

  Station station;
};

// 110 is already listed and needs no new slot. Group 4 has one free slot, 80, which 710 takes, so
// 720 finds none. The excluded 150 and 160 get no journal line.
TEST_F(PostingToHistory, NewCategoriesAreFittedIntoTheirGroupOrLeftOut) {
  ClassificationRecord classification = station.Stored<ClassificationRecord>("BROCH");
  classification.group4Slots.fill("799");
  classification.BillingCategory(80).Clear();
  station.Replace(classification);
  for (const char* category : {"110", "150", "160", "310", "610", "710", "720"}) Bill(category);
  station.Add(JobCostRecord{"0001", "0041", "120", "1"});
  station.parameters.dateOrder = 0;

  EXPECT_THAT(
      Post(),
      ElementsAre("     ADDED    0001  0041  0007  BROCH   110    4.00       500.00  05-01-88",
                  "     Category 310 inserted into classification BROCH  at # 21.",
                  "     ADDED    0001  0041  0007  BROCH   310    4.00       500.00  05-01-88",
                  "     Category 610 NOT in classification BROCH  and does NOT fit a range.",
                  "     Category 710 inserted into classification BROCH  at # 80.",
                  "     ADDED    0001  0041  0007  BROCH   710    4.00       500.00  05-01-88",
                  "     Category 720 NOT in classification BROCH  and range is at maximum."));
  classification.BillingCategory(21) = "310";
  classification.BillingCategory(80) = "710";
  EXPECT_EQ(RecordText(station.Stored<ClassificationRecord>("BROCH")), RecordText(classification));
  EXPECT_THAT(station.All<EstimateHistoryRecord>(), SizeIs(3));
}

// Category 110 is full with three jobs. That of 871230 is the oldest and goes, although its month
// is the highest number; the still older job of category 109 is in another group and stays. The
// second run finds job 0041 already posted, so it replaces the figures and drops nothing.
TEST_F(PostingToHistory, AFullGroupDropsItsOldestJobAcrossAChangeOfYearAndOnlyOnce) {
  station.Add(PastJob(1, "110", "880102", 10));
  station.Add(PastJob(2, "110", "871230", 20));
  station.Add(PastJob(3, "110", "871231", 30));
  station.Add(PastJob(4, "109", "800101", 40));
  Bill("110");
  EXPECT_THAT(Post(), ElementsAre(StartsWith("     ROTATED  0001  0041")));

  station.Replace(BilledCost("00010041", "110", "880105", {.type6Amount = "600"}));
  station.session.handOverMessage = "Y";
  EXPECT_THAT(Post(), ElementsAre(StartsWith("     UPDATED  0001  0041")));
  EXPECT_THAT(ImagesIn<EstimateHistoryRecord>(station),
              ElementsAre("BROCH 109            40.0001018000090004",
                          "BROCH 110            30.0012318700090003",
                          "BROCH 110            10.0001028800090001",
                          "BROCH 110           600.0001058800010041"));
}

// The refusal of 310 must also undo the history record of 110 and the slot given to 310. The
// hand-over message keeps its Y.
TEST_F(PostingToHistory, AWriteThatFailsUndoesItsEstimateAndIsNotJournalled) {
  Bill("110");
  Bill("310");
  RefuseWrites(station, "KRHIST", "INSERT", "BROCH 310");
  Post();
  EXPECT_THAT(station.Text(), HasSubstr("Error 90"));
  station.Type("x");
  EXPECT_THAT(station.Printed(), Not(HasSubstr("BROCH")));
  EXPECT_THAT(station.All<EstimateHistoryRecord>(), IsEmpty());
  EXPECT_FALSE(station.Stored<ClassificationRecord>("BROCH").Lists("310"));
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_EQ(station.session.handOverMessage, "Y");
}

}  // namespace
}  // namespace estimating::krclose2
