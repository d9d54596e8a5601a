/*
 * Draws boxes, centred text and the top of the screen, and scrolls or recolours areas, all on the
 * console's screen in memory. Text and lines go through PrintAt, while ScrollWindow and
 * RecolourCells change the cells directly. The box and the frame put back the colours they found;
 * a centred message uses those that are set.
 */
#include "runtime/drawing.h"

#include <algorithm>

#include "base/code_page.h"

namespace estimating {
namespace {

// `pieces` are the left end, the middle and the right end of a row `width` wide.
std::string BoxRow(std::string_view pieces, int width) {
  // Only after the conversion is each piece a single byte that an index can pick.
  const std::string bytes = Cp437(pieces);
  return bytes[0] + std::string(std::max(width - 2, 0), bytes[1]) + bytes[2];
}

}  // namespace

// With 20 columns to spare the text starts in column 10; a text as wide as the screen or wider
// starts in column 1.
int CenteredColumn(int length) { return std::max((SCREEN_COLUMNS - length) / 2, 1); }

void ShowCenteredMessage(Console& console, int row, std::string_view text) {
  console.PrintAt(row, CenteredColumn(Length(text)), text);
}

void DrawFramedBox(Console& console, Colours colours, const Box& box) {
  const Colours before = console.CurrentColours();
  console.SetColours(colours);
  console.PrintAt(box.top, box.left, BoxRow("┌─┐", box.width));
  for (int row = box.top + 1; row < box.Bottom(); ++row) {
    console.PrintAt(row, box.left, BoxRow("│ │", box.width));
  }
  console.PrintAt(box.Bottom(), box.left, BoxRow("└─┘", box.width));
  console.SetColours(before);
}

void PaintScreenFrame(Console& console, Colours colours, std::string_view title,
                      std::string_view date, std::string_view stationId) {
  const Colours before = console.CurrentColours();
  console.SetColours(colours);
  console.ClearRow(1, 1, SCREEN_COLUMNS);
  console.PrintAt(1, 2, date);
  ShowCenteredMessage(console, 1, title);
  if (!IsBlank(stationId)) {
    const std::string station = Concat("Station ", stationId);
    // The station ends one column short of the right edge.
    console.PrintAt(1, SCREEN_COLUMNS - Length(station), station);
  }
  // Row 2 holds nothing else, so that a terminal of 24 rows can leave it out.
  console.PrintAt(2, 1, BoxRow("═══", SCREEN_COLUMNS));
  console.SetColours(before);
  console.Locate(3, 1);
}

void ScrollWindow(Console& console, const Box& window, Scroll direction, Colours fill) {
  Screen& screen = console.Cells();
  // Scrolling down needs the copy: in place, each row would read the one just overwritten, and the
  // blanked top row would spread over the whole window.
  const Screen before = screen;
  for (int row = window.top; row <= window.Bottom(); ++row) {
    const int source = direction == Scroll::UP ? row + 1 : row - 1;
    const bool inWindow = source >= window.top && source <= window.Bottom();
    for (int column = window.left; column <= window.Right(); ++column) {
      screen.At(row, column) = inWindow ? before.At(source, column) : Cell{' ', fill.Attribute()};
    }
  }
}

void RecolourCells(Console& console, Place first, int count, Colours colours) {
  colours.foreground &= ~BLINKING;
  for (int cell = first.column - 1; cell < first.column - 1 + count; ++cell) {
    // Cells are counted from 0 and run on into the next row: from the last column, a count of 2
    // also reaches column 1 of the row below.
    const int row = first.row + cell / SCREEN_COLUMNS;
    const int column = cell % SCREEN_COLUMNS + 1;
    if (Screen::Contains(row, column)) {
      console.Cells().At(row, column).attribute = colours.Attribute();
    }
  }
}

}  // namespace estimating
