// A figure loaded anywhere in its field reads as the figure it is, to every program.
#include <fstream>

#include "records/billing_records.h"
#include "records/estimate_records.h"
#include "support/station.h"
#include "terminal/agency.h"

namespace estimating {
namespace {

class LoadedFigures : public Agency {
 protected:
  void SetUp() override { ASSERT_TRUE(Run("init --sample")); }

  // Dumps `file`, puts `text` at `offset` of the line that begins with `lineStart`, and loads the
  // file back in the plain form.
  testing::AssertionResult Edit(std::string_view file, std::string_view lineStart, size_t offset,
                                std::string_view text) {
    const std::filesystem::path path = root.Path() / file;
    const std::string word = ShellWord(path.native());
    if (auto dumped = Run(Concat("dump ", file, " > ", word)); !dumped) return dumped;
    std::string lines = ReadWholeFile(path);
    // With a newline before the first line, the newline before a line stands where the line does.
    const size_t start = Concat("\n", lines).find(Concat("\n", lineStart));
    if (start == std::string::npos) {
      return testing::AssertionFailure() << lineStart << " is not in " << file;
    }
    lines.replace(start + offset, text.size(), text);
    std::ofstream(path) << lines;
    return Run(Concat("load ", file, " ", word, " --replace"));
  }
};

// The history takes billed hours only where the last six places of the field are not blank.
TEST_F(LoadedFigures, BilledHoursPlacedToTheLeftArePosted) {
  const size_t hours = offsetof(JobCostRecord, overlay) + offsetof(Type6Cost, type6Hours);
  ASSERT_TRUE(Edit("RNMASTER", "000100421006", hours, "11      "));
  ASSERT_TRUE(Load("JOB", "clientCode,jobNumber,jobStatus\n1,42,C\n"));
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(Follow({{"p", OPTIONS}, {"y<F9>", LAST_QUESTION}, {"y", MAIN_MENU}}));
  // (5 x 11.00 + 4 x 8.75 + 3 x 11.25 + 2 x 9.00 + 12.25) / 15 = 10.27
  EXPECT_THAT(TearOffPaper(),
              AllOf(HasSubstr("ROTATED  0001  0042  0008  BROCH   100   11.00      1045.00"),
                    HasSubstr("BROCH   100     10.05       954.75    10.27       975.33")));
}

// A line is revised only where a figure changed, which is told by the text of its fields.
TEST_F(LoadedFigures, ALineWithItsOwnFiguresPlacedToTheLeftIsNotRevised) {
  ASSERT_TRUE(Edit("KRBILEST", "00030005110", offsetof(BillingEstimateLineRecord, estimatedHours),
                   "4.75  523        "));
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(Follow({{"c", TOP_MENU},
                      {"<F1>3<Enter>5<Enter>", "110 "},
                      {"<Down><F2>", "Enter the employee who will do the work"},
                      {"2<Enter><F9>", PICK_LIST}}));
  EXPECT_THAT(station.Text(), AllOf(Not(HasSubstr("Say why")), HasSubstr("4.75       523.00")));
  const std::filesystem::path lines = root.Path() / "lines";
  ASSERT_TRUE(Run(Concat("dump KRBILEST > ", ShellWord(lines.native()))));
  EXPECT_THAT(ReadWholeFile(lines), HasSubstr("00030005110002      4.75     523.00C"));
}

}  // namespace
}  // namespace estimating
