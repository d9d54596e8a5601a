/*
 * Exercises the history program by typing keys into one station, and in one test a second station
 * on the same files. Records are added first, then Run starts the program and Type continues the
 * session. Most browsing checks go through Follow, which types keys and compares the record shown
 * in both the form and the window. The records left on file, read in key order, confirm what
 * adding, changing and deleting really did.
 */
#include "programs/KRPAST/history_program.h"

#include "support/station.h"

namespace estimating::krpast {
namespace {

using testing::EndsWith;

class History : public testing::Test {
 protected:
  History() {
    station.Add(EstimatingControlRecord{.weightingFactor = "10", .categoryType1 = {"100", "199"}});
    for (const char* code : {"100", "300", "400"}) {
      station.Add(
          BillingCategoryRecord{.categoryCode = code, .categoryName = Concat("Category ", code)});
    }
    station.Add(ClassificationRecord{
        .classificationCode = "AD", .description = "Advert", .group1Slots = {"100", "300"}});
    station.Add(ClientRecord{.clientCode = "0007", .clientName = "Acme"});
    station.Add(JobRecord{.clientCode = "0007", .jobNumber = "0001", .jobTitleLine1 = "Launch"});
  }

  // Category, date and client are the same by default, so records of one classification sort by
  // job. The zero-filled number makes that order numeric.
  static EstimateHistoryRecord Billed(std::string_view classification, int job,
                                      std::string_view category = "100") {
    return {classification, category, "  1.00", "      10.00",     "06",
            "15",           "87",     "0007",   ZeroFilled(job, 4)};
  }

  void AddJobs(std::string_view classification, int first, int last) {
    Transaction transaction(station.Files().Manager());
    for (int job = first; job <= last; ++job) station.Add(Billed(classification, job));
    transaction.Commit();
  }

  // "AD 3" when both the form and the window's bar show job 3 of AD.
  std::string Shown() const {
    const std::string classification(Trim(Mid(station.Row(4), 21, 6)));
    const std::string job(Mid(station.Row(7), 21, 4));
    EXPECT_THAT(station.Row(16), HasSubstr(Concat("0007   ", job)));
    EXPECT_THAT(station.Row(16), HasSubstr(classification));
    return Concat(classification, " ", std::to_string(IntegerOf(job)));
  }

  void Follow(std::initializer_list<std::pair<std::string_view, std::string_view>> steps) {
    for (const auto& [keys, shown] : steps) {
      station.Type(keys);
      EXPECT_EQ(Shown(), shown) << "after " << keys;
    }
  }

  std::vector<std::string> Left() {
    std::vector<std::string> left;
    for (const auto& record : station.All<EstimateHistoryRecord>()) {
      left.push_back(Concat(Trim(record.classificationCode), " ",
                            std::to_string(IntegerOf(record.jobNumber))));
    }
    return left;
  }

  Station station;
};

TEST_F(History, AddsRecordsCarryingTheClassificationAndCategoryOver) {
  station.Add(Billed("AD", 9));
  station.Add(Billed("AD", 9, "300"));
  station.Run<HistoryProgram>("<F1>ad<Enter>100<Enter>7<Enter>1<Enter>");
  // AD already has two records, but only the one in category 100 is counted: the total covers
  // classification and category together.
  EXPECT_EQ(station.Row(22), "         Weight Factor =  10      Total History records =    1");
  EXPECT_EQ(station.Row(23), " Client 0007  Acme                Job 0001  Launch");

  station.Type("2.5<Enter>250<Enter>1<Enter>2<Enter>87<Enter>");
  EXPECT_EQ(station.Row(13), "  │100     0007   0001    2.50      250.00   01-02-87   AD    │");
  EXPECT_EQ(station.Cursor(), (Place{6, 21}));

  // Hours typed before the category turned out to be a purchase are dropped, and none are asked.
  station.Type("7<Enter>2<Enter>8<Home><Enter>300<Enter><Enter><Enter>");
  station.Type("40<Enter>1<Enter>2<Enter>87<Enter>");
  station.Type("7<Enter>3<Enter>50<Enter>1<Enter>2<Enter>87<Enter>");
  EXPECT_EQ(station.Row(14), "  │300     0007   0002               40.00   01-02-87   AD    │");
  EXPECT_EQ(station.Row(15), "  │300     0007   0003               50.00   01-02-87   AD    │");

  // The key equals that of the entry before; a different amount does not make it another record. A
  // refused entry wrongly listed would appear fourth, in row 16.
  station.Type("7<Enter>3<Enter>60<Enter>1<Enter>2<Enter>87<Enter>");
  EXPECT_THAT(station.Row(25), HasSubstr("already exists"));
  station.Type("<Esc><Esc><F1>");
  EXPECT_THAT(station.Row(16), Not(HasSubstr("0003")));
  // Category ranks first within a classification: jobs 1 and 9 belong to 100, then 2, 3 and 9 to
  // 300.
  EXPECT_THAT(Left(), ElementsAre("AD 1", "AD 9", "AD 2", "AD 3", "AD 9"));
}

TEST_F(History, TheAddListKeepsTheLastEight) {
  station.Run<HistoryProgram>("<F1>ad<Enter>300<Enter>");
  for (int job = 1; job <= 9; ++job) {
    // The list has eight rows, 13 to 20, so the ninth entry pushes job 1 out. The second Enter
    // after the job number leaves the amount blank.
    station.Type(Concat("7<Enter>", std::to_string(job), "<Enter><Enter>1<Enter>2<Enter>87<F9>"));
  }
  EXPECT_THAT(station.Row(13), HasSubstr("0002"));
  EXPECT_THAT(station.Row(20), HasSubstr("0009"));
}

// The cursor row tells where entry stopped. A bad classification, category or client holds it in
// its own field, but an unknown job lets it move on from row 7 to row 8. 200 has no category
// record, while 400 has one but is in no slot of AD.
TEST_F(History, RefusesUnknownCodesButOnlyBeepsAtAnUnknownJob) {
  const struct {
    std::string keys;
    int cursorRow, textRow;
    std::string text;
  } cases[] = {
      {"zz", 4, 4, "*"},
      {"ad<Enter>200", 5, 5, "*"},
      {"ad<Enter>400", 5, 23, "Not in classification"},
      {"ad<Enter>100<Enter>8", 6, 23, "Client 0008  *"},
      {"ad<Enter>100<Enter>7<Enter>5", 8, 23, "Job 0005  *"},
  };
  for (const auto& [keys, cursorRow, textRow, text] : cases) {
    station.Run<HistoryProgram>(Concat("<F1>", keys, "<Enter>"));
    EXPECT_EQ(station.Cursor().row, cursorRow) << keys;
    EXPECT_THAT(station.Row(textRow), HasSubstr(text)) << keys;
    EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP)) << keys;
  }
}

TEST_F(History, BrowsesWithinAClassificationAndFromOneToTheNext) {
  AddJobs("AD", 1, 3);
  AddJobs("PR", 1, 2);
  AddJobs("TV", 2, 4);
  station.Run<HistoryProgram>("<F4><F9>");
  EXPECT_THAT(station.Row(7), EndsWith("Launch"));
  EXPECT_THAT(station.Row(9), EndsWith("    3 Group records"));
  EXPECT_NE(station.AttributeAt(16, 62), station.AttributeAt(17, 62));
  // The two tones come from Down on job 3 and Up on job 1, the ends of the group.
  Follow({{"<PgDn>", "AD 2"}, {"+<Down>", "AD 3"}, {"7<Up>", "AD 1"}});
  EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_600, TONE_600));
  // F7 and F8 lead to the first record of the next or previous classification. Nothing follows TV,
  // so the second F7 there leaves TV 3 on show.
  Follow({{"<F7>", "PR 1"}, {"<F7><Down>", "TV 3"}, {"<F7><Esc>", "TV 3"}, {"<F8>", "PR 1"}});

  // A search by job stops at that job, in each classification that has it.
  Follow({{"<Esc><F4><Down><Down><Down>3<F9>", "AD 3"},
          {"<F5>", "TV 3"},
          {"<F6>", "AD 3"},
          {"<F7><F8>", "AD 1"}});
}

// Eighty records are held at a time. Stepping from 80 to 81 loads 41 to 120, so Home gives 41;
// stepping to 121 loads the last eighty, 51 to 130. Going up to 50 loads 11 to 90, so End gives
// 90. Deleting job 80, the last one loaded, must still lead on to 81.
TEST_F(History, ReadsOnPastEitherEndOfTheEightyLoaded) {
  AddJobs("AD", 1, 130);
  AddJobs("TV", 1, 1);
  station.Run<HistoryProgram>("<F4><F9>");
  Follow({{"<End>", "AD 80"},
          {"<Down>", "AD 81"},
          {"<Home>", "AD 41"},
          {"<End><Down>", "AD 121"},
          {"<End><Down>", "AD 130"},
          {"<Home><Up>", "AD 50"},
          {"<End>", "AD 90"},
          {"<Home><Up><Home>", "AD 1"},
          {"<End><F3>y", "AD 81"},
          {"<Down>", "AD 82"},
          {"<Esc><F4><Down><Down><Down>125<F9>", "AD 125"}});
}

TEST_F(History, TheFullWindowPagesAndLeadsIntoAChange) {
  AddJobs("AD", 1, 30);
  station.Run<HistoryProgram>("<F4><F9><F10>");
  EXPECT_EQ(station.Row(6), "  ┌Bcat────Client──Job─────Hrs──────Amount─────Date─────Class─┐");
  EXPECT_EQ(station.Row(23), " 100-Category 100     0007-Acme                 0001-Launch");
  // A page is 13 records: from 1 to 14 to 27, then Up to 26. Later PgUp goes from 30 to 17, whose
  // record has index 16.
  station.Type("<PgDn><PgDn><Up>");
  EXPECT_THAT(station.Row(13), StartsWith("  ░100     0007   0026"));
  Follow({{"<Enter>", "AD 26"}, {"<F10><End><PgUp><F2><Down><Down><Down>99<F9>", "AD 17"}});
  EXPECT_THAT(station.Row(16), HasSubstr("99.00"));
  EXPECT_EQ(station.All<EstimateHistoryRecord>()[16].amount.Value(), Decimal(99));
}

TEST_F(History, AChangedDateTakesTheBarAlongEvenWhenTheCodesAreUnknown) {
  AddJobs("GONE", 1, 3);
  station.Run<HistoryProgram>("<F4><F9><F2>");
  EXPECT_THAT(station.Row(23), HasSubstr("Not in classification"));
  // The date ranks before the job in the key, so month 7 moves job 1 behind job 3. The bar must
  // follow it there, and Up then gives 3.
  Follow({{"<Down><Down><Down><Down>7<F9>", "GONE 1"}, {"<Up>", "GONE 3"}});
  EXPECT_THAT(station.Row(17), HasSubstr("07-15-87"));

  station.Type("<F2><Down>2<F9><Esc>");  // the key of another record
  EXPECT_THAT(station.Row(16), HasSubstr("0003"));
  station.Type("<Esc><F1>");
  EXPECT_EQ(station.Cursor(), (Place{4, 21}));
  EXPECT_THAT(Left(), ElementsAre("GONE 2", "GONE 3", "GONE 1"));
}

// After a delete the next record is shown, or the previous one at the end: 2 gives way to 3, but 5
// to 4. Answering n cancels Alt-F3, so Del removes a single record. Deleting all of AD must spare
// ADX, whose code begins with the same letters.
TEST_F(History, DeletesTheShownRecordOrAfterAltF3TheWholeClassification) {
  AddJobs("AD", 1, 5);
  AddJobs("ADX", 1, 2);
  station.Run<HistoryProgram>("<F4><F9>");
  Follow({{"<Down><Alt-F3>n<Del>y", "AD 3"}, {"<End><F3>y", "AD 4"}});
  EXPECT_THAT(Left(), ElementsAre("AD 1", "AD 3", "AD 4", "ADX 1", "ADX 2"));
  Follow({{"<Up><Alt-F3>y", "ADX 1"}, {"dy", "ADX 2"}});
  EXPECT_THAT(Left(), ElementsAre("ADX 2"));
  station.Type("<F3>y");
  EXPECT_THAT(station.Row(24), HasSubstr("<F1>=Add"));
}

TEST_F(History, NeverActsOnAnotherRecordThanTheOneAnotherStationDeleted) {
  AddJobs("AD", 1, 4);
  Station other = station.Neighbour();
  // In each round both stations show the first record, and the other deletes it before these keys
  // arrive: AD 1 ahead of the group delete, AD 2 ahead of the change. Neither may fall on the
  // record that follows.
  for (const char* keys : {"<Alt-F3>y<Esc>", "<F2><Down><Down><Down>99<F9><Esc>"}) {
    station.Run<HistoryProgram>("<F4><F9>");
    other.Run<HistoryProgram>("<F4><F9><F3>y");
    station.Type(keys);
    EXPECT_THAT(station.Row(24), HasSubstr("<F1>=Add")) << keys;
  }
  EXPECT_THAT(Left(), ElementsAre("AD 3", "AD 4"));

  station.Run<HistoryProgram>("<F4><F9>");
  // The other station still shows AD 3 after its last delete, so it removes AD 4, the record this
  // one steps to next.
  other.Type("<Down><F3>y");
  station.Type("<Down>");
  EXPECT_THAT(station.Text(), HasSubstr("Another station has removed"));
}

}  // namespace
}  // namespace estimating::krpast
