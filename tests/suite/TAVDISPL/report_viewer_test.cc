/*
 * Shows report files in the viewer and reads the result from the screen, where the report takes
 * rows 3 to 23. View writes a file and runs the viewer on it; tests that call Run themselves
 * prepare the file in another way or leave it out.
 */
#include "suite/TAVDISPL/report_viewer.h"

#include <fstream>

#include "base/code_page.h"
#include "support/station.h"

namespace estimating::tavdispl {
namespace {

class Viewer : public testing::Test {
 protected:
  Viewer() { station.session.nextProgram = "TAVROPTS"; }

  std::filesystem::path Path() const { return station.Folder() / "REPORT.001"; }

  void View(std::string_view report) {
    // Binary mode keeps the bytes as given, and the temporary stream closes the file before the
    // viewer opens it.
    std::ofstream(Path(), std::ios::binary) << report;
    station.Run<ReportViewer>();
  }

  Station station;
};

TEST_F(Viewer, ShowsEjectsAsRulesAndNoControlStrings) {
  // This control string contains a form feed of its own, which must not be taken for an eject.
  station.session.normalPrintSetup = "\x1B\f0";
  station.session.widePrintSetup = "\x1BW\r\x0F";
  // The first literal is split because "Caf" consists of hex digits and would be read as part of
  // \x0F. $$END is removed only at the end of the report, and the line ending after the second
  // eject adds no blank row.
  View(
      "\x1BW\r\x0F"
      "Caf\x82 $$END\r\n\f\x1B\f0Page 2\r\nStopped\x1B\f0\f\r\nLast$$END\r\n");
  const std::string rule = ToUtf8(std::string(80, '\xC4'));
  int row = 3;
  for (const std::string& expected :
       std::vector<std::string>{"Café $$END", rule, "Page 2", "Stopped", rule, "Last", ""}) {
    EXPECT_EQ(station.Row(row++), expected);
  }
  station.Type("<Esc>");
  EXPECT_EQ(station.HandedOverTo(), "TAVROPTS");
}

TEST_F(Viewer, KeysMoveWithinTheReport) {
  std::string report;
  for (int line = 1; line <= 50; ++line) {
    report += Concat(line == 10 ? "\f" : "", LeftAligned(std::to_string(line), 130), "|\r\n");
  }
  View(report);
  const std::pair<std::string, std::string> steps[] = {
      {"<Up><Left>", "1"},
      {"<Down>", "2"},
      {"<PgDn>", "22"},
      {"<PgDn>", "30"},
      {"<Down><PgUp>", ToUtf8(std::string(80, '\xC4'))},
      {"<Up>", "9"},
      {"<End>", "30"},
      {"<Right><Right><Right>", Blanks(79) + "|"},
      {"<Home>", "1"},
  };
  for (const auto& [keys, topRow] : steps) {
    station.Type(keys);
    EXPECT_EQ(station.Row(3), topRow) << keys;
  }
  EXPECT_THAT(station.Row(24), HasSubstr("Columns 1-80, more to the right"));
}

TEST_F(Viewer, ReadsOnlyWhatItShows) {
  // A hole of 100 GB, which takes no room, and has no line ending in it.
  std::ofstream(Path(), std::ios::binary).write("First\r\n", 7).seekp(100'000'000'000)
      << "\r\nLast\r\n";
  station.Run<ReportViewer>("<PgDn><PgUp>");
  EXPECT_EQ(station.Row(3), "First");
  station.Type("<End><PgUp><PgDn><PgDn>");
  // Last stands in the bottom row, so the hole has to fill the rows above it although it has no
  // line ending.
  EXPECT_EQ(station.Row(23), "Last");
}

TEST_F(Viewer, CopesWithAMissingOrEmptyFile) {
  station.Run<ReportViewer>();
  EXPECT_THAT(station.Row(25), HasSubstr("There is no report to display."));
  station.Type("<Esc>");
  EXPECT_EQ(station.HandedOverTo(), "TAVROPTS");

  View("");
  // With no lines at all, none of these keys may move the view or fail.
  station.Type("<End><PgDn><Up><Right>");
  EXPECT_THAT(station.Row(24), HasSubstr("End of report"));
}

}  // namespace
}  // namespace estimating::tavdispl
