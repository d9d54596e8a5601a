/*
 * Tests the session block that programs pass to one another, the parameters read from it by
 * position, and two services of the frame. The block must survive encoding unchanged and be
 * rejected after any damage. The frame tests cover the limits on file handles and the message row.
 */
#include "support/station.h"

namespace estimating {
namespace {

SessionBlock FullSession() {
  SessionBlock session = StandardSession();
  // The explicit length 6 keeps the zero byte, at which the literal would otherwise end. The
  // rising frameForeground gives each text a different ending, so two exchanged fields would be
  // noticed.
  for (std::string* text :
       {&session.programTitle, &session.programName, &session.nextProgram, &session.reportOptions,
        &session.reservedString, &session.reportDirectory, &session.secondOptions,
        &session.widePrintSetup, &session.normalPrintSetup, &session.handOverMessage}) {
    *text = std::string(" 3:\0\xFF ", 6) + std::to_string(session.frameForeground++);
  }
  // 32767 and -32768 are the ends of the signed 16-bit range.
  session.frameBackground = session.normalForeground = session.normalBackground = 32767;
  session.highlightForeground = session.highlightBackground = -32768;
  session.fileNumberState.back() = -1;
  session.unlistedItems = {{"", "no name"}, {"payroll", ""}};
  return session;
}

TEST(SessionBlock, TravelsWhole) {
  EXPECT_TRUE(DecodeSession(EncodeSession(FullSession())) == FullSession());
}

TEST(SessionBlock, IsNoSessionWhenCutOrDamagedAnywhere) {
  const std::string bytes = EncodeSession(FullSession());
  // Each place is tried twice: with the lowest bit of its byte flipped, and with the text cut just
  // before it. Place 0 therefore also tries an empty text.
  for (size_t place = 0; place < bytes.size(); ++place) {
    std::string damaged = bytes;
    damaged[place] ^= 1;
    EXPECT_FALSE(DecodeSession(damaged)) << place;
    EXPECT_FALSE(DecodeSession(bytes.substr(0, place))) << place;
  }
}

TEST(SessionParameters, LieAtTheSuitesPositions) {
  // Each character's code is its position.
  SessionBlock session;
  for (int position = 1; position <= 190; ++position) session.parameters += char(position);
  const SessionParameters p = session.Parameters();
  // Where char is signed, position 161 is stored as -95. The cast to uint8_t turns it back into
  // 161.
  const auto codes = [](auto... items) { return std::vector<int>{uint8_t(items)...}; };
  EXPECT_EQ(codes(p.multiUserFlag, p.stationId.View()[0], p.dateOrder, p.companyName.View()[0],
                  p.jobTraffickingFlag, p.campaignFlag, p.estimateFilesFlag),
            codes(1, 2, 106, 130, 161, 163, 165));
  EXPECT_EQ(codes(p.screenForeground, p.frameForeground, p.screenBorder, p.normalForeground,
                  p.highlightForeground, p.messageForeground, p.statusBackground),
            codes(62, 64, 66, 67, 69, 71, 74));
  EXPECT_EQ(codes(p.lookupKey1, p.popupKey1, p.popupKey2, p.lookupKey2, p.hintAlternation,
                  p.screenSaveMode),
            codes(174, 175, 176, 177, 180, 181));
}

TEST(Frame, SetFileHandleCountAnswersWithItsStatus) {
  TestMachine machine;
  Frame frame(machine, StandardSession());
  // The order matters: 0 answers 3 at first, but 0 once 20 and 255 have been accepted. 19 and 256
  // lie just outside the accepted range.
  const std::pair<int, int> steps[] = {{19, 2}, {256, 2}, {0, 3}, {20, 0}, {255, 0}, {0, 0}};
  for (const auto& [count, status] : steps) {
    EXPECT_EQ(frame.SetFileHandleCount(count), status) << count;
  }

  machine.fileLimitCanBeRaised = false;
  EXPECT_EQ(frame.SetFileHandleCount(40), HANDLES_REFUSED);
  EXPECT_THROW(frame.EnlargeHandleTable(), Error);
}

TEST(Frame, AMessageIsCentredOnRow25UntilEnterOrEsc) {
  TestMachine machine;
  Frame frame(machine, StandardSession());
  Display& display = frame.GetDisplay();
  // Fills row 24 to show how much of it the message blanks: columns 1 to 79 are cleared and column
  // 80 keeps its x.
  display.PrintAt(24, 1, std::string(80, 'x'));
  // The y must not end the wait; the Esc after it does.
  machine.terminal.Add("y<Esc>");
  EXPECT_EQ(display.ShowMessageAndWait("Done"), Key::ESC);

  const Screen& seen = machine.terminal.shown;
  EXPECT_EQ(RowText(seen, 24), Blanks(79) + "x");
  EXPECT_EQ(Trim(RowText(seen, 25)), "Done");
  EXPECT_EQ(seen.At(25, 40).attribute, display.GetPalette().messageColours.Attribute());
  // The picture last shown on the terminal holds the message, but the display's own cells do not.
  EXPECT_EQ(RowText(display.Cells(), 25), "");
}

}  // namespace
}  // namespace estimating
