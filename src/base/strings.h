// Helpers for text in code page 437, where one byte is one column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace estimating {

// True when `text` is empty or holds only blanks.
constexpr bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

constexpr bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// The length of `text` as a number of screen columns.
constexpr int Length(std::string_view text) { return static_cast<int>(text.size()); }

// At most `count` characters from the start, from the end, or from `position` (counted from 1).
std::string_view Left(std::string_view text, int count);
std::string_view Right(std::string_view text, int count);
std::string_view Mid(std::string_view text, int position, int count);

std::string_view Trim(std::string_view text);
std::string_view TrimRight(std::string_view text);

// `count` blanks; none when `count` is negative.
std::string Blanks(int count);

// `text` in exactly `width` columns: cut, or filled with blanks on the right.
std::string LeftAligned(std::string_view text, int width);

// `text` filled on the left to `width` columns. Never cut: it may be a number.
std::string RightAligned(std::string_view text, int width, char fill = ' ');

// The digits of `number`, which is not negative, with leading zeros up to `width`.
std::string ZeroFilled(int number, int width);

// Capitals for a to z and for the accented letters whose capital the code page has.
char ToUpper(char character);
std::string ToUpper(std::string_view text);

// `text` broken at blanks into lines of at most `width` columns.
std::vector<std::string> WrapText(std::string_view text, int width);

// The pieces one after the other. Each is anything that reads as a string_view.
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string text;
  (text.append(std::string_view(pieces)), ...);
  return text;
}

}  // namespace estimating
