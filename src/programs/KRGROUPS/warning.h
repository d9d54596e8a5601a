// The screen that opens the program: classifications want planning before they are typed in.
#pragma once

#include "frame/display.h"

namespace estimating::krgroups {

// Waits for any key, and leaves an empty screen with its header.
void ShowClassificationWarning(Display& display);

}  // namespace estimating::krgroups
