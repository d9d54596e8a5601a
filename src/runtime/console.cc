/*
 * Keeps the screen in memory and shows it on the terminal when a key is awaited or enough time has
 * passed. Waiting and polling take a key held in typedAhead_ before one from the terminal, and
 * pass it through Received, which tells the listener. EscapePressed fills typedAhead_, so a key
 * that it looks at and leaves is not lost.
 */
#include "runtime/console.h"

#include <utility>

namespace estimating {
namespace {

// About thirty pictures a second.
constexpr std::chrono::milliseconds PROGRESS_INTERVAL(34);

}  // namespace

Console::Console(Terminal& terminal, Clock& clock) : terminal_(terminal), clock_(clock) {}

void Console::Print(std::string_view text) {
  const uint8_t attribute = colours_.Attribute();
  Place& cursor = screen_.cursor;
  for (const char character : text) {
    if (Screen::Contains(cursor.row, cursor.column)) {
      screen_.At(cursor.row, cursor.column) = {character, attribute};
    }
    // The cursor moves on outside the screen too, so a text that starts left of column 1 still has
    // its visible part in the right place.
    ++cursor.column;
  }
}

void Console::PrintAt(int row, int column, std::string_view text) {
  Locate(row, column);
  Print(text);
}

// From column 70 through 79 this prints 79 - 70 + 1 = 10 blanks.
void Console::ClearThrough(int lastColumn) { Print(Blanks(lastColumn - Cursor().column + 1)); }

void Console::ClearRow(int row, int firstColumn, int lastColumn) {
  Locate(row, firstColumn);
  ClearThrough(lastColumn);
}

void Console::Clear() {
  for (auto& row : screen_.cells) row.fill({' ', colours_.Attribute()});
  Locate(1, 1);
}

Key Console::WaitAnyKey() { return AwaitKey(std::nullopt); }

Key Console::WaitKeyFor(std::chrono::milliseconds patience) { return AwaitKey(patience); }

Key Console::AwaitKey(std::optional<std::chrono::milliseconds> patience) {
  Flush();
  const Key typed = std::exchange(typedAhead_, Key::NONE);
  return Received(typed != Key::NONE ? typed : terminal_.WaitKey(patience));
}

Key Console::WaitEnterOrEsc() {
  for (;; Beep()) {
    const Key key = WaitAnyKey();
    if (key == Key::ENTER || key == Key::ESC) return key;
  }
}

Key Console::PollKey() {
  ShowProgress();
  const Key typed = std::exchange(typedAhead_, Key::NONE);
  return Received(typed != Key::NONE ? typed : terminal_.PollKey());
}

bool Console::EscapePressed() {
  ShowProgress();
  if (typedAhead_ == Key::NONE) typedAhead_ = terminal_.PollKey();
  // PollKey takes the Esc out of typedAhead_ and tells the listener; a different key is reported
  // only once it is taken.
  return typedAhead_ == Key::ESC && PollKey() == Key::ESC;
}

void Console::FlushKeyboard() {
  typedAhead_ = Key::NONE;
  terminal_.DiscardKeys();
}

Key Console::Received(Key key) {
  if (key != Key::NONE && keyListener_) keyListener_();
  return key;
}

void Console::Flush() {
  terminal_.Show(screen_);
  // The interval counts from the last showing, whatever caused it.
  nextProgress_ = clock_.Elapsed() + PROGRESS_INTERVAL;
}

void Console::ShowProgress() {
  if (clock_.Elapsed() >= nextProgress_) Flush();
}

}  // namespace estimating
