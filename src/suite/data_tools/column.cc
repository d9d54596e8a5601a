/*
 * Carries values between the bytes of a record and the text of a spreadsheet, one column at a
 * time. Reading strips the padding of a field; storing checks the width and brings the value into
 * the form its format asks for. Whether a column of an overlay applies is judged from the kind in
 * the image itself, so the kind has to be stored before the columns that depend on it.
 */
#include "suite/data_tools/column.h"

#include <algorithm>
#include <stdexcept>

#include "base/code_page.h"
#include "base/fields.h"
#include "records/traffic_records.h"

namespace estimating::data_tools {
namespace {

[[noreturn]] void Refuse(const Column& column, std::string_view value, std::string_view why) {
  throw std::invalid_argument(Concat(column.name, " ", QuotedForMessage(value), " ", why));
}

[[noreturn]] void RefuseAsTooWide(const Column& column, std::string_view value) {
  Refuse(column, value, Concat("is too wide for a field of ", std::to_string(column.field.length)));
}

// Leading blanks count in text and flags, where the place of a letter has a meaning; elsewhere
// they are padding.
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

// Requires a value that is neither blank nor padded.
std::string StoredForm(const Column& column, std::string_view value) {
  // In a field of four, a7 becomes 00A7.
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
    case Format::NUMBER:
      return column.number->Stored(value);
  }
  return std::string(value);
}

}  // namespace

bool Column::BelongsTo(std::string_view image) const {
  // Each kind is one character of `kinds`. A column without kinds belongs to every record.
  return kinds.empty() || kinds.find(kindField.In(image)) != std::string_view::npos;
}

std::string Column::ValueIn(std::string_view image) const {
  return std::string(BelongsTo(image) ? Unpadded(format, field.In(image)) : "");
}

void Column::Store(std::span<char> image, std::string_view value) const {
  if (!BelongsTo({image.data(), image.size()})) return;
  value = Unpadded(format, value);
  // Only a number may be written with more characters than it is stored with, as 0012.50 is 12.50.
  if (format != Format::NUMBER && value.size() > field.length) RefuseAsTooWide(*this, value);
  // A blank value skips the formatting, which would otherwise fill a code with zeros.
  const std::string stored = value.empty() ? "" : StoredForm(*this, value);
  // Checked again because a number gets its final length only when it is formatted.
  if (stored.size() > field.length) RefuseAsTooWide(*this, value);
  StoreText(field.In(image), stored);
}

// Blanking also wipes values of the new row that were already stored in the overlay, so the caller
// must store them again when this gives true.
bool Column::BlankOverlayIfKindChanged(std::span<char> image, std::string_view stored) const {
  const std::string_view record(image.data(), image.size());
  if (kinds.empty() || kindField.In(record) == kindField.In(stored)) return false;
  StoreText(overlay.In(image), "");
  return true;
}

void Column::RequirePlaceFor(std::string_view value, std::string_view image) const {
  // A blank value passes, since a spreadsheet has a cell for the column in rows of every kind.
  if (!BelongsTo(image) && !Unpadded(format, value).empty()) {
    Refuse(*this, value, Concat("belongs only to ", kindName, " ", OneOf(kinds)));
  }
}

}  // namespace estimating::data_tools
