// The bar of commands on row 24, one of them highlighted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/console.h"
#include "runtime/palette.h"

namespace estimating {

class CommandBar {
 public:
  // Braces mark the commands in `bar`, as in "<F1>={Add}   <Esc>={Exit}"; a command's letter is its
  // first. The highlight starts on `commandItem`, counted from 1, or on the first command when
  // there is no such one.
  //
  // A letter that several commands share means the first of them, unless it is one of
  // `highlightLetters`: such a letter means the one of its commands that is highlighted, and none
  // from any other command.
  CommandBar(Console& console, const Palette& palette, std::string_view bar, int commandItem = 1,
             std::string_view highlightLetters = "");

  void DrawCommandBar();

  // Tab, Space and Right move the highlight on, Backspace, Shift-Tab and Left move it back: these
  // keys are used up, and the answer is true. A letter that chooses a command moves the highlight
  // to it too.
  bool HandleCommandBarKey(Key key);

  // The letter of the command that `key` chooses: the highlighted one for Enter. 0 for none.
  char ChosenLetter(Key key) const;

  int CommandItem() const { return commandItem_; }

  // Writes "Press <Enter> to `description`." on row 25, and leaves the normal colours set.
  void ShowCommandDescription(std::string_view description);

 private:
  struct CommandPosition {
    int column;
    int length;
  };

  int CommandCount() const { return Length(commandLetters_); }
  // The command that `key` chooses, counted from 1; 0 for none.
  int ChosenItem(Key key) const;

  Console& console_;
  const Palette& palette_;
  std::string text_;
  std::string commandLetters_;
  std::string highlightLetters_;
  std::vector<CommandPosition> commandPositions_;
  int commandItem_;
};

}  // namespace estimating
