/*
 * Checks how numbers and texts are laid out by print templates, how bytes of code page 437 are
 * turned into UTF-8 and back, and which six-digit dates exist. The tests are tables of input and
 * expected result and share no state.
 */
#include "base/calendar.h"
#include "base/code_page.h"
#include "base/print_template.h"
#include "support/station.h"

namespace estimating {
namespace {

// A number too wide for its field is printed in full and pushes the rest along, as 12345.67 in
// "##.#|" shows. With "$$" the sign moves up to the first digit; a single "$" stays in its column.
TEST(PrintTemplate, LaysOutNumbers) {
  const struct {
    const char* field;
    const char* number;
    const char* printed;
  } cases[] = {
      {"###.##", "1.005", "  1.01"},       {"###.##", "-12.5", "-12.50"},
      {"###.##", "0", "  0.00"},           {"###%", "99.5", "100%"},
      {"#,###.##", "999.995", "1,000.00"}, {"#######,#.#", "1234567", "1,234,567.0"},
      {"##,###", "-123", "  -123"},        {"$$###.##", "5", "   $5.00"},
      {"$$###.##", "1234.5", "$1234.50"},  {"$###.## hrs", "5", "$  5.00 hrs"},
      {"###.##-", "-5", "  5.00-"},        {"###.##-", "5", "  5.00 "},
      {"##.#|", "12345.67", "12345.7|"},
  };
  for (const auto& [field, number, printed] : cases) {
    EXPECT_EQ(FillTemplate(field, Decimal::Parse(number)), printed) << field;
  }
  EXPECT_EQ(FreeNumber(12) + FreeNumber(-3), " 12 -3 ");
}

TEST(PrintTemplate, CutsAndFillsTextsAndNeverReadsThemAsFields) {
  // The first field is two wide and cuts "abc" to "ab"; the next is five wide and fills "##" with
  // blanks. Texts that look like fields are printed as they are.
  EXPECT_EQ(FillTemplate(R"(\\-\   \|\ \ ##)", "abc", "##", R"(\ \)", Decimal(7)),
            R"(ab-##   |\ \  7)");
  EXPECT_THROW(FillTemplate("## ##", Decimal(1)), Error);
  EXPECT_THROW(FillTemplate("##", Decimal(1), Decimal(2)), Error);
}

TEST(CodePage, EveryByteHasAPictureOfItsOwnThatIsNoControlCode) {
  std::string bytes;
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
  const std::string utf8 = ToUtf8(bytes);
  EXPECT_EQ(FromUtf8(utf8), bytes);
  // Looking at single bytes is enough, because the bytes of a longer UTF-8 sequence are all above
  // 127.
  EXPECT_TRUE(std::ranges::none_of(utf8, [](unsigned char c) { return c < 32 || c == 127; }));
  EXPECT_EQ(ToUtf8("\x1B\x82\xC4\xE1\xFE"), "←é─ß■");
}

TEST(CodePage, RefusesWhatItLacksAndWhatIsMalformed) {
  // The last four are a lead byte alone, a continuation byte alone, and two sequences longer than
  // their character needs. Each text as a whole becomes one question mark.
  for (const char* text : {"€", "😀", "\n", "\xC3", "\xA9", "\xC1\x81", "\xE0\x83\xA9"}) {
    EXPECT_FALSE(FromUtf8(text)) << text;
    EXPECT_EQ(Cp437(Concat("a", text, "b")), "a?b");
  }
}

TEST(Calendar, KnowsWhichDaysExist) {
  // Dates are month, day, year, and year 00 counts as a leap year.
  for (const char* date : {"010100", "123199", "022988", "022900", "043087"}) {
    EXPECT_TRUE(IsValidDate(date)) << date;
  }
  for (const char* date :
       {"022987", "023088", "043187", "130187", "000187", "010087", " 10187", ""}) {
    EXPECT_FALSE(IsValidDate(date)) << date;
  }
}

}  // namespace
}  // namespace estimating
