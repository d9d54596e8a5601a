// A command bar whose commands each stand for a key and have a description.
#pragma once

#include <span>
#include <string_view>

#include "frame/display.h"
#include "runtime/command_bar.h"

namespace estimating {

struct Command {
  Key key;
  std::string_view description;
};

class CommandMenu {
 public:
  // `commands` has an entry for each pair of braces in `bar`, and is kept. `highlightLetters` are
  // the letters that choose only among commands highlighted (CommandBar).
  CommandMenu(Display& display, std::string_view bar, std::span<const Command> commands,
              int commandItem = 1, std::string_view highlightLetters = "")
      : bar_(display, display.GetPalette(), bar, commandItem, highlightLetters),
        commands_(commands) {}

  void Show() {
    bar_.DrawCommandBar();
    ShowCommandDescription();
  }
  void ShowCommandDescription() { bar_.ShowCommandDescription(Highlighted().description); }

  // What `key` comes to: Key::NONE when it only moved the highlight, a command's key for Enter or a
  // command's letter, and otherwise itself.
  Key Choose(Key key) {
    const bool usedUp = bar_.HandleCommandBarKey(key);
    ShowCommandDescription();
    if (usedUp) return Key::NONE;
    return bar_.ChosenLetter(key) ? Highlighted().key : key;
  }

  int CommandItem() const { return bar_.CommandItem(); }

 private:
  const Command& Highlighted() const { return commands_[bar_.CommandItem() - 1]; }

  CommandBar bar_;
  std::span<const Command> commands_;
};

}  // namespace estimating
