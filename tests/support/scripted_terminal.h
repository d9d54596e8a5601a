// A terminal in memory, whose keys come from a script.
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace estimating {

// A script is the characters typed, with other keys named in angle brackets: <Enter> <Esc> <Tab>
// <Shift-Tab> <Backspace> <Up> <Down> <Left> <Right> <Home> <End> <PgUp> <PgDn> <Ins> <Del> <Alt-X>
// <F1> to <F10>, <Shift-F1> <Ctrl-F1> <Alt-F3> and their like.
//
// The operator of a script presses a key only when the program waits for one, so a poll finds
// nothing and emptying the keyboard drops nothing. For the rest there are:
//   <!Esc>   a key pressed while the program is busy: the next poll finds it
//   <Idle>   one poll, or one wait with a time limit, passes without a key
class ScriptedTerminal final : public Terminal {
 public:
  void Add(std::string_view script);
  void AddKey(Key key) { strokes_.push_back({key}); }
  // Forgets the keys that an earlier program left.
  void Reset() { strokes_.clear(); }

  // Called when the program waits and the script has run out. It adds keys, or throws. Without it,
  // TerminalClosed is thrown.
  std::function<void()> onOutOfKeys;

  // What the operator has seen and heard.
  Screen shown;
  std::vector<Tone> tones;
  // Called for every picture, also one that is gone before the program next waits.
  std::function<void()> onShow;

  void Show(const Screen& screen) override;
  Key WaitKey(std::optional<std::chrono::milliseconds> patience) override;
  Key PollKey() override;
  void DiscardKeys() override {}
  void Sound(Tone tone) override { tones.push_back(tone); }

 private:
  struct Stroke {
    Key key = Key::NONE;
    bool whileBusy = false;
  };

  Key Take();

  std::deque<Stroke> strokes_;
};

// A row of the screen as UTF-8, without the blanks at its end.
std::string RowText(const Screen& screen, int row);

// All its rows, a line each.
std::string ScreenText(const Screen& screen);

}  // namespace estimating
