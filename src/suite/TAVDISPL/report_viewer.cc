/*
 * Shows the report, or a message if there is no file, and hands over to the next program in either
 * case. Browse repaints before each key and leaves it to ReportWindow to judge whether the key is
 * one for moving. Esc ends the loop.
 */
#include "suite/TAVDISPL/report_viewer.h"

#include "base/code_page.h"
#include "reports/report_file.h"
#include "suite/TAVDISPL/report_window.h"

namespace estimating::tavdispl {

void ReportViewer::RunMainLine() {
  display_.ClearScreen();
  display_.RedrawScreenHeader("Display Report");
  std::error_code unreadable;
  // Given an error code, the check does not throw; a path that cannot be examined counts as no
  // report.
  if (std::filesystem::is_regular_file(ReportFilePath(session_), unreadable)) {
    Browse();
  } else {
    display_.ShowMessageAndWait("There is no report to display.  Press <Esc> to go on.");
  }
  frame_.HandOver(session_.nextProgram);
}

void ReportViewer::Browse() {
  ReportText text(session_);
  ReportWindow window(text);
  display_.ClearAndShowMessage(
      Cp437("↑↓=line  <PgUp><PgDn>=page  <Home><End>=top/end  ←→=sideways  <Esc>=done"));
  for (;;) {
    window.Paint(display_);
    const Key key = display_.WaitAnyKey();
    if (key == Key::ESC) return;
    if (!window.Move(key)) display_.Beep();
  }
}

}  // namespace estimating::tavdispl
