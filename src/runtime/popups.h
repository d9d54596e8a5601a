// The two hot-key pop-ups.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/decimal.h"
#include "runtime/console.h"
#include "runtime/palette.h"

namespace estimating {

enum class Popup { CALCULATOR, KEY_LIST };

// The calculator hands back its result, rounded to the cent, unless it is left with Esc. The list
// of keys hands back nothing.
std::optional<std::string> RunHotKeyPopup(Console& console, const Palette& palette, Popup popup);

// The value of a sum of numbers with + - * and /, the last two binding first. Nothing when it is
// malformed or cannot be worked out.
std::optional<Decimal> EvaluateSum(std::string_view sum);

}  // namespace estimating
