#include "base/fields.h"

#include "base/error.h"

namespace estimating {
namespace {

void StoreFitted(std::span<char> field, const Decimal& value,
                 const std::optional<std::string>& text) {
  const int width = static_cast<int>(field.size());
  if (!text) {
    throw Error(ERR_POSTING, Concat("The number ", FormatAmount(value), " does not fit into its ",
                                    std::to_string(width), " places."));
  }
  StoreText(field, RightAligned(*text, width));
}

}  // namespace

std::optional<std::string> AlignedAmount(const Decimal& value, int width) {
  const std::optional<std::string> text = FormatToFit(value.Rounded(2), width, 2);
  if (!text) return std::nullopt;
  return RightAligned(*text, width);
}

void StoreNumber(std::span<char> field, const Decimal& value) {
  StoreFitted(field, value, AlignedAmount(value, static_cast<int>(field.size())));
}

void StoreHours(std::span<char> field, const Decimal& value) {
  StoreFitted(field, value, FormatRoundedToFit(value, static_cast<int>(field.size()), 2));
}

}  // namespace estimating
