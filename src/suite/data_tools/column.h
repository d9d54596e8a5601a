// A field of a record as a spreadsheet sees it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/number_field.h"
#include "store/file_layout.h"

namespace estimating::data_tools {

// How a value is stored, which is as a form would store it. A blank value stays blank.
enum class Format {
  TEXT,           // as it stands
  FLAGS,          // in capitals, each letter in its place
  CODE,           // in capitals, left-aligned
  FILLED_CODE,    // in capitals, with zeros on the left
  TASK_EMPLOYEE,  // the same, but for the "00" that stands for nobody
  DIGITS,         // with zeros on the left
  NUMBER,         // by the rule of its field, which the catalogue describes
};

struct Column {
  std::string_view name;
  Segment field;
  Format format = Format::TEXT;

  // A key's column that a header may leave out.
  bool optional = false;

  // A column of an overlay belongs only to records that have one of `kinds` in `kindField`, the
  // field of the column `kindName`. It lies within `overlay`, the bytes that each kind reads in
  // its own way.
  Segment kindField;
  std::string_view kindName;
  std::string_view kinds;
  Segment overlay;

  // The description of a NUMBER's field, by which it is stored.
  const NumberField* number = nullptr;

  bool BelongsTo(std::string_view image) const;

  // The value in the record `image`, without its padding. Empty in a record of another kind.
  std::string ValueIn(std::string_view image) const;

  // Does nothing to a record of another kind. Raises std::invalid_argument, naming the column, for
  // a value that is too wide or is not the number it should be.
  void Store(std::span<char> image, std::string_view value) const;

  // Blanks the overlay of `image` if `image` has another kind than `stored`, the record as it was,
  // so that the new kind starts blank as in a new record: it would read the old kind's bytes as
  // values of its own. True when it did. Does nothing for a column outside an overlay.
  bool BlankOverlayIfKindChanged(std::span<char> image, std::string_view stored) const;

  // Raises std::invalid_argument, naming the column, for a value that is not blank while `image`
  // is a record of another kind, which has no place for it.
  void RequirePlaceFor(std::string_view value, std::string_view image) const;
};

}  // namespace estimating::data_tools
