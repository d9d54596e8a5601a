/*
 * Turns figures into right-aligned field text, or into an error when they do not fit.
 * FigureWriter::Write calls the Written function of the field's kind, and the kinds differ in how
 * far they may round a value. An empty result means that the value cannot be written in that
 * width.
 */
#include "base/fields.h"

#include <utility>

namespace estimating {
namespace {

std::optional<std::string> RightAlignedIfAny(const std::optional<std::string>& text, int width) {
  if (!text) return std::nullopt;
  return RightAligned(*text, width);
}

}  // namespace

std::optional<std::string> AlignedAmount(const Decimal& value, int width) {
  // Rounding comes first because FormatToFit gives nothing for a value with more than two
  // decimals: 12.345 becomes 12.35 and then fits five places.
  return RightAlignedIfAny(FormatToFit(value.Rounded(2), width, 2), width);
}

std::optional<std::string> AmountFigure::Written(const Decimal& value, int width) {
  return AlignedAmount(value, width);
}

std::optional<std::string> HoursFigure::Written(const Decimal& value, int width) {
  return RightAlignedIfAny(FormatRoundedToFit(value, width, 2), width);
}

std::optional<std::string> WholeFigure::Written(const Decimal& value, int width) {
  // With no decimals allowed, 12.5 gives nothing rather than 13.
  return RightAlignedIfAny(FormatToFit(value, width, 0), width);
}

FigureWriter::FigureWriter(std::string_view fileName, std::string record)
    : fileName_(fileName), record_(std::move(record)) {}

void FigureWriter::Write(std::span<char> field, std::string_view fieldName, const Decimal& value,
                         Kind kind) const {
  const int width = static_cast<int>(field.size());
  // The text is complete before the field is touched, so a throw leaves the old bytes in place.
  const std::optional<std::string> written = kind.written(value, width);
  if (!written) {
    throw Error(ERR_POSTING,
                Concat(record_, ", ", fieldName, ": ", kind.shown(value), " does not fit into its ",
                       std::to_string(width), " places."),
                std::string(fileName_));
  }
  StoreText(field, *written);
}

}  // namespace estimating
