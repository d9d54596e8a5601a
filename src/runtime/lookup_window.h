// A window from which the operator picks a code by its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/console.h"
#include "runtime/field.h"
#include "runtime/palette.h"

namespace estimating {

struct LookupRow {
  std::string code;
  std::string name;
};

// Rows in the order of their codes, of which the window never asks more than a page.
class LookupSource {
 public:
  virtual ~LookupSource() = default;

  // The first `count` rows whose code is not below `code`.
  virtual std::vector<LookupRow> RowsFrom(std::string_view code, int count) = 0;
  // The last `count` rows whose code is below `code`.
  virtual std::vector<LookupRow> RowsBefore(std::string_view code, int count) = 0;
};

// The code picked for `field` with Enter; nothing after Esc. Typing jumps to a code.
std::optional<std::string> ShowLookupWindow(Console& console, const Palette& palette,
                                            LookupSource& source, const FieldDefinition& field);

}  // namespace estimating
