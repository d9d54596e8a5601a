/*
 * Builds field definitions in layers: a basic kind sets type, place and editing rules, and the
 * other functions take a definition by value, change a few members and hand it back. Because later
 * layers overwrite earlier ones, the order of wrapping matters. No width is set here;
 * LoadFormDefinition takes a width of 0 from the bound bytes.
 */
#include "entry/field_kinds.h"

namespace estimating {

FieldDefinition FreeText(FieldBinding value, int row, int column) {
  return {.boundTo = value, .fieldRow = row, .fieldColumn = column};
}

FieldDefinition Code(FieldBinding value, int row, int column) {
  return {.boundTo = value, .fieldRow = row, .fieldColumn = column, .upperCase = true};
}

FieldDefinition ZeroFilledCode(FieldBinding value, int row, int column) {
  FieldDefinition field = Code(value, row, column);
  field.zeroFill = field.rightJustify = true;
  return field;
}

FieldDefinition Choice(FieldBinding value, int row, int column, std::string_view allowedValues) {
  // With "YN" allowed, the default is "Y".
  FieldDefinition field = WithDefault(Left(allowedValues, 1), Required(Code(value, row, column)));
  field.allowedValues = allowedValues;
  return field;
}

FieldDefinition Digits(FieldBinding value, int row, int column, std::string_view lowLimit,
                       std::string_view highLimit) {
  return {.boundTo = value,
          .fieldType = FIELD_NUMBER,
          .fieldRow = row,
          .fieldColumn = column,
          .zeroFill = true,
          .rightJustify = true,
          .lowLimit = std::string(lowLimit),
          .highLimit = std::string(highLimit)};
}

FieldDefinition Figure(FieldBinding value, int row, int column, std::string_view highLimit) {
  // A high limit of "100" gives the range 0 to 100. Without one both limits stay empty, so
  // negative figures are not ruled out here.
  FieldDefinition field = Digits(value, row, column, highLimit.empty() ? "" : "0", highLimit);
  field.zeroFill = false;
  field.decimalsOrHidden = 2;
  return field;
}

FieldDefinition DatePart(FieldBinding value, int row, int column, FieldType type) {
  FieldDefinition field = type == FIELD_DATE_MM   ? Digits(value, row, column, "01", "12")
                          : type == FIELD_DATE_DD ? Digits(value, row, column, "01", "31")
                                                  : Digits(value, row, column, "00", "99");
  // Digits has set FIELD_NUMBER, so the real type goes in afterwards. Types other than month and
  // day get the range 00 to 99.
  field.fieldType = type;
  return Required(field);
}

FieldDefinition Required(FieldDefinition field) {
  field.required = true;
  return field;
}

FieldDefinition DisplayOnly(FieldDefinition field) {
  field.fieldType = FIELD_DISPLAY_ONLY;
  return field;
}

FieldDefinition WithDefault(std::string_view defaultValue, FieldDefinition field) {
  field.defaultValue = defaultValue;
  return field;
}

std::vector<FieldDefinition> OnPages(const std::vector<std::vector<FieldDefinition>>& pages) {
  std::vector<FieldDefinition> fields;
  for (int page = 0; page < std::ssize(pages); ++page) {
    // The page number is the position in the outer list, from 0, and replaces any set before. An
    // empty page still uses up its number.
    for (const FieldDefinition& field : pages[page]) fields.emplace_back(field).fieldPage = page;
  }
  return fields;
}

}  // namespace estimating
