/*
 * Cuts, fills, capitalises and wraps text byte by byte. Left, Right, Mid and the trimming
 * functions return views into the caller's text, which must outlive them; the others build new
 * strings. Counts out of range are clamped in Left, Right and Mid and raise no error.
 */
#include "base/strings.h"

#include <algorithm>

namespace estimating {
namespace {

size_t Clamped(int count, std::string_view text) {
  return static_cast<size_t>(std::clamp(count, 0, Length(text)));
}

}  // namespace

std::string_view Left(std::string_view text, int count) {
  return text.substr(0, Clamped(count, text));
}

std::string_view Right(std::string_view text, int count) {
  return text.substr(text.size() - Clamped(count, text));
}

std::string_view Mid(std::string_view text, int position, int count) {
  return Left(text.substr(Clamped(position - 1, text)), count);
}

std::string_view TrimRight(std::string_view text) {
  // For blank text npos + 1 wraps round to 0, which gives an empty view.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view Trim(std::string_view text) {
  // Blank text is caught first, as substr would throw at npos.
  return IsBlank(text) ? std::string_view() : TrimRight(text.substr(text.find_first_not_of(' ')));
}

std::string Blanks(int count) { return std::string(std::max(count, 0), ' '); }

std::string LeftAligned(std::string_view text, int width) {
  std::string aligned(text);
  aligned.resize(std::max(width, 0), ' ');
  return aligned;
}

std::string RightAligned(std::string_view text, int width, char fill) {
  return std::string(std::max(width - Length(text), 0), fill).append(text);
}

std::string ZeroFilled(int number, int width) {
  return RightAligned(std::to_string(number), width, '0');
}

char ToUpper(char character) {
  // The two tables run in step: a letter's capital stands at the same index in CAPITAL, so an
  // entry goes into both or neither.
  constexpr std::string_view SMALL = "\x87\x81\x82\x84\x86\x91\x94\xA4";  // ç ü é ä å æ ö ñ
  constexpr std::string_view CAPITAL = "\x80\x9A\x90\x8E\x8F\x92\x99\xA5";  // Ç Ü É Ä Å Æ Ö Ñ
  if (character >= 'a' && character <= 'z') return static_cast<char>(character - 'a' + 'A');
  const size_t accented = SMALL.find(character);
  return accented == std::string_view::npos ? character : CAPITAL[accented];
}

std::string ToUpper(std::string_view text) {
  std::string capitals(text);
  for (char& character : capitals) character = ToUpper(character);
  return capitals;
}

std::vector<std::string> WrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  while (Length(text) > width) {
    // A blank at index `width` counts too, as the line then fills its columns exactly: "aaa bbb
    // ccc" in 7 gives "aaa bbb" and "ccc".
    size_t end = text.rfind(' ', width);
    // A word too long for a line is cut at the edge. A blank at index 0 is no break, as it would
    // give an empty line.
    if (end == std::string_view::npos || end == 0) end = width;
    lines.emplace_back(TrimRight(text.substr(0, end)));
    text = Trim(text.substr(end));
  }
  lines.emplace_back(text);
  return lines;
}

}  // namespace estimating
