/*
 * Checks the windows that open over an entry form: help, the look-up of clients and the
 * calculator. The tests type keys into a window and then look at what it left behind, in the
 * field, on the screen or in the store.
 */
#include <fstream>

#include "entry/history_cards.h"

namespace estimating::cards {
namespace {

using Windows = Cards;

TEST_F(Windows, HelpTellsOfTheProgramAndTheFieldAndLeavesTheScreenAsItWas) {
  station.machine.helpFolder = station.Folder();
  // The second section is for fields 2 to 3 and 6. Its first line appears as the hint on row 25,
  // the rest in the help window.
  std::ofstream(station.Folder() / "CARDS.HLP")
      << "[general]\nAll about cards.\n[2-3, 6]\nA number.\nMore about it.\n";
  station.Run<CardsProgram>("?");
  EXPECT_THAT(station.Text(), HasSubstr("All about cards."));

  station.Type("<Esc><F1>a<Enter>4");
  EXPECT_EQ(Trim(station.Row(25)), "A number.");
  const std::string before = station.Text();
  station.Type("<F4>");
  EXPECT_THAT(station.Text(), HasSubstr("More about it."));
  EXPECT_THAT(station.Text(), HasSubstr("up to 3 digits. May be blank. From 1 to 999."));
  station.Type("1");
  EXPECT_THAT(station.Text(), HasSubstr("All about cards."));
  station.Type("<Esc>");
  EXPECT_EQ(station.Text(), before);
}

TEST_F(Windows, TheLookUpPagesJumpsAndPicks) {
  for (int client = 1; client <= 30; ++client) {
    station.Add(ClientRecord{ZeroFilled(client, 4), "Client " + std::to_string(client)});
  }
  // A page moves the bar by 23 clients: from 0001 to 0024, and from 0030 back to 0007. A code
  // beyond the last client ends on the last.
  const std::pair<const char*, const char*> cases[] = {
      {"", "0001"},
      {"<Down><Down><Up>", "0002"},
      {"<PgDn>", "0024"},
      {"<End><PgUp>", "0007"},
      {"<End><Down>", "0030"},
      {"17<Up>", "0016"},
      // A first Space empties the code typed, as it empties a field.
      {" 3", "0003"},
      {"0017 3", "0003"},
      {"z", "0030"},
      {"<PgDn><Home><Up>", "0001"},
  };
  station.Run<CardsProgram>("<F1>");
  for (const auto& [keys, client] : cases) {
    station.Type(Concat("a<Enter><Enter><Down><F6>", keys, "<Enter><F9>"));
    EXPECT_EQ(First().clientCode, client) << keys;
    // First() must find the card of the next round, so this one is removed.
    station.Files().AccessEstimateHistoryFile().RemoveAll("");
  }
}

TEST_F(Windows, TheCalculatorsResultEndsTheFieldUnlessItIsTooWide) {
  // 1234000 has seven digits and the hours six places, so the cursor stays in the field. The next
  // result, 83.325, is rounded to fit and accepted.
  station.Run<CardsProgram>("<F1>a<PgDn><Shift-F1>1234*1000<Enter>");
  EXPECT_EQ(station.Cursor(), (Place{3, 10}));
  station.Type("<Shift-F1>2.5*33.33<Enter><Shift-F2>x<Enter>");
  EXPECT_EQ(First().hours.Value(), 83.33_d);
}

TEST_F(Windows, AtTheDeleteQuestionTheyChangeNothingInTheRecord) {
  AddThree();
  // The windows take their own keys, and the calculator's 1 reaches no field. The n then still
  // answers the question about the delete.
  station.Run<CardsProgram>("<F4><F9><F3>?x<F4>x<Shift-F1>1<Enter>n");
  EXPECT_EQ(station.Row(3), "Class    ADVERT");
  station.Type("<F3>?xy");
  EXPECT_THAT(Classes(), ElementsAre("BROCH", "POSTER"));
}

}  // namespace
}  // namespace estimating::cards
