// The screen and keyboard as a program uses them. Drawing changes only the screen in memory; the
// operator sees it whenever a key is awaited, and now and then during a long run.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "platform/machine.h"

namespace estimating {

// A tone whose length is given in hundredths of a timer tick, of which there are 18.2 a second.
constexpr Tone ToneOf(int hertz, int hundredthsOfATick) {
  return {hertz, hundredthsOfATick * 100 / 182};
}

inline constexpr Tone BEEP{800, 250};
inline constexpr Tone TONE_600 = ToneOf(600, 50);
inline constexpr Tone TONE_900 = ToneOf(900, 50);
inline constexpr Tone TONE_1000 = ToneOf(1000, 50);
inline constexpr Tone TONE_1300 = ToneOf(1300, 75);

// Rows are cleared through this column unless a caller asks for more.
inline constexpr int LAST_TEXT_COLUMN = 79;

class Console {
 public:
  Console(Terminal& terminal, Clock& clock);

  // The colours of everything printed from now on.
  void SetColours(Colours colours) { colours_ = colours; }
  Colours CurrentColours() const { return colours_; }

  void Locate(int row, int column) { screen_.cursor = {row, column}; }
  Place Cursor() const { return screen_.cursor; }
  void ShowCursor(bool visible) { screen_.cursorVisible = visible; }

  // Prints code page 437 text at the cursor and moves the cursor behind it. What falls outside the
  // screen is dropped: nothing wraps and nothing scrolls.
  void Print(std::string_view text);
  void PrintAt(int row, int column, std::string_view text);

  // Blanks from the cursor through `lastColumn`.
  void ClearThrough(int lastColumn = LAST_TEXT_COLUMN);
  void ClearRow(int row, int firstColumn = 1, int lastColumn = LAST_TEXT_COLUMN);
  void Clear();

  // The cells themselves, for what printing cannot do.
  Screen& Cells() { return screen_; }

  Screen SaveScreen() const { return screen_; }
  void RestoreScreen(const Screen& saved) { screen_ = saved; }

  void Sound(Tone tone) { terminal_.Sound(tone); }
  void Beep() { Sound(BEEP); }

  Key WaitAnyKey();
  // Key::NONE when `patience` runs out first.
  Key WaitKeyFor(std::chrono::milliseconds patience);
  // Every other key beeps and is dropped.
  Key WaitEnterOrEsc();
  // The key that is waiting, or Key::NONE. Shows progress too.
  Key PollKey();
  // True when the next key is Esc, which is then taken. Any other key stays typed ahead, and an
  // Esc behind it is meant for later. Shows progress too.
  bool EscapePressed();
  void FlushKeyboard();

  // Lets the operator see the screen now.
  void Flush();
  // The same, unless it was shown a moment ago. Cheap enough to call for every record of a run.
  void ShowProgress();

  // `listener` is told of every key before the program sees it.
  void OnKey(std::function<void()> listener) { keyListener_ = std::move(listener); }

 private:
  Key AwaitKey(std::optional<std::chrono::milliseconds> patience);
  Key Received(Key key);

  Terminal& terminal_;
  Clock& clock_;
  Screen screen_;
  Colours colours_;
  Key typedAhead_ = Key::NONE;
  std::chrono::milliseconds nextProgress_{};
  std::function<void()> keyListener_;
};

// Puts the screen and the colours back as they were when a window closes.
class ScreenKeeper {
 public:
  explicit ScreenKeeper(Console& console)
      : console_(console), screen_(console.SaveScreen()), colours_(console.CurrentColours()) {}
  ScreenKeeper(const ScreenKeeper&) = delete;
  ScreenKeeper& operator=(const ScreenKeeper&) = delete;
  ~ScreenKeeper() {
    console_.RestoreScreen(screen_);
    console_.SetColours(colours_);
  }

 private:
  Console& console_;
  Screen screen_;
  Colours colours_;
};

}  // namespace estimating
