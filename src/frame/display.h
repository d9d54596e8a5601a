// The console in the session's colours, with the screen frame and the two message rows.
#pragma once

#include <string>
#include <string_view>

#include "frame/session.h"
#include "runtime/console.h"
#include "runtime/drawing.h"
#include "runtime/palette.h"

namespace estimating {

class Display : public Console {
 public:
  // Keeps `session`, whose `programTitle` the frame shows.
  Display(Machine& machine, const SessionBlock& session, const DateTime& today);

  const Palette& GetPalette() const { return palette_; }
  void SetFrameColours() { SetColours(palette_.frameColours); }
  void SetNormalColours() { SetColours(palette_.normalColours); }
  void SetHighlightColours() { SetColours(palette_.highlightColours); }
  void SetMessageColours() { SetColours(palette_.messageColours); }
  void SetStatusColours() { SetColours(palette_.statusColours); }

  // Clears the screen in the normal colours, which stay set.
  void ClearScreen();
  // ClearScreen and the frame.
  void ShowScreenHeader();
  // The frame alone, with another title than the program's.
  void RedrawScreenHeader(std::string_view title);

  // Blanks rows 24 and 25, and leaves the cursor on row 25 in the message colours.
  void ClearMessageLines();

  // Puts `hint` alone on row 24, centred in the status colours. Leaves the normal colours set.
  void ShowHint(std::string_view hint);

  // Centres `messageText` on `row` in the current colours.
  void ShowMessage(int row, std::string_view messageText);
  // The same for a text that tells of work about to be done: the operator sees it meanwhile.
  void ShowProgressMessage(int row, std::string_view messageText);
  // ClearMessageLines, and the message on row 25.
  void ClearAndShowMessage(std::string_view messageText);
  // ClearAndShowMessage until Enter or Esc is pressed, which is returned.
  Key ShowMessageAndWait(std::string_view messageText);

 private:
  const SessionBlock& session_;
  Palette palette_;
  std::string stationId_;
  std::string date_;
};

}  // namespace estimating
