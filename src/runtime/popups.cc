/*
 * Two pop-ups for a form: a calculator of one line and a fixed list of keys, between which
 * RunHotKeyPopup chooses. The calculator reads text with EditField, hands it to EvaluateSum, and
 * stays open until a sum works out or the operator gives up. EvaluateSum touches no screen, so it
 * can be called by itself.
 */
#include "runtime/popups.h"

#include "base/error.h"
#include "runtime/drawing.h"
#include "runtime/field_editor.h"
#include "runtime/help_window.h"

namespace estimating {
namespace {

std::optional<std::string> RunCalculator(Console& console, const Palette& palette) {
  constexpr Box WINDOW{11, 18, 44, 3};
  const ScreenKeeper keeper(console);
  DrawFramedBox(console, palette.frameColours, WINDOW);
  console.SetColours(palette.frameColours);
  ShowCenteredMessage(console, WINDOW.top, " Type a sum with + - * / ");
  ShowCenteredMessage(console, WINDOW.Bottom(), " <Enter>=Take the result  <Esc>=Close ");

  const FieldDefinition field{
      .fieldWidth = WINDOW.width - 4, .fieldRow = WINDOW.top + 1, .fieldColumn = WINDOW.left + 2};
  for (FieldEntry entry;; console.Beep()) {
    // The text goes back in as it was typed, so that after the beep a faulty sum can be corrected.
    // A good sum left by an exit other than EXIT_NORMAL comes round again too.
    entry = EditField(console, field, entry.entryText, {palette.editColours});
    if (entry.exitCode == EXIT_ABANDON) return std::nullopt;
    const std::optional<Decimal> result = EvaluateSum(entry.entryText);
    if (result && entry.exitCode == EXIT_NORMAL) return FormatNumber(result->Rounded(2));
  }
}

void ListKeys(Console& console, const Palette& palette) {
  const std::vector<std::string> keys = {
      "Enter, Tab      next field          Up, Shift-Tab   previous field",
      "Down            next row            Home            first field",
      "PgDn, PgUp      next, previous page F9              form completed",
      "Right, Left     within the field    Ins, Del        open, close up",
      "Backspace       close up behind     Space, first    empty the field",
      "F10             same as last time   Esc             leave without saving",
      "F4, F6          look a code up      ?, End          help",
      "Shift-F1        calculator          Shift-F2        these keys",
  };
  ShowTextWindow(console, palette, "Keys in a form", keys, "");
}

}  // namespace

std::optional<std::string> RunHotKeyPopup(Console& console, const Palette& palette, Popup popup) {
  if (popup == Popup::CALCULATOR) return RunCalculator(console, palette);
  ListKeys(console, palette);
  return std::nullopt;
}

std::optional<Decimal> EvaluateSum(std::string_view sum) try {
  // The term in hand is kept as a fraction, so that 10 / 3 * 3 is exactly 10.
  Decimal total;
  Decimal dividend;
  Decimal divisor = 1;
  for (char sign = '+';; sum.remove_prefix(1)) {
    sum = Trim(sum);
    // The search begins at the second character, so that a sign in front belongs to the number: 2
    // * -3 is read as 2 and -3.
    const std::string_view operand = sum.substr(0, sum.find_first_of("+-*/", 1));
    if (!IsNumber(operand)) return std::nullopt;
    const Decimal number = Decimal::Parse(operand);
    if (sign == '*') {
      dividend = dividend * number;
    } else if (sign == '/') {
      divisor = divisor * number;
    } else {
      // A plus or minus closes the term in hand. In 5 - 6 / 4 the minus adds 5 to the total and
      // holds -6, the slash puts 4 under it, and the end gives 5 + -1.5 = 3.5.
      total += dividend / divisor;
      dividend = sign == '-' ? -number : number;
      divisor = 1;
    }
    sum.remove_prefix(operand.size());
    if (sum.empty()) return total + dividend / divisor;
    sign = sum.front();
  }
} catch (const Error&) {
  // An Error from the arithmetic gives the same answer as malformed text, so the calculator beeps
  // and goes on.
  return std::nullopt;
}

}  // namespace estimating
