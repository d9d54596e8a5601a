/*
 * Draws the screen frame, hints and messages over the Console in the session's colours. The
 * palette, station and date are fixed at construction, but the title is read from the session
 * block at each ShowScreenHeader, so the block must outlive the Display. The current colours are
 * shared state: ShowMessage prints in those set last, which is why its callers here set them
 * first.
 */
#include "frame/display.h"

namespace estimating {
namespace {

// The edit colours are fields of the block itself; the other pairs are decoded from its parameters
// string.
Palette PaletteOf(const SessionBlock& session) {
  const SessionParameters parameters = session.Parameters();
  return {
      .screenColours = {parameters.screenForeground, parameters.screenBackground},
      .frameColours = {parameters.frameForeground, parameters.frameBackground},
      .normalColours = {parameters.normalForeground, parameters.normalBackground},
      .highlightColours = {parameters.highlightForeground, parameters.highlightBackground},
      .messageColours = {parameters.messageForeground, parameters.messageBackground},
      .statusColours = {parameters.statusForeground, parameters.statusBackground},
      .editColours = {session.editForeground, session.editBackground},
  };
}

}  // namespace

Display::Display(Machine& machine, const SessionBlock& session, const DateTime& today)
    : Console(machine.GetTerminal(), machine.GetClock()),
      session_(session),
      palette_(PaletteOf(session)),
      stationId_(session.Parameters().stationId),
      date_(session.Parameters().FormatDate(today.month, today.day, today.year)) {}

void Display::ClearScreen() {
  SetNormalColours();
  Clear();
}

void Display::ShowScreenHeader() {
  ClearScreen();
  RedrawScreenHeader(session_.programTitle);
}

void Display::RedrawScreenHeader(std::string_view title) {
  PaintScreenFrame(*this, palette_.screenColours, title, date_, stationId_);
}

void Display::ClearMessageLines() {
  SetNormalColours();
  // Both rows are blanked before the message colours are set, or they would turn into bars of the
  // message background.
  ClearRow(HINT_ROW);
  ClearRow(MESSAGE_ROW);
  Locate(MESSAGE_ROW, 1);
  SetMessageColours();
}

void Display::ShowHint(std::string_view hint) {
  SetNormalColours();
  ClearRow(HINT_ROW);
  SetStatusColours();
  ShowMessage(HINT_ROW, hint);
  SetNormalColours();
}

void Display::ShowMessage(int row, std::string_view messageText) {
  ShowCenteredMessage(*this, row, messageText);
}

void Display::ShowProgressMessage(int row, std::string_view messageText) {
  ShowMessage(row, messageText);
  ShowProgress();
}

void Display::ClearAndShowMessage(std::string_view messageText) {
  ClearMessageLines();
  ShowMessage(MESSAGE_ROW, messageText);
}

Key Display::ShowMessageAndWait(std::string_view messageText) {
  ClearAndShowMessage(messageText);
  // Keys typed before the message appeared are dropped, so that none of them answers it unread.
  FlushKeyboard();
  const Key key = WaitEnterOrEsc();
  ClearMessageLines();
  return key;
}

}  // namespace estimating
