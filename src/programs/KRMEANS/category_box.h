// The box at the foot of the detail form, which shows the categories of the classification.
#pragma once

#include <span>
#include <string_view>

#include "frame/display.h"

namespace estimating::krmeans {

void FillCategoryBox(Display& display, std::span<const Text<3>> classCategories);

// A mark stays until the box is filled again, so a run of new averages shows how far it has come.
void MarkInCategoryBox(Display& display, std::span<const Text<3>> classCategories,
                       std::string_view category);

}  // namespace estimating::krmeans
