// Exact decimal arithmetic for money, hours and rates.
#pragma once

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace estimating {

// A decimal number of up to 38 digits. Sums and products are exact to 18 decimals. A quotient is
// cut off there, which never changes how it rounds to fewer. A result that does not fit, and a
// division by zero, raise ERR_ARITHMETIC.
class Decimal {
 public:
  constexpr Decimal() = default;

  // Whole numbers convert freely; binary fractions do not convert at all.
  template <std::integral Integer>
  constexpr Decimal(Integer whole) : units_(whole) {}

  // The number that `text` begins with, blanks ignored; 0 when there is none.
  static Decimal Parse(std::string_view text);

  // Rounded to `decimals` places, a half going away from zero.
  Decimal Rounded(int decimals = 0) const;
  // Rounded to a whole number, a half going to the even neighbour.
  Decimal RoundedToEven() const;
  // The whole part: the fraction is dropped.
  Decimal Truncated() const;
  Decimal Abs() const { return units_ < 0 ? -*this : *this; }

  // Rounded to a whole number and held within the range of int.
  int ToInt() const;

  // Rounded to exactly `decimals` places, with a minus sign when the rounded value is negative.
  std::string ToString(int decimals) const;

  Decimal operator-() const { return {-units_, scale_}; }
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

  static constexpr int MAX_DECIMALS = 18;

 private:
  constexpr Decimal(__int128_t units, int scale) : units_(units), scale_(scale) {}

  // The value is units_ / 10^scale_.
  __int128_t units_ = 0;
  int scale_ = 0;
};

// An exact constant, as in 0.005_d.
inline Decimal operator""_d(const char* digits) { return Decimal::Parse(digits); }

// The value of a code or another field that holds digits, rounded to a whole number.
inline int IntegerOf(std::string_view text) { return Decimal::Parse(text).ToInt(); }

// True when `text`, blanks around it aside, is a number and nothing else: an optional minus sign,
// then digits with at most one point.
bool IsNumber(std::string_view text);

// Plain decimal notation without trailing zeros: "12", "-0.5".
std::string FormatNumber(const Decimal& x);

// The whole part and the two cent digits of `x`, which is not negative, rounded to the cent.
std::string FormatWholePart(const Decimal& x);
std::string FormatCents(const Decimal& x);

// "-1234.50". The sign is that of the unrounded value, so -0.001 gives "-0.00".
std::string FormatAmount(const Decimal& x);

// `x` written with `decimals` places, or with fewer where that is needed to fit into `width`
// columns and the places left out are zeros: "1234.5" for 1234.50 in six, "150000.0" for 150000 in
// eight. A value below one that fits in no such way is written without its leading zero: ".12345"
// in six. Nothing when `x` has more decimals than that, or does not fit so: a value is never
// changed to make it fit.
std::optional<std::string> FormatToFit(const Decimal& x, int width, int decimals);

// `x` rounded to `decimals` places, with places that are not zeros rounded away too, as far as
// needed to fit. Only for hours that are worked out, where 1234.56 may well become 1234.6; never
// for money, nor for what is typed or loaded. Nothing when even the whole part does not fit: digits
// are never cut off.
std::optional<std::string> FormatRoundedToFit(const Decimal& x, int width, int decimals);

}  // namespace estimating
