// Code page 437, in which the screen, the records and the reports hold their text, and UTF-8, in
// which the world outside does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace estimating {

// The picture of a byte. Control codes have pictures too (27 is a left arrow), so text that goes
// through here can never act as an escape sequence.
char32_t GlyphOf(char byte);

// The byte whose picture is `glyph`, if the code page has it.
std::optional<char> ByteOf(char32_t glyph);

// The pictures of `bytes` in UTF-8, one character for each byte. FromUtf8 undoes it exactly.
std::string ToUtf8(std::string_view bytes);

// Nothing when `utf8` is malformed or holds a character outside the code page.
std::optional<std::string> FromUtf8(std::string_view utf8);

// The first character that FromUtf8 refuses in `utf8`, and its place, counted in characters from 1.
struct RefusedCharacter {
  int place = 0;
  std::optional<char32_t> character;  // nothing where the bytes are not UTF-8

  // "the character U+20AC, which is outside code page 437", "a control character (U+0009)" or "not
  // UTF-8". The character itself is not shown, since a message is shown in the code page.
  std::string Described() const;
};
// Nothing when FromUtf8 takes all of `utf8`.
std::optional<RefusedCharacter> FirstRefused(std::string_view utf8);

// `bytes` in UTF-8 between quotes, for a message. A long text is cut after a few dozen characters,
// and its length is given, so that a message stays short whatever it quotes.
std::string QuotedForMessage(std::string_view bytes);

// For text that is only shown, such as "┌──┐" in the source: what FromUtf8 would refuse becomes
// "?".
std::string Cp437(std::string_view utf8);

// Takes off the byte-order mark with which spreadsheets and some editors begin a file in UTF-8. It
// says only that the file is UTF-8, so it is no part of `firstLine`.
void DropByteOrderMark(std::string& firstLine);

}  // namespace estimating
