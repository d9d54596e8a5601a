// A key as the PC keyboard gives it: a character, or the scan code of a key that has none.
#pragma once

#include <cstdint>

namespace estimating {

inline constexpr int EXTENDED_KEY = 0x100;

// The values 1 to 255 are the characters of the code page.
enum class Key : uint16_t {
  NONE = 0,
  BACKSPACE = 8,
  TAB = 9,
  ENTER = 13,
  ESC = 27,
  SPACE = 32,

  SHIFT_TAB = EXTENDED_KEY + 15,
  ALT_X = EXTENDED_KEY + 45,
  F1 = EXTENDED_KEY + 59,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  HOME = EXTENDED_KEY + 71,
  UP = EXTENDED_KEY + 72,
  PAGE_UP = EXTENDED_KEY + 73,
  LEFT = EXTENDED_KEY + 75,
  RIGHT = EXTENDED_KEY + 77,
  END = EXTENDED_KEY + 79,
  DOWN = EXTENDED_KEY + 80,
  PAGE_DOWN = EXTENDED_KEY + 81,
  INSERT = EXTENDED_KEY + 82,
  DELETE = EXTENDED_KEY + 83,

  // Shift, Ctrl and Alt each give the ten function keys a run of codes.
  SHIFT_F1 = EXTENDED_KEY + 84,
  SHIFT_F2 = EXTENDED_KEY + 85,
  CTRL_F1 = EXTENDED_KEY + 94,
  CTRL_F10 = EXTENDED_KEY + 103,
  ALT_F1 = EXTENDED_KEY + 104,
  ALT_F3 = EXTENDED_KEY + 106,
};

constexpr Key CharacterKey(char character) {
  return static_cast<Key>(static_cast<unsigned char>(character));
}

constexpr Key ExtendedKey(int scanCode) { return static_cast<Key>(EXTENDED_KEY + scanCode); }

constexpr bool IsExtended(Key key) { return static_cast<int>(key) >= EXTENDED_KEY; }

// The key's character; 0 for an extended key.
constexpr char CharacterOf(Key key) { return IsExtended(key) ? '\0' : static_cast<char>(key); }

// The scan code of an extended key; 0 for a character.
constexpr uint8_t ScanCodeOf(Key key) { return IsExtended(key) ? static_cast<uint8_t>(key) : 0; }

constexpr bool IsPrintable(Key key) { return key >= Key::SPACE && !IsExtended(key); }

}  // namespace estimating
