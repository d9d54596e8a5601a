/*
 * Runs a list in a box until a key ends it, and leaves the outcome in the PickList: the chosen
 * line or an exit value in currentLine, the marks in lineMarks and a command in pickListCommand.
 * RunPickList matches the marks to the lines and hands over to a ListWindow. Its loop redraws the
 * page, then offers each key first to the typed line number, and otherwise translates it and lets
 * Act mark, leave or move the bar.
 */
#include "picklist/pick_list.h"

#include <algorithm>
#include <utility>

#include "base/code_page.h"

namespace estimating {
namespace {

constexpr Key PLUS = CharacterKey('+');
constexpr Key MINUS = CharacterKey('-');

// With Num Lock on, the keypad gives digits in place of the keys written under them.
Key WithoutNumLock(Key key) {
  constexpr std::string_view DIGITS = "0123456789.";
  // Runs parallel to DIGITS: '8' stands at index 8 and becomes ExtendedKey('H'). The two must keep
  // the same length and order.
  constexpr std::string_view SCAN_CODES = "ROPQK MGHIS";
  const size_t digit = DIGITS.find(CharacterOf(key));
  return digit == std::string_view::npos ? key : ExtendedKey(SCAN_CODES[digit]);
}

class ListWindow {
 public:
  ListWindow(Console& console, const PickListLayout& layout, PickList& list)
      : console_(console), layout_(layout), list_(list), line_(list.currentLine) {}

  void Run(const PickListKeyHook& handlePickListKey) {
    // Needs at least one line, since clamp requires 1 <= LineCount(); RunPickList sees to that.
    line_ = std::clamp(line_, 1, LineCount());
    // The caller's page is kept if it shows the current line; otherwise that line becomes the top.
    if (line_ < list_.pageTop || line_ >= list_.pageTop + layout_.listRows || list_.pageTop < 1) {
      list_.pageTop = line_;
    }
    ShowHintAndLegend();
    for (bool ended = false; !ended;) {
      DrawListPage();
      // A key supplied by the caller is used once, and does not pass through the hook.
      Key key = std::exchange(list_.firstKey, Key::NONE);
      if (key == Key::NONE) {
        key = console_.WaitAnyKey();
        // A hook that returns false thereby leaves the list, except in LIST_KIND_MARK, where Act
        // does not end on Esc.
        if (handlePickListKey && !handlePickListKey(key)) key = Key::ESC;
      }
      // Typed numbers come first, because WithoutNumLock would turn their digits into other keys.
      ended = !EditTypedNumber(key) && Act(Translated(WithoutNumLock(key)));
    }
    const int typed = IntegerOf(typedNumber_);
    // The typed number counts only now, and only if it names a line: 12 in a list of 8 leaves the
    // bar's choice. A line_ that is not positive is an exit value and stays.
    if (line_ > 0 && typed >= 1 && typed <= LineCount()) line_ = typed;
  }

 private:
  int LineCount() const { return static_cast<int>(list_.listLines.size()); }
  int Top() const { return list_.pageTop; }
  // With Top() at 11, ten rows and 14 lines this is 14, not 20.
  int Bottom() const { return std::min(Top() + layout_.listRows - 1, LineCount()); }
  bool LinesFollow() const { return Bottom() < LineCount(); }
  bool Numbered() const { return layout_.kind == LIST_KIND_NUMBERED; }
  bool Marking() const {
    return layout_.kind == LIST_KIND_PICK_AND_MARK || layout_.kind == LIST_KIND_MARK;
  }

  void Print(Colours colours, std::string_view text) {
    console_.SetColours(colours);
    console_.Print(text);
  }

  void ShowHintAndLegend() {
    const Box& box = layout_.box;
    if (layout_.showKeyHint) {
      console_.Locate(box.Bottom(), box.left + 1);
      Print(layout_.markColours, Cp437(" Use <↑> <↓> <PgUp> <PgDn> to "));
      Print(layout_.markColours, Marking() ? Cp437("move ──►") : "choose...press <Enter>... ");
    }
    if (Marking() && layout_.showLegend) {
      console_.Locate(box.Bottom() - 1, box.left + 1);
      Print(layout_.textColours, "<+> selects    <-> unselects          (");
      Print(layout_.markColours, "+ =selected");
      Print(layout_.textColours, ")");
    }
  }

  std::string NumberListLine(int line) const {
    const std::string& text = list_.listLines[line - 1];
    if (!Numbered()) return text;
    // Only two digits can be typed, so lines from 100 on show blanks of the same width as " 7. ".
    return Concat(line > 99 ? Blanks(4) : RightAligned(std::to_string(line), 2) + ". ", text);
  }

  void DrawListPage() {
    // Rows past the last line are drawn too, which wipes what a fuller page left there.
    for (int row = 0; row < layout_.listRows; ++row) {
      const bool moreAbove = row == 0 && Top() > 1;
      const bool moreBelow = row == layout_.listRows - 1 && LinesFollow();
      console_.Locate(layout_.firstListRow + row, layout_.box.left + 1);
      Print(layout_.textColours, Cp437(moreAbove ? "↑" : moreBelow ? "↓" : " "));
      DrawLine(Top() + row);
    }
    if (Numbered()) {
      console_.Locate(layout_.box.Bottom() - 1, layout_.box.left + layout_.box.width - 4);
      Print(layout_.textColours, LeftAligned(typedNumber_, 2));
    }
  }

  void DrawLine(int line) {
    const int fieldWidth = layout_.box.width - 8;
    const bool exists = line <= LineCount();
    const std::string text(
        exists ? Left(NumberListLine(line), std::min(layout_.entryWidth, fieldWidth)) : "");
    // The test for empty text also keeps lineMarks from being read past its end on rows without a
    // line.
    const bool marked = Marking() && !text.empty() && list_.lineMarks[line - 1];
    const bool highlighted = line == line_ && !Marking();

    Print(layout_.textColours, line == line_ ? Cp437("──►") : Blanks(3));
    Print(marked || highlighted ? layout_.markColours : layout_.textColours, marked ? "+" : " ");
    Print(highlighted ? layout_.markColours : layout_.textColours, text);
    Print(layout_.textColours, Blanks(fieldWidth - Length(text)));
  }

  // True when the key went into the line number typed in a numbered list.
  bool EditTypedNumber(Key key) {
    if (!Numbered() || (key != Key::BACKSPACE && !IsDigit(CharacterOf(key)))) return false;
    if (key == Key::BACKSPACE) {
      typedNumber_ = Left(typedNumber_, Length(typedNumber_) - 1);
    } else {
      // A third digit starts afresh: "12" followed by 3 gives "3".
      typedNumber_ = (typedNumber_.size() < 2 ? typedNumber_ : "") + CharacterOf(key);
    }
    return true;
  }

  Key Translated(Key key) {
    // Comes before the command keys, so Enter marks a line here and is not taken as a command.
    if (Marking() && key == Key::ENTER) return PLUS;
    if (layout_.commandKeys) return TranslateCommandKey(key);
    if (Marking() && key == Key::INSERT) return PLUS;
    return Marking() && key == Key::DELETE ? MINUS : key;
  }

  // A command is noted, and ends the list as F9 does.
  Key TranslateCommandKey(Key key) {
    const char letter = ToUpper(CharacterOf(key));
    if (letter == 'A' || key == Key::INSERT) key = Key::F1;
    if (letter == 'C' || key == Key::ENTER) key = Key::F2;
    if (letter == 'D' || key == Key::DELETE) key = Key::F3;
    // F2 and F3 need a marked line in a marking list; F1 needs none. Without one the key is
    // returned unnoted and the list stays open.
    const bool hasSubject = !Marking() || std::ranges::count(list_.lineMarks, true) > 0;
    if (key != Key::F1 && !((key == Key::F2 || key == Key::F3) && hasSubject)) return key;
    list_.pickListCommand = key;
    return Key::F9;
  }

  // True when the key ends the list.
  bool Act(Key key) {
    if (Marking() && (key == PLUS || key == MINUS)) {
      list_.lineMarks[line_ - 1] = key == PLUS;
      // Marking moves the bar on, so repeated presses mark successive lines, wrapping at the foot
      // of the page.
      key = Key::DOWN;
    }
    if (key == Key::ENTER) return true;
    if (key == Key::F9) return layout_.commandKeys || Marking();
    if ((key == Key::ESC && layout_.kind != LIST_KIND_MARK) || (key == Key::ALT_X && Numbered())) {
      // This overwrites the line number, so the caller learns how the list was left but not where
      // the bar stood.
      line_ = key == Key::ESC ? LEFT_WITH_ESC : LEFT_WITH_ALT_X;
      return true;
    }
    MoveListBar(key);
    return false;
  }

  // The arrows never leave the page.
  void MoveListBar(Key key) {
    switch (key) {
      case Key::UP:
        line_ = line_ == Top() ? Bottom() : line_ - 1;
        break;
      case Key::DOWN:
        line_ = line_ == Bottom() ? Top() : line_ + 1;
        break;
      case Key::HOME:
        line_ = Top();
        break;
      case Key::END:
        line_ = Bottom();
        break;
      case Key::PAGE_UP:
        // From top 6 with ten rows this goes to 1, not -4.
        TurnPage(Top() > 1, std::max(1, Top() - layout_.listRows));
        break;
      case Key::PAGE_DOWN:
        // LinesFollow guarantees that the new top line exists.
        TurnPage(LinesFollow(), Top() + layout_.listRows);
        break;
      default:
        FindLineByLetter(ToUpper(CharacterOf(key)));
    }
  }

  void TurnPage(bool possible, int newTop) {
    if (possible) {
      line_ = list_.pageTop = newTop;
    } else {
      console_.Sound(TONE_1000);
    }
  }

  void FindLineByLetter(char letter) {
    if (letter < 'A' || letter > 'Z') return;
    const int shownCount = Bottom() - Top() + 1;
    for (int step = 1; step < shownCount; ++step) {
      const int line = Top() + (line_ - Top() + step) % shownCount;
      if (ToUpper(list_.listLines[line - 1]).starts_with(letter)) {
        line_ = line;
        return;
      }
    }
  }

  Console& console_;
  const PickListLayout& layout_;
  PickList& list_;
  // Refers to the list's currentLine, so moves and exit values reach the caller without copying
  // back.
  int& line_;
  std::string typedNumber_;
};

}  // namespace

void RunPickList(Console& console, const PickListLayout& layout, PickList& list,
                 const PickListKeyHook& handlePickListKey) {
  // Marks from an earlier run survive; added lines start unmarked.
  list.lineMarks.resize(list.listLines.size());
  if (layout.markAllFirst) list.lineMarks.assign(list.listLines.size(), true);
  if (list.listLines.empty()) {
    list.currentLine = LEFT_WITH_ESC;
  } else {
    ListWindow(console, layout, list).Run(handlePickListKey);
  }
}

}  // namespace estimating
