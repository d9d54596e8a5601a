#include "platform/key_decoder.h"

#include <algorithm>
#include <charconv>

#include "base/code_page.h"

namespace estimating {
namespace {

using Decoded = std::optional<DecodedKey>;

constexpr char ESCAPE = '\x1B';

// Terminals send one more than the sum of these.
enum Modifier { PLAIN = 0, SHIFT = 1, ALT = 2, CTRL = 4 };

// `number` is 1 to 10.
Key FunctionKey(size_t number, int modifiers) {
  const Key first = modifiers & ALT     ? Key::ALT_F1
                    : modifiers & CTRL  ? Key::CTRL_F1
                    : modifiers & SHIFT ? Key::SHIFT_F1
                                        : Key::F1;
  return ExtendedKey(ScanCodeOf(first) + static_cast<int>(number) - 1);
}

// The keys whose sequence ends in a letter.
Key LetterKey(char letter, int modifiers) {
  constexpr std::string_view LETTERS = "ABCDFHZ";
  constexpr Key KEYS[] = {Key::UP,  Key::DOWN, Key::RIGHT,    Key::LEFT,
                          Key::END, Key::HOME, Key::SHIFT_TAB};
  if (letter >= 'P' && letter <= 'S') return FunctionKey(letter - 'P' + 1, modifiers);
  const size_t index = LETTERS.find(letter);
  return index == std::string_view::npos ? Key::NONE : KEYS[index];
}

// The keys whose sequence is a number and "~". The console sends F13 and up for shifted keys.
Key NumberedKey(int number, int modifiers) {
  constexpr Key EDITING[] = {Key::HOME,    Key::INSERT,    Key::DELETE, Key::END,
                             Key::PAGE_UP, Key::PAGE_DOWN, Key::HOME,   Key::END};
  constexpr int FUNCTION[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
  constexpr int SHIFTED[] = {25, 26, 28, 29, 31, 32, 33, 34};
  if (number >= 1 && number <= 8) return EDITING[number - 1];
  if (const int* found = std::ranges::find(FUNCTION, number); found != std::end(FUNCTION)) {
    return FunctionKey(found - FUNCTION + 1, modifiers);
  }
  if (const int* found = std::ranges::find(SHIFTED, number); found != std::end(SHIFTED)) {
    return FunctionKey(found - SHIFTED + 1, SHIFT);
  }
  return Key::NONE;
}

// 0 when there is none.
int NumberAt(std::string_view text) {
  unsigned char number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// Esc [ number ; modifiers letter, or the console's Esc [ [ A to E for F1 to F5.
Decoded ControlSequence(std::string_view bytes) {
  if (bytes.substr(2).starts_with('[')) {
    if (bytes.size() < 4) return std::nullopt;
    const bool known = bytes[3] >= 'A' && bytes[3] <= 'E';
    return DecodedKey{known ? FunctionKey(bytes[3] - 'A' + 1, PLAIN) : Key::NONE, 4};
  }
  const size_t end = bytes.find_first_not_of("0123456789:;<=>?", 2);
  if (end == std::string_view::npos) return std::nullopt;
  if (bytes[end] == ESCAPE) return DecodedKey{Key::NONE, end};

  const std::string_view numbers = bytes.substr(2, end - 2);
  const size_t semicolon = numbers.find(';');
  const int modifiers = semicolon == std::string_view::npos
                            ? PLAIN
                            : std::max(NumberAt(numbers.substr(semicolon + 1)) - 1, 0);
  if (bytes[end] == '~') return DecodedKey{NumberedKey(NumberAt(numbers), modifiers), end + 1};
  if (bytes[end] == '^') return DecodedKey{NumberedKey(NumberAt(numbers), CTRL), end + 1};
  return DecodedKey{LetterKey(bytes[end], modifiers), end + 1};
}

// Esc O letter.
Decoded ShiftSequence(std::string_view bytes) {
  constexpr std::string_view VT100_F5_TO_F10 = "tuvlwx";
  if (bytes.size() < 3) return std::nullopt;
  const size_t index = VT100_F5_TO_F10.find(bytes[2]);
  if (index != std::string_view::npos) return DecodedKey{FunctionKey(index + 5, PLAIN), 3};
  const Key key = bytes[2] == 'M' ? Key::ENTER : LetterKey(bytes[2], PLAIN);
  return key == Key::NONE ? DecodedKey{Key::ESC, 1} : DecodedKey{key, 3};
}

// Esc before any other key is taken for two keys typed ahead, not for Alt.
Decoded EscapeSequence(std::string_view bytes) {
  if (bytes.size() < 2) return std::nullopt;
  switch (bytes[1]) {
    case '[':
      return ControlSequence(bytes);
    case 'O':
      return ShiftSequence(bytes);
    case '\t':
      return DecodedKey{Key::SHIFT_TAB, 2};
    case 'x':
    case 'X':
      return DecodedKey{Key::ALT_X, 2};
    default:
      return DecodedKey{Key::ESC, 1};
  }
}

// A letter in UTF-8 or, failing that, in Latin-1. A picture of a control code is no letter.
Decoded Letter(std::string_view bytes, bool moreMayCome) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  const std::string_view character = bytes.substr(0, length);
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  const bool utf8 = lead >= 0xC2 && std::ranges::all_of(character.substr(1), continues);
  if (utf8 && character.size() < length && moreMayCome) return std::nullopt;

  const bool whole = utf8 && character.size() == length;
  const Key key =
      CharacterKey(whole ? FromUtf8(character).value_or("")[0] : ByteOf(lead).value_or(0));
  return DecodedKey{IsPrintable(key) ? key : Key::NONE, whole ? length : 1};
}

}  // namespace

std::optional<DecodedKey> DecodeKey(std::string_view bytes, bool moreMayCome) {
  const char first = bytes.front();
  if (first == ESCAPE) {
    const Decoded decoded = EscapeSequence(bytes);
    if (decoded || moreMayCome) return decoded;
    // What is left of a sequence that broke off must not be typed into a field.
    return bytes.size() > 2 ? DecodedKey{Key::NONE, bytes.size()} : DecodedKey{Key::ESC, 1};
  }
  if (first & 0x80) return Letter(bytes, moreMayCome);
  if (first == '\x7F') return DecodedKey{Key::BACKSPACE};
  // An Enter that was typed while the shell still had the terminal arrives as a line feed.
  return DecodedKey{first == '\n' ? Key::ENTER : CharacterKey(first)};
}

}  // namespace estimating
