/*
 * Tests the three-line description at the foot of the first page, which behaves as one text of 222
 * characters. Edit opens a new estimate and walks to the first column of the first line; the
 * test's keys follow, and the screen, the cursor or the saved record is then compared.
 */
#include "agency.h"

namespace estimating::krheader {
namespace {

class Description : public OpenEstimates {
 protected:
  void Edit(std::string_view keys) {
    Run(Concat("<F1>", Keys(), "<Down><Enter>Leaflet<Enter><Enter><Enter>", keys));
  }
  // The three lines as they stand on the screen.
  std::string Shown() {
    // Each row is padded to 74 places, so blanks at the end of a line count in the comparison.
    std::string text;
    for (int row = 14; row <= 16; ++row) text += LeftAligned(Mid(station.Row(row), 4, 74), 74);
    return text;
  }

  // Each line is exactly 74 long and has its own first and last letter, so a character that
  // crosses a line boundary can be recognized.
  const std::string full =
      "A" + Times(72, "a") + "XB" + Times(72, "b") + "YC" + Times(72, "c") + "Z";
};

TEST_F(Description, InsAndDelShiftAllThreeLines) {
  // Ins pushes Z off the end, and Del at place 73 pulls B up into the first line. Backspace only
  // blanks a place, does nothing at the very start, and typing overwrites.
  const struct {
    std::string keys, text;
  } cases[] = {
      {"", full},
      {"<Right><Ins>", "A " + full.substr(1, 220)},
      {Times(73, "<Right>") + "<Del>", full.substr(0, 73) + full.substr(74) + " "},
      {"<Down><Down><Del>", full.substr(0, 148) + full.substr(149) + " "},
      {"<Backspace>12?<Backspace><Left>3", "13 " + full.substr(3)},
  };
  int number = 107;
  for (const auto& test : cases) {
    Edit(Concat(full, "<Up><Up><Up>", test.keys));
    EXPECT_EQ(Shown(), test.text) << test.keys;
    station.Type("<F9>");
    const EstimateMasterRecord saved = Estimate(ZeroFilled(number++, 4));
    EXPECT_EQ(Concat(saved.descriptionLine1, saved.descriptionLine2, saved.descriptionLine3),
              test.text);
  }
}

TEST_F(Description, KeysLeaveTheLineOrAreIgnored) {
  const struct {
    std::string keys;
    Place cursor;
  } cases[] = {
      {"<Left>", {12, 27}},         {Times(74, "<Right>"), {15, 4}}, {"ab<Ctrl-F1>", {15, 4}},
      {"ab<Home>", {4, 27}},        {"ab<PgDn>", {9, 14}},           {"ab<Ins><Del>", {14, 6}},
      {"a<Tab><F4><F10>", {14, 5}},
  };
  for (const auto& test : cases) {
    Edit(test.keys);
    EXPECT_EQ(station.Cursor(), test.cursor) << test.keys;
  }
}

// The four Lefts reach the first column only if the refused key did not move the cursor. The
// question mark typed after "Why" is text, while the one in the first column opens help and is not
// stored.
TEST_F(Description, OpensHelpOnlyFromTheFirstColumnAndRefusesAccentedLetters) {
  Edit("Why?");
  station.machine.terminal.AddKey(CharacterKey('\x82'));
  station.Type("<Left><Left><Left><Left>?");
  EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP));
  EXPECT_THAT(station.Text(), HasSubstr("<Ins> opens a blank"));
  station.Type("<Esc><F9>");
  EXPECT_EQ(Estimate().descriptionLine1, "Why?");
}

}  // namespace
}  // namespace estimating::krheader
