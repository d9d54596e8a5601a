// The screen as a value: 25 rows of 80 cells, and a cursor. Rows and columns count from 1.
#pragma once

#include <array>
#include <cstdint>

namespace estimating {

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int SCREEN_COLUMNS = 80;

// The PC's colours. Only the first eight can be a background.
enum Colour : uint8_t {
  BLACK,
  BLUE,
  GREEN,
  CYAN,
  RED,
  MAGENTA,
  BROWN,
  GREY,
  DARK_GREY,
  LIGHT_BLUE,
  LIGHT_GREEN,
  LIGHT_CYAN,
  LIGHT_RED,
  LIGHT_MAGENTA,
  YELLOW,
  WHITE,
};

// Added to a foreground colour.
inline constexpr int BLINKING = 16;

struct Colours {
  int foreground = GREY;
  int background = BLACK;

  // The PC attribute byte: blink bit, three bits of background, four of foreground.
  constexpr uint8_t Attribute() const {
    return static_cast<uint8_t>((foreground & BLINKING) << 3 | (background & 7) << 4 |
                                (foreground & 15));
  }
};

struct Cell {
  char character = ' ';  // code page 437
  uint8_t attribute = Colours().Attribute();

  bool operator==(const Cell&) const = default;
};

struct Place {
  int row = 1;
  int column = 1;

  bool operator==(const Place&) const = default;
};

struct Screen {
  std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells;
  Place cursor;
  bool cursorVisible = false;

  bool operator==(const Screen&) const = default;

  static constexpr bool Contains(int row, int column) {
    return row >= 1 && row <= SCREEN_ROWS && column >= 1 && column <= SCREEN_COLUMNS;
  }

  // Require a place that the screen contains.
  Cell& At(int row, int column) { return cells[row - 1][column - 1]; }
  const Cell& At(int row, int column) const { return cells[row - 1][column - 1]; }
};

}  // namespace estimating
