// The fields of a record that hold numbers, and the rule by which a text goes into one.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "store/file_layout.h"

namespace estimating {

// How many decimals a number field carries.
enum class Places {
  WHOLE,  // none: a task's hours and amount, a quantity, a length or a key segment
  CENTS,  // two: money, hours, rates and percents
  RATE,   // two, and further ones where a rate has them: 8.875 percent is not 8.88
};

// What a number field of the kind KIND carries: a whole number none, any other two.
template <class KIND>
inline constexpr Places PLACES_OF = Places::CENTS;
template <>
inline constexpr Places PLACES_OF<WholeFigure> = Places::WHOLE;

struct NumberField {
  std::string name;
  Segment field;
  Places places = Places::CENTS;

  // A field of an overlay belongs only to records that have one of `kinds` in `kindField`. The
  // bytes mean something else in a record of another kind.
  Segment kindField;
  std::string_view kinds;

  bool BelongsTo(std::string_view image) const;

  // `value` as the field holds it: right-aligned, with the decimals that the field carries, or with
  // fewer where those left out are zeros and leave no room (150000.0 for 150000 in eight places),
  // as FormatToFit writes it. Blank for a blank value. A value is never changed to fit: where the
  // field cannot hold it exactly, this raises std::invalid_argument, naming the field and quoting
  // the value.
  std::string Stored(std::string_view value) const;
};

// Writes each of `numbers` that belongs to the record `image` as NumberField::Stored writes it,
// wherever in its field it stood, since some readers take a field by its text: a figure placed to
// the left would read as another. A field so written already is left byte for byte. Raises
// std::invalid_argument, as Stored does, for the first that holds anything but a blank or a number
// that it may hold.
void StoreNumbers(std::span<const NumberField> numbers, std::span<char> image);

}  // namespace estimating
