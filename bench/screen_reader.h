// The text that an xterm would show for what a program writes to it. It knows the codes that move
// the cursor or change text, and passes over the rest.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"

namespace estimating::bench {

class ScreenReader {
 public:
  static constexpr const char* TERMINAL_KIND = "xterm-256color";

  // Takes the first code, or run of text, from `bytes` and returns its length: 0 when there is no
  // whole one yet.
  size_t Take(std::string_view bytes);

  bool Shows(std::string_view text) const { return cells_.find(text) != std::string::npos; }

  // Row by row, with "~" for a character beyond ASCII.
  std::string Text() const;

 private:
  size_t TakeEscape(std::string_view bytes);
  void Obey(char command, int first, int second);
  void Put(char character);
  void Erase(int from, int to);
  // Moves the cells from `from` up to `to` back by `count` places, or forward if it is negative.
  void Shift(int from, int to, int count);

  std::string cells_ = std::string(size_t{SCREEN_ROWS} * SCREEN_COLUMNS, ' ');
  int row_ = 0;
  int column_ = 0;
  int topRow_ = 0;  // the rows that scroll
  int endRow_ = SCREEN_ROWS;
  char lastPut_ = ' ';
};

}  // namespace estimating::bench
