// From the bytes that terminals send to the keys of the PC. It understands xterm and its kin, tmux,
// the Linux console and the VT100 at once, since TERM is so often not what is really there.
#pragma once

#include <optional>
#include <string_view>

#include "platform/key.h"

namespace estimating {

struct DecodedKey {
  Key key = Key::NONE;  // also for a key that the PC lacks, whose bytes are to be dropped
  size_t length = 1;
};

// The key with which `bytes` begin, which are not empty. Nothing when they may be the beginning of
// a longer key and `moreMayCome`.
std::optional<DecodedKey> DecodeKey(std::string_view bytes, bool moreMayCome);

}  // namespace estimating
