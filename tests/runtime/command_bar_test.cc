#include "runtime/command_bar.h"

#include "support/station.h"

namespace estimating {
namespace {

constexpr std::string_view PICK_LIST_BAR =
    "<F2>={Chg}    <F3>={Del}    <F1>={Add}    <Esc>={Exit}    <F9>={Completed}";
constexpr std::string_view RECORD_BAR =
    "<F2>={Chg} <F3>={Del} <F5>/<F6>={Srch nxt}/{prv} <F7>/<F8>={nxt}/{prv} <Esc>={Exit}  <?>={Help}";

class CommandBarTest : public testing::Test {
 protected:
  // The text of row 24 that is highlighted.
  std::string Highlighted() {
    std::string text;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const Cell& cell = console.Cells().At(HINT_ROW, column);
      if (cell.attribute == palette.highlightColours.Attribute()) text += cell.character;
    }
    return text;
  }

  TestMachine machine;
  Console console{machine.terminal, machine.clock};
  Palette palette{.highlightColours = {BLACK, WHITE}, .statusColours = {WHITE, BLUE}};
};

// In the pick-list bar C means Chg, as in the list itself, from whichever command it is typed.
TEST_F(CommandBarTest, ASharedLetterMeansItsFirstCommand) {
  for (const int commandItem : {2, 5}) {
    CommandBar bar(console, palette, PICK_LIST_BAR, commandItem);
    EXPECT_EQ(bar.ChosenLetter(CharacterKey('c')), 'C');
    EXPECT_FALSE(bar.HandleCommandBarKey(CharacterKey('c')));
    EXPECT_EQ(bar.CommandItem(), 1) << "from " << commandItem;
    EXPECT_EQ(Highlighted(), "Chg");
  }

  CommandBar bar(console, palette, PICK_LIST_BAR);
  bar.HandleCommandBarKey(CharacterKey('d'));
  EXPECT_EQ(Highlighted(), "Del");
  EXPECT_EQ(bar.ChosenLetter(Key::ENTER), 'D');
  EXPECT_EQ(bar.ChosenLetter(CharacterKey('x')), '\0');
}

// The record menu binds its two "P" commands to the highlight.
TEST_F(CommandBarTest, ALetterBoundToTheHighlightChoosesOnlyAHighlightedCommand) {
  CommandBar bar(console, palette, RECORD_BAR, 1, "P");
  EXPECT_EQ(bar.ChosenLetter(CharacterKey('p')), '\0');
  bar.HandleCommandBarKey(CharacterKey('p'));
  EXPECT_EQ(Highlighted(), "Chg");

  for (const int commandItem : {4, 6}) {
    CommandBar onP(console, palette, RECORD_BAR, commandItem, "P");
    EXPECT_EQ(onP.ChosenLetter(CharacterKey('p')), 'P');
    onP.HandleCommandBarKey(CharacterKey('p'));
    EXPECT_EQ(onP.CommandItem(), commandItem);
    // The other letters keep the one rule.
    onP.HandleCommandBarKey(CharacterKey('s'));
    EXPECT_EQ(Highlighted(), "Srch nxt");
  }
}

}  // namespace
}  // namespace estimating
