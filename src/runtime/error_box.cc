/*
 * Puts errors and record conflicts into words, shows them and holds the program until a key is
 * pressed. DescribeError supplies the one line that the framed box wraps and the two-row prompt
 * cuts short, each after Cp437 has converted it. The box and the record message hold a
 * ScreenKeeper while they wait, so the screen comes back on return. WaitForErrorKey holds none:
 * its two rows stay, and the key goes to the caller.
 */
#include "runtime/error_box.h"

#include <vector>

#include "base/code_page.h"
#include "runtime/drawing.h"

namespace estimating {
namespace {

// Fixed, because the session's colours may be the very thing that is missing.
constexpr Colours ERROR_COLOURS{WHITE, RED};
constexpr int BOX_WIDTH = 70;
// A frame cell and two blanks on either side of the text.
constexpr int TEXT_WIDTH = BOX_WIDTH - 6;
// Keeps the box on the screen: 10 lines of reason, 4 about the file and the prompt make 15, and
// with the frame 19 of 25 rows.
constexpr size_t MOST_REASON_LINES = 10;

std::string_view TextOf(RecordMessage message) {
  switch (message) {
    case RECORD_CHANGED:
      return "Another station changed this record.  Press any key to see its new contents.";
    case RECORD_DROPPED:
      return "Another station changed or removed this record.  Nothing done.  Press any key.";
    case NO_NEXT_RECORD:
      return "There is no next record.  Press any key to continue.";
    case NO_PREVIOUS_RECORD:
      return "There is no previous record.  Press any key to continue.";
  }
  return {};
}

}  // namespace

std::string DescribeError(const Error& error) {
  return Concat("Error ", std::to_string(error.Number()), ": ", error.what());
}

void ShowErrorBox(Console& console, const Error& error, const FileCall& call,
                  std::string_view stationId) {
  std::vector<std::string> lines = WrapText(Cp437(DescribeError(error)), TEXT_WIDTH);
  if (lines.size() > MOST_REASON_LINES) lines.resize(MOST_REASON_LINES);
  lines.emplace_back();
  // An error that names its file never reached it, so there is no call to tell of.
  const bool namesFile = !error.FileName().empty();
  const std::string_view fileName = namesFile ? error.FileName() : call.fileName;
  if (!fileName.empty()) {
    // The label takes 5 of the 64 cells. Right keeps the end of a long path, where the file's own
    // name stands.
    lines.push_back(Concat("File ", Right(Cp437(fileName), TEXT_WIDTH - 5)));
    lines.push_back(namesFile ? Concat("Station ", stationId)
                              : Concat("Operation ", std::to_string(call.operation), "   Status ",
                                       std::to_string(call.status), "   Station ", stationId));
    lines.emplace_back();
  }
  lines.emplace_back("Press any key to continue.");

  const ScreenKeeper keeper(console);
  // Two frame rows and a blank row inside each. Three lines make 7 rows, from row 10 to row 16.
  const int height = static_cast<int>(lines.size()) + 4;
  const Box box{(SCREEN_ROWS - height) / 2 + 1, CenteredColumn(BOX_WIDTH) + 1, BOX_WIDTH, height};
  DrawFramedBox(console, ERROR_COLOURS, box);
  // DrawFramedBox leaves the current colours alone, so the text needs them set here.
  console.SetColours(ERROR_COLOURS);
  int row = box.top + 2;
  for (const std::string& line : lines) console.PrintAt(row++, box.left + 3, line);
  console.ShowCursor(false);
  console.Beep();
  // A key typed ahead must not wipe the box away unread.
  console.FlushKeyboard();
  console.WaitAnyKey();
}

Key WaitForErrorKey(Console& console, const Error& error) {
  ShowCenteredMessage(console, HINT_ROW, Left(Cp437(DescribeError(error)), LAST_TEXT_COLUMN));
  ShowCenteredMessage(console, MESSAGE_ROW, "Press <Esc> to stop, or any other key to go on.");
  console.Beep();
  console.FlushKeyboard();
  return console.WaitAnyKey();
}

void ShowRecordStatusMessage(Console& console, RecordMessage message, Colours colours) {
  const ScreenKeeper keeper(console);
  console.ClearRow(HINT_ROW);
  console.ClearRow(MESSAGE_ROW);
  console.SetColours(colours);
  ShowCenteredMessage(console, MESSAGE_ROW, TextOf(message));
  console.Beep();
  // The operator must not miss that a save was not made.
  if (message == RECORD_CHANGED || message == RECORD_DROPPED) console.FlushKeyboard();
  // The other two messages can be answered by a key typed ahead.
  console.WaitAnyKey();
}

}  // namespace estimating
