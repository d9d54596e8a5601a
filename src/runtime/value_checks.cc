/*
 * Turns what was typed into the form that is stored, or refuses it. ValidateEntry first has
 * ValidateFieldValue normalise the text, and then compares the result with the allowed values and
 * the limits, so these are matched against the stored form and not the typed one. Dates go their
 * own way through ValidateDateField, which reads the neighbouring parts from the field table.
 */
#include "runtime/value_checks.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/calendar.h"

namespace estimating {
namespace {

std::string Aligned(const FieldDefinition& field, std::string_view text) {
  if (field.zeroFill) return RightAligned(Trim(text), field.fieldWidth, '0');
  if (field.rightJustify) return RightAligned(Trim(text), field.fieldWidth);
  return LeftAligned(text, field.fieldWidth);
}

std::optional<std::string> NormalisedNumber(const FieldDefinition& field, std::string_view text) {
  if (!IsNumber(text)) return std::nullopt;
  const size_t point = text.find('.');
  const int typedDecimals = point == std::string_view::npos ? 0 : Length(text.substr(point + 1));
  // With negative decimalsOrHidden the decimals typed are kept if the width leaves room for them:
  // at -2 and a width of 8, 1.5 keeps one decimal, while 15 has no point and is given two.
  const bool asTyped = field.decimalsOrHidden < 0 && point != std::string_view::npos &&
                       typedDecimals < field.fieldWidth - 1;
  const int decimals = asTyped ? typedDecimals : std::abs(field.decimalsOrHidden);

  // Only a number that cannot be held exactly is refused: places that are zeros may be left out.
  const std::optional<std::string> number =
      FormatToFit(Decimal::Parse(text), field.fieldWidth, decimals);
  if (!number) return std::nullopt;
  // The sign must stay in front of the zeros: -5 in a width of 4 becomes -005, not 00-5.
  if (field.zeroFill && number->starts_with('-')) {
    return "-" + RightAligned(number->substr(1), field.fieldWidth - 1, '0');
  }
  return Aligned(field, *number);
}

bool IsWithinLimits(const FieldDefinition& field, FieldType type, std::string_view value) {
  if (type == FIELD_TEXT) {
    // Without its padding a value equal to the high limit passes; with it, the longer text would
    // compare as greater.
    const std::string_view text = TrimRight(value);
    return text >= field.lowLimit && (IsBlank(field.highLimit) || text <= field.highLimit);
  }
  const Decimal number = Decimal::Parse(value);
  // For a number a blank high limit switches off the low limit too, unlike for text.
  return IsBlank(field.highLimit) ||
         (number >= Decimal::Parse(field.lowLimit) && number <= Decimal::Parse(field.highLimit));
}

}  // namespace

std::optional<std::string> ValidateFieldValue(const FieldDefinition& field, FieldType effectiveType,
                                              std::string_view entryText) {
  if (IsBlank(entryText)) return Blanks(field.fieldWidth);
  if (effectiveType == FIELD_NUMBER) return NormalisedNumber(field, Trim(entryText));
  if (Length(TrimRight(entryText)) > field.fieldWidth) return std::nullopt;
  return Aligned(field, entryText);
}

std::optional<std::string> ValidateEntry(const FieldDefinition& field, FieldType effectiveType,
                                         std::string_view entryText) {
  std::optional<std::string> value = ValidateFieldValue(field, effectiveType, entryText);
  // A blank entry skips the allowed values and the limits, so neither can make a field compulsory.
  if (!value || IsBlank(*value)) return value;
  const std::vector<std::string_view> allowed = PrepareValueList(field);
  if (!allowed.empty() && std::ranges::count(allowed, *value) == 0) return std::nullopt;
  if (!IsWithinLimits(field, effectiveType, *value)) return std::nullopt;
  return value;
}

std::optional<std::string> ValidateDateField(FieldTable fields, int currentField, bool dayFirst,
                                             std::string_view entryText) {
  enum Part { MONTH, DAY, YEAR };
  // This counts on the field types for month, day and year following one another in that order.
  const int part = fields[currentField].fieldType - FIELD_DATE_MM;
  const std::string_view typed = Trim(entryText);
  if (typed.size() > 2 || !std::ranges::all_of(typed, IsDigit)) return std::nullopt;

  // A part still to come is taken at its most generous: January, the first, a leap year.
  std::array date = {1, 1, 0};
  date[part] = IntegerOf(typed);
  for (const int earlier : dayFirst ? std::array{DAY, MONTH} : std::array{MONTH, DAY}) {
    // The parts lie in the table as month, day, year even when the day is typed first; dayFirst
    // changes just which of them count as earlier.
    const int field = currentField - part + earlier;
    if (earlier == part || field < 1 || field >= std::ssize(fields)) break;
    // Both must be blank or both filled. This also lets a blank part through to the return below,
    // before its number would be judged as a date.
    if (IsBlank(fields[field].Value()) != typed.empty()) return std::nullopt;
    date[earlier] = IntegerOf(fields[field].Value());
  }
  if (typed.empty()) return Blanks(2);
  // With the month first, 02 and 30 are refused at the day; 02 and 29 pass there and are refused
  // at a year such as 23.
  if (!IsValidDate(date[MONTH], date[DAY], date[YEAR])) return std::nullopt;
  return RightAligned(typed, 2, '0');
}

std::vector<std::string_view> PrepareValueList(const FieldDefinition& field) {
  std::vector<std::string_view> values;
  // The values stand end to end, each as wide as the field, so the width must be above zero for
  // the loop to advance.
  for (int place = 1; place <= Length(field.allowedValues); place += field.fieldWidth) {
    values.push_back(Mid(field.allowedValues, place, field.fieldWidth));
  }
  return values;
}

}  // namespace estimating
