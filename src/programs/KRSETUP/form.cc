/*
 * Describes the three pages of the control form: the text on the screen, and the fields laid over
 * its underscores and bound to the control record. Text and fields are kept apart and meet only by
 * row and column, so moving one means moving the other. The order of the fields matters as much as
 * their place, since the form numbers them from 1 across all pages and the checks refer to them by
 * those numbers.
 */
#include "programs/KRSETUP/form.h"

#include "entry/field_kinds.h"

namespace estimating::krsetup {
namespace {

using Fields = std::vector<FieldDefinition>;

// The first line of each page falls on row 3: the first phrase is the third line of its page, and
// its field is on row 5. Other code counts on these rows. The group checks write into the empty
// lines of the box, on rows 19 and 20, and the layout check borrows the last line of the second
// page, on row 23. A line added or removed above them shifts these places as well as the fields
// below it.
std::vector<std::string> ScreenLines() {
  return {
      "   Billing Category Group phrase:      From Category   To Category  Level of",
      "                                                                     Detail",
      " 1. ______________________________          ___            ___",
      "                                            ___            ___         _",
      " 2. ______________________________          ___            ___",
      "                                            ___            ___         _",
      " 3. ______________________________          ___            ___",
      "                                            ___            ___         _",
      " 4. ______________________________          ___            ___",
      "                                            ___            ___         _",
      "",
      "    Media phrase: ______________________________",
      "                  ______________________________",
      "",
      "   System Weighting Factor   __",
      "     ┌──────────────────────────────────────────────────────────────┐",
      "     │                                                              │",
      "     │                                                              │",
      "     │                                                              │",
      "     │                Continued on the next screen...               │",
      "     └──────────────────────────────────────────────────────────────┘",
      PAGE_END_MARKER,
      " 1. Number of lines per page    __     6. Client-Estimate number prints on  __",
      " 2. First line to use           __     7. First column heading prints on    __",
      " 3. Last  line for detail       __     8. First description line prints on  __",
      " 4. Title line prints on        __     9. First footer line prints on       __",
      " 5. Your Company name prints on __    10. First Signature line prints on    __",
      "",
      "  Company name/address __________________________________________________",
      "                       __________________________________________________",
      "                       __________________________________________________",
      "                       __________________________________________________",
      "                       __________________________________________________",
      "",
      "  Estimate title lines : ______________________________",
      "                         ______________________________",
      "                         ______________________________",
      "  Column heading:",
      "  _____________________________________________________________________________",
      "  ///////////////////////////// _______________________________________________",
      "                                _______________________________________________",
      "",
      "                      Continued on the next screen",
      PAGE_END_MARKER,
      "",
      "",
      "  Estimate total phrase : ______________________________",
      "",
      "  Footer lines :",
      "  ________________________________________________________________",
      "  ________________________________________________________________",
      "  ________________________________________________________________",
      "",
      "",
      "  Signature lines :",
      "  ________________________________________________________________",
      "  ________________________________________________________________",
      "  ________________________________________________________________",
      "",
      "  Round the average time to   ____ Hours",
      "",
      "  Round all amounts to the nearest dollar (Y/N)  _",
      "  Default Job Status  _ (I,B,H,S)",
      FORM_END_MARKER,
  };
}

// Each group adds five fields in a row, its phrase and then From, To, From, To, because
// PlaceInGroup finds a field's role by counting in fives: field 9 is (9 - 1) % 5 = 3, the second
// From of group 2. That is why the levels of detail follow after all the groups, as fields 21 to
// 24, though on the screen they stand beside them. With the two media phrases and the weighting
// factor the page ends at field 27.
Fields GroupsPage(EstimatingControlRecord& control) {
  // These names refer to the groups inside the record. Without the & they would be parts of a
  // local copy, and the fields would be made from that instead.
  auto& [one, two, three, four] = control.groups;
  auto& levels = control.groupDetailLevels;
  return {
      Required(FreeText(one.phrase, 5, 5)),
      Required(Digits(one.ranges[0].from, 5, 45, "001", "999")),
      Required(Digits(one.ranges[0].to, 5, 60, "001", "999")),
      Digits(one.ranges[1].from, 6, 45, "000", "999"),
      Digits(one.ranges[1].to, 6, 60, "0", "999"),
      FreeText(two.phrase, 7, 5),
      Digits(two.ranges[0].from, 7, 45, "0", "999"),
      Digits(two.ranges[0].to, 7, 60, "0", "999"),
      Digits(two.ranges[1].from, 8, 45, "0", "999"),
      Digits(two.ranges[1].to, 8, 60, "0", "999"),
      FreeText(three.phrase, 9, 5),
      Digits(three.ranges[0].from, 9, 45, "0", "999"),
      Digits(three.ranges[0].to, 9, 60, "0", "999"),
      Digits(three.ranges[1].from, 10, 45, "0", "999"),
      Digits(three.ranges[1].to, 10, 60, "0", "999"),
      FreeText(four.phrase, 11, 5),
      Digits(four.ranges[0].from, 11, 45, "1", "999"),
      Digits(four.ranges[0].to, 11, 60, "1", "999"),
      Digits(four.ranges[1].from, 12, 45, "1", "999"),
      Digits(four.ranges[1].to, 12, 60, "1", "999"),
      WithDefault("0", Required(Digits(levels[0], 6, 72, "0", "9"))),
      WithDefault("0", Digits(levels[1], 8, 72, "0", "9")),
      WithDefault("0", Digits(levels[2], 10, 72, "0", "9")),
      WithDefault("0", Required(Digits(levels[3], 12, 72, "0", "9"))),
      FreeText(control.mediaPhrase1, 14, 19),
      FreeText(control.mediaPhrase2, 15, 19),
      WithDefault("10", Required(Digits(control.weightingFactor, 17, 30, "1", "40"))),
  };
}

// The first ten fields follow the numbers printed on the form, down the left column and then down
// the right, and become fields 28 to 37. The layout rules use the same numbers. Of the ten, only
// the title line and the company name line accept 00, which the rules take as not printed. The
// defaults satisfy every rule, some with nothing to spare: the column heading on 21 is exactly 9
// below the client line on 12, and the description on 24 exactly 3 below that. Check the rules
// again when a default changes.
Fields LayoutPage(EstimatingControlRecord& control) {
  PrintLayout& layout = control.printLayout;
  return {
      WithDefault("66", Required(Digits(layout.linesPerPage, 3, 33, "37", "99"))),
      WithDefault("01", Required(Digits(layout.firstLineToUse, 4, 33, "01", "37"))),
      WithDefault("49", Required(Digits(layout.lastDetailLine, 5, 33, "40", "83"))),
      WithDefault("08", Required(Digits(layout.titleLine, 6, 33, "00", "50"))),
      WithDefault("01", Required(Digits(layout.companyNameLine, 7, 33, "00", "46"))),
      WithDefault("12", Required(Digits(layout.clientEstimateLine, 3, 77, "02", "55"))),
      WithDefault("21", Required(Digits(layout.firstColumnHeadingLine, 4, 77, "10", "60"))),
      WithDefault("24", Required(Digits(layout.firstDescriptionLine, 5, 77, "11", "65"))),
      WithDefault("53", Required(Digits(layout.firstFooterLine, 6, 77, "50", "85"))),
      WithDefault("57", Digits(layout.firstSignatureLine, 7, 77, "55", "96")),
      FreeText(control.companyAddressLine1, 9, 24),
      FreeText(control.companyAddressLine2, 10, 24),
      FreeText(control.companyAddressLine3, 11, 24),
      FreeText(control.companyAddressLine4, 12, 24),
      FreeText(control.companyAddressLine5, 13, 24),
      Required(FreeText(control.estimateTitleLine1, 15, 26)),
      Required(FreeText(control.estimateTitleLine2, 16, 26)),
      Required(FreeText(control.estimateTitleLine3, 17, 26)),
      Required(FreeText(control.columnHeading1, 19, 3)),
      Required(FreeText(control.columnHeading2, 20, 33)),
      FreeText(control.columnHeading3, 21, 33),
  };
}

// Field names nothing on this page, and the program's checks let these fields pass, so each is
// held only to the limits of its own kind: Y or N for the rounding of amounts, and I, B, H or S
// for the job status.
Fields ClosingPage(EstimatingControlRecord& control) {
  return {
      Required(FreeText(control.estimateTotalPhrase, 5, 27)),
      FreeText(control.footerLine1, 8, 3),
      FreeText(control.footerLine2, 9, 3),
      FreeText(control.footerLine3, 10, 3),
      FreeText(control.signatureLine1, 14, 3),
      FreeText(control.signatureLine2, 15, 3),
      FreeText(control.signatureLine3, 16, 3),
      WithDefault(".25", Figure(control.averageTimeRounding, 18, 31)),
      Choice(control.roundToDollar, 20, 50, "YN"),
      Choice(control.defaultJobStatus, 21, 23, "IBHS"),
  };
}

}  // namespace

// The pages must be listed in the order in which ScreenLines separates them. A field added to the
// first page moves the numbers of all the fields after it, so FIRST_LAYOUT_NUMBER and
// LAST_LAYOUT_NUMBER would have to move too.
FormDefinition ControlForm(EstimatingControlRecord& control) {
  return {.formTitle = "Estimating Control Information",
          .screenLines = ScreenLines(),
          .fields = OnPages({GroupsPage(control), LayoutPage(control), ClosingPage(control)})};
}

}  // namespace estimating::krsetup
