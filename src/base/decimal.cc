/*
 * Does decimal arithmetic on 128-bit integers: a number is `units_` divided by ten to the power
 * `scale_`, so 1.25 is 125 with scale 2. Results are kept below 39 digits. Addition raises when
 * that fails, whereas multiplication and division first give up decimals. The formatting functions
 * rest on ToString, which rounds, and FormatToFit parses its own text again to see whether
 * anything was lost.
 */
#include "base/decimal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "base/error.h"
#include "base/strings.h"

namespace estimating {
namespace {

using Units = __int128_t;

// Ten to the power 38 is the largest that a signed 128-bit integer holds.
constexpr int MAX_DIGITS = 38;

constexpr auto POWERS_OF_TEN = [] {
  std::array<Units, MAX_DIGITS + 1> powers{1};
  for (size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * 10;
  return powers;
}();

[[noreturn]] void RaiseOverflow() {
  throw Error(ERR_ARITHMETIC, "A number is too large to calculate with.");
}

bool InRange(Units units) {
  return units > -POWERS_OF_TEN[MAX_DIGITS] && units < POWERS_OF_TEN[MAX_DIGITS];
}

// Gives nothing instead of raising, so that a caller can try again with fewer decimals.
std::optional<Units> Product(Units a, Units b) {
  Units product = 0;
  if (__builtin_mul_overflow(a, b, &product) || !InRange(product)) return std::nullopt;
  return product;
}

Units Shifted(Units units, int places) {
  if (places == 0) return units;
  const std::optional<Units> shifted = Product(units, POWERS_OF_TEN[places]);
  if (!shifted) RaiseOverflow();
  return *shifted;
}

// Works in groups of 18 digits, which fit in 64 bits. The lower group keeps its leading zeros, or
// 10^20 + 5 would lose most of its length. `magnitude` must not be negative, since it would pass
// the first test.
std::string DigitsOf(Units magnitude) {
  if (magnitude <= std::numeric_limits<uint64_t>::max()) {
    return std::to_string(static_cast<uint64_t>(magnitude));
  }
  constexpr int LOW_DIGITS = 18;
  return DigitsOf(magnitude / POWERS_OF_TEN[LOW_DIGITS]) +
         RightAligned(DigitsOf(magnitude % POWERS_OF_TEN[LOW_DIGITS]), LOW_DIGITS, '0');
}

// "0.125" as ".125" and "-0.5" as "-.5", which read as the same number. Any other text as it is.
std::string WithoutLeadingZero(std::string text) {
  const size_t zero = text.starts_with('-') ? 1 : 0;
  if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
  return text;
}

}  // namespace

// Reads as far as the text makes sense and ignores the rest: "1 2.5x" gives 12.5, and a text
// without digits gives 0. Spaces are skipped even between digits, and a sign counts only before
// anything else.
Decimal Decimal::Parse(std::string_view text) {
  Decimal number;
  bool begun = false;
  bool negative = false;
  bool afterPoint = false;
  for (const char character : text) {
    if (character == ' ') continue;
    if (IsDigit(character)) {
      // Decimals beyond the limit are dropped, not rounded.
      if (number.scale_ == MAX_DECIMALS) break;
      // Checked before the digit is added, since ten times a number of 38 digits would be out of
      // range.
      if (number.units_ >= POWERS_OF_TEN[MAX_DIGITS - 1]) RaiseOverflow();
      number.units_ = number.units_ * 10 + (character - '0');
      if (afterPoint) ++number.scale_;
    } else if (character == '.' && !afterPoint) {
      afterPoint = true;
    } else if ((character == '-' || character == '+') && !begun) {
      negative = character == '-';
    } else {
      break;
    }
    begun = true;
  }
  return negative ? -number : number;
}

Decimal Decimal::Rounded(int decimals) const {
  if (scale_ <= decimals) return *this;
  const Units divisor = POWERS_OF_TEN[scale_ - decimals];
  // Halves go away from zero: 1.25 to one decimal is (125 + 5) / 10 = 13, and -1.25 gives -13.
  const Units half = units_ < 0 ? -divisor / 2 : divisor / 2;
  return {(units_ + half) / divisor, decimals};
}

Decimal Decimal::RoundedToEven() const {
  const bool halfway = (*this - Truncated()).Abs() == 0.5_d;
  // Halving first makes the result even: 2.5 becomes 1.25, then 1, then 2, while 3.5 becomes 1.75,
  // then 2, then 4.
  return halfway ? (*this / 2).Rounded() * 2 : Rounded();
}

Decimal Decimal::Truncated() const { return {units_ / POWERS_OF_TEN[scale_], 0}; }

int Decimal::ToInt() const {
  using Limits = std::numeric_limits<int>;
  // A number beyond the range of int becomes the nearest limit.
  return static_cast<int>(std::clamp<Units>(Rounded().units_, Limits::min(), Limits::max()));
}

std::string Decimal::ToString(int decimals) const {
  const Decimal rounded = Rounded(decimals);
  std::string text = DigitsOf(rounded.Abs().units_);
  // Makes sure of a digit before the point: 0.05 has the units "5", which become "005" and then
  // "0.05".
  if (Length(text) <= rounded.scale_) text = RightAligned(text, rounded.scale_ + 1, '0');
  text.append(decimals - rounded.scale_, '0');
  if (decimals > 0) text.insert(text.end() - decimals, '.');
  // The sign comes from the rounded number, so -0.001 to two decimals is "0.00".
  if (rounded.units_ < 0) text.insert(text.begin(), '-');
  return text;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  // Both get the larger scale first: 1.5 + 0.25 is 150 + 25 with scale 2.
  const int scale = std::max(a.scale_, b.scale_);
  Units sum = 0;
  if (__builtin_add_overflow(Shifted(a.units_, scale - a.scale_),
                             Shifted(b.units_, scale - b.scale_), &sum) ||
      !InRange(sum)) {
    RaiseOverflow();
  }
  return {sum, scale};
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  if (const std::optional<Units> product = Product(a.units_, b.units_)) {
    const int excess = std::max(a.scale_ + b.scale_ - Decimal::MAX_DECIMALS, 0);
    if (excess == 0) return {*product, a.scale_ + b.scale_};
    return {*product / POWERS_OF_TEN[excess], Decimal::MAX_DECIMALS};
  }
  // Too many digits: the factor with more decimals gives up its last.
  if (a.scale_ < b.scale_) return b * a;
  // `a` now has at least as many decimals as `b`, so a scale of 0 means that neither has any left
  // to give up.
  if (a.scale_ == 0) RaiseOverflow();
  return Decimal(a.units_ / 10, a.scale_ - 1) * b;
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.units_ == 0) throw Error(ERR_ARITHMETIC, "A number was divided by zero.");
  // Tries for the most decimals that the dividend has room for. The lower bound keeps the power's
  // index from going below 0. With scale 2, 1 / 0.25 is 10000 / 25 = 400, which is 4.00.
  for (int scale = Decimal::MAX_DECIMALS; scale >= std::max(a.scale_ - b.scale_, 0); --scale) {
    if (const auto dividend = Product(a.units_, POWERS_OF_TEN[scale + b.scale_ - a.scale_])) {
      return {*dividend / b.units_, scale};
    }
  }
  RaiseOverflow();
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.scale_ == b.scale_) return a.units_ <=> b.units_;
  // Swaps the two so that `a` has fewer decimals below, and turns the answer round.
  if (a.scale_ > b.scale_) return 0 <=> (b <=> a);
  // A number that overflows when given the other's decimals lies further from zero than it.
  const std::optional<Units> aligned = Product(a.units_, POWERS_OF_TEN[b.scale_ - a.scale_]);
  return aligned ? *aligned <=> b.units_ : a.units_ <=> Units{0};
}

// Stricter than Parse: no plus sign and no spaces inside. "5." and ".5" pass, but "." does not.
bool IsNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('-')) text.remove_prefix(1);
  const auto digits = std::ranges::count_if(text, IsDigit);
  const auto points = std::ranges::count(text, '.');
  return digits > 0 && points <= 1 && digits + points == Length(text);
}

std::string FormatNumber(const Decimal& x) {
  std::string text = x.ToString(Decimal::MAX_DECIMALS);
  // The point stops this from eating zeros of the whole part: "10.00" becomes "10." and then "10".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

// Rounds to cents before cutting, so that it agrees with FormatCents: 1.999 gives "2" and "00".
std::string FormatWholePart(const Decimal& x) { return x.Rounded(2).Truncated().ToString(0); }

std::string FormatCents(const Decimal& x) { return std::string(Right(x.ToString(2), 2)); }

std::string FormatAmount(const Decimal& x) {
  return Concat(x < 0 ? "-" : "", FormatWholePart(x.Abs()), ".", FormatCents(x.Abs()));
}

std::optional<std::string> FormatToFit(const Decimal& x, int width, int decimals) {
  std::optional<std::string> withoutZero;
  for (; decimals >= 0; --decimals) {
    std::string text = x.ToString(decimals);
    // Anything rounded away, zeros aside, changes the value, and fewer places would round more.
    if (Decimal::Parse(text) != x) break;
    if (Length(text) <= width) return text;
    // Kept only as a fallback, since fewer decimals may still fit with the zero. At width 3, 0.50
    // keeps ".50" but returns "0.5"; at width 4, 0.125 ends with ".125", because "0.13" is another
    // number.
    if (!withoutZero) {
      std::string shorter = WithoutLeadingZero(text);
      if (Length(shorter) <= width) withoutZero = std::move(shorter);
    }
  }
  return withoutZero;
}

// Unlike FormatToFit, this may change the value: 123.456 at width 5 gives "123.5". Nothing comes
// back when even the whole part is too long.
std::optional<std::string> FormatRoundedToFit(const Decimal& x, int width, int decimals) {
  for (; decimals >= 0; --decimals) {
    std::string text = x.ToString(decimals);
    if (Length(text) <= width) return text;
  }
  return std::nullopt;
}

}  // namespace estimating
