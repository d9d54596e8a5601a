// One field of a form: where it stands, what it takes, and the bytes that hold its value.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/fields.h"

namespace estimating {

enum FieldType {
  FIELD_TEXT = 1,
  FIELD_NUMBER = 2,
  // The parts of a date, which follow each other in this order whichever is typed first.
  FIELD_DATE_MM = 3,
  FIELD_DATE_DD = 4,
  FIELD_DATE_YY = 5,
  // The rest take no input.
  FIELD_DISPLAY_ONLY = 6,
  FIELD_TODAY_MM = 7,
  FIELD_TODAY_DD = 8,
  FIELD_TODAY_YY = 9,
  FIELD_NOW_HOUR = 10,
  FIELD_NOW_MINUTE = 11,
};

constexpr bool TakesInput(FieldType type) { return type < FIELD_DISPLAY_ONLY; }
constexpr bool IsDatePart(FieldType type) { return type >= FIELD_DATE_MM && type <= FIELD_DATE_YY; }

// As a `defaultValue`: a date part starts as today's; the program edits the field itself.
inline constexpr const char* TODAY_DEFAULT = "??";
inline constexpr const char* PROGRAM_INPUT_MARKER = "\xFE\xFD\xFC";

// The record field that a form field lies over.
struct FieldBinding {
  FieldBinding() = default;
  template <int WIDTH>
  FieldBinding(FixedField<WIDTH>& field) : bytes(field.Bytes()) {}

  std::span<char> bytes;
};

struct FieldDefinition {
  FieldBinding boundTo;  // none for a field that is not part of the record
  int fieldPage = 0;
  FieldType fieldType = FIELD_TEXT;
  int fieldWidth = 0;  // by default that of the record field
  int fieldRow = 0;    // 0: never shown
  int fieldColumn = 0;
  bool required = false;
  // A number's decimals, negative for as many as are typed. For a text, not 0 hides it.
  int decimalsOrHidden = 0;
  bool upperCase = false;
  bool zeroFill = false;
  bool rightJustify = false;
  std::string defaultValue;
  // A blank `highLimit` is none, and for a number it switches the low limit off too.
  std::string lowLimit;
  std::string highLimit;
  std::string allowedValues;  // one after the other, each as wide as the field

  std::string_view Value() const { return {boundTo.bytes.data(), boundTo.bytes.size()}; }
  bool IsHidden() const { return fieldType == FIELD_TEXT && decimalsOrHidden != 0; }
  bool IsEditedByProgram() const { return defaultValue == PROGRAM_INPUT_MARKER; }
};

// The fields of a form by their numbers, which count from 1: element 0 is no field.
using FieldTable = std::span<const FieldDefinition>;

}  // namespace estimating
