#include "entry/history_cards.h"

namespace estimating::cards {
namespace {

class Cards : public testing::Test {
 protected:
  void AddThree() {
    for (const char* name : {"ADVERT", "BROCH", "POSTER"}) station.Add(Card(name, "10.00"));
  }
  std::vector<std::string> Classes() {
    std::vector<std::string> names;
    for (const auto& card : station.All<EstimateHistoryRecord>()) {
      names.emplace_back(Trim(card.classificationCode));
    }
    return names;
  }

  Station station;
};

TEST_F(Cards, AddsRecordsUntilEscAndThenGoesBackToTheMenu) {
  station.Run<CardsProgram>();
  EXPECT_EQ(station.Row(24),
            "<F1>=Add   <F4>=Search   <Esc>=Exit   <?>=Help   <PgDn>=Nxt pg   <PgUp>=Prv pg");
  EXPECT_EQ(station.Row(25), "Press <Enter> to ADD a new record to this file.");

  station.Type("abroch<Enter>7<PgDn>12.5<Enter>.25<Enter>");
  EXPECT_EQ(Left(RecordText(station.All<EstimateHistoryRecord>().at(0)), 32),
            "BROCH 007 12.50       0.25122187");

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
  station.Type("x<F8><F2><PgDn><Enter>99<Enter>");
  EXPECT_EQ(station.All<EstimateHistoryRecord>().at(0).amount, "      99.00");

  station.Type("<F7><F3>");
  EXPECT_EQ(station.Cursor(), (Place{25, 59}));
  station.Type("y");
  EXPECT_EQ(station.Row(3), "Class    POSTER");
  EXPECT_THAT(Classes(), ElementsAre("ADVERT", "POSTER"));
}

TEST_F(Cards, ShowsAnotherStationsVersionInsteadOfOverwritingIt) {
  AddThree();
  station.Run<CardsProgram>("<F4><F9><F2><PgDn>5<Enter>");
  station.Replace(Card("ADVERT", "77.00"));
  station.Type("<Enter>");
  EXPECT_THAT(station.Row(25), HasSubstr("Another station changed this record."));

  station.Type("x<PgDn>6<F9>");
  const EstimateHistoryRecord stored = station.All<EstimateHistoryRecord>().at(0);
  EXPECT_EQ(stored.hours.Value(), 6);
  EXPECT_EQ(stored.amount.Value(), 77);
}

}  // namespace
}  // namespace estimating::cards
