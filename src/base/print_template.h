// Print templates, which lay out report lines and the amounts shown on forms. Items fill the
// template's fields from left to right; everything outside the fields is printed as it stands.
//
//   \   \       a text field as wide as it is written; the text is cut or filled on the right
//   #,###.##    a number field: rounded and right-aligned; a "," brings thousands separators
//   $$###.##    the same, with a dollar sign right before the first digit
//   ###.##-     the same, with the minus sign (or a blank) behind the number
//
// A number too wide for its field is printed in full and pushes the rest of the line right.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "base/decimal.h"
#include "base/fields.h"

namespace estimating {

using TemplateItem = std::variant<std::string_view, Decimal>;

// Appends the filled template to `line`. Requires one item of the right kind for each field.
void AppendTemplate(std::string& line, std::string_view printTemplate,
                    std::initializer_list<TemplateItem> items);

// FillTemplate(R"(\  \ ###.##)", line.clientCode, line.estimatedHours.Value())
template <class... Items>
std::string FillTemplate(std::string_view printTemplate, const Items&... items) {
  std::string line;
  AppendTemplate(line, printTemplate, {TemplateItem(items)...});
  return line;
}

// A number printed without a template: a blank or a minus sign, the digits, and a blank.
std::string FreeNumber(const Decimal& number);

}  // namespace estimating
