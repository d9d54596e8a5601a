// The editor of the estimate's description. It types over what is there, and its Ins and Del shift
// the text of all three lines as one stream.
#pragma once

#include <vector>

#include "entry/form_view.h"
#include "frame/display.h"

namespace estimating::krheader {

// Edits `entryText`, the line in `field`, and answers as the field editor does. The lines after it
// are changed in the form at once. A key among `endKeys` that ends the input asks for its window.
FieldEntry EditDescriptionLines(Display& display, FormView& view, int field,
                                std::string_view entryText, const std::vector<Key>& endKeys);

}  // namespace estimating::krheader
