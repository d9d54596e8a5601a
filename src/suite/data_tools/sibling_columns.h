// The columns of the files that other modules of the suite keep.
#pragma once

#include <span>
#include <string_view>

#include "suite/data_tools/column.h"

namespace estimating::data_tools {

// In the order of the record, so that a kind comes before the overlays it chooses between. Raises
// std::runtime_error for one of the module's own files, which have no columns.
std::span<const Column> ColumnsOf(std::string_view fileName);

}  // namespace estimating::data_tools
