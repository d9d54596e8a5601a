/*
 * Turns a marked-up bar into plain text with the place and letter of each command, then draws it
 * and interprets keys for it. HandleCommandBarKey moves the highlight and redraws, while
 * ChosenLetter changes nothing and only tells what a key chooses. Both go through ChosenItem, so
 * they agree on shared letters.
 */
#include "runtime/command_bar.h"

#include "runtime/drawing.h"

namespace estimating {

CommandBar::CommandBar(Console& console, const Palette& palette, std::string_view bar,
                       int commandItem, std::string_view highlightLetters)
    : console_(console), palette_(palette), highlightLetters_(ToUpper(highlightLetters)) {
  int start = 1;
  for (const char character : bar) {
    if (character == '{') {
      start = Length(text_) + 1;
    } else if (character == '}') {
      // In "F1={Add}" the text is 3 long at the opening brace, so start is 4; at the closing one
      // it is 6, which gives a length of 6 + 1 - 4 = 3.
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
  // The highlight goes round: with 4 commands, 4 % 4 + 1 gives 1, and going back from 1 gives 4.
  if (forward) commandItem_ = commandItem_ % CommandCount() + 1;
  if (back) commandItem_ = commandItem_ == 1 ? CommandCount() : commandItem_ - 1;

  if (const int chosen = ChosenItem(key)) commandItem_ = chosen;
  DrawCommandBar();
  // Enter or a command's letter answers false, so the caller can go on to ask ChosenLetter about
  // it.
  return forward || back;
}

char CommandBar::ChosenLetter(Key key) const {
  const int chosen = ChosenItem(key);
  return chosen ? commandLetters_[chosen - 1] : '\0';
}

int CommandBar::ChosenItem(Key key) const {
  if (key == Key::ENTER) return commandItem_;
  const char letter = ToUpper(CharacterOf(key));
  const size_t first = letter ? commandLetters_.find(letter) : std::string::npos;
  if (first == std::string::npos) return 0;
  if (highlightLetters_.find(letter) == std::string::npos) return static_cast<int>(first) + 1;
  // With the letters "AEE" and E a highlight letter, E means 3 while 3 is highlighted and nothing
  // while A is; an ordinary shared letter would mean 2.
  return commandLetters_[commandItem_ - 1] == letter ? commandItem_ : 0;
}

void CommandBar::ShowCommandDescription(std::string_view description) {
  console_.SetColours(palette_.highlightColours);
  console_.PrintAt(MESSAGE_ROW, 1, Concat("Press <Enter> to ", description, "."));
  console_.ClearThrough();
  console_.SetColours(palette_.normalColours);
}

}  // namespace estimating
