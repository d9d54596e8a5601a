// Help on the screen. The windows put back what was beneath them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/console.h"
#include "runtime/field.h"
#include "runtime/help_file.h"
#include "runtime/palette.h"

namespace estimating {

// The topic `helpIndex`, with what `field` takes; the operator can turn to the general topic and
// back. Without a field, the general topic alone.
void ShowHelpWindow(Console& console, const Palette& palette, const HelpFile& help,
                    int helpIndex = GENERAL_TOPIC, const FieldDefinition* field = nullptr);

// The first line of the topic, on row 25.
void ShowFieldHelpLine(Console& console, const Palette& palette, const HelpFile& help,
                       int helpIndex);

// A window of text that scrolls, with `prompt` on row 25. Returns the first key that does not
// scroll.
Key ShowTextWindow(Console& console, const Palette& palette, std::string_view title,
                   const std::vector<std::string>& lines, std::string_view prompt);

}  // namespace estimating
