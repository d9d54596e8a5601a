/*
 * Drives the screen that lists the estimates of closed jobs and lets the operator exclude some
 * before posting. Enter excludes the estimate at the pointer, F9 files the remaining jobs as picks
 * and hands over to KRCLOSE2, and a confirmed Esc leads back to KRMENU. The tests type keys into a
 * Station, then read its screen rows, the stored picks and the hand-over message.
 */
#include "programs/KRCLOSE/closed_job_selection.h"

#include "support/closed_jobs.h"

namespace estimating::krclose {
namespace {

class Selection : public testing::Test {
 protected:
  Selection() {
    station.session.reportOptions = "N";
    // An older pick. Whether it survives tells if a run emptied the pick file or left it alone.
    station.Add(PostingPickRecord{"0009", "0009"});
  }

  // Estimate n of client 0001 is for job n.
  void AddClosedJobs(int count) {
    Transaction transaction(station.Files().Manager());
    for (int n = 1; n <= count; ++n) {
      const std::string key = "0001" + ZeroFilled(n, 4);
      station.Add(JobWithStatus(key, "C"));
      station.Add(EstimateOfJob(key, Right(key, 4)));
    }
    transaction.Commit();
  }

  std::vector<int> PointerRows() {
    std::vector<int> rows;
    for (int row = 9; row <= 16; ++row) {
      if (station.Row(row).find("-►") != std::string::npos) rows.push_back(row);
    }
    return rows;
  }

  // The older pick must be gone too: leaving this way still empties the pick file.
  void ExpectAbandoned() {
    EXPECT_EQ(station.HandedOverTo(), "KRMENU");
    EXPECT_EQ(station.session.reportOptions + station.session.handOverMessage, "");
    EXPECT_THAT(Picks(), IsEmpty());
  }

  std::vector<std::string> Picks() { return ImagesIn<PostingPickRecord>(station); }

  Station station;
};

TEST_F(Selection, ListsTheEstimatesOfClosedJobsAndFilesWhatIsNotExcluded) {
  AddClosedJobs(2);
  // Job 0003 is open and job 0404 has no record, so neither estimate is listed.
  station.Add(JobWithStatus("00010003", "O"));
  station.Add(EstimateOfJob("00010003", "0003"));
  station.Add(EstimateOfJob("00010004", "0404"));
  station.Run<ClosedJobSelection>("<Enter>");
  EXPECT_EQ(station.Row(8), "                ┌────────Clnt-Job   Title────────────────────────┐");
  EXPECT_EQ(station.Row(9), "                │        0001-0001  Spring catalogue, 48 page    │");
  EXPECT_EQ(station.Row(10), "                │  -►   *0001-0002  Spring catalogue, 48 page    │");
  EXPECT_EQ(station.Row(11), "                │                                                │");
  EXPECT_EQ(station.Row(17), "                └────────────────────────────────────────────────┘");
  EXPECT_EQ(station.Row(23),
            " Page   1 of   1                        EXCLUDED           *SELECTED        1");
  EXPECT_THAT(station.Row(25), HasSubstr("<F9>=done ↑↓=chg ptr <Esc>=menu"));
  // A list line takes the attribute of its label in row 23, where EXCLUDED starts at column 41 and
  // *SELECTED at column 60.
  EXPECT_EQ(station.AttributeAt(9, 26), station.AttributeAt(23, 41));
  EXPECT_EQ(station.AttributeAt(10, 26), station.AttributeAt(23, 60));
  EXPECT_NE(station.AttributeAt(9, 26), station.AttributeAt(10, 26));

  station.Add(PostingPickRecord{"0001", "0001"});  // filed meanwhile at another station
  station.Type("<F9>");
  // Filing replaces what is in the file, so the pick added meanwhile for the excluded job is gone.
  EXPECT_THAT(Picks(), ElementsAre("00010002"));
  EXPECT_EQ(station.HandedOverTo(), "KRCLOSE2");
  EXPECT_EQ(station.session.handOverMessage, "N");
}

// Estimates 1 and 3 belong to job 1, estimates 2 and 4 to job 2. The keys exclude estimate 4, and
// job 2 drops out although estimate 2 is still selected.
TEST_F(Selection, AJobOfTwoEstimatesIsFiledOnceAndOnlyWhenNeitherIsExcluded) {
  AddClosedJobs(2);
  station.Add(EstimateOfJob("00010003", "0001"));
  station.Add(EstimateOfJob("00010004", "0002"));
  station.Run<ClosedJobSelection>("<Down><Down><Down><Enter><F9>");
  EXPECT_THAT(Picks(), ElementsAre("00010001"));
}

// 17 estimates at 8 to a page make 3 pages; the last has one line, so Up and Down stay on row 9
// there. The steps build on one another: in the second, Down goes round from row 16 to 9, then the
// space and Right lead to 11. The last step excludes the ninth estimate, the first on page 2.
TEST_F(Selection, PagesAndThePointerGoRound) {
  AddClosedJobs(17);
  station.Run<ClosedJobSelection>();
  const struct {
    const char* keys;
    int page;
    int pointerRow;
  } steps[] = {
      {"<Up>", 1, 16},
      {"<Down> <Right>", 1, 11},
      {"<Backspace><Left>x ", 1, 10},
      {"<PgUp>", 3, 9},
      {"<Up>", 3, 9},
      {"<Down>", 3, 9},
      {"<PgDn>", 1, 9},
      {"<PgDn><Enter>", 2, 10},
  };
  for (const auto& step : steps) {
    station.Type(step.keys);
    EXPECT_THAT(station.Row(23), StartsWith(FillTemplate(" Page ### of   3", step.page)));
    EXPECT_THAT(PointerRows(), ElementsAre(step.pointerRow)) << step.keys;
  }
  station.Type("<F9>");
  EXPECT_THAT(Picks(), testing::AllOf(SizeIs(16), Not(testing::Contains("00010009"))));
}

TEST_F(Selection, AnEmptyChoiceIsRefusedAndLeavingMustBeConfirmed) {
  AddClosedJobs(1);
  station.Run<ClosedJobSelection>("<Enter>");
  const std::string list = station.Text();
  station.Type("<F9>");
  EXPECT_THAT(station.Row(24), HasSubstr("0 estimates selected...press <Esc>..."));
  // The first Esc clears the refusal, the second brings the question, and ? is no answer to it.
  // Enter then takes the N under the cursor and returns to the list with its exclusion intact.
  station.Type("<Esc><Esc>?");
  EXPECT_EQ(station.Row(18), Blanks(25) + "Are you sure ?  ( Y/N ) N");
  EXPECT_EQ(station.Cursor(), (Place{18, 50}));
  EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_900, TONE_1000, BEEP));
  station.Type("<Enter>");
  EXPECT_EQ(station.Text(), list);
  station.Type("<Esc>y<Enter>");
  ExpectAbandoned();
}

TEST_F(Selection, WithoutAClosedJobTheChainEnds) {
  station.Run<ClosedJobSelection>();
  EXPECT_EQ(Trim(station.Row(20)), "There are no jobs to post...press <Esc>...");
  station.Type("<Esc>");
  ExpectAbandoned();
}

// 300 estimates are a full batch and fill 38 pages of 8 without a warning. One more brings the
// warning, and 300 are still filed.
TEST_F(Selection, WarnsOnlyWhenEstimatesLieBeyondAFullBatch) {
  AddClosedJobs(300);
  station.Run<ClosedJobSelection>();
  EXPECT_THAT(station.Row(23), StartsWith(" Page   1 of  38"));
  station.Add(JobWithStatus("00020001", "C"));
  station.Add(EstimateOfJob("00020001", "0001"));
  station.Run<ClosedJobSelection>();
  EXPECT_THAT(station.Row(20), StartsWith("   There are more estimates than memory..."));
  station.Type("<Esc><F9>");
  EXPECT_THAT(Picks(), SizeIs(300));
}

TEST_F(Selection, PostingAllJobsAsksNothingAndKeepsTheLastChoice) {
  station.session.reportOptions = "Y";
  station.Run<ClosedJobSelection>();
  EXPECT_EQ(station.HandedOverTo(), "KRCLOSE2");
  EXPECT_EQ(station.session.handOverMessage, "Y");
  EXPECT_THAT(Picks(), ElementsAre("00090009"));
}

// The run stops at the error before it empties the pick file, so the older pick is still there.
TEST_F(Selection, WithoutItsDictionaryEntryThePickFileIsLeftAlone) {
  station.Files().AccessFileDictionaryFile().RemoveAll("KRPICK");
  station.Run<ClosedJobSelection>();
  EXPECT_THAT(station.Text(), HasSubstr("Error 244"));
  station.Type("x");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_THAT(Picks(), ElementsAre("00090009"));
}

}  // namespace
}  // namespace estimating::krclose
