#include "picklist/pick_list.h"

#include "support/station.h"

namespace estimating {
namespace {

class PickListWindow : public testing::Test {
 protected:
  // Twenty lines, "Aline" to "Tline", in pages of thirteen.
  PickList Run(std::string_view keys, PickList list = {}) {
    for (char letter = 'A'; letter <= 'T'; ++letter) {
      list.listLines.push_back(letter + std::string("line"));
    }
    machine.terminal.Add(keys);
    Console console(machine.terminal, machine.clock);
    RunPickList(console, layout, list);
    return list;
  }
  std::string Row(int row) const { return RowText(machine.terminal.shown, row); }

  TestMachine machine;
  PickListLayout layout{.box = {6, 1, 60, 16}, .entryWidth = 9, .firstListRow = 7, .listRows = 13};
};

TEST_F(PickListWindow, TheBarMovesWithinItsPage) {
  const std::pair<const char*, int> cases[] = {
      {"<Up><Enter>", 13},       {"<End><Down><Enter>", 1},
      {"<PgDn><Up><Enter>", 20}, {"<PgDn><PgUp><Enter>", 1},
      {"22<Enter>", 3},          {"<Down><Down>b<Enter>", 2},
      {"t<Enter>", 1},           {"<F9><Down><Esc>", 0},
  };
  for (const auto& [keys, line] : cases) EXPECT_EQ(Run(keys).currentLine, line) << keys;
}

TEST_F(PickListWindow, ShowsWhereMoreLinesLieAndComesBackOnItsPage) {
  Run("<PgDn><PgDn><Down><Enter>");
  EXPECT_EQ(Row(7), " ↑    Nline");
  EXPECT_EQ(Row(8), "  ──► Oline");
  EXPECT_EQ(Row(19), "");
  EXPECT_EQ(Row(21), "  Use <↑> <↓> <PgUp> <PgDn> to choose...press <Enter>...");
  EXPECT_THAT(machine.terminal.tones, ElementsAre(TONE_1000));

  Run("<Enter>", {.currentLine = 7, .pageTop = 1});
  EXPECT_EQ(Row(13), "  ──► Gline");
  EXPECT_EQ(Row(19), " ↓    Mline");
  // Without a given page top, the page starts at the current line.
  EXPECT_EQ(Run("<Enter>", {.currentLine = 7, .firstKey = Key::DOWN}).pageTop, 7);
}

TEST_F(PickListWindow, CommandKeysEndItWithTheirCommand) {
  layout.commandKeys = true;
  const std::pair<const char*, Key> cases[] = {
      {"0", Key::F1}, {"a", Key::F1}, {"<Enter>", Key::F2}, {".", Key::F3}, {"<F9>", Key::NONE}};
  for (const auto& [keys, command] : cases) EXPECT_EQ(Run(keys).pickListCommand, command) << keys;
}

TEST_F(PickListWindow, MarkingKindsSetAndClearMarks) {
  layout.kind = LIST_KIND_MARK;
  const PickList marked = Run("<Enter><Del>+<Esc><F9>");
  EXPECT_THAT(std::vector(marked.lineMarks.begin(), marked.lineMarks.begin() + 4),
              ElementsAre(true, false, true, false));
  EXPECT_EQ(Row(9), "     +Cline");

  layout.kind = LIST_KIND_PICK_AND_MARK;
  layout.commandKeys = true;
  EXPECT_EQ(Run("<F3><Esc>").pickListCommand, Key::NONE);
  layout.markAllFirst = true;
  const PickList allButOne = Run("-<F3>");
  EXPECT_EQ(std::ranges::count(allButOne.lineMarks, true), 19);
  EXPECT_EQ(allButOne.pickListCommand, Key::F3);
}

TEST_F(PickListWindow, TheNumberedKindTakesATypedLineNumber) {
  layout.kind = LIST_KIND_NUMBERED;
  const std::pair<const char*, int> cases[] = {
      {"17<Enter>", 17}, {"175<Enter>", 5}, {"17<Backspace>2<Enter>", 12},
      {"99<Enter>", 1},  {"7<Esc>", 0},     {"7<Alt-X>", -1},
  };
  for (const auto& [keys, line] : cases) EXPECT_EQ(Run(keys).currentLine, line) << keys;
  EXPECT_EQ(Row(13), "       7. Gline");
}

}  // namespace
}  // namespace estimating
