/*
 * Fills report lines by walking a template from left to right. AppendTemplate measures what the
 * rest of the template begins with, a text field, a number field or a literal stretch, appends it
 * filled in and cuts it off. Each field takes the next item, and too few or too many items raise
 * ERR_INTERNAL.
 */
#include "base/print_template.h"

#include <algorithm>

#include "base/error.h"

namespace estimating {
namespace {

// The first place from `start` on that holds no blank, or the end. Templates are mostly blanks.
size_t AfterBlanks(std::string_view text, size_t start) {
  // Steps of eight pass quickly over long runs of blanks; the search after them finds the exact
  // place, and min turns npos into the end.
  constexpr std::string_view EIGHT_BLANKS = "        ";
  while (text.substr(start).starts_with(EIGHT_BLANKS)) start += EIGHT_BLANKS.size();
  return std::min(text.find_first_not_of(' ', start), text.size());
}

// The length of the text field that `rest` begins with; 0 when it begins with none.
size_t TextFieldLength(std::string_view rest) {
  if (!rest.starts_with('\\')) return 0;
  const size_t end = AfterBlanks(rest, 1);
  return end < rest.size() && rest[end] == '\\' ? end + 1 : 0;
}

// The same for a number field.
size_t NumberFieldLength(std::string_view rest) {
  size_t length = rest.starts_with("$$#") ? 2 : 0;
  const auto next = [&](std::string_view text) { return rest.substr(length).starts_with(text); };
  // Without a "#" at this point there is no field, so a lone "$" or "," is plain text.
  if (!next("#")) return 0;
  while (next("#") || next(",#")) ++length;
  // A point counts only with a "#" behind it, so the one that ends "##." is plain text.
  if (next(".#")) ++length;
  while (next("#")) ++length;
  return next("-") ? length + 1 : length;
}

void AppendText(std::string& line, std::string_view field, std::string_view text) {
  text = text.substr(0, field.size());
  line.append(text).append(field.size() - text.size(), ' ');
}

void AppendNumber(std::string& line, std::string_view field, const Decimal& number) {
  const bool signBehind = field.ends_with('-');
  // The sign column comes off first, or "###.##-" would count as having three decimals.
  if (signBehind) field.remove_suffix(1);
  const size_t point = field.find('.');
  const int decimals = point == std::string_view::npos ? 0 : Length(field.substr(point + 1));

  std::string text = number.ToString(decimals);
  const bool negative = text.starts_with('-');
  if (negative) text.erase(text.begin());
  if (field.find(',') != std::string_view::npos) {
    const int wholeDigits = Length(text) - (decimals > 0 ? decimals + 1 : 0);
    // Going from right to left keeps the places still to come valid: 1234567.50 has 7 whole
    // digits, so commas go in at 4 and then at 1, giving 1,234,567.50.
    for (int place = wholeDigits - 3; place > 0; place -= 3) text.insert(text.begin() + place, ',');
  }
  if (field.starts_with('$')) text.insert(text.begin(), '$');
  // Put in after the dollar sign, the minus stands before it, as in -$12.50.
  if (negative && !signBehind) text.insert(text.begin(), '-');

  line.append(std::max(Length(field) - Length(text), 0), ' ').append(text);
  if (signBehind) line += negative ? '-' : ' ';
}

}  // namespace

void AppendTemplate(std::string& line, std::string_view printTemplate,
                    std::initializer_list<TemplateItem> items) {
  const auto* item = items.begin();
  const auto takeItem = [&]() -> const TemplateItem& {
    if (item == items.end()) throw Error(ERR_INTERNAL, "A print template has too few items.");
    return *item++;
  };
  const auto mayBeginField = [](char c) { return c == '\\' || c == '#' || c == '$'; };

  for (std::string_view rest = printTemplate; !rest.empty();) {
    size_t length = 0;
    if (length = TextFieldLength(rest); length > 0) {
      AppendText(line, rest.substr(0, length), std::get<std::string_view>(takeItem()));
    } else if (length = NumberFieldLength(rest); length > 0) {
      AppendNumber(line, rest.substr(0, length), std::get<Decimal>(takeItem()));
    } else {
      // Searching from 1 on takes at least one character, so the loop moves on even at a "$" or
      // "\" that begins no field.
      length = std::find_if(rest.begin() + AfterBlanks(rest, 1), rest.end(), mayBeginField) -
               rest.begin();
      line.append(rest.substr(0, length));
    }
    rest.remove_prefix(length);
  }
  if (item != items.end()) throw Error(ERR_INTERNAL, "A print template has too many items.");
}

std::string FreeNumber(const Decimal& number) {
  return Concat(number < 0 ? "" : " ", FormatNumber(number), " ");
}

}  // namespace estimating
