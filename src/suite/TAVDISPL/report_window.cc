/*
 * Keeps the place in a report as a top row and a count of columns hidden on the left. Move changes
 * these two, and Paint reads a page from the top row and draws it. ReadPage also serves the
 * scrolling, which must know what lies below and to the right. No page is kept between calls.
 */
#include "suite/TAVDISPL/report_window.h"

#include <algorithm>

#include "base/code_page.h"

namespace estimating::tavdispl {
namespace {

constexpr int FIRST_ROW = 3;
constexpr int HEIGHT = HINT_ROW - FIRST_ROW;
// Two steps cross the wide report.
constexpr int SIDE_STEP = 26;

}  // namespace

ReportWindow::Page ReportWindow::ReadPage() {
  Page page{.following = top_};
  for (; page.following && std::ssize(page.rows) < HEIGHT;
       page.following = text_.Next(*page.following)) {
    page.rows.push_back(text_.RowAt(*page.following));
    page.width = std::max(page.width, Length(TrimRight(page.rows.back().text)));
  }
  return page;
}

void ReportWindow::Paint(Display& display) {
  Page page = ReadPage();
  // Fills a short page with empty rows, which wipe what stood there.
  page.rows.resize(HEIGHT);
  int screenRow = FIRST_ROW;
  for (const Row& row : page.rows) {
    if (row.isRule) {
      display.SetFrameColours();
      display.PrintAt(screenRow++, 1, std::string(SCREEN_COLUMNS, Cp437("─")[0]));
    } else {
      display.SetNormalColours();
      const std::string_view shown = Mid(row.text, hiddenColumns_ + 1, SCREEN_COLUMNS);
      display.PrintAt(screenRow++, 1, LeftAligned(shown, SCREEN_COLUMNS));
    }
  }
  display.SetHighlightColours();
  display.PrintAt(HINT_ROW, 1, Whereabouts(page));
}

std::string ReportWindow::Whereabouts(const Page& page) const {
  // The end is tested first, so a report that fits on one page shows "End of report".
  const std::string down =
      !page.following ? " End of report"
      : top_ == RowPlace()
          ? " Top of report"
          : Concat(" ", std::to_string(text_.PercentBefore(*page.following)), "% of report");
  const int lastColumn = hiddenColumns_ + SCREEN_COLUMNS;
  const std::string across =
      Concat("Columns ", std::to_string(hiddenColumns_ + 1), "-", std::to_string(lastColumn),
             page.width > lastColumn ? ", more to the right " : " ");
  return down + RightAligned(across, SCREEN_COLUMNS - Length(down));
}

bool ReportWindow::Move(Key key) {
  switch (key) {
    case Key::UP:
    case Key::PAGE_UP:
      ScrollUp(key == Key::UP ? 1 : HEIGHT);
      return true;
    case Key::DOWN:
    case Key::PAGE_DOWN:
      ScrollDown(key == Key::DOWN ? 1 : HEIGHT);
      return true;
    case Key::HOME:
      top_ = {};
      hiddenColumns_ = 0;
      return true;
    case Key::END:
      top_ = text_.Last();
      // From the last row, HEIGHT - 1 steps up put that row at the bottom of a full page.
      ScrollUp(HEIGHT - 1);
      return true;
    case Key::LEFT:
      hiddenColumns_ = std::max(hiddenColumns_ - SIDE_STEP, 0);
      return true;
    case Key::RIGHT:
      ScrollRight();
      return true;
    default:
      return false;
  }
}

void ReportWindow::ScrollUp(int rows) {
  for (; rows > 0; --rows) top_ = text_.Previous(top_).value_or(top_);
}

void ReportWindow::ScrollDown(int rows) {
  // `unseen` runs one page ahead of the top; once it is empty, the last row is showing and
  // scrolling stops.
  for (std::optional<RowPlace> unseen = ReadPage().following; unseen && rows > 0; --rows) {
    top_ = text_.Next(top_).value_or(top_);
    unseen = text_.Next(*unseen);
  }
}

void ReportWindow::ScrollRight() {
  // With 80 columns on the screen and a widest row of 132, 52 are unseen: two steps of 26, then 0.
  // The clamp also keeps a narrower page from moving the view back left.
  const int unseen = ReadPage().width - SCREEN_COLUMNS - hiddenColumns_;
  hiddenColumns_ += std::clamp(unseen, 0, SIDE_STEP);
}

}  // namespace estimating::tavdispl
