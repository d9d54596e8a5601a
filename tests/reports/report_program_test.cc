/*
 * Runs a small client list through the common report shell, to check what the shell does around
 * any report. The options in the session choose the range and the destination, the keys steer the
 * run, and the station records what was printed, what is on the screen and which program comes
 * next. Failures are injected at the output, in a record or in the machine, and must lead to a
 * clean exit with the session reset.
 */
#include "reports/report.h"
#include "support/report_text.h"

namespace estimating {
namespace {

// Lists the clients of a range, and fails at one named "Broken".
class ClientList final : public Report<ClientRecord> {
 public:
  // Places 1 to 8 hold the first and last client code, and place 9 the destination: P, S or blank.
  explicit ClientList(Frame& frame)
      : RecordLoop(frame, {.programTitle = "Clients",
                           .rangePositions = 8,
                           .destinationPosition = 9,
                           .enlargesHandleTable = true}) {}

 private:
  void ParseReportOptions() override { SelectRange(Options().Range(1, 4)); }
  void ProcessReportRecord(const ClientRecord& client) override {
    if (client.clientName == "Broken") throw Error(ERR_POSTING, "Broken.");
    output_.Print(client.clientCode);
    output_.TabTo(7);
    // Reads the client again through the shared file, so that this second path is also held to the
    // moment at which the report began.
    output_.PrintLine(TrimRight(files_.AccessClientFile().LookUp(client.clientCode).clientName));
  }
};

const ReportLines WHOLE_LIST = {"0001  Ames", "0002  Bell", "<NORMAL><EJECT>"};

class ReportShell : public testing::Test {
 protected:
  ReportShell() {
    SetUpForReports(station);
    station.Add(ClientRecord{.clientCode = "0001", .clientName = "Ames"});
    station.Add(ClientRecord{.clientCode = "0002", .clientName = "Bell"});
  }

  void Run(std::string_view options, std::string_view keys = "") {
    station.session.reportOptions = options;
    station.Run<ClientList>(keys);
  }

  void FailOutput(ErrorNumber number, std::function<bool(int call)> when) {
    // The counter lives in the hook and starts at 1 for the first output. Attempts that fail are
    // counted too, so a retry has the next number.
    station.machine.beforeOutput = [=, call = 0]() mutable {
      if (when(++call)) throw Error(number, "The device failed.");
    };
  }

  Station station;
};

// The program started and the one noted as next can differ: with S the display comes first and
// TAVROPTS stays noted. Empty options and nine blanks are different cases, and only the blanks
// lead back to the menu. Every way out resets the file numbers.
TEST_F(ReportShell, ChoosesTheNextProgram) {
  const struct {
    std::string options, keys, target, nextProgram, optionsAfter;
  } cases[] = {
      {"         ", "", "KRMENU", "KRMENU", ""},
      {"", "", "TAVROPTS", "TAVROPTS", ""},
      {"0001    P", "", "TAVROPTS", "TAVROPTS", "0001    P"},
      {"        S", "", "TAVDISPL", "TAVROPTS", "        S"},
      {"        S", "<!Esc>", "TAVROPTS", "KRMENU", "        S"},
      {"         ", "<!Esc>", "TAVROPTS", "KRMENU", "         "},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE("'" + expected.options + "' " + expected.keys);
    Run(expected.options, expected.keys);
    EXPECT_EQ(station.HandedOverTo(), expected.target);
    EXPECT_EQ(station.session.nextProgram, expected.nextProgram);
    EXPECT_EQ(station.session.reportOptions, expected.optionsAfter);
    EXPECT_EQ(station.session.sessionMarker, "2");
    EXPECT_EQ(station.session.fileNumberState, FileNumberState{});
  }
}

TEST_F(ReportShell, OnlyF10ResumesAndTheReportKeepsToOneMoment) {
  Run("", "<Idle><!F10><Esc>x");
  EXPECT_THAT(station.Row(25), HasSubstr("Press <F10> to continue printing."));
  EXPECT_EQ(station.Row(13), Blanks(34) + "WORKING  ON");
  EXPECT_EQ(station.Row(15), Blanks(35) + "0001");

  // The second client changes while the report is paused before its line. The list must still show
  // Bell, as it was at the start.
  station.Replace(ClientRecord{.clientCode = "0002", .clientName = "Changed meanwhile"});
  station.Type("<F10>");
  EXPECT_EQ(LinesOf(station.Printed()), WHOLE_LIST);
}

// Escape, carriage return, line feed, form feed and delete in a name each become a question mark,
// while the byte 82 stays. The same escape and form feed pass when they come from the session's
// eject code.
TEST_F(ReportShell, ControlCodesPassOnlyFromTheSession) {
  station.session.pageEject = "\x1B\f";
  station.Replace(ClientRecord{.clientCode = "0001", .clientName = "A\x1B[2J\r\n\f\x7F\x82"});
  Run("0001");
  EXPECT_EQ(station.Printed(), "0001  A?[2J????\x82\r\n<NORMAL>\x1B\f\r\n");
}

// Each of 250 lines takes 38 characters and a line end, 10,000 bytes in all, enough to force a
// flush before the end.
TEST_F(ReportShell, APrinterThatRecoversLosesAndDoublesNothing) {
  ReportLines expected;
  for (int code = 1000; code < 1250; ++code) {
    station.Add(
        ClientRecord{.clientCode = std::to_string(code), .clientName = std::string(32, 'N')});
    expected.push_back(std::to_string(code) + "  " + std::string(32, 'N'));
  }
  // Opening, one flush on the way and closing each succeed at the third try.
  FailOutput(ERR_OUT_OF_PAPER, [](int call) { return call % 3 != 0; });
  // Three outputs with two failures each need six answers. Five are given here, so the message
  // must still be showing for the sixth.
  Run("10009999", "<Enter><Enter><Enter><Enter><Enter>");
  EXPECT_THAT(station.Row(25), HasSubstr(station.session.printerErrorText));
  station.Type("<Enter>");
  EXPECT_EQ(LinesOf(station.Printed()), Joined({expected, {"<NORMAL><EJECT>"}}));
  EXPECT_EQ(station.HandedOverTo(), "TAVROPTS");
}

TEST_F(ReportShell, EscAtThePrinterMessageReturnsToTheCaller) {
  FailOutput(ERR_DEVICE_FAULT, [](int call) { return call > 1; });
  Run("0001", "<Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
  EXPECT_EQ(station.session.fileNumberState, FileNumberState{});
}

// A report for the screen goes to a file, which must disappear whether the device or a record
// fails.
TEST_F(ReportShell, AFailedRunLeavesNoReportFile) {
  FailOutput(ERR_FILE_ACCESS, [](int call) { return call == 2; });
  Run("        S");
  EXPECT_THAT(station.Text(), testing::AllOf(HasSubstr("Error 210"), HasSubstr("REPORT.001")));
  station.Type("x");
  EXPECT_THAT(station.machine.reportFiles, IsEmpty());

  // The hook is still set, but its count has passed 2, so this time only the record named Broken
  // stops the run.
  station.Add(ClientRecord{.clientCode = "0003", .clientName = "Broken"});
  Run("        S", "x");
  EXPECT_THAT(station.machine.reportFiles, IsEmpty());
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
}

// Each key answers one message. When the menu is missing as well, a second message follows before
// VXMENU is tried; when that is missing too, a third ends the session with a failure.
TEST_F(ReportShell, ErrorsLeadToTheCallerThenTheMenuThenOut) {
  station.machine.fileLimitCanBeRaised = false;
  Run("");
  EXPECT_THAT(station.Text(), HasSubstr("Error 111"));
  station.Type("x");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");

  station.machine.fileLimitCanBeRaised = true;
  station.session.fileNumberState.fill(1);
  station.machine.missingPrograms = {"KRMENU"};
  Run("", "xx");
  EXPECT_EQ(station.HandedOverTo(), "VXMENU");

  station.machine.missingPrograms = {"KRMENU", "VXMENU"};
  Run("", "xxx");
  EXPECT_THAT(station.Row(25), HasSubstr("*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***"));
  EXPECT_THAT(station.GetFailure().value(), StartsWith("Error 246"));
}

}  // namespace
}  // namespace estimating
