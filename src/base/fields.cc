#include "base/fields.h"

#include "base/error.h"

namespace estimating {

void StoreNumber(std::span<char> field, const Decimal& value) {
  const int width = static_cast<int>(field.size());
  const std::optional<std::string> text = FormatToFit(value, width, 2);
  if (!text) {
    throw Error(ERR_POSTING, Concat("The number ", FormatAmount(value), " does not fit into its ",
                                    std::to_string(width), " places."));
  }
  StoreText(field, RightAligned(*text, width));
}

}  // namespace estimating
