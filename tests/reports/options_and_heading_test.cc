/*
 * Checks how the fixed columns of the option text become a key range, and how a page heading is
 * centred between its neighbours.
 */
#include "reports/page_heading.h"
#include "reports/report_options.h"
#include "support/station.h"

namespace estimating {
namespace {

// A last key left blank takes the value of the first, but a blank first key stays blank. Jobs are
// read from place 17 on.
TEST(ReportOptions, ChoosesBetweenEstimatesAndJobsAndCompletesTheRange) {
  const struct {
    std::string options;
    bool byJob;
    KeyRange range;
  } cases[] = {
      {"", false, KeyRange::Everything(8)},
      {Blanks(32), false, KeyRange::Everything(8)},
      {"00070001", false, {"00070001", "00070001"}},
      {"        00080002", false, {"        ", "00080002"}},
      {"000700010008000200090003", false, {"00070001", "00080002"}},
      {Blanks(16) + "0009000300090005", true, {"00090003", "00090005"}},
      {Blanks(16) + "0009", true, {"0009    ", "0009    "}},
  };
  for (const auto& expected : cases) {
    const EstimateOrJobRange chosen = ReportOptions(expected.options).EstimatesOrJobs();
    EXPECT_EQ(chosen.byJob, expected.byJob) << expected.options;
    EXPECT_EQ(chosen.range, expected.range) << expected.options;
  }
  EXPECT_EQ(ReportOptions("Y123187").SortableDate(2), "871231");
}

// A title needs two blanks on its left, where the date and time take 14 places. In 79 columns 47
// letters start after (79 - 47) / 2 = 16 places and fit; 48 start after 15 and are dropped.
TEST(PageHeading, LeavesOutATitleThatWouldTouchItsNeighbours) {
  const auto line1 = [](int titleLength, int width) {
    return BuildPageHeading(std::string(titleLength, 'T'), 1, "KQ", "", width).headingLine1;
  };
  EXPECT_EQ(line1(47, 79), R"(\     \  \   \  )" + std::string(47, 'T') + "       Page ####");
  EXPECT_EQ(line1(48, 79), R"(\     \  \   \)" + Blanks(56) + "Page ####");
  EXPECT_THAT(line1(99, 131), testing::AllOf(HasSubstr("T"), SizeIs(131)));
  EXPECT_THAT(line1(100, 131), Not(HasSubstr("T")));
  EXPECT_EQ(BuildPageHeading("", 1, "KQX", std::string("\0 Ace\0\0\0\0", 9), 78).headingLine2,
            "KQ" + Blanks(35) + "Ace" + Blanks(38));
}

}  // namespace
}  // namespace estimating
