#include "programs/KRSETUP/form.h"

namespace estimating::krsetup {
namespace {

using Fields = std::vector<FieldDefinition>;

constexpr bool REQUIRED = true;
constexpr bool OPTIONAL = false;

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

FieldDefinition TextField(FieldBinding text, int row, int column, bool required = OPTIONAL) {
  return {.boundTo = text, .fieldRow = row, .fieldColumn = column, .required = required};
}

// A whole number, kept with leading zeros.
FieldDefinition NumberField(FieldBinding number, int row, int column, bool required,
                            const char* usual, const char* low, const char* high) {
  return {.boundTo = number,
          .fieldType = FIELD_NUMBER,
          .fieldRow = row,
          .fieldColumn = column,
          .required = required,
          .zeroFill = true,
          .rightJustify = true,
          .defaultValue = usual,
          .lowLimit = low,
          .highLimit = high};
}

FieldDefinition LetterField(FieldBinding letter, int row, int column, const char* usual,
                            const char* allowed) {
  return {.boundTo = letter,
          .fieldRow = row,
          .fieldColumn = column,
          .required = true,
          .upperCase = true,
          .defaultValue = usual,
          .allowedValues = allowed};
}

Fields GroupsPage(EstimatingControlRecord& control) {
  auto& [one, two, three, four] = control.groups;
  auto& levels = control.groupDetailLevels;
  return {
      TextField(one.phrase, 5, 5, REQUIRED),
      NumberField(one.ranges[0].from, 5, 45, REQUIRED, "", "001", "999"),
      NumberField(one.ranges[0].to, 5, 60, REQUIRED, "", "001", "999"),
      NumberField(one.ranges[1].from, 6, 45, OPTIONAL, "", "000", "999"),
      NumberField(one.ranges[1].to, 6, 60, OPTIONAL, "", "0", "999"),
      TextField(two.phrase, 7, 5),
      NumberField(two.ranges[0].from, 7, 45, OPTIONAL, "", "0", "999"),
      NumberField(two.ranges[0].to, 7, 60, OPTIONAL, "", "0", "999"),
      NumberField(two.ranges[1].from, 8, 45, OPTIONAL, "", "0", "999"),
      NumberField(two.ranges[1].to, 8, 60, OPTIONAL, "", "0", "999"),
      TextField(three.phrase, 9, 5),
      NumberField(three.ranges[0].from, 9, 45, OPTIONAL, "", "0", "999"),
      NumberField(three.ranges[0].to, 9, 60, OPTIONAL, "", "0", "999"),
      NumberField(three.ranges[1].from, 10, 45, OPTIONAL, "", "0", "999"),
      NumberField(three.ranges[1].to, 10, 60, OPTIONAL, "", "0", "999"),
      TextField(four.phrase, 11, 5),
      NumberField(four.ranges[0].from, 11, 45, OPTIONAL, "", "1", "999"),
      NumberField(four.ranges[0].to, 11, 60, OPTIONAL, "", "1", "999"),
      NumberField(four.ranges[1].from, 12, 45, OPTIONAL, "", "1", "999"),
      NumberField(four.ranges[1].to, 12, 60, OPTIONAL, "", "1", "999"),
      NumberField(levels[0], 6, 72, REQUIRED, "0", "0", "9"),
      NumberField(levels[1], 8, 72, OPTIONAL, "0", "0", "9"),
      NumberField(levels[2], 10, 72, OPTIONAL, "0", "0", "9"),
      NumberField(levels[3], 12, 72, REQUIRED, "0", "0", "9"),
      TextField(control.mediaPhrase1, 14, 19),
      TextField(control.mediaPhrase2, 15, 19),
      NumberField(control.weightingFactor, 17, 30, REQUIRED, "10", "1", "40"),
  };
}

Fields LayoutPage(EstimatingControlRecord& control) {
  PrintLayout& layout = control.printLayout;
  return {
      NumberField(layout.linesPerPage, 3, 33, REQUIRED, "66", "37", "99"),
      NumberField(layout.firstLineToUse, 4, 33, REQUIRED, "01", "01", "37"),
      NumberField(layout.lastDetailLine, 5, 33, REQUIRED, "49", "40", "83"),
      NumberField(layout.titleLine, 6, 33, REQUIRED, "08", "00", "50"),
      NumberField(layout.companyNameLine, 7, 33, REQUIRED, "01", "00", "46"),
      NumberField(layout.clientEstimateLine, 3, 77, REQUIRED, "12", "02", "55"),
      NumberField(layout.firstColumnHeadingLine, 4, 77, REQUIRED, "21", "10", "60"),
      NumberField(layout.firstDescriptionLine, 5, 77, REQUIRED, "24", "11", "65"),
      NumberField(layout.firstFooterLine, 6, 77, REQUIRED, "53", "50", "85"),
      NumberField(layout.firstSignatureLine, 7, 77, OPTIONAL, "57", "55", "96"),
      TextField(control.companyAddressLine1, 9, 24),
      TextField(control.companyAddressLine2, 10, 24),
      TextField(control.companyAddressLine3, 11, 24),
      TextField(control.companyAddressLine4, 12, 24),
      TextField(control.companyAddressLine5, 13, 24),
      TextField(control.estimateTitleLine1, 15, 26, REQUIRED),
      TextField(control.estimateTitleLine2, 16, 26, REQUIRED),
      TextField(control.estimateTitleLine3, 17, 26, REQUIRED),
      TextField(control.columnHeading1, 19, 3, REQUIRED),
      TextField(control.columnHeading2, 20, 33, REQUIRED),
      TextField(control.columnHeading3, 21, 33),
  };
}

Fields ClosingPage(EstimatingControlRecord& control) {
  return {
      TextField(control.estimateTotalPhrase, 5, 27, REQUIRED),
      TextField(control.footerLine1, 8, 3),
      TextField(control.footerLine2, 9, 3),
      TextField(control.footerLine3, 10, 3),
      TextField(control.signatureLine1, 14, 3),
      TextField(control.signatureLine2, 15, 3),
      TextField(control.signatureLine3, 16, 3),
      {.boundTo = control.averageTimeRounding,
       .fieldType = FIELD_NUMBER,
       .fieldRow = 18,
       .fieldColumn = 31,
       .decimalsOrHidden = 2,
       .zeroFill = true,
       .rightJustify = true,
       .defaultValue = ".25"},
      LetterField(control.roundToDollar, 20, 50, "Y", "YN"),
      LetterField(control.defaultJobStatus, 21, 23, "I", "IBHS"),
  };
}

}  // namespace

FormDefinition ControlForm(EstimatingControlRecord& control) {
  FormDefinition form{.formTitle = "Estimating Control Information", .screenLines = ScreenLines()};
  int page = 0;
  for (const Fields& fields : {GroupsPage(control), LayoutPage(control), ClosingPage(control)}) {
    for (const FieldDefinition& field : fields) form.fields.emplace_back(field).fieldPage = page;
    ++page;
  }
  return form;
}

}  // namespace estimating::krsetup
