#include "base/code_page.h"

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
static_assert(CONTROL_GLYPHS.size() == 32 && FIRST_HIGH_BYTE + HIGH_GLYPHS.size() == 256);

constexpr char32_t MALFORMED = 0xFFFD;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Takes one character off the front of `utf8`. The code page needs three bytes at most.
char32_t TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;

  int continuations = 0;
  char32_t character = lead & (lead < 0xE0 ? 0x1F : 0x0F);
  for (; !utf8.empty() && IsContinuation(utf8.front()); utf8.remove_prefix(1), ++continuations) {
    character = character << 6 | (utf8.front() & 0x3F);
  }
  const bool twoBytes = lead >= 0xC2 && lead < 0xE0 && continuations == 1;
  const bool threeBytes = lead >= 0xE0 && lead < 0xF0 && continuations == 2 && character >= 0x800;
  return twoBytes || threeBytes ? character : MALFORMED;
}

}  // namespace

char32_t GlyphOf(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code < CONTROL_GLYPHS.size()) return CONTROL_GLYPHS[code];
  return code < FIRST_HIGH_BYTE ? code : HIGH_GLYPHS[code - FIRST_HIGH_BYTE];
}

std::optional<char> ByteOf(char32_t glyph) {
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
    const std::optional<char> byte = ByteOf(TakeCharacter(utf8));
    if (!byte) return std::nullopt;
    bytes += *byte;
  }
  return bytes;
}

std::string Cp437(std::string_view utf8) {
  std::string bytes;
  while (!utf8.empty()) bytes += ByteOf(TakeCharacter(utf8)).value_or('?');
  return bytes;
}

void DropByteOrderMark(std::string& firstLine) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (firstLine.starts_with(BYTE_ORDER_MARK)) firstLine.erase(0, BYTE_ORDER_MARK.size());
}

}  // namespace estimating
