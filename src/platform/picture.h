// The screen as ncurses draws it on standard output.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/screen.h"

struct screen;

namespace estimating {

struct WindowSize {
  int rows = 0;
  int columns = 0;

  bool operator==(const WindowSize&) const = default;
};

// What the operator has in sight.
struct View {
  Screen screen;
  WindowSize window;
};

// ncurses only paints. The terminal's modes and its second screen outlast the program, which is
// more than ncurses could allow for, so TerminalModes looks after them.
class Picture {
 public:
  // Sends nothing yet. `inherited` is what the previous program left showing: only what differs
  // from it will be drawn. Raises ERR_TERMINAL when this kind of terminal cannot be drawn on.
  explicit Picture(const std::optional<View>& inherited);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  // What to send to the terminal before the first program draws, and after the last has ended.
  std::string EnteringCodes() const;
  std::string LeavingCodes() const;

  void Show(const Screen& screen);
  // Draws everything anew, at the size that the window has now.
  void Resize();
  // False while the operator is being asked for a larger window.
  bool Fits() const;
  // Until something is drawn its window has no size, so that the next program draws everything.
  View Shown() const { return painted_ ? view_ : View(); }

 private:
  void Paint();
  void PaintRow(int row, int line) const;
  void Mute() const;

  std::unique_ptr<FILE, int (*)(FILE*)> output_;
  bool unicode_;
  ::screen* curses_ = nullptr;
  View view_;
  bool painted_ = false;
};

}  // namespace estimating
