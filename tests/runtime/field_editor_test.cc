/*
 * Feeds typed keys to the editor of a single field and checks the text it returns, how the input
 * ended and where the cursor should go. Edit sets up a fresh machine and console for each case, so
 * nothing carries over from one to the next. The last test needs no console: it asks only which
 * field follows another for a given cursor move.
 */
#include "runtime/field_editor.h"

#include "runtime/field_order.h"
#include "support/station.h"

namespace estimating {
namespace {

// The field is six wide, so the texts expected below are filled with blanks to six. F4 is the one
// extra key that may end the input.
FieldEntry Edit(FieldType type, std::string_view text, std::string_view keys) {
  TestMachine machine;
  machine.terminal.Add(keys);
  Console console(machine.terminal, machine.clock);
  const FieldDefinition field{.fieldType = type, .fieldWidth = 6, .fieldRow = 5, .fieldColumn = 9};
  return EditField(console, field, text, {.endKeys = {Key::F4}});
}

// A cursor or editing key typed first keeps the old text, and a later character then works on that
// text. In " 12.50" two Rights reach the 2, and the 7 inserted there pushes out the leading blank:
// "172.50". Characters that the type does not take are skipped, so "x-1,5.2" becomes "-15.2".
TEST(FieldEditor, TheFirstKeyReplacesTheEntryUnlessItIsEditedInPlace) {
  struct Case {
    FieldType type;
    const char* before;
    const char* keys;
    const char* after;
  };
  const Case cases[] = {
      {FIELD_TEXT, "abcd", "x", "x     "},
      {FIELD_TEXT, "abcd", "<Right>x", "axcd  "},
      {FIELD_TEXT, "abcd", "<Ins>x", "xabcd "},
      {FIELD_TEXT, "abcd", "<Right><Del>", "acd   "},
      {FIELD_TEXT, "abcd", "<Backspace>x", "xbcd  "},
      {FIELD_TEXT, "", "12345678", "123456"},
      {FIELD_TEXT, "", "123456<Backspace>é?", "12345\x82"},
      {FIELD_TEXT, "", "a?", "a?    "},
      // A first Space empties the field and takes no place; a Space after it is a blank.
      {FIELD_TEXT, "abcd", " 123456", "123456"},
      {FIELD_TEXT, "abcd", "  ZZ", " ZZ   "},
      {FIELD_NUMBER, " 12.50", "x-1,5.2", "-15.2 "},
      {FIELD_NUMBER, " 12.50", " ", "      "},
      {FIELD_NUMBER, " 12.50", "<Right><Right><Ins>7", "172.50"},
      {FIELD_NUMBER, "112.50", "<Ins>", "112.50"},
      {FIELD_DATE_MM, "", "-1.2", "12    "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Edit(c.type, c.before, Concat(c.keys, "<Enter>")).entryText, c.after) << c.keys;
  }
}

// Left leaves the field only from its first position, hence the second Left in the third case. A
// question mark ends the input in an empty field, but is plain text after another character. F5 is
// not an end key here, so the input goes on until F4.
TEST(FieldEditor, EachKeyThatEndsTheInputSaysHow) {
  const std::tuple<const char*, ExitCode, CursorMove> cases[] = {
      {"<Tab>", EXIT_NORMAL, CURSOR_NEXT_FIELD},
      {"<Shift-Tab>", EXIT_NORMAL, CURSOR_PREVIOUS_FIELD},
      {"<Right><Left><Left>", EXIT_NORMAL, CURSOR_PREVIOUS_FIELD},
      {"<Down>", EXIT_NORMAL, CURSOR_NEXT_ROW},
      {"<Home>", EXIT_NORMAL, CURSOR_HOME},
      {"<F10>", EXIT_DUPLICATE, CURSOR_NEXT_FIELD},
      {"<Esc>", EXIT_ABANDON, CURSOR_NEXT_FIELD},
      {"?", EXIT_SPECIAL_KEY, CURSOR_NEXT_FIELD},
      {"a<End>", EXIT_SPECIAL_KEY, CURSOR_NEXT_FIELD},
      {"<F5><F4>", EXIT_SPECIAL_KEY, CURSOR_NEXT_FIELD},
  };
  for (const auto& [keys, exitCode, cursorMove] : cases) {
    const FieldEntry entry = Edit(FIELD_TEXT, "", keys);
    EXPECT_EQ(entry.exitCode, exitCode) << keys;
    EXPECT_EQ(entry.cursorMove, cursorMove) << keys;
  }
}

TEST(FieldOrder, ForwardVisitsEveryFieldAndBackwardOnlyThoseThatTakeInput) {
  // The empty entry at index 0 makes the numbers in the cases start at 1. Going on from field 7
  // gives 8, one past the last. Going back a page from 7 passes over page 2, which has no field
  // for input, and lands on 4, the first of page 1.
  const std::vector<FieldDefinition> fields = {
      {},
      {.fieldType = FIELD_DISPLAY_ONLY},
      {},
      {.fieldType = FIELD_DISPLAY_ONLY},
      {.fieldPage = 1},
      {.fieldPage = 1},
      {.fieldPage = 2, .fieldType = FIELD_DISPLAY_ONLY},
      {.fieldPage = 3},
  };
  const std::tuple<int, CursorMove, int> cases[] = {
      {2, CURSOR_NEXT_FIELD, 3},     {7, CURSOR_NEXT_FIELD, 8},    {4, CURSOR_PREVIOUS_FIELD, 2},
      {2, CURSOR_PREVIOUS_FIELD, 2}, {7, CURSOR_HOME, 2},          {7, CURSOR_PREVIOUS_PAGE, 4},
      {5, CURSOR_PREVIOUS_PAGE, 2},  {2, CURSOR_PREVIOUS_PAGE, 2},
  };
  for (const auto& [from, move, to] : cases) {
    EXPECT_EQ(ChooseNextField(fields, from, move, false), to) << from << " by " << move;
  }
}

}  // namespace
}  // namespace estimating
