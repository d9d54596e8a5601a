// The colour pairs of a session.
#pragma once

#include "platform/screen.h"

namespace estimating {

struct Palette {
  Colours screenColours;
  Colours frameColours;
  Colours normalColours;
  Colours highlightColours;
  Colours messageColours;
  Colours statusColours;
  Colours editColours;
};

}  // namespace estimating
