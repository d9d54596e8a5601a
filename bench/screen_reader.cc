/*
 * Keeps a grid of characters up to date from the bytes that a program writes to its terminal. Take
 * handles one piece at a time: plain text goes to Put, and TakeEscape splits a code into a letter
 * and two numbers for Obey. Line feeds, backspaces and wrapping go through Obey too, so one place
 * moves the cursor and scrolls. When Take returns 0, the caller has to keep the bytes and offer
 * them again with more behind them.
 */
#include "bench/screen_reader.h"

#include <algorithm>

#include "base/decimal.h"
#include "base/strings.h"

namespace estimating::bench {
namespace {

constexpr char ESCAPE = '\x1B';

// The rows lie end to end in `cells_`, so this also turns a number of rows into a number of cells.
int StartOf(int row) { return row * SCREEN_COLUMNS; }

}  // namespace

size_t ScreenReader::Take(std::string_view bytes) {
  if (bytes.starts_with(ESCAPE)) return TakeEscape(bytes);
  const std::string_view text = bytes.substr(0, bytes.find(ESCAPE));
  for (const unsigned char byte : text) {
    if (byte == '\r') column_ = 0;
    if (byte == '\b') Obey('D', 1, 0);
    // On the last scrolling row a line feed scrolls the region instead of moving down.
    if (byte == '\n') Obey(row_ == endRow_ - 1 ? 'S' : 'B', 1, 0);
    if (byte >= ' ' && byte < 0x80) Put(static_cast<char>(byte));
    // Only the lead byte of a UTF-8 character puts a "~". Its continuation bytes, 0x80 to 0xBF,
    // match no test here, so the character fills one cell.
    if (byte >= 0xC0) Put('~');
  }
  return text.size();
}

size_t ScreenReader::TakeEscape(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  if (bytes[1] == '(') return bytes.size() < 3 ? 0 : 3;
  // Moves up a row, or scrolls the region down when already at its top. The next test then returns
  // the length, 2.
  if (bytes[1] == 'M') Obey(row_ == topRow_ ? 'T' : 'A', 1, 0);
  if (bytes[1] != '[') return 2;

  const size_t end = bytes.find_first_not_of("0123456789;?!>", 2);
  if (end == std::string_view::npos) return 0;
  const std::string_view numbers = bytes.substr(2, end - 2);
  Obey(bytes[end], IntegerOf(numbers), IntegerOf(numbers.substr(numbers.find(';') + 1)));
  return end + 1;
}

void ScreenReader::Obey(char command, int first, int second) {
  // The moves take 0 as 1, while the erasing codes below test `first` itself, where 0 has its own
  // meaning.
  const int count = std::max(first, 1);
  const int here = StartOf(row_) + column_;
  const int rowEnd = StartOf(row_ + 1);
  switch (command) {
    case 'A':
      row_ -= count;
      break;
    case 'B':
      row_ += count;
      break;
    case 'C':
      column_ += count;
      break;
    case 'D':
      column_ -= count;
      break;
    case 'G':
      column_ = count - 1;
      break;
    case 'd':
      row_ = count - 1;
      break;
    case 'H':
      row_ = count - 1;
      column_ = second - 1;
      break;
    case 'J':
      Erase(first == 0 ? here : 0, Length(cells_));
      return;
    case 'K':
      // 0 erases from the cursor to the end of the row, 1 from its start through the cursor, and 2
      // the whole row.
      Erase(first == 0 ? here : StartOf(row_), first == 1 ? here + 1 : rowEnd);
      return;
    case 'X':
      Erase(here, std::min(here + count, rowEnd));
      return;
    case 'P':
      Shift(here, rowEnd, count);
      return;
    case '@':
      Shift(here, rowEnd, -count);
      return;
    case 'M':
      Shift(StartOf(row_), StartOf(endRow_), StartOf(count));
      return;
    case 'L':
      Shift(StartOf(row_), StartOf(endRow_), -StartOf(count));
      return;
    case 'S':
      Shift(StartOf(topRow_), StartOf(endRow_), StartOf(count));
      return;
    case 'T':
      Shift(StartOf(topRow_), StartOf(endRow_), -StartOf(count));
      return;
    case 'b':
      for (int n = 0; n < count; ++n) Put(lastPut_);
      return;
    case 'r':
      // The code counts rows from 1 and includes the last, while `endRow_` is one past it: 2 and
      // 24 become 1 and 24.
      topRow_ = count - 1;
      endRow_ = second == 0 ? SCREEN_ROWS : std::min(second, SCREEN_ROWS);
      row_ = column_ = 0;
      return;
    default:
      return;
  }
  // Only the cursor moves get here. The other commands return first, so they leave a `column_`
  // just past the edge as it is.
  row_ = std::clamp(row_, 0, SCREEN_ROWS - 1);
  column_ = std::clamp(column_, 0, SCREEN_COLUMNS - 1);
}

void ScreenReader::Put(char character) {
  // The wrap waits for the next character, so filling the last column does not yet move to a new
  // row.
  if (column_ == SCREEN_COLUMNS) {
    column_ = 0;
    Obey('B', 1, 0);
  }
  cells_.at(StartOf(row_) + column_++) = lastPut_ = character;
}

void ScreenReader::Erase(int from, int to) { cells_.replace(from, to - from, to - from, ' '); }

void ScreenReader::Shift(int from, int to, int count) {
  if (from >= to) return;
  // Pads both sides, then copies back a window of the old length. "abcd" by 1 becomes " abcd ",
  // read from 2 as "bcd "; by -1 it is read from 0 as " abc". Cells moved out are lost and blanks
  // come in.
  const std::string blanks = Blanks(std::abs(count));
  const std::string padded = Concat(blanks, cells_.substr(from, to - from), blanks);
  cells_.replace(from, to - from, padded, Length(blanks) + count, to - from);
}

std::string ScreenReader::Text() const {
  std::string text;
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    text += Concat(TrimRight(cells_.substr(StartOf(row), SCREEN_COLUMNS)), "\n");
  }
  return text;
}

}  // namespace estimating::bench
