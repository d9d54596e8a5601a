/*
 * Runs the billing history report over a few classifications and compares its whole output, page
 * marks included, with lines put together here. Heading builds the ten lines that open a page.
 * AddJob stores one posting; AddJobs stores a series and returns the lines it should print as, so
 * stored data and expectation stay in step. Records must be in the station before Run, which
 * returns the printed lines.
 */
#include "programs/KRBILLHX/history_report.h"

#include "support/classification_report_fixture.h"

namespace estimating::krbillhx {
namespace {

using testing::ElementsAreArray;

// Page 1 carries no eject of its own. A new classification starts again at page 1, so the page
// before it has to end with an eject.
ReportLines Heading(int page, std::string_view code, std::string_view description) {
  return {
      page == 1 ? "<NORMAL>" : "<EJECT><NORMAL>",
      "21DEC87  14:05              BILLING HISTORY REPORT                    Page    " +
          std::to_string(page),
      "KQ                             Acme Advertising                                ",
      " ",
      Concat("  Classification: ", code, "   Weight Factor : 05"),
      Concat("   ", LeftAligned(description, 40)),
      " ",
      "                                   Client Job ",
      "   Billing Category                No.    No.   Hours    Amount         Date",
      "  -------------------------------  -----  ----  ------  ------------  --------",
  };
}

const std::string COPYWRITING = "  100  Copywriting                ";
const std::string PHOTOGRAPHY = "  300  Photography and retouches  ";

class History : public ClassificationReportFixture<HistoryReport> {
 protected:
  History() { station.Add(EstimatingControlRecord{.weightingFactor = "05"}); }

  // The date is cut by positions counted from 1 into three fields of the record: "010587" gives
  // month 01, day 05 and year 87.
  void AddJob(Text<6> code, Text<3> category, Text<4> job, Number<6> hours, Number<11> amount,
              std::string_view monthDayYear) {
    station.Add(EstimateHistoryRecord{.classificationCode = code,
                                      .billingCategory = category,
                                      .hours = hours,
                                      .amount = amount,
                                      .billingMonth = Mid(monthDayYear, 1, 2),
                                      .billingDay = Mid(monthDayYear, 3, 2),
                                      .billingYear = Mid(monthDayYear, 5, 2),
                                      .clientCode = "0007",
                                      .jobNumber = job});
  }

  // Returns their lines, with the day first.
  ReportLines AddJobs(Text<6> code, Text<3> category, int count) {
    ReportLines lines;
    for (int number = 1; number <= count; ++number) {
      const std::string job = ZeroFilled(number, 4);
      // The jobs share one date, so they are expected in order of job number. Their hours are
      // blank, and so is that column.
      AddJob(code, category, job, "", "1.00", "122187");
      lines.push_back(Concat(Blanks(36), "0007  ", job, "                  1.00  21-12-87"));
    }
    return lines;
  }
};

// 18 jobs need 20 lines, two more than the jobs. 19 would need 21, so the block falls to 12 and
// the rest may run on to another page.
TEST(Block, HoldsTheWholeHistoryUpToTwentyLines) {
  EXPECT_EQ(BlockSize(18), 20);
  EXPECT_EQ(BlockSize(19), 12);
}

// Category 300 in slot 1 precedes 100 in slot 21. ANNUAL, without jobs, and POSTER, whose job
// belongs to none of its slots, get no page. The year counts before the month, so 12-21-86 is
// printed ahead of 01-05-87.
TEST_F(History, ListsTheCategoriesInSlotOrderAndTheirJobsOldestFirst) {
  AddClassification("ANNUAL", "No history", {{1, "100"}});
  AddClassification("BROCH", "Brochure", {{1, "300"}, {2, "110"}, {21, "100"}, {80, "120"}});
  AddJob("BROCH", "100", "0001", "12.5", "1250.00", "010587");
  AddJob("BROCH", "100", "0002", "3.25", "-40.10", "122186");
  AddJob("BROCH", "300", "0001", "", "900.00", "010587");
  AddJob("BROCH", "777", "0001", "", "7.00", "010587");  // in no slot
  AddClassification("POSTER", "No categories", {});
  AddJob("POSTER", "100", "0003", "", "1.00", "010587");
  AddClassification("RADIO", "Radio spot", {{1, "100"}});
  AddJob("RADIO", "100", "0004", "", "5.00", "020387");

  EXPECT_THAT(
      Run("            S"),
      ElementsAreArray(Joined({
          Heading(1, "BROCH ", "Brochure"),
          {
              PHOTOGRAPHY,
              "                                    0007  0001                900.00  01-05-87",
              "  110  110                        ",
              "",
              COPYWRITING,
              "                                    0007  0002    3.25        -40.10  12-21-86",
              "                                    0007  0001    12.5      1,250.00  01-05-87",
              "  120  120                        ",
              "<EJECT>",
          },
          Heading(1, "RADIO ", "Radio spot"),
          {
              COPYWRITING,
              "                                    0007  0004                  5.00  02-03-87",
              "<NORMAL><EJECT>",
          },
      })));
  EXPECT_EQ(station.session.programName, "KRBILLHX");
}

// Page 1 holds 10 heading lines, a category line, 41 jobs and the line of category 110, which
// makes 53. The 50 jobs of category 300 ask for a block of 12, too much for a page of 60, so that
// category starts on page 2. There the heading, a blank, the name and 48 jobs fill the 60 lines,
// and page 3 repeats the name above the last two jobs.
TEST_F(History, ACategoryNeedsRoomForItsBlockAndIsNamedAgainWhereItRunsOver) {
  station.parameters.dateOrder = 0;
  AddClassification("BROCH", "Brochure", {{1, "100"}, {2, "110"}, {3, "300"}});
  const ReportLines first = AddJobs("BROCH", "100", 41);  // 52 lines: a block of 7 still fits
  const ReportLines last = AddJobs("BROCH", "300", 50);

  EXPECT_THAT(Run("BROCH "), ElementsAreArray(Joined({
                                 Heading(1, "BROCH ", "Brochure"),
                                 {COPYWRITING},
                                 first,
                                 {"  110  110                        "},
                                 Heading(2, "BROCH ", "Brochure"),
                                 {"", PHOTOGRAPHY},
                                 ReportLines(last.begin(), last.begin() + 48),
                                 Heading(3, "BROCH ", "Brochure"),
                                 {PHOTOGRAPHY, last[48], last[49], "<NORMAL><EJECT>"},
                             })));
}

TEST_F(History, SaysSoWhenTheRangeHoldsNothing) {
  AddClassification("RADIO", "Radio spot", {{1, "100"}});
  AddJobs("RADIO", "100", 1);
  // The options hold two codes of six characters. RADIO sorts after RADIN and so lies outside the
  // range.
  EXPECT_THAT(
      Run("A     RADIN  "),
      ElementsAre("THERE ARE NO ESTIMATING BILLING HISTORY RECORDS TO PRINT", "<NORMAL><EJECT>"));
}

}  // namespace
}  // namespace estimating::krbillhx
