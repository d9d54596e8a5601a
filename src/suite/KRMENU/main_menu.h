#pragma once

#include "suite/menu/menu_program.h"

namespace estimating::krmenu {

// The module's tasks.
class MainMenu final : public MenuProgram {
 public:
  explicit MainMenu(Frame& frame);
};

}  // namespace estimating::krmenu
