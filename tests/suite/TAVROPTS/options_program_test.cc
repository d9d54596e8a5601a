/*
 * Types keystrokes into the options form that comes before a report or closing program, then
 * checks the option string it leaves behind. Ask puts the program's name and earlier options into
 * the session and runs OptionsProgram on the keys; the outcome is read back from the same station,
 * as the option string, the next program, the screen and the cursor. The option strings have fixed
 * columns, so the expected values spell out their blanks.
 */
#include "suite/TAVROPTS/options_program.h"

#include "support/station.h"

namespace estimating::tavropts {
namespace {

class Options : public testing::Test {
 protected:
  // Both inputs must be in the session before the run. Leaving out `earlier` empties the options,
  // so a second Ask in one test does not start from the first one's result.
  void Ask(const std::string& program, std::string_view keys, const std::string& earlier = "") {
    station.session.unlistedItems[OPTIONS_FOR_ITEM] = program;
    station.session.reportOptions = earlier;
    station.Run<OptionsProgram>(keys);
  }
  const std::string& Given() const { return station.session.reportOptions; }

  Station station;
};

TEST_F(Options, StartEachProgramWithItsAnswersInPlaceAndNoOldMessage) {
  // The two KRPROGRS strings are both 44 long: 16 blanks, 000A0004 and 8 blanks make 32, 022988
  // brings it to 38, and a number of three places and three letters end it. So 50 is stored with a
  // blank before it, which keeps the letters in their columns.
  const struct {
    std::string program, keys, options;
  } cases[] = {
      {"KRPROGRS", "<F9>", Blanks(38) + "100ANS"},
      {"KRPROGRS",
       "<Down><Down>a<Enter>4<Down><Down>2<Enter>29<Enter>88<Enter>m<Enter>50<Enter>y<Enter>p<F9>",
       Blanks(16) + "000A0004" + Blanks(8) + "022988 50MYP"},
      {"KRVERRPT", "<F9>", Blanks(16) + "S"},
      {"KRBRIEF", "<Down><Down>p<Enter>7<Enter>2<F9>", "00070002        P"},
      {"KRMEANRP", "ad<Enter>tv<Enter><Enter>y<F9>", "AD    TV    NYS"},
      {"KRBILLHX", "<Enter>tv<F9>", "      TV    S"},
      {"KRGRPLST", "<Down><Down>a<F9>", Blanks(12) + "AS"},
      {"KRCLOSE", "<F9>y", "N"},
      {"KRCLOSE3", "<Enter><F9>", ""},
      {"KRTOTRAF", "<Down><Down><Down><Down><Down>y<F9>", Blanks(32) + "YYN"},
      {"KRSWEEP", "<Down>y<F9>y", "      Y"},
  };
  for (const auto& [program, keys, options] : cases) {
    // An old message is planted before each run, or the check that it is gone would prove nothing.
    station.session.handOverMessage = "YPOST";
    Ask(program, keys);
    EXPECT_EQ(station.HandedOverTo(), program) << keys;
    EXPECT_EQ(Given(), options) << program;
    EXPECT_EQ(station.session.handOverMessage, "");
  }
}

TEST_F(Options, CompleteARangeThatIsHalfFilled) {
  // A 7 alone becomes 0007 0001 to 0007 9999: the missing end repeats the 7, and the second
  // numbers take the lowest and highest values. An end alone leaves the start blank.
  const std::pair<std::string, std::string> cases[] = {
      {"7", "0007000100079999"},
      {"7<Down>9", "0007000100099999"},
      {"7<Enter>5<Enter>7", "0007000500079999"},
      {"7<Enter>5<Enter><Enter>8", "0007000500070008"},
      {"<Down>9", "        00099999"},
      {"<Down><Down>7", Blanks(16) + "0007000100079999"},
  };
  for (const auto& [keys, ranges] : cases) {
    Ask("KRTOTRAF", keys + "<F9>");
    EXPECT_EQ(Given(), LeftAligned(ranges, 32) + "YNN") << keys;
  }
}

TEST_F(Options, RefuseWhatWouldSelectNothingOrBeIgnored) {
  // The last date begins as 1-31-87; <Home>2 then makes it 2-31-87, so the parts must be judged
  // together and not just as they are typed.
  const struct {
    std::string program, keys, message;
    Place cursor;
  } cases[] = {
      {"KRPROGRS", "<Enter>5", "needs its client", {6, 42}},
      {"KRPROGRS", "<Down><Enter>5", "needs its client", {7, 42}},
      {"KRPROGRS", "7<Down>3", "ends before it begins", {7, 42}},
      {"KRPROGRS", "7<Down><Down>7", "not both", {9, 42}},
      {"KRBILLHX", "tv<Enter>ad", "ends before it begins", {7, 42}},
      {"KRBILLHX", "<Down><Down>x<Up>", "not a valid entry", {9, 42}},
      {"KRBILLHX", "<Down><Down> ", "not a valid entry", {9, 42}},
      {"KRSWEEP", "12", "date that exists", {7, 45}},
      {"KRSWEEP", "1<Enter>31<Enter>87<Home>2", "date that exists", {7, 45}},
  };
  for (const auto& [program, keys, message, cursor] : cases) {
    Ask(program, keys + "<F9>");
    EXPECT_FALSE(station.Ended()) << keys;
    EXPECT_THAT(station.Row(25), HasSubstr(message)) << keys;
    EXPECT_EQ(station.Cursor(), cursor) << keys;
  }
}

TEST_F(Options, ThePurgeSaysWhatGoesAndStartsOnlyOnYes) {
  // With order 0 the day is typed and shown first, yet the options hold the month first: 31, 1, 87
  // is stored as 013187.
  station.parameters.dateOrder = 0;
  Ask("KRSWEEP", "31<Enter>1<Enter>87<F9>");
  EXPECT_THAT(station.Row(7), HasSubstr("31-01-87  DD-MM-YY"));
  EXPECT_THAT(station.Text(), HasSubstr("on or before 31-01-87"));
  EXPECT_THAT(station.Text(), HasSubstr("not yet posted"));

  // The question is already up from the F9 in Ask. F9, Enter, Escape and n must each fail to count
  // as a yes.
  station.Type("<F9><F9><Enter><F9><Esc><F9>n");
  EXPECT_FALSE(station.Ended());
  EXPECT_THAT(station.Text(), Not(HasSubstr("Go on?")));
  station.Type("<F9>y");
  EXPECT_EQ(Given(), "013187N");
}

TEST_F(Options, ThoseThatComeBackAreShownAgainAndDroppedOnEscape) {
  Ask("KRBRIEF", "", "0007000100079999");
  EXPECT_THAT(station.Row(7), HasSubstr("0007-9999"));
  EXPECT_THAT(station.Row(9), HasSubstr("P  S=screen"));
  EXPECT_THAT(station.Row(25), HasSubstr("Blank for all estimates"));
  station.Type("?");
  EXPECT_THAT(station.Text(), HasSubstr("One estimate: fill in"));
  // The first Escape closes the help that the question mark opened; the second leaves the form and
  // drops the options.
  station.Type("<Esc><Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_EQ(Given(), "");

  Ask("KRCLOSE4", "<Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
}

}  // namespace
}  // namespace estimating::tavropts
