/*
 * Checks typed values against field definitions: what is stored, what is refused, and at which
 * part a date fails. ValidateEntry returns the normalised text or nothing, and each accepted text
 * is passed through it again to show that it stays the same. Date parts are judged one by one in
 * the order of entry, and the calculator is tested on its own with whole sums.
 */
#include "runtime/value_checks.h"

#include "runtime/popups.h"
#include "support/station.h"

namespace estimating {
namespace {

// Stands for an empty result, so that one table can hold both stored texts and refusals.
constexpr const char* REFUSED = "refused";

TEST(ValueChecks, NormaliseOrRefuseAndChangeNothingTheSecondTime) {
  const FieldDefinition client{.fieldWidth = 4, .zeroFill = true, .rightJustify = true};
  // With two decimals in six places, 1234.5 would need seven characters as "1234.50", so its last
  // zero is left out. 1234.56 has no zero to give up and is refused.
  const FieldDefinition amount{
      .fieldType = FIELD_NUMBER, .fieldWidth = 6, .decimalsOrHidden = 2, .rightJustify = true};
  FieldDefinition rounding = amount;
  rounding.fieldWidth = 4;
  const FieldDefinition job{.fieldType = FIELD_NUMBER,
                            .fieldWidth = 4,
                            .zeroFill = true,
                            .lowLimit = "0001",
                            .highLimit = "5000"};
  // A low limit without a high one is not applied: "0" is accepted below.
  const FieldDefinition onlyLow{.fieldType = FIELD_NUMBER, .fieldWidth = 2, .lowLimit = "1"};
  // A negative count asks for at least that many decimals: "1" becomes "1.00", while "1.125" keeps
  // all three.
  const FieldDefinition asTyped{.fieldType = FIELD_NUMBER, .fieldWidth = 6, .decimalsOrHidden = -2};
  // In three places ".55" has no room for a zero before the point, but ".5" does.
  const FieldDefinition narrow{.fieldType = FIELD_NUMBER, .fieldWidth = 3, .decimalsOrHidden = 2};
  // The list is read in steps of the field's width, as "AB" and "C ". "BC" occurs in the string
  // only across two values, so it is refused.
  const FieldDefinition listed{.fieldWidth = 2, .allowedValues = "ABC "};
  // Limits are compared over the whole text, so "DA" already lies above "D".
  const FieldDefinition bounded{.fieldWidth = 2, .lowLimit = "B", .highLimit = "D"};

  const std::tuple<FieldDefinition, const char*, const char*> cases[] = {
      {client, "7", "0007"},
      {client, "", "    "},
      {amount, "12.5", " 12.50"},
      {amount, "0", "  0.00"},
      {amount, ".25", "  0.25"},
      {amount, "-.5", " -0.50"},
      {amount, "999.99", "999.99"},
      {amount, "12.500", " 12.50"},
      // A number is never changed to fit, and never refused when it can be held exactly: only
      // places that are zeros are left out.
      {amount, "1234.5", "1234.5"},
      {amount, "1000", "1000.0"},
      {amount, "123456", "123456"},
      {rounding, "10", "10.0"},
      {amount, "1.005", REFUSED},
      {amount, "1234.56", REFUSED},
      {amount, "1234567", REFUSED},
      {amount, "1.2.3", REFUSED},
      {amount, "1-", REFUSED},
      {amount, ".", REFUSED},
      {job, "12", "0012"},
      {job, "0", REFUSED},
      {job, "5001", REFUSED},
      {job, "1.0", "0001"},
      {job, "1.5", REFUSED},
      {onlyLow, "0", "0 "},
      {asTyped, "1.125", "1.125 "},
      {asTyped, "1", "1.00  "},
      {listed, "C", "C "},
      {listed, "BC", REFUSED},
      {bounded, "CZ", "CZ"},
      {bounded, "DA", REFUSED},
      {narrow, ".5", "0.5"},
      {narrow, ".55", ".55"},
      {narrow, ".555", REFUSED},
  };
  for (const auto& [field, typed, stored] : cases) {
    const std::optional<std::string> value = ValidateEntry(field, field.fieldType, typed);
    EXPECT_EQ(value.value_or(REFUSED), stored) << typed;
    if (!value) continue;
    // A stored value may be validated again later, so a second pass must neither refuse nor alter
    // it.
    EXPECT_EQ(ValidateEntry(field, field.fieldType, *value), value);
  }
}

// A part is checked only against those entered before it. For 30 February the day is refused when
// the month came first, but the month when the day came first. 29 February 1987 passes until the
// year is known.
TEST(ValueChecks, ADateIsRefusedAtThePartThatMakesItImpossible) {
  enum { NONE, MONTH, DAY, YEAR };
  struct Case {
    bool dayFirst;
    DateTime date;
    int refusedPart;
  };
  const Case cases[] = {
      {false, {"02", "29", "88"}, NONE},  {false, {"02", "29", "00"}, NONE},
      {false, {"02", "29", "87"}, YEAR},  {false, {"02", "30", "88"}, DAY},
      {true, {"02", "30", "88"}, MONTH},  {true, {"01", "32", "88"}, DAY},
      {false, {"13", "01", "88"}, MONTH}, {false, {"", "", ""}, NONE},
      {false, {"", "05", ""}, DAY},       {false, {"01", "05", ""}, YEAR},
  };
  for (Case c : cases) {
    // The fields are bound to the parts of this case's copy of the date. The empty first entry
    // makes the indexes match MONTH, DAY and YEAR.
    const std::vector<FieldDefinition> fields = {
        {},
        {.boundTo = c.date.month, .fieldType = FIELD_DATE_MM},
        {.boundTo = c.date.day, .fieldType = FIELD_DATE_DD},
        {.boundTo = c.date.year, .fieldType = FIELD_DATE_YY}};
    int refused = NONE;
    for (const int part : {c.dayFirst ? DAY : MONTH, c.dayFirst ? MONTH : DAY, YEAR}) {
      const bool valid =
          ValidateDateField(fields, part, c.dayFirst, fields[part].Value()).has_value();
      // Only the first refusal counts, since later parts may fail as a result of it.
      if (!valid && refused == NONE) refused = part;
    }
    EXPECT_EQ(refused, c.refusedPart) << RecordText(c.date);
  }
}

// Multiplication goes before addition, a minus may follow an operator, and 10/3*3 must come back
// as 10 despite the endless fraction between.
TEST(Calculator, WorksOutASumOrRefusesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"2 + 3 * 4", "14"}, {"10/3*3", "10"}, {"-2.5*-2-1", "4"}, {"1/0", REFUSED},
      {"1+", REFUSED},     {"2 3", REFUSED}, {"", REFUSED},
  };
  for (const auto& [sum, result] : cases) {
    const std::optional<Decimal> value = EvaluateSum(sum);
    EXPECT_EQ(value ? FormatNumber(*value) : REFUSED, result) << sum;
  }
}

}  // namespace
}  // namespace estimating
