// Editing one field in its place on the screen.
#pragma once

#include <string>
#include <vector>

#include "runtime/console.h"
#include "runtime/field.h"

namespace estimating {

enum ExitCode {
  EXIT_NORMAL = 0,         // `cursorMove` says where to go
  EXIT_ABANDON = 1,        // Esc
  EXIT_DUPLICATE = 2,      // F10
  EXIT_AGAIN = 99,         // not ended yet
  EXIT_SPECIAL_KEY = 100,  // `endKey` asks for help, a window or something of the program's
};

enum CursorMove {
  CURSOR_NEXT_FIELD = 0,
  CURSOR_HOME = 1,
  CURSOR_PREVIOUS_FIELD = 2,
  CURSOR_COMPLETED = 3,
  CURSOR_NEXT_PAGE = 4,
  CURSOR_PREVIOUS_PAGE = 5,
  CURSOR_NEXT_ROW = 6,
};

constexpr bool IsBackward(CursorMove move) {
  return move == CURSOR_HOME || move == CURSOR_PREVIOUS_FIELD || move == CURSOR_PREVIOUS_PAGE;
}

// The text of a field, and how its editing ended.
struct FieldEntry {
  std::string entryText;
  ExitCode exitCode = EXIT_NORMAL;
  CursorMove cursorMove = CURSOR_NEXT_FIELD;
  Key endKey = Key::NONE;
};

struct EditSettings {
  Colours editColours;
  std::vector<Key> endKeys;  // end the input with EXIT_SPECIAL_KEY, as do End and a leading "?"
  bool yesNoPrompt = false;  // Y or N ends the input at once
};

// A first Space empties a field and takes no place, so that what is typed next starts in its first
// place. `first` says that nothing has been typed into the field yet.
constexpr bool OnlyEmpties(char character, bool first) { return first && character == ' '; }

// Edits `entryText` in the field's place. The first printable key replaces the whole entry, unless
// an editing key came before it; a first Space empties the field and takes no place. A full field
// waits for the key that leaves it.
FieldEntry EditField(Console& console, const FieldDefinition& field, std::string_view entryText,
                     const EditSettings& settings);

// Where `key` takes the cursor, if it is one of those that leave any field.
std::optional<CursorMove> CursorMoveOf(Key key);

}  // namespace estimating
