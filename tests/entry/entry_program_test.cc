/*
 * Drives the small card program through whole sessions at a test station: adding, searching,
 * browsing, changing and deleting, and the way back to the menu. Run starts the program, with or
 * without first keys, and Type goes on from where the last keys left it, so the steps within a
 * test depend on their order. Results are read from the screen, the cursor, the tones and the
 * stored records. Row 24 shows which menu is up, and row 25 carries hints, questions and messages.
 */
#include "entry/history_cards.h"

namespace estimating::cards {
namespace {

TEST_F(Cards, AddsRecordsUntilEscAndThenGoesBackToTheMenu) {
  station.Run<CardsProgram>();
  EXPECT_EQ(station.Row(24),
            "<F1>=Add   <F4>=Search   <Esc>=Exit   <?>=Help   <PgDn>=Nxt pg   <PgUp>=Prv pg");
  EXPECT_EQ(station.Row(25), "Press <Enter> to ADD a new record to this file.");

  // The a chooses Add. The 7 is filled to 007, the date is left at its default, and <Enter> on the
  // last field writes the record.
  station.Type("abroch<Enter>7<PgDn>12.5<Enter>.25<Enter>");
  EXPECT_EQ(Left(RecordText(station.All<EstimateHistoryRecord>().at(0)), 32),
            "BROCH 007 12.50       0.25122187");

  // <F10> repeats the class and category of the record before, and the date is filled in as
  // before, so the second card is a duplicate.
  station.Type("<F10><F10><F9>");
  EXPECT_THAT(station.Row(25), HasSubstr("Record already exists."));
  station.Type("<Esc><Esc><Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
}

TEST_F(Cards, SearchesBrowsesChangesAndDeletes) {
  AddThree();
  station.Run<CardsProgram>("<F4>br<F9>");
  EXPECT_EQ(station.Row(3), "Class    BROCH");
  station.Type("<F5>");
  EXPECT_THAT(station.Row(25), HasSubstr("no next record"));
  // <F8> goes back from BROCH to ADVERT, whose amount is changed; the <F7> below goes forward to
  // BROCH again, and after its delete POSTER takes the screen.
  station.Type("x<F8><F2><PgDn><Enter>99<Enter>");
  EXPECT_EQ(station.All<EstimateHistoryRecord>().at(0).amount, "      99.00");

  station.Type("<F7><F3>");
  EXPECT_EQ(station.Cursor(), (Place{25, 59}));
  station.Type("y");
  EXPECT_EQ(station.Row(3), "Class    POSTER");
  EXPECT_THAT(Classes(), ElementsAre("ADVERT", "POSTER"));
}

TEST_F(Cards, TheBarFollowsTabAndLettersAndHintsOnlyUntilItIsUsed) {
  AddThree();
  station.Run<CardsProgram>("<Idle>");
  EXPECT_THAT(station.Row(25), StartsWith("────► Use <Tab>, <Space>, <Backspace>, <←> or <→>"));
  // Once a key has moved the bar, waiting no longer brings the hint back, and the text of the
  // highlighted command stays.
  station.Type("<Tab><Idle>");
  EXPECT_THAT(station.Row(25), HasSubstr("SEARCH for an existing record"));

  station.Type("<Enter>broch<F9>n");
  EXPECT_EQ(station.Row(3), "Class    POSTER");
  EXPECT_EQ(station.Row(25), "Press <Enter> to display the next record in the file.");
  station.Type("<Esc>");
  EXPECT_THAT(station.Row(25), HasSubstr("SEARCH for an existing record"));
}

// The record menu has two "P" commands, the previous match and the previous record: the letter
// takes the one highlighted, and from any other command it is a key without a meaning.
TEST_F(Cards, PInTheRecordMenuActsOnlyOnTheHighlightedPCommand) {
  AddThree();
  // After a search the bar stands on the change command, so the letter only beeps.
  station.Run<CardsProgram>("<F4>broch<F9>p");
  EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP));
  EXPECT_EQ(station.Row(25), "Press <Enter> to change this record.");

  station.Type("np");
  EXPECT_EQ(station.Row(3), "Class    POSTER");
  EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP));
  EXPECT_EQ(station.Row(25), "Press <Enter> to display the next record in the file.");

  station.Type("<Tab>p");
  EXPECT_EQ(station.Row(3), "Class    BROCH");
  EXPECT_EQ(station.Row(25), "Press <Enter> to display the previous record in the file.");
  // Two steps to the left lead from the previous record to the previous match, and BROCH is the
  // only match of this search.
  station.Type("<Left><Left>p");
  EXPECT_THAT(station.Row(25), HasSubstr("no previous record"));
  station.Type("x<Esc>");
  EXPECT_THAT(station.Row(24), StartsWith("<F1>=Add"));
}

TEST_F(Cards, ASearchWithoutAKeyMatchesWithinFieldsAndCanBeStopped) {
  AddThree();
  // Gives one card an amount of its own, since AddThree gives them all the same.
  station.Replace(Card("POSTER", "123.45"));
  station.Run<CardsProgram>("<F4><PgDn><Enter>123.45<F9>");
  EXPECT_EQ(station.Row(3), "Class    POSTER");

  station.Type("<Esc><F4>zz<F9>");
  EXPECT_THAT(station.Row(25), HasSubstr("Record not found."));
  // The same search found POSTER above; ending at the first menu and not at the record shows that
  // it was stopped.
  station.Type("x<F4><PgDn><Enter>123.45<F9><Idle><!Esc>");
  EXPECT_THAT(station.Row(24), StartsWith("<F1>=Add"));
}

TEST_F(Cards, AfterAChangeOfKeyOrADeleteTheSearchGoesOnFromTheOldPlace) {
  AddThree();
  station.Run<CardsProgram>("<F4><F9><F2>poster<F9>");
  EXPECT_THAT(station.Row(25), HasSubstr("Record already exists."));
  // ADVERT becomes ZINE and moves to the end of the file. The screen goes on to BROCH, which
  // followed the old place, and not to what follows ZINE.
  station.Type("<Esc>zine<F9>");
  EXPECT_EQ(station.Row(3), "Class    BROCH");
  EXPECT_THAT(Classes(), ElementsAre("BROCH", "POSTER", "ZINE"));

  // ZINE is the last record, so after its delete the screen falls back to the one before.
  station.Type("<F7><F7><Del>y");
  EXPECT_EQ(station.Row(3), "Class    POSTER");
  station.Type("dn.<F10><F3>y<F3>y");
  EXPECT_THAT(Classes(), IsEmpty());
  EXPECT_THAT(station.Row(24), StartsWith("<F1>=Add"));
}

TEST_F(Cards, F9StopsAtTheFirstFieldThatIsRefused) {
  // The 29th of February 1987 does not exist. The day alone is accepted, and the date is refused
  // at the year, where the cursor stops.
  station.Run<CardsProgram>("<F1>a<Enter><Enter>2<Enter>29<F9>");
  EXPECT_EQ(station.Cursor(), (Place{5, 16}));
  EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP));

  station.Type("<Up>28<F9>");
  EXPECT_EQ(First().billingDay, "28");
}

TEST_F(Cards, WithTheDayFirstInputFollowsTheScreen) {
  station.parameters.dateOrder = 0;
  station.Run<CardsProgram>("<F1>a<Enter><Enter>");
  EXPECT_EQ(station.Row(5), "Date     21-12-87");
  EXPECT_EQ(station.Cursor(), (Place{5, 10}));

  // The day is typed first and <Up> from the year leads to the month, now in the middle, but the
  // record still gets each part in its own field.
  station.Type("31<Enter>1<Enter><Up>");
  EXPECT_EQ(station.Cursor(), (Place{5, 13}));
  station.Type("<F9>");
  EXPECT_EQ(Concat(First().billingMonth, First().billingDay), "0131");
}

TEST_F(Cards, AStoreThatCannotBeOpenedEndsInTheErrorBoxAndTheMenu) {
  // Points the store at a folder that does not exist, so that opening the files fails.
  station.session.unlistedItems[DATA_FOLDER_ITEM] = station.Folder() / "gone";
  station.Run<CardsProgram>();
  EXPECT_THAT(station.Text(), HasSubstr("Error 201"));
  station.Type("x");
  EXPECT_THAT(station.Row(10), HasSubstr("Loading next program."));
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");
}

}  // namespace
}  // namespace estimating::cards
