// The order in which input goes through the fields of a form.
#pragma once

#include <span>

#include "runtime/field.h"
#include "runtime/field_editor.h"

namespace estimating {

// Puts each date's day where its month stood, and the month where the day stood.
void ApplyDateOrder(std::span<FieldDefinition> fields);

int ChooseFirstField(FieldTable fields, bool dayFirst);

// Forward, every field is visited, since hooks rely on that; a number beyond the last field ends
// the form. Backward, fields that take no input are passed over, and with nowhere to go input
// stays.
int ChooseNextField(FieldTable fields, int currentField, CursorMove cursorMove, bool dayFirst);

}  // namespace estimating
