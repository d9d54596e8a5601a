/*
 * Runs the posting of estimate lines to the job traffic file and compares the printed journal, the
 * task records and the program handed over to next. The fixture sets three ranges of categories;
 * tests add estimates and lines for client 0007, then run with an options string. Its first 16
 * characters select estimates, the next 16 jobs, and up to three letters switch on the category
 * ranges for new tasks, while existing tasks are updated whatever the letters. A failure undoes
 * what was not yet committed.
 */
#include "programs/KRTOTRAF/traffic_posting.h"

#include "store/database.h"
#include "support/report_text.h"

namespace estimating::krtotraf {
namespace {

using testing::ElementsAreArray;

const std::string EVERY_ESTIMATE = Blanks(32);

ReportLines Heading(int page) {
  return {
      page == 1 ? "<NORMAL>" : "<EJECT><NORMAL>",
      "",
      "21DEC87  14:05         POST ESTIMATES TO JOB TRAFFICKING              Page    " +
          std::to_string(page),
      "KQ                             Acme Advertising                                ",
      "",
      "     Action  Clnt Job   Tsk  Empl    Due     Stat  Hours  Amount",
      "     ------  ---------  ---  ----  --------  ----  -----  ------",
  };
}

const ReportLines END = {"<NORMAL><EJECT>"};

class Trafficking : public testing::Test {
 protected:
  Trafficking() {
    SetUpForReports(station);
    // Both ends of a range belong to it, as 199, 300 and 599 show below; 200 lies in none of them
    // and is not posted.
    station.Add(EstimatingControlRecord{.categoryType1 = {"100", "199"},
                                        .categoryType2 = {"300", "399"},
                                        .categoryType3 = {"500", "599"}});
  }

  // All are client 0007's, and due on 15 January 1988.
  void AddEstimate(Text<4> estimate, Text<4> job) {
    station.Add(EstimateMasterRecord{.clientCode = "0007",
                                     .jobNumber = job,
                                     .estimateNumber = estimate,
                                     .dueMonth = "01",
                                     .dueDay = "15",
                                     .dueYear = "88"});
  }

  // The default amount of 1.00 matters: a line with neither hours nor amount adds no task. A test
  // that needs such a line passes both as blanks.
  static BillingEstimateLineRecord Line(Text<4> estimate, Text<4> job, Text<3> category,
                                        Text<3> employee = "", Hours<6> hours = "",
                                        Number<11> amount = "1.00") {
    return {.clientCode = "0007",
            .estimateNumber = estimate,
            .billingCategory = category,
            .employeeCode = employee,
            .estimatedHours = hours,
            .estimatedAmount = amount,
            .jobNumber = job};
  }

  template <class... Fields>
  void AddLine(const Fields&... fields) {
    station.Add(Line(fields...));
  }

  ReportLines Run(std::string_view options, std::string_view keys = "") {
    station.machine.printed.clear();
    station.session.reportOptions = options;
    station.Run<TrafficPosting>(keys);
    return LinesOf(station.Printed());
  }

  std::vector<std::string> TaskImages() {
    std::vector<std::string> images;
    for (const auto& task : station.All<JobTaskRecord>()) images.emplace_back(RecordText(task));
    return images;
  }

  // As job-category.
  std::vector<std::string> TasksAddedBy(std::string_view options, std::string_view keys = "") {
    // Tasks of an earlier run must go first, since a task that is already there is not added again
    // and would also be listed as if this run had added it.
    station.Files().AccessJobTaskFile().RemoveAll("0007");
    Run(options, keys);
    std::vector<std::string> tasks;
    for (const auto& task : station.All<JobTaskRecord>()) {
      tasks.push_back(Concat(task.jobNumber, "-", task.taskCode));
    }
    return tasks;
  }

  Station station;
};

TEST_F(Trafficking, AddsATaskForEachEstimatedLineOfAJobOnce) {
  station.Add(TraffickingControlRecord{.defaultTaskStatus = "NEW"});
  AddEstimate("0001", "0042");
  AddLine("0001", "0042", "100", "", "2.50", "212.50");
  AddLine("0001", "0042", "110", "005", "", "");
  AddLine("0001", "", "120");
  AddLine("0001", "0099", "300", "000", "", "1500.49");
  AddEstimate("0002", "0043");
  AddEstimate("0003", "0044");
  AddLine("0003", "0044", "100", "005", "8.00", "");

  EXPECT_THAT(Run(EVERY_ESTIMATE + "YYY"),
              ElementsAreArray(Joined({
                  Heading(1),
                  {"     ADDED   0007-0042  100  00    01-15-88   NEW      2     213",
                   "     ADDED   0007-0099  300  000   01-15-88   NEW      0    1500", "",
                   "     ADDED   0007-0044  100  005   01-15-88   NEW      8       0", ""},
                  END,
              })));
  // Records come back in order of job and category, so 0044 stands before 0099, though the journal
  // follows the estimates.
  EXPECT_THAT(TaskImages(),
              ElementsAre("00070042100011588   00             NEW1221871405   2   213      ",
                          "00070044100011588   005            NEW1221871405   8     0      ",
                          "00070099300011588   000            NEW1221871405   0  1500      "));
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_EQ(Run(EVERY_ESTIMATE + "YYY"), Joined({Heading(1), END}));
}

TEST_F(Trafficking, UpdatesTasksOfAnyCategoryAndKeepsWhatIsTheTrafficDepartments) {
  station.parameters.dateOrder = 0;
  // The letters abc, defghijklmno and pqrstu fill fields that the posting must carry through
  // unchanged, so an overwritten position shows in the image.
  for (const char* image : {"00070042100113087abc004defghijklmnoWIP0101870900  12   100pqrstu",
                            "00070042110113087   00             WIP0101870900  12   100      ",
                            "00070042120113087   00             WIP0101870900  12   100      "}) {
    station.Add(RecordFrom<JobTaskRecord>(image));
  }
  AddEstimate("0001", "0042");
  // One grown figure brings both along: 13.40 hours exceed 12 by a whole unit, so the amount too
  // is replaced, though 90 is less than 100. Employee 004 stays because the task already has one.
  AddLine("0001", "0042", "100", "005", "13.40", "90.00");
  // Here the employee alone causes the update, and the line's blank figures turn the 12 and 100
  // into zeros.
  AddLine("0001", "0042", "110", "123", "", "");
  AddLine("0001", "0042", "120", "", "1.00", "1.00");

  EXPECT_THAT(Run(EVERY_ESTIMATE + "NNN"),
              ElementsAreArray(Joined({
                  Heading(1),
                  {"     FROM    0007-0042  100  004   30-11-87   WIP     12     100",
                   "     TO      0007-0042  100  004   30-11-87   WIP     13      90",
                   "     FROM    0007-0042  110  00    30-11-87   WIP     12     100",
                   "     TO      0007-0042  110  123   30-11-87   WIP      0       0", ""},
                  END,
              })));
  // Changed tasks take the run's stamp of 122187 1405; task 120 keeps its old one.
  EXPECT_THAT(TaskImages(),
              ElementsAre("00070042100113087abc004defghijklmnoWIP1221871405  13    90pqrstu",
                          "00070042110113087   123            WIP1221871405   0     0      ",
                          "00070042120113087   00             WIP0101870900  12   100      "));
}

// A task is never given other figures than its line's: the run stops, and what it had not committed
// is undone with its journal lines. Once the line is mended, the next run posts it.
TEST_F(Trafficking, AFigureTooLargeForATaskStopsTheRunAndLeavesTheTaskAsItWas) {
  const std::string task = "00070042100113087   00             WIP0101870900   6   523      ";
  station.Add(RecordFrom<JobTaskRecord>(task));
  AddEstimate("0001", "0043");
  // Estimate 0001 is posted before the failing one, so there is an uncommitted new task to undo.
  AddLine("0001", "0043", "100", "", "1.00", "1.00");
  AddEstimate("0002", "0042");
  // The amount of 1000000.00 is too large as well, but the hours are refused first and the message
  // names only them.
  AddLine("0002", "0042", "100", "", "12000", "1000000.00");

  Run(EVERY_ESTIMATE + "YYY");
  EXPECT_EQ(station.BoxWords(),
            "Error 90: Estimate 0007-0002, category 100, task hours: 12000 does not fit into its 4 "
            "places. File KWMASTER Station 001 Press any key to continue.");
  station.Type("x");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_EQ(LinesOf(station.Printed()), Heading(1));
  EXPECT_THAT(TaskImages(), ElementsAre(task));

  station.Replace(Line("0002", "0042", "100", "", "9999.4", "999999.00"));
  EXPECT_THAT(Run(EVERY_ESTIMATE + "YYY"),
              ElementsAreArray(Joined({
                  Heading(1),
                  {"     ADDED   0007-0043  100  00    01-15-88            1       1", "",
                   "     FROM    0007-0042  100  00    11-30-87   WIP      6     523",
                   "     TO      0007-0042  100  00    11-30-87   WIP   9999  999999", ""},
                  END,
              })));
}

TEST_F(Trafficking, TheOptionsChooseEstimatesOrJobsAndTypesOfCategory) {
  AddEstimate("0001", "0043");
  for (const char* category : {"199", "200", "300", "599"}) AddLine("0001", "0043", category);
  AddEstimate("0002", "0042");
  AddLine("0002", "0042", "100");

  const std::string first = LeftAligned("00070001", 32);
  EXPECT_THAT(TasksAddedBy(first + "YNN"), ElementsAre("0043-199"));
  EXPECT_THAT(TasksAddedBy(first + "NYN"), ElementsAre("0043-300"));
  EXPECT_THAT(TasksAddedBy(first + "NNY"), ElementsAre("0043-599"));
  // An estimate range without an end means that one estimate, and it overrules the job range: 0002
  // belongs to job 0042, so job 0043 given beside it has no effect.
  EXPECT_THAT(TasksAddedBy("00070002        00070043        YYY"), ElementsAre("0042-100"));
  EXPECT_THAT(TasksAddedBy("                0007000100070042YYY"), ElementsAre("0042-100"));
  // Selecting by job makes the run hand over to TAVROPTS instead of KRMENU.
  EXPECT_EQ(station.HandedOverTo(), "TAVROPTS");
  // Esc after the first estimate ends the run before estimate 0002, whose category 100 would
  // otherwise qualify.
  EXPECT_THAT(TasksAddedBy(EVERY_ESTIMATE + "YNN", "<Idle><!Esc>"), ElementsAre("0043-199"));

  Run("                0007004200070043", "<Idle><!F10>");
  EXPECT_EQ(Trim(station.Row(15)), "0007-0002") << "Jobs too are shown by their estimate.";
}

// Without a trafficking control record, so the status is blank.
TEST_F(Trafficking, APageTakes52LinesAndNoGapAfterThem) {
  AddEstimate("0001", "0042");
  AddEstimate("0002", "0042");
  ReportLines lines;
  // The 53rd line belongs to another estimate, so the blank line that closes the first estimate
  // would fall just after a full page. It is dropped there, and only the last estimate gets one.
  for (int category = 100; category <= 152; ++category) {
    AddLine(category < 152 ? "0001" : "0002", "0042", std::to_string(category));
    lines.push_back("     ADDED   0007-0042  " + std::to_string(category) +
                    "  00    01-15-88            0       1");
  }
  EXPECT_THAT(Run(EVERY_ESTIMATE + "Y"),
              ElementsAreArray(Joined({Heading(1),
                                       ReportLines(lines.begin(), lines.end() - 1),
                                       Heading(2),
                                       {lines.back(), ""},
                                       END})));
}

TEST_F(Trafficking, ARefusedWriteUndoesTheEstimateAndIsNotJournalled) {
  AddEstimate("0001", "0042");
  AddLine("0001", "0042", "100");
  AddLine("0001", "0042", "110");
  // Once a row exists, RAISE(IGNORE) makes SQLite skip the insert without reporting an error. The
  // first task goes in and the second silently does not, so the program has to notice that no row
  // was written, then undo the first.
  Database(station.Folder() / "estimating.db", std::chrono::seconds(1))
      .Execute(
          "CREATE TRIGGER refuse BEFORE INSERT ON KWMASTER WHEN EXISTS (SELECT 1 FROM KWMASTER) "
          "BEGIN SELECT RAISE(IGNORE); END");

  Run(EVERY_ESTIMATE + "Y");
  EXPECT_THAT(station.Text(), HasSubstr("Error 90"));
  station.Type("x");
  EXPECT_EQ(LinesOf(station.Printed()), Heading(1));
  EXPECT_THAT(TaskImages(), IsEmpty());
}

TEST_F(Trafficking, WithoutTheLinkItSaysSoAndTouchesNothing) {
  station.parameters.jobTraffickingFlag = ' ';
  // Makes any use of the printer a failure, as the refusal must come before the journal's heading.
  station.machine.beforeOutput = [] { ADD_FAILURE() << "The printer was used."; };
  AddEstimate("0001", "0042");
  AddLine("0001", "0042", "100");

  Run(EVERY_ESTIMATE + "YYY");
  EXPECT_EQ(Trim(station.Row(25)),
            "Job Trafficking NOT installed and activated...press <Esc> for the menu.");
  EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_900));
  station.Type("<Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_THAT(TaskImages(), IsEmpty());
}

}  // namespace
}  // namespace estimating::krtotraf
