// Every program is reached from the menu and leads back to one, on a full and on a short terminal.
#include <thread>

#include "support/station.h"
#include "terminal/agency.h"

namespace estimating {
namespace {

class FromTheMenu : public Agency, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    station.Resize(GetParam(), 80);
    ASSERT_TRUE(Run("init --sample"));
    ASSERT_TRUE(OpenMenu());
  }
};

INSTANTIATE_TEST_SUITE_P(Rows, FromTheMenu, testing::Values(25, 24),
                         testing::PrintToStringParamName());

TEST_P(FromTheMenu, EachFormShowsARecordAndItsOwnHelp) {
  const struct {
    Step start;
    std::string_view record;
    std::string_view help;
  } forms[] = {
      {{"o", "Open Estimates"}, "Half-page ad for the autumn breads", "Open Estimates starts"},
      {{"c", "Customize Estimates"}, "Harvest loaves ad", "Customize Estimates adjusts"},
      {{"v", "Vendor Estimates"}, "Blue Heron Litho", "A vendor estimate sets"},
      {{"k ", "Classification Codes"}, "110 Creative direction", "A classification is"},
      {{"a", "Estimating Average"}, "Brochure or catalog", "A new estimate is priced"},
      {{"h", "Billing History"}, "Spring gear catalog 2024", "The billing history holds"},
  };
  for (const auto& [start, record, help] : forms) {
    ASSERT_TRUE(Follow({start,
                        {"", TOP_MENU},
                        {"<F4><F9>", RECORD_MENU},
                        {"", record},
                        {"?", help},
                        {"<Esc>", RECORD_MENU},
                        {"<Esc>", TOP_MENU},
                        {"<Esc>", MAIN_MENU}}));
  }

  // The control record is open for change at once, and belongs to the administration.
  ASSERT_TRUE(Follow({{"i", "Outside purchases"},
                      {"?", "The heading of the first group"},
                      {"<Esc>", "<F9>=Completed"},
                      {"<Esc>", ADMINISTRATION_MENU},
                      {"e", MAIN_MENU}}));
  station.Type("<Esc>");
  EXPECT_TRUE(station.EndsWith(0));
}

TEST_P(FromTheMenu, EachReportGoesThroughItsOptionsToTheViewerAndBack) {
  const struct {
    Step start;
    Step selection;         // and the options as they come back
    std::string_view line;  // on the first screen only with that selection
  } reports[] = {
      {{"d", "Print Degree of Completeness"}, {"2<Enter>6", "0002-0006"}, "Long trail radio spots"},
      {{"e", "Print Verification Report"}, {"3<Enter>5", "0003-0005"}, "First-home mortgage guide"},
      {{"l", "Print Abbreviated Estimate List"}, {"1<Enter>8", "0001-0008"}, "1   Estimate"},
      {{"w", "Print Weighted Average Billing"}, {"RADIO", "RADIO"}, "5.54        526.46"},
      {{"b", "Print Billing History"}, {"PRTAD", "PRTAD"}, "Newspaper or magazine ad"},
      {{"f", "Print Classification Codes"}, {"RADIO", "RADIO"}, "350  Voice talent"},
  };
  for (const auto& [start, selection, line] : reports) {
    ASSERT_TRUE(Follow({start, {"", OPTIONS}}));
    station.Type(selection.keys);
    ASSERT_TRUE(Follow({{"<F9>", VIEWER},
                        {"", line},
                        {"<Esc>", OPTIONS},
                        {"", start.answer},
                        {"", selection.answer},
                        {"<Esc>", MAIN_MENU}}));
  }
  EXPECT_EQ(TearOffPaper(), "");
}

TEST_P(FromTheMenu, EachPostingRunPrintsItsJournal) {
  ASSERT_TRUE(Follow({{"t", OPTIONS}, {"<F9>", MAIN_MENU}}));
  EXPECT_THAT(TearOffPaper(), HasSubstr("TO      0002-0015  120  004"));

  // On its own, the update of the averages does not go on to remove estimates.
  ASSERT_TRUE(Follow({{"u", OPTIONS}, {"<F9>", MAIN_MENU}}));
  EXPECT_THAT(TearOffPaper(),
              AllOf(HasSubstr("UPDATE WEIGHTED AVERAGES"), Not(HasSubstr("REMOVE"))));

  ASSERT_TRUE(Follow({{"p", OPTIONS}, {"y<F9>", LAST_QUESTION}, {"y", MAIN_MENU}}));
  EXPECT_THAT(TearOffPaper(),
              testing::ContainsRegex("ESTIMATE HISTORY.*ADDED +0001  0041.*WEIGHTED AVERAGES.*"
                                     "PRTAD +310.*REMOVE ESTIMATE RECORDS.*0001 +0007"));
  ASSERT_TRUE(Follow({{"p", OPTIONS},
                      {"<F9>", LAST_QUESTION},
                      {"y", "There are no jobs to post"},
                      {"<Esc>", MAIN_MENU}}));

  ASSERT_TRUE(
      Follow({{"r", OPTIONS}, {"12<Enter>31<Enter>24<F9>", LAST_QUESTION}, {"y", MAIN_MENU}}));
  EXPECT_THAT(TearOffPaper(), AllOf(HasSubstr("REMOVE OLD RECORDS"), HasSubstr("0002-0002")));

  // Of the sample's five estimates, one was posted and one was old.
  EXPECT_TRUE(Follow({{"l", OPTIONS}, {"<F9>", " 3   Estimates Printed."}}));
}

// While the window is too small for the form, no key reaches it: each one beeps and is dropped.
using ATooSmallWindow = Agency;

TEST_F(ATooSmallWindow, KeepsTheFormAsItWasFromEveryKey) {
  constexpr std::string_view LINE_120 =
      "120 Copywriting      004                     16.00      1440.00";
  ASSERT_TRUE(Run("init --sample"));
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(Follow({{"c", TOP_MENU}, {"<F1>2<Enter>6<Enter>", LINE_120}}));
  ASSERT_TRUE(Follow({{"<Down><Down><F2>", "Enter the employee who will do the work"}}));
  const std::string form = station.Text();

  station.Resize(20, 60);
  ASSERT_TRUE(station.Shows("make this window larger"));
  const int bells = station.Bells();
  station.Type("5<F9>");
  ASSERT_TRUE(station.Eventually([&] { return station.Bells() > bells; }));
  // Rings that follow closely are one; a later one shows that every key before it was read.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const int rung = station.Bells();
  station.Type("<Enter>");
  ASSERT_TRUE(station.Eventually([&] { return station.Bells() > rung; }));

  station.Resize(25, 80);
  ASSERT_TRUE(station.Eventually([&] { return station.Text() == form; }));
  EXPECT_TRUE(Follow({{"<Esc>", PICK_LIST}, {"", LINE_120}}));
}

}  // namespace
}  // namespace estimating
