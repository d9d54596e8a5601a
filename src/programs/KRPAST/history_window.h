// The history list on the screen: eight lines under the form, or fourteen over it. The bar stays on
// its row and the lines move beneath it.
#pragma once

#include "frame/display.h"
#include "programs/KRPAST/history_list.h"
#include "programs/KRPAST/history_names.h"

namespace estimating::krpast {

struct WindowGeometry {
  int firstRow;
  int lines;
  int cursorRow;
};

inline constexpr WindowGeometry NORMAL_WINDOW{13, 8, 16};
inline constexpr WindowGeometry FULL_WINDOW{7, 14, 13};

class HistoryWindow {
 public:
  HistoryWindow(Display& display, HistoryList& list, HistoryNames& names)
      : display_(display), list_(list), names_(names) {}

  // From the top line down, without a bar.
  void DrawAddList(const HistoryEntries& added);

  // The rest require a list that is not empty.
  void DrawHistoryWindow(const WindowGeometry& geometry = NORMAL_WINDOW);

  // Moves the cursor as `key` does at the command bar. False when it is no key for that.
  bool ScrollWith(Key key);

  // Lets the operator scroll in the large window. True when it was left with F2, for a change.
  bool RunFullHistoryWindow();

 private:
  void DrawLines(const WindowGeometry& geometry, const HistoryEntries& entries, int firstEntry);
  void DrawHistoryLine(int row, const HistoryEntries& entries, int entry);
  void PaintHistoryCursor(const WindowGeometry& geometry, Colours colours);
  void MoveHistoryCursor(const WindowGeometry& geometry, bool forward);
  void ScrollLines(const WindowGeometry& geometry, bool forward);
  void PageHistoryCursor(Key key);
  void DrawFullFrame();
  void ShowHeaderLine();

  Display& display_;
  HistoryList& list_;
  HistoryNames& names_;
};

}  // namespace estimating::krpast
