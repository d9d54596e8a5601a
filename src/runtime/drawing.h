// Frames, centred messages and scrolling.
#pragma once

#include <string_view>

#include "runtime/console.h"

namespace estimating {

// The two rows at the foot of the screen.
inline constexpr int HINT_ROW = 24;
inline constexpr int MESSAGE_ROW = 25;

struct Box {
  int top = 1;
  int left = 1;
  int width = 0;
  int height = 0;

  int Bottom() const { return top + height - 1; }
  int Right() const { return left + width - 1; }
};

// The column at which a centred text of `length` characters begins.
int CenteredColumn(int length);

// Prints `text` centred on `row`, in the current colours.
void ShowCenteredMessage(Console& console, int row, std::string_view text);

// A single-line frame on the outermost cells of `box`, and blanks within. The current colours stay.
void DrawFramedBox(Console& console, Colours colours, const Box& box);

// Rows 1 and 2 of every screen: the title between the date and the station, and a rule. Leaves the
// cursor at row 3, column 1.
void PaintScreenFrame(Console& console, Colours colours, std::string_view title,
                      std::string_view date, std::string_view stationId);

enum class Scroll { UP, DOWN };

// Moves the contents of `window` by one row and fills the row that comes free with blanks.
void ScrollWindow(Console& console, const Box& window, Scroll direction, Colours fill);

// Gives `count` cells from `first` on other colours, going on in the next row at the end of one.
// The characters stay, and none blinks.
void RecolourCells(Console& console, Place first, int count, Colours colours);

}  // namespace estimating
