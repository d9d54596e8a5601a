// A list of text lines in a window, a page at a time, with a bar to choose by.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/console.h"
#include "runtime/drawing.h"

namespace estimating {

enum ListKind {
  LIST_KIND_PICK = 1,
  LIST_KIND_PICK_AND_MARK = 2,  // "+" and "-" set and clear marks; F9 ends the list
  LIST_KIND_MARK = 3,           // the same, and Esc does not leave
  LIST_KIND_NUMBERED = 4,       // a line's number can be typed; Alt-X leaves
};

struct PickListLayout {
  Colours markColours;  // the key hint, the marks and the line under the bar
  Colours textColours;
  Box box;             // its frame is the caller's to draw
  int entryWidth = 0;  // how much of a line is shown
  int firstListRow = 0;
  int listRows = 0;
  ListKind kind = LIST_KIND_PICK;
  bool commandKeys = false;  // F1, F2 and F3 and their letters end the list with that command
  bool markAllFirst = false;
  bool showKeyHint = true;
  bool showLegend = true;
};

// Values of `currentLine` for a list that was left without a choice.
inline constexpr int LEFT_WITH_ESC = 0;
inline constexpr int LEFT_WITH_ALT_X = -1;

struct PickList {
  std::vector<std::string> listLines;
  std::vector<bool> lineMarks;
  int currentLine = 1;       // from 1: where the bar starts, and the line chosen
  int pageTop = 0;           // the page to start on, if `currentLine` is on it; the page shown last
  Key firstKey = Key::NONE;  // taken before any from the keyboard, once
  Key pickListCommand = Key::NONE;  // F1, F2 or F3, when one of them ended the list
};

// Sees every key from the keyboard before the list does. False ends the list as Esc would.
using PickListKeyHook = std::function<bool(Key)>;

// Runs the list until it ends, and leaves the window on the screen.
void RunPickList(Console& console, const PickListLayout& layout, PickList& list,
                 const PickListKeyHook& handlePickListKey = {});

}  // namespace estimating
