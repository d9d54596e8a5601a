/*
 * Checks when the entry shell calls a program's hooks and what their answers lead to.
 * TracingProgram writes a word for each hook and write, and the number of an event, into a string
 * owned by the test, which compares it after each group of keys. The other tests define small
 * programs of their own, each overriding one hook, and look at the screen and the store
 * afterwards.
 */
#include <utility>

#include "entry/history_cards.h"

namespace estimating::cards {
namespace {

using Hooks = Cards;

// Notes each hook, each write, and each event but those of fields after the first.
class TracingProgram : public CardsProgram {
 public:
  // The string is kept by reference and has to outlive the program.
  TracingProgram(Frame& frame, std::string& trace)
      : CardsProgram(frame, {.receivesEvents = true}), trace_(trace) {
    // Together with the answer ABORT_CALL_AGAIN this brings the insert and delete hooks a second
    // time, after the write. BeforeUpdate does not give that answer and is noted once.
    callAgainAfterWrite = true;
    input_.programKeys = {Key::F7};
  }

 private:
  AbortFlag Note(std::string_view step, AbortFlag answer = ABORT_NONE) {
    trace_ += Concat(step, " ");
    return answer;
  }
  // Noting the first field alone keeps the trace short; the other fields are accepted silently.
  AbortFlag NoteField(std::string_view step, const AcceptedField& field) {
    return field.currentField == CLASS ? Note(step) : ABORT_NONE;
  }

  void HandleShellEvent(ShellEvent& event) override {
    const bool ofPages =
        event.hookCode == EVENT_PAGE_SHOWN || event.hookCode == EVENT_BEFORE_PAGE_READ;
    if (event.currentField <= CLASS && !ofPages) Note(std::to_string(event.hookCode));
    // The event is passed by reference, so a handler can replace the key: a plus sign then acts as
    // <F1>.
    if (event.commandKey == CharacterKey('+')) event.commandKey = Key::F1;
  }
  Status DispatchRecordOp(Operation operation) override {
    if (IsWrite(operation)) Note("write");
    return CardsProgram::DispatchRecordOp(operation);
  }
  AbortFlag SetUpProgram() override { return Note("set-up"); }
  AbortFlag OpenAllFiles() override { return Note("open"); }
  void BeforeProgramExit() override { Note("exit"); }
  AbortFlag AfterFieldInAdd(const AcceptedField& field) override {
    return NoteField("added", field);
  }
  AbortFlag AfterFieldInChange(const AcceptedField& field) override {
    return NoteField("changed", field);
  }
  AbortFlag BeforeInsert() override { return Note("insert", ABORT_CALL_AGAIN); }
  AbortFlag BeforeChange() override { return Note("change"); }
  AbortFlag BeforeUpdate() override { return Note("update"); }
  AbortFlag BeforeDelete() override { return Note("delete", ABORT_CALL_AGAIN); }
  AbortFlag BeforeSearchEntry() override { return Note("search"); }
  void AfterSearchEntry() override { Note("criteria"); }
  AbortFlag CheckSearchMatch() override { return Note("match"); }

  std::string& trace_;
};

TEST_F(Hooks, ComeInTheirOrder) {
  std::string trace;
  // Hands over what was noted since the last call and empties the trace, so that each expectation
  // covers its own keys. The first one also holds what the start itself noted.
  const auto after = [&](std::string_view keys) {
    station.Type(keys);
    return std::exchange(trace, "");
  };
  station.Run([&](Frame& frame) { return std::make_unique<TracingProgram>(frame, trace); });
  EXPECT_EQ(after("+"), "set-up open -60 -99 -98 ");
  // The program does not let pages turn, so the same field is edited again.
  EXPECT_EQ(after("a<F7><PgDn>"), "-54 added -96 ");
  // The closing -99 -98 are the same events as at the opening of the first form: after the write
  // an empty one follows.
  EXPECT_EQ(after("<F9>"), "added insert write insert -94 -99 -98 ");
  EXPECT_EQ(after("<Esc><F4><F9>"), "-97 -60 search -98 criteria match ");
  EXPECT_EQ(after("<F2><F9>"), "-60 change -98 changed update write -94 ");
  EXPECT_EQ(after("<F3>y<Esc>"), "-60 delete write delete -60 exit ");
}

TEST_F(Hooks, ASearchOnTheLeadingFieldsLeavesWhatF10CopiesIntoTheOthers) {
  class ByClassAlone : public CardsProgram {
   public:
    using CardsProgram::CardsProgram;

   private:
    AbortFlag BeforeSearchEntry() override {
      // The search asks for the class alone, so the category is not touched by it.
      search_.searchFieldCount = CLASS;
      return ABORT_NONE;
    }
  };
  station.Run<ByClassAlone>("<F1>broch<Enter>7<F9><Esc><F4>br<Enter>");
  EXPECT_EQ(station.Row(3), "Class    BROCH");

  // The first <F10> brings BR, typed in the search, and the second 007, typed in the card before
  // it.
  station.Type("<Esc><F1><F10><F10>");
  EXPECT_EQ(station.Row(3), "Class    BR");
  EXPECT_EQ(station.Row(4), "Category 007");
}

TEST_F(Hooks, ARefusedFieldThatTakesNoInputAbandonsTheForm) {
  class Obstinate : public CardsProgram {
   public:
    using CardsProgram::CardsProgram;

   private:
    AbortFlag AfterFieldInAdd(const AcceptedField& field) override {
      // The field is closed to input and then refused, so the operator could not correct it. The
      // form has to give up after one beep, without saving, and not ask again for ever.
      form_[CATEGORY].fieldType = FIELD_DISPLAY_ONLY;
      return field.currentField == CATEGORY ? ABORT_REJECT : ABORT_NONE;
    }
  };
  station.Run<Obstinate>("<F1>a<Enter>");
  EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP));
  station.Type("x");
  EXPECT_THAT(station.Row(24), StartsWith("<F1>=Add"));
  EXPECT_THAT(Classes(), IsEmpty());
}

TEST_F(Hooks, AnEntryTakenBackLeavesNothingOfWhatItLedTo) {
  class Working : public CardsProgram {
   public:
    using CardsProgram::CardsProgram;

   private:
    AbortFlag AfterFieldInAdd(const AcceptedField& field) override {
      if (field.currentField != CATEGORY) return ABORT_NONE;
      const std::string category(form_.Value(CATEGORY));
      form_.SetValue(CLIENT, Concat("0", category));
      view_.ShowField(CLIENT);
      display_.PrintAt(10, 1, Concat("Worked out from ", category));
      // The answer comes after the client code and the line on row 10 have been changed, so taking
      // back the entry must undo these as well.
      return category == "007" ? ABORT_RESTORE : ABORT_NONE;
    }
  };
  // The 3 is accepted and gives client 0003. The 7 typed over it is taken back, and everything
  // shows the state of the 3 again, with the cursor still on the category and, unlike a rejection,
  // no beep.
  station.Run<Working>("<F1>broch<Enter>3<Enter><Up>7<Enter>");
  EXPECT_EQ(station.Row(4), "Category 003");
  EXPECT_EQ(station.Row(6), "Client   0003");
  EXPECT_EQ(station.Row(10), "Worked out from 003");
  EXPECT_EQ(station.Cursor(), (Place{4, 10}));
  EXPECT_THAT(station.TakeTones(), IsEmpty());

  station.Type("<F9><F9>");
  EXPECT_EQ(First().billingCategory, "003");
  EXPECT_EQ(First().clientCode, "0003");
}

}  // namespace
}  // namespace estimating::cards
