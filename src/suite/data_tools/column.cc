#include "suite/data_tools/column.h"

#include <algorithm>
#include <stdexcept>

#include "base/code_page.h"
#include "base/fields.h"
#include "records/traffic_records.h"

namespace estimating::data_tools {
namespace {

[[noreturn]] void Refuse(const Column& column, std::string_view value, std::string_view why) {
  throw std::invalid_argument(Concat(column.name, " \"", ToUtf8(value), "\" ", why));
}

[[noreturn]] void RefuseAsTooWide(const Column& column, std::string_view value) {
  Refuse(column, value, Concat("is too wide for a field of ", std::to_string(column.field.length)));
}

std::string_view Unpadded(Format format, std::string_view text) {
  return format == Format::TEXT || format == Format::FLAGS ? TrimRight(text) : Trim(text);
}

// "1, 2 or 3".
std::string OneOf(std::string_view kinds) {
  std::string list(kinds.substr(0, 1));
  for (size_t index = 1; index < kinds.size(); ++index) {
    list += Concat(index + 1 == kinds.size() ? " or " : ", ", kinds.substr(index, 1));
  }
  return list;
}

// The decimals of a number's text up to its last that is not a zero: 2 for "1.2300".
int SignificantDecimals(std::string_view number) {
  const size_t point = number.find('.');
  if (point == std::string_view::npos) return 0;
  const std::string_view fraction = number.substr(point + 1);
  return static_cast<int>(fraction.find_last_not_of('0') + 1);
}

std::string StoredNumber(const Column& column, std::string_view value) {
  if (!IsNumber(value)) Refuse(column, value, "is not a number");
  const int width = static_cast<int>(column.field.length);
  const std::string_view wholePart = value.substr(0, value.find('.'));
  // Decimal holds far more digits than any field, but not as many as a line may.
  if (Length(wholePart) > Decimal::MAX_DECIMALS) RefuseAsTooWide(column, value);

  // A value is never changed: one with more decimals than its field carries is refused, not
  // rounded.
  const int significant = SignificantDecimals(value);
  int decimals = column.format == Format::WHOLE_NUMBER ? 0 : 2;
  if (column.format == Format::TAX_RATE) {
    decimals = std::clamp(significant, decimals, int{Decimal::MAX_DECIMALS});
  }
  if (significant > decimals) {
    Refuse(column, value,
           decimals == 0 ? std::string("is not a whole number")
                         : Concat("has more than ", std::to_string(decimals), " decimals"));
  }
  const std::optional<std::string> text = FormatToFit(Decimal::Parse(value), width, decimals);
  if (!text) RefuseAsTooWide(column, value);
  return RightAligned(*text, width);
}

// Requires a value that is neither blank nor padded.
std::string StoredForm(const Column& column, std::string_view value) {
  const auto filled = [&] {
    return RightAligned(ToUpper(value), static_cast<int>(column.field.length), '0');
  };
  switch (column.format) {
    case Format::TEXT:
      return std::string(value);
    case Format::FLAGS:
    case Format::CODE:
      return ToUpper(value);
    case Format::FILLED_CODE:
      return filled();
    case Format::TASK_EMPLOYEE:
      return value == NO_TASK_EMPLOYEE ? std::string(value) : filled();
    case Format::DIGITS:
      if (!std::ranges::all_of(value, IsDigit)) Refuse(column, value, "is not a number");
      return filled();
    default:
      return StoredNumber(column, value);
  }
}

}  // namespace

bool Column::BelongsTo(std::string_view image) const {
  return kinds.empty() || kinds.find(kindField.In(image)) != std::string_view::npos;
}

std::string Column::ValueIn(std::string_view image) const {
  return std::string(BelongsTo(image) ? Unpadded(format, field.In(image)) : "");
}

void Column::Store(std::span<char> image, std::string_view value) const {
  if (!BelongsTo({image.data(), image.size()})) return;
  value = Unpadded(format, value);
  const std::string stored = value.empty() ? "" : StoredForm(*this, value);
  if (stored.size() > field.length) RefuseAsTooWide(*this, value);
  StoreText(field.In(image), stored);
}

bool Column::BlankOverlayIfKindChanged(std::span<char> image, std::string_view stored) const {
  const std::string_view record(image.data(), image.size());
  if (kinds.empty() || kindField.In(record) == kindField.In(stored)) return false;
  StoreText(overlay.In(image), "");
  return true;
}

void Column::RequirePlaceFor(std::string_view value, std::string_view image) const {
  if (!BelongsTo(image) && !Unpadded(format, value).empty()) {
    Refuse(*this, value, Concat("belongs only to ", kindName, " ", OneOf(kinds)));
  }
}

}  // namespace estimating::data_tools
