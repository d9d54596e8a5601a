// The kinds of field that forms are made of. Each takes the record field that it lies over, and its
// row and column.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/field.h"

namespace estimating {

FieldDefinition FreeText(FieldBinding value, int row, int column);

// In capitals; the second also with leading zeros, so that client "7" is 0007.
FieldDefinition Code(FieldBinding value, int row, int column);
FieldDefinition ZeroFilledCode(FieldBinding value, int row, int column);

// One of the letters in `allowedValues`, and at first the first. Always required.
FieldDefinition Choice(FieldBinding value, int row, int column, std::string_view allowedValues);

// A whole number, kept with leading zeros.
FieldDefinition Digits(FieldBinding value, int row, int column, std::string_view lowLimit = "",
                       std::string_view highLimit = "");

// Hours, money or a percent, with two decimals. With a `highLimit`, it may not be negative.
FieldDefinition Figure(FieldBinding value, int row, int column, std::string_view highLimit = "");

// Two digits of a date that is typed, or of a stamp that the shell fills in. Always required.
FieldDefinition DatePart(FieldBinding value, int row, int column, FieldType type);

FieldDefinition Required(FieldDefinition field);
FieldDefinition DisplayOnly(FieldDefinition field);
FieldDefinition WithDefault(std::string_view defaultValue, FieldDefinition field);

// The fields of each page, as the one list that a form has.
std::vector<FieldDefinition> OnPages(const std::vector<std::vector<FieldDefinition>>& pages);

}  // namespace estimating
