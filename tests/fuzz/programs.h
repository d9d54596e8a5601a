// The programs by the names with which they hand over to one another.
#pragma once

#include <string_view>

#include "frame/program.h"

namespace estimating::fuzz {

// Nothing for a menu.
ProgramMaker ProgramNamed(std::string_view name);

}  // namespace estimating::fuzz
