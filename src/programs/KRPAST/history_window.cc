/*
 * Draws the loaded part of a HistoryList on the screen and moves through it by key. The list owns
 * the entries and the cursor; the window keeps no position of its own and works out each line's
 * entry from the cursor and the geometry. A move first changes the list, then either scrolls the
 * lines by one or draws the whole window again. The small window is driven one key at a time
 * through ScrollWith, while the large one runs its own key loop until the operator leaves it.
 */
#include "programs/KRPAST/history_window.h"

#include "base/code_page.h"
#include "base/print_template.h"
#include "programs/KRPAST/history_form.h"

namespace estimating::krpast {
namespace {

// LINE_WIDTH is measured from this template, so the bar, the blank lines and the frame follow a
// change to it. The column titles in DrawFullFrame have to be moved by hand.
constexpr std::string_view HISTORY_LINE =
    R"(\ \     \  \   \  \  \    \ \         \   \\-\\-\\   \    \)";
constexpr int LINE_COLUMN = 4;
constexpr int LINE_WIDTH = Length(HISTORY_LINE);
// One cell more than the lines on each side: from row 6 and column 3, and 16 rows high for the 14
// lines.
constexpr Box FULL_FRAME{FULL_WINDOW.firstRow - 1, LINE_COLUMN - 1, LINE_WIDTH + 2,
                         FULL_WINDOW.lines + 2};

std::string HistoryLine(const EstimateHistoryRecord& entry) {
  return FillTemplate(HISTORY_LINE, entry.billingCategory, entry.clientCode, entry.jobNumber,
                      entry.hours.View(), entry.amount.View(), entry.billingMonth, entry.billingDay,
                      entry.billingYear, entry.classificationCode);
}

// With Num Lock on, the keypad gives digits.
Key KeypadKey(Key key) {
  switch (CharacterOf(key)) {
    case '8':
    case '9':
    case '-':
      return Key::UP;
    case '2':
    case '3':
    case '+':
      return Key::DOWN;
    case '7':
      return Key::HOME;
    case '1':
      return Key::END;
    default:
      return key;
  }
}

}  // namespace

void HistoryWindow::DrawAddList(const HistoryEntries& added) { DrawLines(NORMAL_WINDOW, added, 0); }

void HistoryWindow::DrawHistoryWindow(const WindowGeometry& geometry) {
  // The entry on the top line is the cursor less the bar's distance from the top. In NORMAL_WINDOW
  // that is 16 - 13 = 3, so cursor 5 puts entry 2 on top, and cursor 0 gives -3, which leaves
  // three blank lines above the bar.
  DrawLines(geometry, list_.Entries(), list_.Cursor() - (geometry.cursorRow - geometry.firstRow));
  PaintHistoryCursor(geometry, display_.GetPalette().highlightColours);
}

void HistoryWindow::PaintHistoryCursor(const WindowGeometry& geometry, Colours colours) {
  RecolourCells(display_, {geometry.cursorRow, LINE_COLUMN}, LINE_WIDTH, colours);
}

void HistoryWindow::DrawLines(const WindowGeometry& geometry, const HistoryEntries& entries,
                              int firstEntry) {
  for (int line = 0; line < geometry.lines; ++line) {
    DrawHistoryLine(geometry.firstRow + line, entries, firstEntry + line);
  }
}

void HistoryWindow::DrawHistoryLine(int row, const HistoryEntries& entries, int entry) {
  // Lines before the first entry or after the last are overwritten with blanks, which also wipes
  // what stood there before.
  const bool listed = entry >= 0 && entry < std::ssize(entries);
  display_.SetNormalColours();
  display_.PrintAt(row, LINE_COLUMN, listed ? HistoryLine(entries[entry]) : Blanks(LINE_WIDTH));
}

bool HistoryWindow::ScrollWith(Key key) {
  switch (const Key move = KeypadKey(key)) {
    case Key::UP:
    // The paging keys step by one line here; only the large window pages.
    case Key::PAGE_UP:
      MoveHistoryCursor(NORMAL_WINDOW, false);
      return true;
    case Key::DOWN:
    case Key::PAGE_DOWN:
      MoveHistoryCursor(NORMAL_WINDOW, true);
      return true;
    case Key::HOME:
    case Key::END:
      PageHistoryCursor(move);
      return true;
    default:
      return false;
  }
}

void HistoryWindow::MoveHistoryCursor(const WindowGeometry& geometry, bool forward) {
  // This has to be read before the move, which changes the cursor. When the move succeeds from the
  // last entry loaded at that end, positions in the list may no longer match the lines on the
  // screen, so the whole window is drawn instead of scrolled.
  const bool withinLoaded = forward ? list_.Cursor() < list_.Count() - 1 : list_.Cursor() > 0;
  if (!(forward ? list_.MoveForward() : list_.MoveBack())) {
    display_.Sound(TONE_600);
  } else if (withinLoaded) {
    ScrollLines(geometry, forward);
  } else {
    DrawHistoryWindow(geometry);
  }
}

void HistoryWindow::ScrollLines(const WindowGeometry& geometry, bool forward) {
  const Palette& palette = display_.GetPalette();
  const Box lines{geometry.firstRow, LINE_COLUMN, LINE_WIDTH, geometry.lines};
  // The bar loses its colours first, or they would travel with the line that is scrolled away.
  PaintHistoryCursor(geometry, palette.normalColours);
  ScrollWindow(display_, lines, forward ? Scroll::UP : Scroll::DOWN, palette.normalColours);
  const int newRow = forward ? lines.Bottom() : lines.top;
  // The cursor has already moved. Going forward to entry 6 in NORMAL_WINDOW, the new bottom row is
  // 20 and shows entry 6 + 20 - 16 = 10.
  DrawHistoryLine(newRow, list_.Entries(), list_.Cursor() + newRow - geometry.cursorRow);
  PaintHistoryCursor(geometry, palette.highlightColours);
}

// Changes only the cursor, and other keys leave even that alone; RunFullHistoryWindow draws the
// window afterwards.
void HistoryWindow::PageHistoryCursor(Key key) {
  // A page is 13 lines, so one line of the old page stays in view. When everything loaded fits in
  // the 14 lines, the page keys stay where they are.
  const int page = list_.Count() > FULL_WINDOW.lines ? FULL_WINDOW.lines - 1 : 0;
  if (key == Key::PAGE_UP) list_.PutCursorOn(list_.Cursor() - page);
  if (key == Key::PAGE_DOWN) list_.PutCursorOn(list_.Cursor() + page);
  if (key == Key::HOME) list_.PutCursorOn(0);
  if (key == Key::END) list_.PutCursorOn(list_.Count() - 1);
}

bool HistoryWindow::RunFullHistoryWindow() {
  const ScreenKeeper keeper(display_);
  DrawFullFrame();
  DrawHistoryWindow(FULL_WINDOW);
  for (;;) {
    // Written again before every key, because the entry under the bar may have changed.
    ShowHeaderLine();
    const Key key = display_.WaitAnyKey();
    if (key == Key::ESC || key == Key::ENTER || key == Key::F2) return key == Key::F2;
    if (key == Key::UP || key == Key::DOWN) {
      MoveHistoryCursor(FULL_WINDOW, key == Key::DOWN);
    } else {
      PageHistoryCursor(key);
      DrawHistoryWindow(FULL_WINDOW);
    }
  }
}

void HistoryWindow::DrawFullFrame() {
  DrawFramedBox(display_, display_.GetPalette().frameColours, FULL_FRAME);
  display_.SetFrameColours();
  display_.PrintAt(FULL_FRAME.top, LINE_COLUMN,
                   Cp437("Bcat────Client──Job─────Hrs──────Amount─────Date─────Class"));
  for (const int column : {FULL_FRAME.left, FULL_FRAME.Right()}) {
    // Marks the bar's row on both sides of the frame. The marks need no redrawing, as the bar
    // never leaves this row.
    display_.PrintAt(FULL_WINDOW.cursorRow, column, Cp437("░"));
  }
  display_.ClearAndShowMessage(Cp437("<F2>=Change   <↑>/<↓>/<PgUp>/<PgDn>/<Home>/<End>=Scroll"));
}

void HistoryWindow::ShowHeaderLine() {
  const EstimateHistoryRecord& entry = list_.CursorEntry();
  // The names are 25 wide and are cut here so that all three share one row.
  display_.PrintAt(NOTE_ROW, 2,
                   Concat(entry.billingCategory, "-", Left(names_.CategoryName(entry), 15), "  ",
                          entry.clientCode, "-", Left(names_.ClientName(entry), 19), "  ",
                          entry.jobNumber, "-", Left(names_.JobTitle(entry), 24)));
}

}  // namespace estimating::krpast
