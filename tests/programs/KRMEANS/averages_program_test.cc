/*
 * Drives the program that maintains the averages of a classification by typing keys, then checks
 * screen rows, colours and the records left on file. The constructor supplies the codes the tests
 * rely on; averages are added before the program starts, and later keys continue the same session.
 * Comparing the list on the screen with the records read back shows whether the two stay in step.
 */
#include "programs/KRMEANS/averages_program.h"

#include "support/station.h"

namespace estimating::krmeans {
namespace {

constexpr int FIRST_LIST_ROW = 8;

class Averages : public testing::Test {
 protected:
  Averages() {
    // 300 and 310 lie outside this range, so the form asks no hours for them and the typed keys go
    // from category straight to amount.
    station.Add(EstimatingControlRecord{.categoryType1 = {"100", "199"}});
    for (const char* code : {"100", "110", "300", "310"}) {
      station.Add(
          BillingCategoryRecord{.categoryCode = code, .categoryName = Concat("No. ", code)});
    }
    // 120 is no longer a billing category.
    station.Add(ClassificationRecord{.classificationCode = "AD",
                                     .description = "Advert",
                                     .group1Slots = {"100", "110", "120"},
                                     .group2Slots = {"300"}});
    station.Add(ClassificationRecord{
        .classificationCode = "ADS", .description = "Series", .group2Slots = {"310"}});
  }

  void Add(std::string_view code, std::string_view category, std::string_view amount = "10.00") {
    station.Add(EstimateAverageRecord{
        .classificationCode = code, .billingCategory = category, .weightedAmount = amount});
  }

  // Key and weighted amount of every average on file.
  std::vector<std::string> Stored() {
    std::vector<std::string> averages;
    for (const auto& a : station.All<EstimateAverageRecord>()) {
      averages.push_back(
          Concat(Trim(a.classificationCode), " ", a.billingCategory, " ", Trim(a.weightedAmount)));
    }
    return averages;
  }

  std::string Line(int line) { return station.Row(FIRST_LIST_ROW + line - 1); }

  Station station;
};

TEST_F(Averages, AddsToAnEmptyListInTheOrderTypedWithHoursForTimeAlone) {
  station.Run<AveragesProgram>("<F1>tv<Enter>");
  EXPECT_EQ(station.Row(5), "   Classification Code  TV     *** Not in file ***");
  station.Type("ad<Enter>");
  EXPECT_THAT(station.Row(12), HasSubstr("There  is nothing to pick."));

  station.Type("<F1>");
  EXPECT_EQ(station.Row(4), "   Classification    AD        Advert");
  station.Type("300<Enter>900<Enter>800<F9>");
  station.Type("100<Enter>2.5<Enter>250<Enter>3<Enter>4<Enter>5<Enter>6<Enter><Esc>");
  EXPECT_EQ(station.Row(4), "      Classiffcation codes  AD      Advert");
  EXPECT_THAT(Line(1), HasSubstr("300   No. 300                               900.00"));
  EXPECT_THAT(Line(2), HasSubstr("100   No. 100                   2.50        250.00"));
  EXPECT_EQ(station.Stored<EstimateAverageRecord>("AD    300").lastAmount.Value(), 800);
  EXPECT_EQ(RecordText(station.Stored<EstimateAverageRecord>("AD    100")),
            "AD    100  2.50     250.00  3.00       4.00          5.00       6.00");

  // The lines just added lead to their own records.
  station.Type("<Down><F3>Y");
  EXPECT_THAT(Stored(), ElementsAre("AD 300 900.00"));
}

// Each category fails a different check: 120 is in a slot but has no category record, 310 has a
// record but belongs to ADS, and 100 passes both but already has an average. The form stays open
// after a refusal, ready for the next category.
TEST_F(Averages, RefusesCategoriesThatCanHaveNoNewAverage) {
  Add("AD", "100");
  station.Run<AveragesProgram>("<F1>ad<Enter><F1>");
  for (const auto& [category, reason] : {std::pair{"120", "** Not a billing category"},
                                         {"310", "Not in classification"},
                                         {"100", "Average record exists"}}) {
    station.Type(Concat(category, "<F9>"));
    EXPECT_EQ(station.Row(6), Concat("   Bill Category     ", category, "       ", reason));
  }
  EXPECT_THAT(Stored(), ElementsAre("AD 100 10.00"));
}

TEST_F(Averages, ChangesKeepTheListInStep) {
  Add("AD", "100");
  Add("AD", "120");
  Add("ADS", "310");
  // An average for 120 can still be changed, though a new one would be refused. The two Enters
  // pass category and hours, since 120 lies in the type 1 range.
  station.Run<AveragesProgram>("<F1>ad<Enter><Down><F2><Enter><Enter>77<F9>");
  EXPECT_THAT(Line(1), HasSubstr(" 10.00"));
  EXPECT_THAT(Line(2), HasSubstr("120   ** Not a billing categ                 77.00"));
  EXPECT_THAT(Line(3), Not(HasSubstr("310")));

  station.Type("<F2>100<F9>");
  EXPECT_THAT(station.Row(25), HasSubstr("Record already exists."));
  station.Type("<Esc>110<F9><F2><Enter><Enter>88<F9>");
  EXPECT_THAT(Line(2), HasSubstr("110   No. 110"));
  EXPECT_THAT(Stored(), ElementsAre("AD 100 10.00", "AD 110 88.00", "ADS 310 10.00"));

  // Deletes the record behind the program's back, using the code padded to six columns plus the
  // category as key. F2 must read the file again rather than rely on the listed line.
  station.Files().AccessEstimateAverageFile().RemoveAll("AD    110");
  station.Type("<F2>");
  EXPECT_THAT(station.Row(25), HasSubstr("Unable to read selected records from Estimate Average."));
}

// Twenty categories come from slots 1, 2 and 41 to 58. The empty slots between leave no holes, so
// 17 fill the first row and 3 the second. 110 starts in column 10 and 100 in column 6.
TEST_F(Averages, TheBoxShowsTheCategoriesWithoutGapsAndMarksTheOneInHand) {
  ClassificationRecord wide{.classificationCode = "WIDE", .group1Slots = {"100", "110"}};
  for (int slot = 41; slot <= 58; ++slot) wide.BillingCategory(slot) = std::to_string(500 + slot);
  station.Add(wide);
  station.Run<AveragesProgram>("<F1>wide<Enter><F1>110<Enter>");
  EXPECT_EQ(station.Row(16),
            "  │  100 110 541 542 543 544 545 546 547 548 549 550 551 552 553 554 555  │");
  EXPECT_THAT(station.Row(17), StartsWith("  │  556 557 558  "));
  EXPECT_EQ(station.AttributeAt(16, 10), (Colours{BLACK, WHITE}.Attribute()));
  EXPECT_NE(station.AttributeAt(16, 6), (Colours{BLACK, WHITE}.Attribute()));
}

TEST_F(Averages, ACodeChangedInTheHeaderListsThatClassificationAndNoneIsEverWritten) {
  Add("AD", "100");
  Add("ADS", "310");
  station.Add(ClassificationRecord{.classificationCode = "WEB", .group1Slots = {"100"}});
  // With and without other records that match the search.
  for (const char* search : {"<F4><F9><F7><F7>", "<F4>web<F9>"}) {
    SCOPED_TRACE(search);
    // This F2 edits the code in the header; the next one edits the listed average, where a single
    // Enter passes the category because 310 has no hours.
    station.Run<AveragesProgram>(Concat(search, "<F2>ads<Enter>"));
    EXPECT_EQ(station.Row(4), "      Classiffcation codes  ADS     Series");
    station.Type("<F2><Enter>55<F9>");
    EXPECT_THAT(Line(1), HasSubstr(" 55.00"));
  }
  station.Run<AveragesProgram>("<F4><F9><F3>Y");
  EXPECT_THAT(Stored(), ElementsAre("AD 100 10.00", "ADS 310 55.00"));
  EXPECT_THAT(station.All<ClassificationRecord>(), SizeIs(3));
}

TEST_F(Averages, ListsTheFirstEighty) {
  for (int category = 501; category <= 581; ++category) Add("AD", std::to_string(category));
  station.Run<AveragesProgram>("<F1>ad<Enter><PgDn><PgDn><PgDn><PgDn><PgDn><PgDn>");
  EXPECT_THAT(Line(2), HasSubstr("580"));
  EXPECT_THAT(Line(3), Not(HasSubstr("581")));
}

}  // namespace
}  // namespace estimating::krmeans
