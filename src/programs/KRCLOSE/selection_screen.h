// The list of closed jobs, a page at a time, from which the operator excludes those not to post.
#pragma once

#include <string_view>
#include <vector>

#include "frame/display.h"

namespace estimating::krclose {

// Where the program says what it is doing, or why it cannot.
inline constexpr int NOTICE_ROW = 20;

// One estimate of a closed job.
struct ClosedJobEntry {
  Text<4> clientCode;
  Text<4> jobNumber;
  Text<25> title;
  bool entrySelected = true;
};
using ClosedJobEntries = std::vector<ClosedJobEntry>;

class SelectionScreen {
 public:
  // Keeps `entries`, and leaves the operator's choice in them.
  SelectionScreen(Display& display, ClosedJobEntries& entries)
      : display_(display), entries_(entries) {}

  // False when the operator gives up, or there is nothing to choose from.
  bool RunSelectionScreen();

 private:
  void ObeyListKey(Key key);
  bool ConfirmAbandonSelection();
  bool ConfirmSomethingSelected();
  void ShowRefusal(int row, std::string_view messageText);

  void TurnPage(int step);
  void MovePointer(int step);
  void ToggleEntry();

  void ShowFrame();
  void ShowSelectionPage();
  void ShowLine(int line);
  void PutPointerOn(int line);
  void ShowStatusRow();

  // Null for a line of the current page that lies beyond the last entry.
  ClosedJobEntry* EntryOn(int line);
  int PageCount() const;
  int SelectedCount() const;

  Display& display_;
  ClosedJobEntries& entries_;
  int currentPage_ = 1;
  int pointerLine_ = 1;
};

}  // namespace estimating::krclose
