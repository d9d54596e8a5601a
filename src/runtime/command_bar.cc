#include "runtime/command_bar.h"

#include <algorithm>

#include "runtime/drawing.h"

namespace estimating {

CommandBar::CommandBar(Console& console, const Palette& palette, std::string_view bar,
                       int commandItem)
    : console_(console), palette_(palette) {
  int start = 1;
  for (const char character : bar) {
    if (character == '{') {
      start = Length(text_) + 1;
    } else if (character == '}') {
      commandPositions_.push_back({start, Length(text_) + 1 - start});
      commandLetters_ += ToUpper(text_.at(start - 1));
    } else {
      text_ += character;
    }
  }
  commandItem_ = commandItem >= 1 && commandItem <= CommandCount() ? commandItem : 1;
}

void CommandBar::DrawCommandBar() {
  console_.SetColours(palette_.statusColours);
  console_.PrintAt(HINT_ROW, 1, text_);
  console_.ClearThrough();
  const CommandPosition& command = commandPositions_.at(commandItem_ - 1);
  console_.SetColours(palette_.highlightColours);
  console_.PrintAt(HINT_ROW, command.column, Mid(text_, command.column, command.length));
  console_.SetColours(palette_.normalColours);
}

bool CommandBar::HandleCommandBarKey(Key key) {
  const bool forward = key == Key::TAB || key == Key::SPACE || key == Key::RIGHT;
  const bool back = key == Key::BACKSPACE || key == Key::SHIFT_TAB || key == Key::LEFT;
  if (forward) commandItem_ = commandItem_ % CommandCount() + 1;
  if (back) commandItem_ = commandItem_ == 1 ? CommandCount() : commandItem_ - 1;

  if (const char letter = ChosenLetter(key)) {
    while (commandLetters_[commandItem_ - 1] != letter) {
      commandItem_ = commandItem_ % CommandCount() + 1;
    }
  }
  DrawCommandBar();
  return forward || back;
}

char CommandBar::ChosenLetter(Key key) const {
  if (key == Key::ENTER) return commandLetters_[commandItem_ - 1];
  const char letter = ToUpper(CharacterOf(key));
  // A letter that two commands share cannot say which of them is meant: it chooses the one
  // highlighted, and from any other command none.
  const bool meant = commandLetters_[commandItem_ - 1] == letter ||
                     std::ranges::count(commandLetters_, letter) == 1;
  return meant ? letter : '\0';
}

void CommandBar::ShowCommandDescription(std::string_view description) {
  console_.SetColours(palette_.highlightColours);
  console_.PrintAt(MESSAGE_ROW, 1, Concat("Press <Enter> to ", description, "."));
  console_.ClearThrough();
  console_.SetColours(palette_.normalColours);
}

}  // namespace estimating
