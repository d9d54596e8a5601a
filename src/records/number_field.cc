#include "records/number_field.h"

#include <algorithm>
#include <stdexcept>

#include "base/code_page.h"
#include "base/decimal.h"
#include "base/strings.h"

namespace estimating {
namespace {

// The decimals of a number's text up to its last that is not a zero: 2 for "1.2300".
int SignificantDecimals(std::string_view number) {
  const size_t point = number.find('.');
  if (point == std::string_view::npos) return 0;
  const std::string_view fraction = number.substr(point + 1);
  return static_cast<int>(fraction.find_last_not_of('0') + 1);
}

[[noreturn]] void Refuse(const NumberField& number, std::string_view value, std::string_view why) {
  throw std::invalid_argument(Concat(number.name, " ", QuotedForMessage(value), " ", why));
}

[[noreturn]] void RefuseAsTooWide(const NumberField& number, std::string_view value) {
  Refuse(number, value, Concat("is too wide for a field of ", std::to_string(number.field.length)));
}

int CarriedDecimals(Places places) {
  switch (places) {
    case Places::WHOLE:
      return 0;
    case Places::CENTS:
      return 2;
    case Places::RATE:
      return Decimal::MAX_DECIMALS;
  }
  return 0;
}

}  // namespace

bool NumberField::BelongsTo(std::string_view image) const {
  return kinds.empty() || kinds.find(kindField.In(image)) != std::string_view::npos;
}

std::string NumberField::Stored(std::string_view value) const {
  value = Trim(value);
  if (value.empty()) return "";
  if (!IsNumber(value)) Refuse(*this, value, "is not a number");
  // Decimal holds far more digits than any field, but not as many as a value may have.
  if (Length(value.substr(0, value.find('.'))) > Decimal::MAX_DECIMALS) {
    RefuseAsTooWide(*this, value);
  }

  const int significant = SignificantDecimals(value);
  const int carried = CarriedDecimals(places);
  if (significant > carried) {
    Refuse(*this, value,
           carried == 0 ? std::string("is not a whole number")
                        : Concat("has more than ", std::to_string(carried), " decimals"));
  }
  // A rate is written with two decimals at least, and with all of its own.
  const int decimals = places == Places::RATE ? std::max(significant, 2) : carried;
  const int width = static_cast<int>(field.length);
  const std::optional<std::string> text = FormatToFit(Decimal::Parse(value), width, decimals);
  if (!text) RefuseAsTooWide(*this, value);
  return RightAligned(*text, width);
}

void StoreNumbers(std::span<const NumberField> numbers, std::span<char> image) {
  for (const NumberField& number : numbers) {
    const std::span<char> field = number.field.In(image);
    if (number.BelongsTo({image.data(), image.size()})) {
      StoreText(field, number.Stored({field.data(), field.size()}));
    }
  }
}

}  // namespace estimating
