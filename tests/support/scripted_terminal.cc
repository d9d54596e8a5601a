/*
 * Turns a script into a queue of strokes and serves it to a program through the Terminal
 * interface. WaitKey takes whatever is in front and asks onOutOfKeys for more when the queue is
 * empty; PollKey takes the front stroke only if it is marked for a busy program.
 */
#include "support/scripted_terminal.h"

#include <map>
#include <stdexcept>

#include "base/code_page.h"

namespace estimating {
namespace {

Key KeyNamed(const std::string& name) {
  static const auto keys = [] {
    std::map<std::string, Key> named = {
        {"Enter", Key::ENTER}, {"Esc", Key::ESC},     {"Tab", Key::TAB},
        {"Up", Key::UP},       {"Down", Key::DOWN},   {"Shift-Tab", Key::SHIFT_TAB},
        {"Left", Key::LEFT},   {"Right", Key::RIGHT}, {"Backspace", Key::BACKSPACE},
        {"Home", Key::HOME},   {"End", Key::END},     {"PgUp", Key::PAGE_UP},
        {"Ins", Key::INSERT},  {"Del", Key::DELETE},  {"PgDn", Key::PAGE_DOWN},
        {"Alt-X", Key::ALT_X}, {"Idle", Key::NONE},
    };
    const std::map<std::string, Key> runs = {{"F", Key::F1},
                                             {"Shift-F", Key::SHIFT_F1},
                                             {"Ctrl-F", Key::CTRL_F1},
                                             {"Alt-F", Key::ALT_F1}};
    for (const auto& [prefix, first] : runs) {
      for (int n = 0; n < 10; ++n) {
        // Counts up from the scan code of the first key in the run, so "F3" is that of F1 plus 2.
        named[prefix + std::to_string(n + 1)] = ExtendedKey(ScanCodeOf(first) + n);
      }
    }
    return named;
  }();
  if (!keys.contains(name)) throw std::invalid_argument("no key is named <" + name + ">");
  return keys.at(name);
}

}  // namespace

void ScriptedTerminal::Add(std::string_view script) {
  // Converted before it is split, so that one byte is one key: "é" has two bytes in UTF-8 but one
  // here.
  const std::string text = Cp437(script);
  for (size_t next = 0; next < text.size(); ++next) {
    // A "<" with no ">" after it is typed as a character. With one, the text between them must be
    // a known name, or KeyNamed throws.
    const size_t end = text[next] == '<' ? text.find('>', next) : std::string::npos;
    if (end == std::string::npos) {
      AddKey(CharacterKey(text[next]));
      continue;
    }
    const bool whileBusy = text[next + 1] == '!';
    next += whileBusy ? 2 : 1;
    const Key key = KeyNamed(text.substr(next, end - next));
    // <Idle> counts as busy so that a poll uses it up: with "<Idle><!Esc>" the first poll finds
    // nothing and the second finds Esc.
    strokes_.push_back({key, whileBusy || key == Key::NONE});
    next = end;
  }
}

void ScriptedTerminal::Show(const Screen& screen) {
  shown = screen;
  if (onShow) onShow();
}

Key ScriptedTerminal::Take() {
  const Key key = strokes_.front().key;
  strokes_.pop_front();
  return key;
}

Key ScriptedTerminal::WaitKey(std::optional<std::chrono::milliseconds> patience) {
  for (;;) {
    // The callback may come back without keys, as after an empty string was typed, and is then
    // called again.
    while (strokes_.empty()) {
      if (!onOutOfKeys) throw TerminalClosed();
      onOutOfKeys();
    }
    const Key key = Take();
    // Without a time limit an <Idle> is used up and the wait goes on; with one it stands for the
    // time running out.
    if (key != Key::NONE || patience) return key;
  }
}

Key ScriptedTerminal::PollKey() {
  return !strokes_.empty() && strokes_.front().whileBusy ? Take() : Key::NONE;
}

std::string RowText(const Screen& screen, int row) {
  std::string text;
  for (const Cell& cell : screen.cells.at(row - 1)) text += cell.character;
  return ToUtf8(TrimRight(text));
}

std::string ScreenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= SCREEN_ROWS; ++row) text += RowText(screen, row) + '\n';
  return text;
}

}  // namespace estimating
