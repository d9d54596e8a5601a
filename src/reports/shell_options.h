// What a report or batch program tells the shell about itself.
#pragma once

#include <string_view>

#include "platform/screen.h"
#include "reports/page_heading.h"

namespace estimating {

// Where the screen shows how far a run has come.
struct ProgressLayout {
  std::string_view label;
  Place labelPlace;
  Place keyPlace;
};

inline constexpr ProgressLayout ESTIMATE_PROGRESS{"WORKING  ON", {13, 35}, {15, 36}};
inline constexpr ProgressLayout CLASSIFICATION_PROGRESS{"WORKING ON", {13, 35}, {15, 37}};

struct ShellOptions {
  std::string_view programTitle;
  std::string_view programName;  // empty: the session's stays
  std::string_view reportTitle;
  int pageWidth = NORMAL_PAGE_WIDTH;  // a wider page gets the wide printer set-up

  int rangePositions = 0;       // the key ranges fill this many of the first option positions
  int destinationPosition = 0;  // 0: the program always prints

  bool pollsKeys = true;  // F10 suspends and Esc terminates
  bool enlargesHandleTable = false;
  bool setsSessionMarker = true;
  std::string_view secondErrorMenu = "VXMENU";
  ProgressLayout progress = ESTIMATE_PROGRESS;
};

}  // namespace estimating
