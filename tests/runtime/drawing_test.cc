/*
 * Draws boxes, scrolls a window and recolours cells on a test console, then compares the
 * characters and attributes left in its 25 rows of 80 columns. The last test lets time pass as
 * well and looks at what the terminal has been shown, which may lag behind the console's own
 * cells.
 */
#include "runtime/drawing.h"

#include "support/station.h"

namespace estimating {
namespace {

class Drawing : public testing::Test {
 protected:
  std::string Row(int row) { return RowText(console.Cells(), row); }

  TestMachine machine;
  Console console{machine.terminal, machine.clock};
};

TEST_F(Drawing, ABoxBlanksItsInsideAndIsCutAtTheEdgeOfTheScreen) {
  console.PrintAt(24, 1, std::string(100, 'x'));
  // A box is given as row, column, width and height. This one overwrites columns 2 to 5; the next
  // starts at column 79 of the last row, so only two characters of its top edge remain.
  DrawFramedBox(console, {WHITE, RED}, {23, 2, 4, 3});
  DrawFramedBox(console, {WHITE, RED}, {25, 79, 4, 3});
  EXPECT_EQ(Row(23), " ┌──┐");
  EXPECT_EQ(Row(24), "x│  │" + std::string(75, 'x'));
  EXPECT_EQ(Row(25), " └──┘" + Blanks(73) + "┌─");
  EXPECT_EQ(console.Cells().At(24, 3).attribute, 0x4F);
  EXPECT_EQ(console.CurrentColours().Attribute(), Colours().Attribute());
}

TEST_F(Drawing, ScrollingMovesOnlyTheWindow) {
  for (int row = 1; row <= 4; ++row) console.PrintAt(row, 1, std::string(4, "_abcd"[row]));
  const auto rows = [&] { return Concat(Row(1), "|", Row(2), "|", Row(3), "|", Row(4)); };
  // The window covers columns 2 and 3 of rows 1 to 3. The row that falls free is blanked, and
  // columns 1 and 4 must keep their letters.
  ScrollWindow(console, {1, 2, 2, 3}, Scroll::UP, {});
  EXPECT_EQ(rows(), "abba|bccb|c  c|dddd");
  ScrollWindow(console, {1, 2, 2, 3}, Scroll::DOWN, {});
  EXPECT_EQ(rows(), "a  a|bbbb|cccc|dddd");
}

TEST_F(Drawing, RecolouringKeepsTheTextAndGoesOnInTheNextRow) {
  console.PrintAt(1, 78, "abc");
  RecolourCells(console, {1, 80}, 2, {WHITE + BLINKING, RED});
  // The second cell would lie beyond the last row, so it has to be dropped.
  RecolourCells(console, {25, 80}, 2, {WHITE, RED});
  EXPECT_EQ(Row(1), Blanks(77) + "abc");
  for (const auto& [row, column, recoloured] :
       {std::tuple{1, 79, false}, {1, 80, true}, {2, 1, true}, {2, 2, false}, {25, 80, true}}) {
    EXPECT_EQ(console.Cells().At(row, column).attribute == 0x4F, recoloured) << row << column;
  }
}

TEST_F(Drawing, ProgressIsShownNowAndThenButAlwaysBeforeAWait) {
  const auto shownAfter = [&](int milliseconds, std::string_view text) {
    machine.clock.Pause(std::chrono::milliseconds(milliseconds));
    console.PrintAt(1, 1, text);
    console.PollKey();
    return RowText(machine.terminal.shown, 1);
  };
  EXPECT_EQ(shownAfter(0, "1"), "1");
  EXPECT_EQ(shownAfter(20, "2"), "1");
  // By now 40 ms have passed since "1" was shown; 20 ms were too few for "2".
  EXPECT_EQ(shownAfter(20, "3"), "3");
  EXPECT_EQ(shownAfter(1, "4"), "3");

  // The x and the Space each earn a beep, and the pending "4" appears before the wait.
  machine.terminal.Add("x <Enter>");
  EXPECT_EQ(console.WaitEnterOrEsc(), Key::ENTER);
  EXPECT_THAT(machine.terminal.tones, ElementsAre(BEEP, BEEP));
  EXPECT_EQ(RowText(machine.terminal.shown, 1), "4");
}

}  // namespace
}  // namespace estimating
