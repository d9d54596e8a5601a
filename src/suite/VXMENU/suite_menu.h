#pragma once

#include "suite/menu/menu_program.h"

namespace estimating::vxmenu {

// Where some programs go when their way back to the module's own menu has failed.
class SuiteMenu final : public MenuProgram {
 public:
  explicit SuiteMenu(Frame& frame);
};

}  // namespace estimating::vxmenu
