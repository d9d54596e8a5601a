/*
 * Types classification codes and their billing categories into the form and compares the stored
 * slots with what was entered. The form has one page for each of four category groups, and the
 * slots are numbered on through the pages: 1, 21, 41 and 61 are where they begin. A category is
 * checked against its page's range and may move on to the next page, which is why many tests
 * compare slot numbers and not just categories. Changing, renaming and deleting are driven from
 * the same form, with the estimate file deciding whether a code may go.
 */
#include "programs/KRGROUPS/classification_program.h"

#include <map>

#include "support/station.h"

namespace estimating::krgroups {
namespace {

using Slots = std::map<int, std::string>;

class Classifications : public testing::Test {
 protected:
  Classifications() {
    // Taxes has two ranges with a gap between them. Category 950 is on file but falls into that
    // gap, so it belongs to no group.
    control.groups = {{{"Time", {{{"050", "199"}}}},
                       {"Purchases", {{{"300", "399"}}}},
                       {"Expenses", {{{"500", "599"}}}},
                       {"Taxes", {{{"900", "900"}, {"996", "997"}}}}}};
    for (const char* code : {"100", "110", "199", "300", "310", "500", "900", "950", "997"}) {
      station.Add(
          BillingCategoryRecord{.categoryCode = code, .categoryName = Concat("No. ", code)});
    }
  }

  // Past the warning.
  void Start(std::string_view keys) {
    // The control record is stored here and not in the constructor, so a test can change `control`
    // first or run without the record.
    station.Add(control);
    station.Run<ClassificationProgram>(Concat(" ", keys));
  }

  void Add(std::string_view code, const Slots& slots) {
    ClassificationRecord record{.classificationCode = code, .description = "A job"};
    for (const auto& [slot, category] : slots) record.BillingCategory(slot) = category;
    station.Add(record);
  }

  // Collects the filled slots alone, so comparing the whole map also proves that the others are
  // blank.
  Slots SlotsOf(std::string_view code) {
    const auto record = station.Stored<ClassificationRecord>(code);
    Slots slots;
    for (int slot = 1; slot <= CATEGORY_SLOT_COUNT; ++slot) {
      if (!IsBlank(record.BillingCategory(slot))) slots[slot] = record.BillingCategory(slot);
    }
    return slots;
  }

  std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (const auto& record : station.All<ClassificationRecord>()) {
      codes.emplace_back(TrimRight(record.classificationCode));
    }
    return codes;
  }

  Station station;
  EstimatingControlRecord control;
};

TEST_F(Classifications, NeedsCategoryRangesAndThenWarns) {
  // Without a control record there are no ranges to check against: the program reports it and
  // hands over to the menu.
  station.Run<ClassificationProgram>();
  EXPECT_THAT(station.Row(25), HasSubstr("The control file must be set up before taking this"));
  station.Type("<Esc>");
  EXPECT_EQ(station.HandedOverTo(), "KRMENU");

  station.Add(control);
  station.Run<ClassificationProgram>();
  EXPECT_THAT(station.Row(3), HasSubstr("* W A R N I N G *"));
  EXPECT_EQ(station.Row(19),
            "   *" + Blanks(21) + LeftAligned("Press any key to continue.", 54) + "*");
}

TEST_F(Classifications, AnEmptySlotEndsEachPageAndTheLastOneSaves) {
  // Enter on the empty third slot ends the Time page, leaving 3 to 20 blank, and the next category
  // goes to slot 21.
  Start("<F1>broch<Enter>Brochure<Enter>100<Enter>199<Enter>");
  EXPECT_EQ(station.Row(6), " Billing Categories for :Time    Category   50 to 199");
  EXPECT_EQ(station.Row(7), "");
  EXPECT_THAT(station.Row(10), StartsWith(" 199 No. 199"));

  station.Type("<Enter>300<Enter><Enter><Enter>997<Enter>");
  EXPECT_EQ(station.Row(4), " Code: BROCH           Description: Brochure");
  EXPECT_EQ(station.Row(7), Blanks(30) + "and Category  996 to 997");

  // The second record finds every slot open again.
  station.Type("<Enter>ad<Enter>Advert<Enter>100<Enter>110<Enter>199<Enter><Enter><Enter>500<F9>");
  // BROCH was saved by the empty slot on its last page, AD by F9 while still on the third. None of
  // BROCH's categories may show up in AD.
  EXPECT_EQ(SlotsOf("BROCH"), (Slots{{1, "100"}, {2, "199"}, {21, "300"}, {61, "997"}}));
  EXPECT_EQ(SlotsOf("AD"), (Slots{{1, "100"}, {2, "110"}, {3, "199"}, {41, "500"}}));
  // The code is also kept with the later pages of a record.
  EXPECT_EQ(station.Stored<ClassificationRecord>("BROCH").classificationCodePage4, "BROCH");
}

TEST_F(Classifications, ACategoryOfTheNextGroupMovesThereAndCanStillBeCorrected) {
  // 300 is typed into slot 2 of Time but lies in the Purchases range, so it lands in slot 21 and
  // the cursor waits on slot 22. The same step later takes 500 to slot 41 and 900 to slot 61.
  Start("<F1>broch<Enter>Brochure<Enter>100<Enter>300<Enter>");
  EXPECT_THAT(station.Row(9), StartsWith(" 300 No. 300"));
  EXPECT_EQ(station.Cursor(), (Place{10, 2}));
  station.Type("<Up>");
  EXPECT_EQ(station.Cursor(), (Place{9, 2}));
  station.Type("<Enter>310<Enter>500<Enter>900<F9>");
  EXPECT_EQ(SlotsOf("BROCH"),
            (Slots{{1, "100"}, {21, "300"}, {22, "310"}, {41, "500"}, {61, "900"}}));
}

TEST_F(Classifications, RefusesACategoryOutsideItsGroupThatCannotMove) {
  // A category moves on from the end of its page to an empty next page. A has another category
  // behind it, B already has one on the next page, C skips a group, and D fits no range.
  struct Case {
    const char* code;
    Slots slots;
    const char* keys;
    const char* message;
  };
  const std::vector<Case> cases{
      {"A", {{1, "100"}, {3, "110"}}, "<Enter>300", "Category 300 is not in Time range ."},
      {"B", {{1, "100"}, {21, "310"}}, "<Enter>300", "Category 300 is not in Time range ."},
      {"C", {{1, "100"}}, "<Enter>500", "Category 500 is not in Purchases range ."},
      {"D", {{1, "100"}}, "<PgDn><PgDn><PgDn>950", "Category 950 is not in Taxes range ."},
  };
  Start("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Add(c.code, c.slots);
    // The record was added while the program was running, and F4 with its code finds it.
    station.Type(Concat("<F4>", c.code, "<F9><F2><Enter><Enter>", c.keys, "<Enter>"));
    EXPECT_THAT(station.Row(23), HasSubstr(c.message));
    EXPECT_EQ(Trim(station.Row(24)), "Press <Esc>, and correct.");
    station.Type("<Esc>");
    // Taking the tones empties them, so the next case starts from none.
    EXPECT_THAT(station.TakeTones(), ElementsAre(TONE_600));
    EXPECT_EQ(station.Row(23), "");
    station.Type("<F9>");
    EXPECT_THAT(station.Row(24), StartsWith("<F2>=Chg"));
    EXPECT_EQ(SlotsOf(c.code), c.slots);
    station.Type("<Esc>");
  }
}

TEST_F(Classifications, AFirstSpaceEmptiesACodeOrADescriptionAndTakesNoPlace) {
  Add("ZZ", {{1, "110"}});
  Start("<F4> zz<F9>");
  EXPECT_EQ(station.Row(4), " Code: ZZ              Description: A job");
  // The space clears the old description first; without that, shorter text could leave part of it
  // behind.
  station.Type("<F2><Enter> Brochure<Enter>100<F9>");
  EXPECT_EQ(station.Stored<ClassificationRecord>("ZZ").description, "Brochure");
  EXPECT_EQ(SlotsOf("ZZ"), (Slots{{1, "100"}}));
}

TEST_F(Classifications, RefusesDuplicateAndUnknownCategories) {
  Add("BROCH", {{1, "100"}, {80, "997"}});
  // 997 is in slot 80, on another page, and also lies outside the Time range. The message shows
  // that duplicates are looked for across pages, ahead of the range check.
  Start("<F4><F9><F2><Enter><Enter><Enter>997<Enter>");
  EXPECT_THAT(station.Row(23),
              HasSubstr("Category 997 is a duplicate...press <Esc> and re-enter."));
  station.Type("<Esc>");
  EXPECT_THAT(station.TakeTones(), ElementsAre(BEEP));

  // 120 is within the range but not on file. It is marked in place, and typing over it is enough
  // to correct it.
  station.Type("120<Enter>");
  EXPECT_THAT(station.Row(10), StartsWith(" 120 ** Not a billing category"));
  station.Type("110<F9>");
  EXPECT_EQ(SlotsOf("BROCH"), (Slots{{1, "100"}, {2, "110"}, {80, "997"}}));
}

TEST_F(Classifications, AGroupWithoutAPhraseEndsTheFormButLosesNoCategories) {
  // With Purchases blank, the pages stop after Time: PgDn has nowhere to go, and 300 has no page
  // to move to. The 500 on the unreachable third page must survive the save.
  control.groups[1].phrase = "";
  Add("BROCH", {{41, "500"}});
  Start("<F4><F9><PgDn>");
  EXPECT_THAT(station.Row(6), HasSubstr("Time"));
  station.Type("<F2><Enter><Enter>300<Enter>");
  EXPECT_THAT(station.Row(23), HasSubstr("Category 300 is not in Time range ."));
  station.Type("<Esc>100<Enter><Enter>");
  EXPECT_EQ(SlotsOf("BROCH"), (Slots{{1, "100"}, {41, "500"}}));
}

TEST_F(Classifications, ARecordWithAnEmptyFirstPageIsShownFromItsSecond) {
  Add("A", {{21, "300"}});
  Add("B", {{1, "100"}});
  Start("<F4><F9>");
  EXPECT_EQ(station.Row(4), " Code: A               Description: A job");
  EXPECT_THAT(station.Row(9), StartsWith(" 300 No. 300"));
  station.Type("<F7>");
  EXPECT_THAT(station.Row(9), StartsWith(" 100 No. 100"));
  // Changing starts at the first page even though the record is displayed from its second, so 110
  // goes into slot 1 and the 300 stays.
  station.Type("<F8><F2><Enter><Enter>110<F9>");
  EXPECT_EQ(SlotsOf("A"), (Slots{{1, "110"}, {21, "300"}}));
}

TEST_F(Classifications, ChangingARecordWithoutCategoriesBeginsAfterItsCode) {
  Add("A", {});
  Start("<F4><F9><F2>");
  // The cursor starts on the description. Up leads back to the code, and saving under B replaces A
  // instead of adding a second record.
  EXPECT_EQ(station.Cursor(), (Place{4, 37}));
  station.Type("<Up>B<F9>");
  EXPECT_THAT(Codes(), ElementsAre("B"));
}

TEST_F(Classifications, OnlyACodeThatNoEstimateUsesIsRenamedOrDeleted) {
  constexpr const char* IN_USE = "Code AD is in Estimate Master file. Can't continue. Press ESC.";
  Add("AD", {{1, "100"}});
  // ADS begins with the letters of the code in use. It must still count as free, so codes have to
  // be compared whole.
  Add("ADS", {{1, "100"}});
  station.Add(EstimateMasterRecord{.estimateNumber = "0001", .classificationCode = "OTHER"});
  station.Add(EstimateMasterRecord{.estimateNumber = "0002", .classificationCode = "AD"});
  Start("<F4><F9><F3>Y");
  EXPECT_THAT(station.Row(25), HasSubstr(IN_USE));
  station.Type("<Esc><F2>TV<F9>");
  EXPECT_THAT(station.Row(25), HasSubstr(IN_USE));
  // Putting AD back makes this an ordinary change, which is allowed while an estimate uses the
  // code.
  station.Type("<Esc>AD<Enter><Enter>110<F9>");
  EXPECT_EQ(SlotsOf("AD"), (Slots{{1, "110"}}));

  station.Type("<F7><F2>WEB<F9>");
  EXPECT_THAT(Codes(), ElementsAre("AD", "WEB"));
  // A rename has to reach the code kept with the later pages too.
  EXPECT_EQ(station.Stored<ClassificationRecord>("WEB").classificationCodePage2, "WEB");
  station.Run<ClassificationProgram>(" <F4>WEB<F9><F3>Y");
  EXPECT_THAT(Codes(), ElementsAre("AD"));

  // With the flag at 0 the estimates are not consulted, and AD can be deleted although one of them
  // still names it.
  station.parameters.estimateFilesFlag = '0';
  station.Run<ClassificationProgram>(" <F4><F9><F3>Y");
  EXPECT_THAT(Codes(), IsEmpty());
}

}  // namespace
}  // namespace estimating::krgroups
