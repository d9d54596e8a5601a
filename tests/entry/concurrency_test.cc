// The test's own connection to the store is the other station.
#include "entry/history_cards.h"

namespace estimating::cards {
namespace {

using Concurrency = Cards;

// Its hooks put a display value into the buffer, and read another record of the form's own file.
class MeddlingProgram : public CardsProgram {
 public:
  using CardsProgram::CardsProgram;

 private:
  // The stored cards have blank hours, so after this the buffer no longer equals the record that
  // was read.
  AbortFlag CheckSearchMatch() override {
    cards_->hours = "1.00";
    return ABORT_NONE;
  }
  AbortFlag BeforeDelete() override { return ReadAnother(); }
  AbortFlag BeforeChange() override { return ReadAnother(); }
  // Reads the first record and then puts the edited fields back, so the buffer looks untouched
  // although the last record read is a different one.
  AbortFlag BeforeUpdate() override {
    const EstimateHistoryRecord edited = cards_.Buffer();
    cards_.ReadFirst();
    cards_.Buffer() = edited;
    return ABORT_NONE;
  }
  AbortFlag ReadAnother() {
    cards_.ReadFrom("POSTER");
    return ABORT_NONE;
  }
};

// Starts on its single record, so the test below reaches the second page with <PgDn> alone,
// without the search and <F2>.
class SingleCardProgram : public CardsProgram {
 public:
  explicit SingleCardProgram(Frame& frame) : CardsProgram(frame, {.singleRecordStart = true}) {}
};

TEST_F(Concurrency, AChangeStartsAfreshFromTheOtherStationsVersion) {
  AddThree();
  const ProgramMaker programs[] = {MakeProgram<CardsProgram>, MakeProgram<MeddlingProgram>,
                                   MakeProgram<SingleCardProgram>};
  for (const ProgramMaker& program : programs) {
    station.Replace(Card("ADVERT", "10.00"));
    station.Run(program, &program == &programs[2] ? "<PgDn>" : "<F4><F9><F2><PgDn>");
    // Comes after the form has read the record, so what the form holds is now out of date.
    station.Replace(Card("ADVERT", "77.00"));
    station.Type("5<F9>");
    EXPECT_THAT(station.Row(25), HasSubstr("Another station changed this record."));
    EXPECT_EQ(First().hours, "");

    // The x answers the message. The second attempt saves the new hours and keeps the other
    // station's 77.00, which shows that the form was filled again from the store and did not write
    // back its old 10.00.
    station.Type("x<PgDn>6<F9>");
    EXPECT_EQ(First().hours.Value(), 6);
    EXPECT_EQ(First().amount.Value(), 77);
  }
}

TEST_F(Concurrency, AChangeOfKeyOrADeleteOfAChangedRecordIsDropped) {
  AddThree();
  // Raised before each round, to 21 and then 22, so that the record really differs from the one on
  // the screen both times.
  int amount = 20;
  for (const char* keys : {"<F2>zine<F9>", "<F3>y"}) {
    station.Run<CardsProgram>("<F4><F9>");
    station.Replace(Card("ADVERT", std::to_string(++amount)));
    station.Type(keys);
    EXPECT_THAT(station.Row(25), HasSubstr("changed or removed this record"));
    station.Type("x");
    EXPECT_THAT(station.Row(24), StartsWith("<F1>=Add"));
    EXPECT_THAT(Classes(), ElementsAre("ADVERT", "BROCH", "POSTER"));
  }
}

// The record goes while its change form is open. The update must fail and not add ADVERT again.
TEST_F(Concurrency, ARemovedRecordIsNotBroughtBackByAChange) {
  AddThree();
  station.Run<CardsProgram>("<F4><F9><F2>");
  station.Files().AccessEstimateHistoryFile().RemoveAll("ADVERT");
  station.Type("<F9>");
  EXPECT_THAT(station.Row(25), HasSubstr("changed or removed this record"));
  EXPECT_THAT(Classes(), ElementsAre("BROCH", "POSTER"));
}

TEST_F(Concurrency, AConflictOverARecordFoundUnchangedIsRetriedWithoutAWord) {
  class RefusedOnce : public CardsProgram {
   public:
    using CardsProgram::CardsProgram;

   private:
    Status DispatchRecordOp(Operation operation) override {
      // The first update is refused before it reaches the store, and std::exchange lets the later
      // ones through. The record itself is the same as when it was read, so the program has no
      // reason to bother the operator.
      if (operation == OP_UPDATE && !std::exchange(refused_, true)) return STATUS_RECORD_CHANGED;
      return CardsProgram::DispatchRecordOp(operation);
    }
    bool refused_ = false;
  };
  AddThree();
  station.Run<RefusedOnce>("<F4><F9><F2><PgDn>5<F9>");
  EXPECT_THAT(station.Row(24), StartsWith("<F2>=Chg"));
  EXPECT_EQ(First().hours.Value(), 5);
}

TEST_F(Concurrency, WhatHooksReadOrDisplayNeverRedirectsOrBlocksAWrite) {
  AddThree();
  // The hooks have read other records by the time of the write, yet the 5 must land in BROCH, the
  // second record, and ADVERT must keep its 10.00.
  station.Run<MeddlingProgram>("<F4>broch<F9><F2><PgDn><Enter>5<Enter>");
  EXPECT_EQ(station.All<EstimateHistoryRecord>().at(1).amount.Value(), 5);
  EXPECT_EQ(First().amount.Value(), 10);

  // Before the delete the hook reads POSTER; BROCH, the record on the screen, is the one that has
  // to go.
  station.Type("<Esc><F4>broch<F9><F3>y");
  EXPECT_THAT(Classes(), ElementsAre("ADVERT", "POSTER"));
}

}  // namespace
}  // namespace estimating::cards
