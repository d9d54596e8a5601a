/*
 * Draws a Screen through ncurses and remembers in view_ what is showing and in which window size.
 * Show and Resize both end in Paint, which draws either the form or the request for a larger
 * window. The constructor first primes ncurses with its output going to /dev/null, then puts
 * standard output under the same descriptor; the destructor turns it away again before ncurses
 * shuts down.
 */
#include "platform/picture.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>

#include "base/code_page.h"
#include "base/error.h"
#include "base/strings.h"
#include "platform/descriptor.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace estimating {
namespace {

// The frame's rule, which a window of 24 rows does without.
constexpr int SPARE_ROW = 2;

constexpr std::string_view LARGER_WINDOW_REQUEST =
    "Please make this window larger: at least 80 columns by 24 rows.";

// Stand-ins for the bytes from 127 up, where the terminal has only ASCII.
constexpr size_t FIRST_HIGH_BYTE = 127;
constexpr std::string_view PLAIN_HIGH_BYTES =
    "^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "aBGpSsutFOOd8fen=+><||/~o..vn2# ";
constexpr std::string_view PLAIN_CONTROL_CODES = " ***********d***><|!PS_|^v><L-^v";
static_assert(FIRST_HIGH_BYTE + PLAIN_HIGH_BYTES.size() == 256 && PLAIN_CONTROL_CODES.size() == 32);

wchar_t GlyphFor(char byte, bool unicode) {
  // Byte 130, an e with an acute accent, gives index 3 and so a plain e. Without the cast, a
  // signed char would be negative there.
  const auto code = static_cast<unsigned char>(byte);
  if (code == 0) return L' ';
  if (unicode) return static_cast<wchar_t>(GlyphOf(byte));
  if (code < PLAIN_CONTROL_CODES.size()) return PLAIN_CONTROL_CODES[code];
  return code < FIRST_HIGH_BYTE ? code : PLAIN_HIGH_BYTES[code - FIRST_HIGH_BYTE];
}

// Over ssh the operator's locale is often not installed here, yet its name tells the encoding.
bool SelectLocale() {
  if (!std::setlocale(LC_CTYPE, "")) {
    // In the order of precedence that setlocale follows: the first one set decides, even if it
    // names no UTF encoding and a later one does.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
      const char* name = std::getenv(variable);
      if (!name || !*name) continue;
      if (ToUpper(name).find("UTF") != std::string::npos) std::setlocale(LC_CTYPE, "C.UTF-8");
      break;
    }
  }
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

struct Style {
  attr_t attributes = A_NORMAL;
  short pair = 0;
};

// Attribute 0x1E is ink 14 on paper 1: 227 on 18 with 256 colours, bold yellow on blue with eight.
// Without colours, papers above blue are shown by reversing.
Style StyleOf(uint8_t attribute) {
  // The first sixteen colours of a terminal follow the user's theme; the other 240 are reliable.
  constexpr int EXACT[] = {16, 18, 34, 37, 124, 127, 130, 252, 240, 63, 83, 87, 203, 207, 227, 231};
  constexpr int BASIC[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                           COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  const int foreground = attribute & 15;
  const int background = attribute >> 4 & 7;
  const attr_t blink = attribute & 128 ? A_BLINK : A_NORMAL;
  const attr_t bold = foreground >= DARK_GREY ? A_BOLD : A_NORMAL;
  const auto pair = [](int ink, int paper) { return static_cast<short>(alloc_pair(ink, paper)); };
  if (COLORS == 256) return {blink, pair(EXACT[foreground], EXACT[background])};
  if (COLORS >= 8) return {blink | bold, pair(BASIC[foreground & 7], BASIC[background])};
  return {blink | bold | (background > BLUE ? A_REVERSE : A_NORMAL)};
}

// A serial line reports no size.
WindowSize MeasureWindow() {
  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  // Also when ioctl fails, as the size then stays zero. The 24 by 80 assumed still fits the form.
  if (size.ws_row == 0 || size.ws_col == 0) return {SCREEN_ROWS - 1, SCREEN_COLUMNS};
  return {size.ws_row, size.ws_col};
}

// Without the delays, written "$<5>", that terminals once needed.
std::string WithoutDelays(std::string codes) {
  for (size_t start = 0; (start = codes.find("$<")) != std::string::npos;) {
    codes.erase(start, codes.find('>', start) - start + 1);
  }
  return codes;
}

// Empty when the terminal lacks it.
std::string Capability(const char* name) {
  const char* codes = tigetstr(name);
  return WithoutDelays(codes ? codes : "");
}

}  // namespace

// ncurses starts up, and learns what is already showing, while its output goes nowhere.
Picture::Picture(const std::optional<View>& inherited)
    : output_(std::fopen("/dev/null", "we"), std::fclose), unicode_(SelectLocale()) {
  if (output_) curses_ = newterm(nullptr, output_.get(), output_.get());
  if (!curses_ || Capability("cup").empty()) {
    const char* kind = std::getenv("TERM");
    throw Error(ERR_TERMINAL, Concat("A terminal of the kind \"", kind ? kind : "",
                                     "\" cannot be drawn on; set TERM, for instance to xterm."));
  }
  typeahead(-1);
  if (has_colors()) start_color();

  view_ = {inherited ? inherited->screen : Screen(), MeasureWindow()};
  resize_term(view_.window.rows, view_.window.columns);
  // In a window of the same size the inherited screen is taken to be still there, and painting it
  // unseen tells ncurses so. Otherwise the first real painting clears everything.
  if (inherited && inherited->window == view_.window) Paint();
  if (!painted_) {
    refresh();
    clearok(curscr, true);
  }
  // ncurses goes on writing to the same descriptor number, which from here on is the terminal.
  dup3(STDOUT_FILENO, fileno(output_.get()), O_CLOEXEC);
}

Picture::~Picture() {
  // Before endwin, whose closing codes would disturb what is left showing.
  Mute();
  endwin();
  delscreen(curses_);
}

void Picture::Mute() const {
  const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
  dup3(nowhere.Number(), fileno(output_.get()), O_CLOEXEC);
}

std::string Picture::EnteringCodes() const { return Capability("smcup"); }

std::string Picture::LeavingCodes() const {
  // Without a second screen to leave, the window is cleared instead, after the colours are reset
  // so that it does not fill with the last background.
  const std::string firstScreen = Capability("rmcup");
  return Concat(Capability("sgr0"), Capability("op"),
                firstScreen.empty() ? Capability("clear") : firstScreen, Capability("cnorm"));
}

bool Picture::Fits() const {
  return view_.window.rows >= SCREEN_ROWS - 1 && view_.window.columns >= SCREEN_COLUMNS;
}

void Picture::Show(const Screen& screen) {
  // painted_ matters for a first screen equal to the blank one in view_, which would otherwise not
  // be drawn.
  if (painted_ && screen == view_.screen) return;
  view_.screen = screen;
  Paint();
}

void Picture::Resize() {
  view_.window = MeasureWindow();
  resize_term(view_.window.rows, view_.window.columns);
  // After construction the window size changes only here, so this is where form and request
  // replace each other and the old text must go.
  erase();
  clearok(curscr, true);
  Paint();
}

void Picture::Paint() {
  const Place cursor = view_.screen.cursor;
  const bool shortWindow = view_.window.rows < SCREEN_ROWS;
  const auto lineOf = [&](int row) { return shortWindow && row >= SPARE_ROW ? row - 2 : row - 1; };
  const bool cursorShows =
      Fits() && view_.screen.cursorVisible && Screen::Contains(cursor.row, cursor.column);

  if (Fits()) {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      if (!shortWindow || row != SPARE_ROW) PaintRow(row, lineOf(row));
    }
  } else {
    // Broken between words, however narrow the window.
    const std::vector<std::string> lines =
        WrapText(LARGER_WINDOW_REQUEST, std::max(view_.window.columns, 1));
    for (int line = 0; line < std::min(static_cast<int>(lines.size()), view_.window.rows); ++line) {
      mvaddstr(line, 0, lines[line].c_str());
    }
  }
  if (cursorShows) move(lineOf(cursor.row), cursor.column - 1);
  if (!cursorShows) curs_set(0);
  refresh();
  if (cursorShows) curs_set(1);
  painted_ = true;
}

void Picture::PaintRow(int row, int line) const {
  cchar_t cells[SCREEN_COLUMNS] = {};
  Style style;
  for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
    const Cell& cell = view_.screen.At(row, column);
    if (column == 1 || cell.attribute != view_.screen.At(row, column - 1).attribute) {
      style = StyleOf(cell.attribute);
    }
    const wchar_t glyph[] = {GlyphFor(cell.character, unicode_), L'\0'};
    setcchar(&cells[column - 1], glyph, style.attributes, style.pair, nullptr);
  }
  // Writes without advancing or wrapping, so the last cell of the bottom line cannot scroll the
  // window.
  mvadd_wchnstr(line, 0, cells, SCREEN_COLUMNS);
}

}  // namespace estimating
