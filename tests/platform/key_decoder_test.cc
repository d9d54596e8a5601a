/*
 * Feeds DecodeKey the byte sequences of several kinds of terminal and compares the PC keys that
 * come out. The flag tells whether more bytes may follow: KeysOf passes false, so a lone escape is
 * the Esc key, while the second test passes true and expects no answer yet.
 */
#include "platform/key_decoder.h"

#include "support/station.h"

namespace estimating {
namespace {

// Sequences without a PC key are consumed but not listed. The loop relies on each decoded key
// taking at least one byte.
std::vector<Key> KeysOf(std::string_view bytes) {
  std::vector<Key> keys;
  while (!bytes.empty()) {
    const DecodedKey decoded = DecodeKey(bytes, false).value();
    if (decoded.key != Key::NONE) keys.push_back(decoded.key);
    bytes.remove_prefix(decoded.length);
  }
  return keys;
}

TEST(KeyDecoder, KnowsTheDialectsAndDropsWhatThePcLacks) {
  const Key a = CharacterKey('a');
  // é comes as UTF-8 or as the single Latin-1 byte \351, and either way becomes \x82, its place in
  // code page 437.
  const std::pair<std::string_view, std::vector<Key>> cases[] = {
      {"\033OP\033[11~\033[[A", {Key::F1, Key::F1, Key::F1}},
      {"\033[21~\033Ox\033[[E", {Key::F10, Key::F10, Key::F5}},
      {"\033[1;2Q\033[26~", {Key::SHIFT_F2, Key::SHIFT_F2}},
      {"\033[1;3R\033[21;5~\033[21^", {Key::ALT_F3, Key::CTRL_F10, Key::CTRL_F10}},
      {"\033[H\033OH\033[1~\033[4~", {Key::HOME, Key::HOME, Key::HOME, Key::END}},
      {"\033[Z\033\t\033x", {Key::SHIFT_TAB, Key::SHIFT_TAB, Key::ALT_X}},
      {"\033\033[A\033a\033", {Key::ESC, Key::UP, Key::ESC, a, Key::ESC}},
      {"\033[24~\033[?1;2c\033[99999999999~a\033[1;", {a}},
      {"é€←😀a", {CharacterKey('\x82'), a}},
      {"\351a", {CharacterKey('\x82'), a}},
  };
  for (const auto& [bytes, keys] : cases) EXPECT_EQ(KeysOf(bytes), keys) << bytes.substr(1);
}

TEST(KeyDecoder, WaitsForTheRestOfAKey) {
  // Tries every proper beginning, down to a lone escape. The last one is a character of three
  // bytes in UTF-8, so it is cut to one and to two.
  for (const std::string_view key : {"\033[21;5~", "\033OP", "\033[[A", "░"}) {
    for (size_t length = 1; length < key.size(); ++length) {
      EXPECT_FALSE(DecodeKey(key.substr(0, length), true)) << key.substr(1) << " cut to " << length;
    }
  }
}

}  // namespace
}  // namespace estimating
