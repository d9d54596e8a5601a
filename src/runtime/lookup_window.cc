/*
 * Lets the operator pick a code from a list that is read page by page from a LookupSource. Run
 * draws, takes a key and either ends, jumps to a typed code or moves the selection. GoTo builds a
 * page around a code, while ScrollBack and ScrollOn extend the page at one end and cut it at the
 * other. What is typed gathers in `typed_` until a moving key clears it.
 */
#include "runtime/lookup_window.h"

#include <algorithm>

#include "runtime/drawing.h"
#include "runtime/field_editor.h"

namespace estimating {
namespace {

constexpr int PAGE_ROWS = 12;
constexpr Box WINDOW{8, 10, 64, PAGE_ROWS + 2};
constexpr int ROW_WIDTH = WINDOW.width - 2;

class LookupWindow {
 public:
  LookupWindow(Console& console, const Palette& palette, LookupSource& source,
               const FieldDefinition& field)
      : console_(console), palette_(palette), source_(source), field_(field) {}

  std::optional<std::string> Run() {
    GoTo("");
    for (;;) {
      Show();
      const Key key = console_.WaitAnyKey();
      if (key == Key::ESC || (key == Key::ENTER && rows_.empty())) return std::nullopt;
      if (key == Key::ENTER) return rows_[selected_].code;
      // Move may read the first or last row, so it is not called without rows. Typing is still
      // taken.
      if (IsPrintable(key) || key == Key::BACKSPACE) {
        Jump(key);
      } else if (rows_.empty() || !Move(key)) {
        console_.Beep();
      }
    }
  }

 private:
  int RowCount() const { return static_cast<int>(rows_.size()); }

  void Show() {
    DrawFramedBox(console_, palette_.frameColours, WINDOW);
    console_.SetColours(palette_.frameColours);
    console_.PrintAt(WINDOW.top, WINDOW.left + 2,
                     typed_.empty() ? " Look up " : Concat(" Look up ", typed_, " "));
    console_.PrintAt(WINDOW.Bottom(), WINDOW.left + 2,
                     " <Enter>=Pick  <Esc>=Close  <PgUp>/<PgDn>  or type a code ");
    if (rows_.empty()) {
      console_.PrintAt(WINDOW.top + 1, WINDOW.left + 2, "There is nothing to list.");
    }
    for (int row = 0; row < RowCount(); ++row) {
      console_.SetColours(row == selected_ ? palette_.highlightColours : palette_.screenColours);
      console_.PrintAt(WINDOW.top + 1 + row, WINDOW.left + 1,
                       LeftAligned(Concat(" ", rows_[row].code, "  ", rows_[row].name), ROW_WIDTH));
    }
  }

  // Selects the first row from `code` on, or else the last, on a page that is full if it can be.
  void GoTo(const std::string& code) {
    rows_ = source_.RowsFrom(code, PAGE_ROWS);
    // If 5 rows come from `code` on, 7 before it are asked for, and the number found is the place
    // of the first row from `code`. With none from `code` on, the bound below makes it the last
    // row; with no rows at all it is -1, which Run guards against.
    const std::vector<LookupRow> before = source_.RowsBefore(code, PAGE_ROWS - RowCount());
    rows_.insert(rows_.begin(), before.begin(), before.end());
    selected_ = std::min(static_cast<int>(before.size()), RowCount() - 1);
  }

  void Jump(Key key) {
    if (key == Key::BACKSPACE) {
      typed_ = Left(typed_, Length(typed_) - 1);
    } else {
      // After a full code, a key starts the next one, as in a field.
      const bool first = typed_.empty() || Length(typed_) == field_.fieldWidth;
      if (first) typed_.clear();
      // A Space in first place clears the typed code and leaves the rows as they are.
      if (OnlyEmpties(CharacterOf(key), first)) return;
      typed_ += ToUpper(CharacterOf(key));
    }
    const bool isNumber = field_.zeroFill && IsNumber(typed_);
    // In a zero-filled field of 5, "12" looks for "00012" and a 3 after it for "00123"; `typed_`
    // stays unpadded so that it can grow.
    GoTo(isNumber ? RightAligned(typed_, field_.fieldWidth, '0') : typed_);
  }

  bool Move(Key key) {
    typed_.clear();
    switch (key) {
      case Key::UP:
        if (--selected_ < 0) ScrollBack(1);
        return true;
      case Key::DOWN:
        if (++selected_ == RowCount()) ScrollOn(1);
        return true;
      case Key::PAGE_UP:
        ScrollBack(PAGE_ROWS);
        return true;
      case Key::PAGE_DOWN:
        ScrollOn(PAGE_ROWS);
        return true;
      case Key::HOME:
        GoTo("");
        return true;
      case Key::END:
        // When no row reaches this code, GoTo takes the page from the rows before it and selects
        // the last.
        GoTo(std::string(field_.fieldWidth, '\xFF'));
        return true;
      default:
        return false;
    }
  }

  void ScrollBack(int count) {
    const std::vector<LookupRow> before = source_.RowsBefore(rows_.front().code, count);
    rows_.insert(rows_.begin(), before.begin(), before.end());
    // Four rows put in front push the last four out of a full page.
    rows_.resize(std::min(RowCount(), PAGE_ROWS));
    selected_ = 0;
  }

  void ScrollOn(int count) {
    // The last row is read again with those that follow it.
    const std::vector<LookupRow> further = source_.RowsFrom(rows_.back().code, count + 1);
    if (!further.empty()) rows_.pop_back();
    rows_.insert(rows_.end(), further.begin(), further.end());
    // Drops rows from the front. PgDn on a full page with 12 more to come reads 13, which makes
    // 24, and the last 12 stay.
    rows_.erase(rows_.begin(), rows_.end() - std::min(RowCount(), PAGE_ROWS));
    selected_ = RowCount() - 1;
  }

  Console& console_;
  const Palette& palette_;
  LookupSource& source_;
  const FieldDefinition& field_;
  std::vector<LookupRow> rows_;
  int selected_ = 0;
  std::string typed_;
};

}  // namespace

std::optional<std::string> ShowLookupWindow(Console& console, const Palette& palette,
                                            LookupSource& source, const FieldDefinition& field) {
  const ScreenKeeper keeper(console);
  return LookupWindow(console, palette, source, field).Run();
}

}  // namespace estimating
