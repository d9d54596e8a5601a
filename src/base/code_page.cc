/*
 * Translates between code page 437 and Unicode with two tables of glyphs, while bytes 32 to 126
 * stand for themselves. GlyphOf and ByteOf convert single characters, and the functions for whole
 * texts loop over them. TakeCharacter does the decoding of UTF-8 for FromUtf8, FirstRefused and
 * Cp437, so they agree on what is refused: the first gives up, the second reports it and the third
 * puts a "?".
 */
#include "base/code_page.h"

#include <array>

#include "base/strings.h"

namespace estimating {
namespace {

constexpr std::u32string_view CONTROL_GLYPHS = U"␀☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr size_t FIRST_HIGH_BYTE = 127;
constexpr std::u32string_view HIGH_GLYPHS =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■"
    U"\u00A0";
// A glyph's index gives its byte, so one added or lost would shift those after it: 32 + 95 + 129
// makes 256.
static_assert(CONTROL_GLYPHS.size() == 32 && FIRST_HIGH_BYTE + HIGH_GLYPHS.size() == 256);

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Takes one character off the front of `utf8`: nothing when its bytes are not UTF-8 in the
// shortest form, or stand for half of a surrogate pair.
std::optional<char32_t> TakeCharacter(std::string_view& utf8) {
  // `utf8` must not be empty. The lead byte is taken off even when it is malformed, so the
  // callers' loops always advance.
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;

  const int length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  int continuations = 0;
  // Keeps the payload bits of the lead byte: five for a length of 2, four for 3 and three for 4.
  char32_t character = lead & (0x7F >> length);
  // Takes every continuation byte that follows, even too many, so that a malformed run counts as
  // one character. E2 82 AC builds up as 0x2, 0x82, 0x20AC.
  for (; !utf8.empty() && IsContinuation(utf8.front()); utf8.remove_prefix(1), ++continuations) {
    character = character << 6 | (utf8.front() & 0x3F);
  }
  constexpr std::array<char32_t, 5> LEAST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character < 0xE000;
  // A lead byte that cannot begin a character was given a length above, and is refused only here.
  const bool wellFormed = lead >= 0xC2 && lead < 0xF5 && continuations == length - 1 &&
                          character >= LEAST_OF_LENGTH[length] && character <= 0x10FFFF;
  if (!wellFormed || isSurrogate) return std::nullopt;
  return character;
}

}  // namespace

char32_t GlyphOf(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code < CONTROL_GLYPHS.size()) return CONTROL_GLYPHS[code];
  return code < FIRST_HIGH_BYTE ? code : HIGH_GLYPHS[code - FIRST_HIGH_BYTE];
}

std::optional<char> ByteOf(char32_t glyph) {
  // A real control character, such as U+0009, is in neither table and gives nothing, although byte
  // 9 has a picture.
  if (glyph >= CONTROL_GLYPHS.size() && glyph < FIRST_HIGH_BYTE) return static_cast<char>(glyph);
  if (const size_t index = HIGH_GLYPHS.find(glyph); index != std::u32string_view::npos) {
    return static_cast<char>(FIRST_HIGH_BYTE + index);
  }
  if (const size_t index = CONTROL_GLYPHS.find(glyph); index != std::u32string_view::npos) {
    return static_cast<char>(index);
  }
  return std::nullopt;
}

std::string ToUtf8(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char byte : bytes) {
    const char32_t glyph = GlyphOf(byte);
    if (glyph < 0x80) {
      utf8 += static_cast<char>(glyph);
      continue;
    }
    // No glyph in the tables lies above U+FFFF, so three bytes are enough.
    if (glyph < 0x800) {
      utf8 += static_cast<char>(0xC0 | glyph >> 6);
    } else {
      utf8 += static_cast<char>(0xE0 | glyph >> 12);
      utf8 += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (glyph & 0x3F));
  }
  return utf8;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string bytes;
  while (!utf8.empty()) {
    const std::optional<char32_t> character = TakeCharacter(utf8);
    const std::optional<char> byte = character ? ByteOf(*character) : std::nullopt;
    if (!byte) return std::nullopt;
    bytes += *byte;
  }
  return bytes;
}

std::optional<RefusedCharacter> FirstRefused(std::string_view utf8) {
  for (int place = 1; !utf8.empty(); ++place) {
    const std::optional<char32_t> character = TakeCharacter(utf8);
    if (character && ByteOf(*character)) continue;
    return RefusedCharacter{place, character};
  }
  return std::nullopt;
}

std::string RefusedCharacter::Described() const {
  if (!character) return "not UTF-8";
  // As Unicode names it: U+ and at least four hexadecimal digits.
  std::string code;
  // Builds the digits from the lowest up and goes on with zeros until there are four: 9 becomes
  // "0009".
  for (char32_t rest = *character; rest != 0 || code.size() < 4; rest >>= 4) {
    code.insert(code.begin(), "0123456789ABCDEF"[rest & 0xF]);
  }
  code.insert(0, "U+");
  // The C0 and C1 controls, which would act on a terminal that showed them.
  if (*character < 0x20 || (*character >= 0x7F && *character < 0xA0)) {
    return Concat("a control character (", code, ")");
  }
  return Concat("the character ", code, ", which is outside code page 437");
}

std::string QuotedForMessage(std::string_view bytes) {
  constexpr size_t SHOWN = 40;
  constexpr size_t MOST_SHOWN_WHOLE = 48;
  // Up to 48 bytes are shown whole, and 49 are cut to 40. The cut comes before the conversion, so
  // it cannot split a UTF-8 character.
  if (bytes.size() <= MOST_SHOWN_WHOLE) return Concat("\"", ToUtf8(bytes), "\"");
  return Concat("\"", ToUtf8(bytes.substr(0, SHOWN)), "...\" (", std::to_string(bytes.size()),
                " characters)");
}

std::string Cp437(std::string_view utf8) {
  std::string bytes;
  while (!utf8.empty()) {
    const std::optional<char32_t> character = TakeCharacter(utf8);
    bytes += character ? ByteOf(*character).value_or('?') : '?';
  }
  return bytes;
}

void DropByteOrderMark(std::string& firstLine) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  // This has to come before FromUtf8, which would refuse the mark as U+FEFF.
  if (firstLine.starts_with(BYTE_ORDER_MARK)) firstLine.erase(0, BYTE_ORDER_MARK.size());
}

}  // namespace estimating
