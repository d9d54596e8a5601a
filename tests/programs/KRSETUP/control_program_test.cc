/*
 * Types keystrokes into the control information form and checks the cursor, the messages and the
 * record that ends up on file. The fixture supplies the categories and type limits that the form
 * validates against; a test starts either from no control record or, through RunOnSoundRecord,
 * from one that passes the checks. Keys go to the running program in sequence, so a later Type
 * continues where the cursor was left. On the first screen a group takes two rows from row 5 on,
 * with the phrase in column 5, From in 45 and To in 60, and the detail levels stand in column 72.
 */
#include "programs/KRSETUP/control_program.h"

#include "support/station.h"

namespace estimating::krsetup {
namespace {

std::string Enters(int count) {
  std::string keys;
  while (count-- > 0) keys += "<Enter>";
  return keys;
}

// A record that can be saved as it stands, so that a test breaks just the one thing it is about.
// The twenty layout digits are ten numbers of two digits: 66, 01, 49, 08, 01, 12, 21, 24, 53 and
// 57.
EstimatingControlRecord SoundRecord() {
  return {.groups = {{{"Time", {{{"100", "199"}}}},
                      {"Purchases", {{{"300", "399"}}}},
                      {"Expenses", {{{"500", "500"}}}},
                      {"Other", {{{"900", "900"}, {"300", "399"}}}}}},
          .groupDetailLevels = {"1", "", "", "0"},
          .weightingFactor = "10",
          .printLayout = RecordFrom<PrintLayout>("66014908011221245357"),
          .estimateTitleLine1 = "A",
          .estimateTitleLine2 = "B",
          .estimateTitleLine3 = "C",
          .columnHeading1 = "D",
          .columnHeading2 = "E",
          .estimateTotalPhrase = "Total",
          .specialCategory = "900",
          .roundToDollar = "Y",
          .defaultJobStatus = "I"};
}

class ControlInformation : public testing::Test {
 protected:
  ControlInformation() {
    station.Add(BillingCategoryRecord{"100", "Account service and plans"});
    for (const char* code : {"199", "300", "399", "500", "900"}) {
      station.Add(BillingCategoryRecord{code, Concat("Category ", code)});
    }
    // Saving copies these limits into the control record, filled to three digits: 5 becomes 005.
    // Limits 7 and 8 become type 2, limits 5 and 6 type 3, and limits 10 and 0 the two excluded
    // categories.
    station.Add(ProductionControlRecord{.categoryLimit0 = "950",
                                        .categoryLimit1 = "5",
                                        .categoryLimit2 = "199",
                                        .categoryLimit5 = "500",
                                        .categoryLimit6 = "599",
                                        .categoryLimit7 = "300",
                                        .categoryLimit8 = "399",
                                        .categoryLimit10 = "960"});
  }

  // The record must be on file before the program starts, or the form would open blank.
  void RunOnSoundRecord(std::string_view keys) {
    station.Add(SoundRecord());
    station.Run<ControlProgram>(keys);
  }
  EstimatingControlRecord Stored() { return station.All<EstimatingControlRecord>().at(0); }
  // From the first type limit to the special category.
  std::string StoredCodes() {
    const EstimatingControlRecord stored = Stored();
    return Concat(RecordText(stored.categoryType1), RecordText(stored.categoryType2),
                  RecordText(stored.categoryType3), stored.excludedCategory1,
                  stored.excludedCategory2, stored.specialCategory);
  }

  Station station;
};

TEST_F(ControlInformation, ANewUserFillsInTheBlankRecord) {
  // The last Enter leaves the second From blank, which also passes over its To and leads to the
  // next phrase.
  station.Run<ControlProgram>("Time<Enter>100<Enter>199<Enter><Enter>");
  // The final two Enters leave the third phrase blank and confirm the message about it, which
  // skips the remaining groups.
  station.Type("Purchases<Enter>300<Enter>399<Enter><Enter><Enter><Enter>");
  station.Type("1<Enter>2<Enter><Enter>0<Enter>Media<Enter><Enter>");
  EXPECT_THAT(station.Row(25), HasSubstr("usually 10"));
  // Single digits are stored with a leading zero, so 5 becomes 05 and the layout equals that of
  // the sound record.
  station.Type("5<Enter>66<Enter>1<Enter>49<Enter>8<Enter>1<Enter>12<Enter>21<Enter>24<Enter>");
  station.Type("53<Enter>57<Enter>Larkspur" + Enters(5) + "A<Enter>B<Enter>C<Enter>D<Enter>E");
  station.Type("<PgDn>Total<Enter>Foot" + Enters(3) + "Sign" + Enters(3) +
               ".25<Enter>n<Enter>h<Enter>");
  EXPECT_THAT(station.Row(25), HasSubstr(" Are you done with this record? "));
  EXPECT_EQ(station.Cursor(), (Place{25, 57}));
  // Enter alone accepts the question and saves.
  station.Type("<Enter>");

  const EstimatingControlRecord expected{
      .groups = {{{"Time", {{{"100", "199"}}}}, {"Purchases", {{{"300", "399"}}}}}},
      .mediaPhrase1 = "Media",
      .groupDetailLevels = {"1", "2", "", "0"},
      .weightingFactor = "05",
      .printLayout = SoundRecord().printLayout,
      .companyAddressLine1 = "Larkspur",
      .estimateTitleLine1 = "A",
      .estimateTitleLine2 = "B",
      .estimateTitleLine3 = "C",
      .columnHeading1 = "D",
      .columnHeading2 = "E",
      .estimateTotalPhrase = "Total",
      .footerLine1 = "Foot",
      .signatureLine1 = "Sign",
      .categoryType1 = {"005", "199"},
      .categoryType2 = {"300", "399"},
      .categoryType3 = {"500", "599"},
      .excludedCategory1 = "960",
      .excludedCategory2 = "950",
      .averageTimeRounding = "0.25",
      .roundToDollar = "N",
      .defaultJobStatus = "H"};
  // Comparing the whole record as text also catches a field that should have stayed blank.
  EXPECT_EQ(RecordText(Stored()), RecordText(expected));
  EXPECT_EQ(station.HandedOverTo(), "VXMENU");
}

TEST_F(ControlInformation, F9SavesUnaskedAndKeepsTheSpecialCategory) {
  RunOnSoundRecord("<F9>");
  EXPECT_EQ(station.HandedOverTo(), "VXMENU");
  // The type limits and excluded categories were blank in the sound record; F9 fills them in,
  // while the special category 900 stays.
  EXPECT_EQ(StoredCodes(), "005199300399500599960950900");
}

TEST_F(ControlInformation, OnlyYesSavesAndNoLeadsBackIntoTheForm) {
  RunOnSoundRecord("Hours<PgDn><PgDn><PgDn><Enter><Esc>");
  EXPECT_THAT(station.TakeTones(), IsEmpty());
  // Neither yes nor no: the answer is refused with a single beep and the question stays.
  station.Type("x<Enter>");
  EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP));
  station.Type("n");
  EXPECT_EQ(station.Cursor(), (Place{5, 5}));
  // Leaving by Esc drops the phrase typed at the start, so the file still holds the sound record.
  station.Type("<Esc>");
  EXPECT_EQ(station.HandedOverTo(), "VXMENU");
  EXPECT_EQ(RecordText(Stored()), RecordText(SoundRecord()));
}

TEST_F(ControlInformation, ARangeNeedsKnownCategoriesOfOneType) {
  RunOnSoundRecord("<Enter>");
  // The name is cut to fit the box, which loses its last word.
  EXPECT_THAT(station.Row(19), HasSubstr("│  100 = Account service and   "));
  station.Type("101<Enter>");
  EXPECT_THAT(station.Row(20), HasSubstr("101 = ** Not a billing cat "));
  EXPECT_EQ(station.Cursor(), (Place{5, 45}));

  station.Type("<F4>");
  EXPECT_THAT(station.Text(), HasSubstr("Category 399"));
  // 100 belongs to type 1 and 300 to type 2, so the To is refused and the cursor stays on it.
  station.Type("<Esc>100<Enter>300<Enter>");
  EXPECT_THAT(station.Row(20), HasSubstr("│  Bill. Cat 300 Not the same Type as Bill. Cat 100"));
  EXPECT_EQ(station.Cursor(), (Place{5, 60}));
  station.Type("199<Enter>");
  // The blanks prove that the shorter name has wiped out the longer error message.
  EXPECT_THAT(station.Row(20), HasSubstr("199 = Category 199" + Blanks(40)));
}

TEST_F(ControlInformation, WithoutProductionBillingAllCategoriesAreOfOneType) {
  station.session.productionBillingPresent = 0;
  station.parameters.jobTraffickingFlag = '0';
  // 100 to 900 would span several types, but without production billing there are no limits to
  // tell them apart.
  RunOnSoundRecord("<Enter><Enter>900<F9>");
  EXPECT_EQ(Stored().groups[0].ranges[0].to, "900");
  // The six type limits are saved as zeros and the two excluded categories as blanks.
  EXPECT_EQ(StoredCodes(), "000000000000000000      900");
}

TEST_F(ControlInformation, ABlankPhraseClosesTheLaterGroupsUntilTheFirstIsAcceptedAgain) {
  station.Run<ControlProgram>("Time<Enter>100<Enter>199<Enter><Enter><Enter>");
  EXPECT_THAT(station.Row(19),
              HasSubstr("If this PHRASE is blank you may NOT add the next phrase."));
  EXPECT_THAT(station.Row(20), HasSubstr("Press ESC to enter a phrase or Enter to continue."));
  station.Type("<Esc>");
  EXPECT_EQ(station.Cursor(), (Place{7, 5}));
  EXPECT_THAT(station.Text(), Not(HasSubstr("phrase.")));

  // Leaving the phrase blank a second time and confirming it passes over the later groups to the
  // detail levels.
  station.Type("<Enter><Enter>");
  EXPECT_EQ(station.Cursor(), (Place{6, 72}));
  // Going back skips the closed groups as well and lands on the first group's second From.
  station.Type("0<Up>");
  EXPECT_EQ(station.Cursor(), (Place{6, 45}));
  // Home and Down lead to that same From, but Enter now stops at the second phrase: going through
  // the first group has opened it again.
  station.Type("<Home><Down><Enter>");
  EXPECT_EQ(station.Cursor(), (Place{7, 5}));
}

// The closed groups hold categories and a fourth phrase; passing over them must not reopen them.
TEST_F(ControlInformation, GroupsClosedByABlankPhraseStayClosedOverTheirStoredCategories) {
  // Down and Enter reach the second phrase, the blank clears it, and the last Enter confirms the
  // message.
  RunOnSoundRecord("<Down><Enter> <Enter><Enter>");
  EXPECT_EQ(station.Cursor(), (Place{6, 72}));
  station.Type("<Up>");
  EXPECT_EQ(station.Cursor(), (Place{6, 45}));
  // The four Enters pass the phrase, From, To and second From of the first group.
  station.Type("<Home><Enter><Enter><Enter><Enter>");
  EXPECT_EQ(station.Cursor(), (Place{7, 5}));

  // F9 on the blank phrase brings the message first; Enter then lets the save go on.
  station.Type("<F9><Enter>");
  EXPECT_EQ(station.HandedOverTo(), "VXMENU");
  EXPECT_TRUE(IsBlank(Stored().groups[1].phrase));
  // Closing a group only bars the cursor from it: the third group keeps its phrase and categories
  // on file.
  EXPECT_EQ(RecordText(Stored().groups[2]), RecordText(SoundRecord().groups[2]));
}

TEST_F(ControlInformation, ABlankCategoryClosesTheNextFieldAndAnotherCategoryReopensIt) {
  RunOnSoundRecord("<Down><Enter><Enter> <Enter>");
  EXPECT_EQ(station.Cursor(), (Place{8, 45}));
  // Clearing From has taken the To of the same range off the screen with it.
  EXPECT_THAT(station.Row(7), Not(HasSubstr("399")));
  station.Type("<Up>300<Enter>");
  EXPECT_EQ(station.Cursor(), (Place{7, 60}));

  // A blank To closes the second From.
  station.Type("<Enter>");
  EXPECT_EQ(station.Cursor(), (Place{8, 60}));
}

TEST_F(ControlInformation, ABlankFourthPhraseDropsItsRangesAndANewOneReopensThem) {
  // Six rows down from row 5 is row 11, the fourth phrase. No phrase follows it, so leaving it
  // blank asks nothing.
  RunOnSoundRecord("<Down><Down><Down><Down><Down><Down> <Enter>");
  EXPECT_EQ(station.Cursor(), (Place{6, 72}));
  station.Type("<Up>Taxes<Enter>");
  EXPECT_EQ(station.Cursor(), (Place{11, 45}));
  station.Type("<F9>");
  // Unlike the groups behind a blank phrase, this one has lost 900 and 300 to 399; the new phrase
  // starts with no ranges.
  EXPECT_EQ(TrimRight(RecordText(Stored().groups[3])), "Taxes");
}

TEST_F(ControlInformation, ABrokenLayoutRuleLeadsToTheNumberThatItNamesFirst) {
  // Six Enters reach the seventh number. The sixth is 12, so the seventh must be at least 21 and
  // 20 is refused.
  RunOnSoundRecord("<PgDn>" + Enters(6) + "20<F9>");
  EXPECT_EQ(Trim(station.Row(23)), "Field #7 Must be equal or greater then Field #6 plus 9 .");
  EXPECT_EQ(Trim(station.Row(25)), "Press Enter to correct.");
  station.Type("<Enter>");
  EXPECT_EQ(station.Cursor(), (Place{4, 77}));
  // 21 just meets the rule, and the four Enters pass numbers seven to ten and go on to the next
  // screen.
  station.Type("21" + Enters(4));
  EXPECT_EQ(Trim(station.Row(23)), "Continued on the next screen");
  EXPECT_EQ(station.Cursor(), (Place{9, 24}));
}

}  // namespace
}  // namespace estimating::krsetup
