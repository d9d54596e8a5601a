// The part of a report that is on the screen, and the keys that move it.
#pragma once

#include "frame/display.h"
#include "suite/TAVDISPL/report_text.h"

namespace estimating::tavdispl {

class ReportWindow {
 public:
  explicit ReportWindow(ReportText& text) : text_(text) {}

  // Paints rows 3 to 24: the report, and under it where in the report that is.
  void Paint(Display& display);

  // False for a key that is not one for moving. The last page stays full.
  bool Move(Key key);

 private:
  struct Page {
    std::vector<Row> rows;
    std::optional<RowPlace> following;  // the first row that does not fit
    int width = 0;                      // of the widest row
  };

  Page ReadPage();
  std::string Whereabouts(const Page& page) const;
  void ScrollUp(int rows);
  void ScrollDown(int rows);
  void ScrollRight();

  ReportText& text_;
  RowPlace top_;
  int hiddenColumns_ = 0;  // on the left
};

}  // namespace estimating::tavdispl
