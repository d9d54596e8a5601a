// Whether an entry is fit for its field, and the form in which it is stored. Each check answers
// with the entry normalised to the field's width, or with nothing when it is refused. Checking a
// value a second time changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/field.h"

namespace estimating {

// The entry's form alone: a number's syntax and decimals, alignment and zero fill. `effectiveType`
// is FIELD_TEXT or FIELD_NUMBER. A blank entry is valid.
std::optional<std::string> ValidateFieldValue(const FieldDefinition& field, FieldType effectiveType,
                                              std::string_view entryText);

// ValidateFieldValue, the allowed values and the limits.
std::optional<std::string> ValidateEntry(const FieldDefinition& field, FieldType effectiveType,
                                         std::string_view entryText);

// One part of a date, judged together with the parts typed before it and never with those still to
// come, so that a wrong part can always be reached. A date is all there or all blank.
std::optional<std::string> ValidateDateField(FieldTable fields, int currentField, bool dayFirst,
                                             std::string_view entryText);

// The field's allowed values, one by one.
std::vector<std::string_view> PrepareValueList(const FieldDefinition& field);

}  // namespace estimating
