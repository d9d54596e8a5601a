/*
 * Checks decimal arithmetic, its rounding and reading, and the writing of figures into fields of
 * fixed width. Most tests run down a table of values and expected texts. For the fields, Written
 * passes a value through a FigureWriter and gives back either the text of the field or the words
 * of the error, so that one comparison covers both outcomes, and Refusal builds the words
 * expected.
 */
#include "base/decimal.h"

#include "support/station.h"

namespace estimating {
namespace {

TEST(Decimal, AmountsAreExactToTheCentWithAHalfRoundingUp) {
  // The product 2.5 * 33.33 is exactly 83.325 and so becomes 83.33. A negative amount that rounds
  // to nothing keeps its sign here, unlike in a Number field below.
  const std::vector<std::pair<Decimal, std::string>> cases = {
      {2.5_d * 33.33_d, "83.33"},
      {1.005_d, "1.01"},
      {0.125_d, "0.13"},
      {9.999_d, "10.00"},
      {9.994_d, "9.99"},
      {0, "0.00"},
      {-1234.5_d, "-1234.50"},
      {-0.001_d, "-0.00"},
      {Decimal(260) / 6, "43.33"},
      {0.05_d / 10, "0.01"},
      {0.1_d + 0.2_d - 0.295_d, "0.01"},
      {99999999999_d * 99999999999_d, "9999999999800000000001.00"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatAmount(value), text);
}

// 2.5 goes down to 2 and 3.5 up to 4, but 2.51 is past the half and goes to 3.
TEST(Decimal, OnlyAnExactHalfGoesToTheEvenNeighbour) {
  const std::vector<std::pair<Decimal, int>> cases = {
      {0.5_d, 0},  {2.5_d, 2}, {3.50_d, 4},  {2.51_d, 3},
      {3.49_d, 3}, {3, 3},     {-2.5_d, -2}, {-3.5_d, -4},
  };
  for (const auto& [value, whole] : cases) EXPECT_EQ(value.RoundedToEven(), whole) << value;
}

// Blanks are skipped even inside the number, so "1 2" reads as 12. Reading stops at the first
// character that cannot continue it, and a text with no number in front gives 0.
TEST(Decimal, ReadsTheLeadingNumberOfAText) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "0"},       {"   ", "0"},     {" 12.50", "12.5"}, {"- 3", "-3"}, {"1 2", "12"},
      {".25", "0.25"}, {"1.2.3", "1.2"}, {"7x9", "7"},       {"x7", "0"},   {"1-2", "1"},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(FormatNumber(Decimal::Parse(text)), number);
}

TEST(Decimal, ComparesByValueAndNeverOverflowsSilently) {
  EXPECT_EQ(1.50_d, 1.5_d);
  EXPECT_LT(-0.01_d, 0);
  // About 1 followed by 33 zeros, which still fits; its square does not, and has to throw.
  const Decimal huge = 99999999999_d * 99999999999_d * 99999999999_d;
  EXPECT_GT(huge, Decimal(1) / 3);
  EXPECT_THROW(huge * huge, Error);
  EXPECT_THROW(huge / 0, Error);
}

// What a worked-out `value` makes of a field of job 0001-0042, category 110, that held "x": the
// field, or the words that refuse the value.
template <class Field>
std::string Written(const Decimal& value) {
  // The field starts with a text of its own, so that a refusal can be seen to have left it alone.
  Field field = "x";
  try {
    FigureWriter("KRHIST", "Job 0001-0042, category 110").Write(field, "billed hours", value);
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), ERR_POSTING);
    EXPECT_EQ(error.FileName(), "KRHIST");
    EXPECT_EQ(field.View(), RightAligned("x", sizeof field))
        << "A field refused is left as it was.";
    return error.what();
  }
  return std::string(field.View());
}

std::string Refusal(std::string_view figure, int places) {
  return Concat("Job 0001-0042, category 110, billed hours: ", figure, " does not fit into its ",
                std::to_string(places), " places.");
}

TEST(NumberField, AnAmountIsWrittenExactlyWhereHoursGiveUpDecimals) {
  EXPECT_EQ(Written<Number<6>>(12.5_d), " 12.50");
  EXPECT_EQ(Written<Number<6>>(-0.001_d), "  0.00");
  // One thousandth more, in the next case, rounds to 1000.00, which is seven places; giving up one
  // zero makes it six.
  EXPECT_EQ(Written<Number<6>>(999.994_d), "999.99");
  // Only places that are zeros are left out to fit.
  EXPECT_EQ(Written<Number<6>>(999.995_d), "1000.0");
  EXPECT_EQ(Written<Number<8>>(Decimal(150000)), "150000.0");
  EXPECT_EQ(Written<Number<4>>(Decimal(10)), "10.0");
  EXPECT_EQ(Written<Number<11>>(99999999999_d), "99999999999");
  // A figure below one gives up its leading zero only where nothing else fits.
  EXPECT_EQ(Written<Number<3>>(0.5_d), "0.5");
  EXPECT_EQ(Written<Number<3>>(0.25_d), ".25");
  EXPECT_EQ(Written<Number<3>>(-0.5_d), "-.5");
  // Even without the leading zero, "-.25" needs four places.
  EXPECT_EQ(Written<Number<3>>(-0.25_d), Refusal("-0.25", 3));
  EXPECT_EQ(Number<9>("1080000.0").View(), "1080000.0");  // a text that fits is taken as it is
  // 1234.56 needs seven places and ends in a 6, which an amount may not give up. The refusal
  // quotes the figure with its cents.
  for (const Decimal& tooLarge : {1234.56_d, Decimal(1000000), 999999.5_d, 100000000.01_d}) {
    EXPECT_EQ(Written<Number<6>>(tooLarge), Refusal(FormatAmount(tooLarge), 6));
  }
  EXPECT_EQ(Written<Number<11>>(100000000.01_d), Refusal("100000000.01", 11));
  EXPECT_THROW(Number<9>("1080000.010"), Error);

  // Hours are shown as hours, with no more than the two decimals of their field.
  EXPECT_EQ(Written<Hours<6>>(12.5_d), " 12.50");
  // Hours may lose decimals that are not zeros: 1234.56 becomes 1234.6. 9999.96 would be 10000.0
  // with one decimal, still seven places, and so ends as 10000.
  EXPECT_EQ(Written<Hours<6>>(1234.56_d), "1234.6");
  EXPECT_EQ(Written<Hours<6>>(9999.96_d), " 10000");
  // Rounded to a whole number this is 1000000, seven digits, so no form of it fits. The refusal
  // quotes the figure before that rounding.
  EXPECT_EQ(Written<Hours<6>>(999999.5_d), Refusal("999999.5", 6));
  EXPECT_EQ(Written<Hours<6>>(Decimal(1000010)), Refusal("1000010", 6));
  EXPECT_EQ(Written<Hours<6>>(1000010.125_d), Refusal("1000010.13", 6));

  EXPECT_EQ(Written<WholeNumber<4>>(Decimal(9999)), "9999");
  EXPECT_EQ(Written<WholeNumber<4>>(Decimal(10000)), Refusal("10000", 4));
  EXPECT_EQ(Written<WholeNumber<4>>(12.5_d), Refusal("12.5", 4)) << "A fraction is not written.";
}

}  // namespace
}  // namespace estimating
