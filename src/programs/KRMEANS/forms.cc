/*
 * Describes the header form, with its single code, and the detail form of an average. Both tie
 * their fields to the record passed in, which for this program is the buffer of the file
 * concerned. The fields stand in the order of enum Field, by which the checks index a form, so the
 * two must change together.
 */
#include "programs/KRMEANS/forms.h"

#include "entry/field_kinds.h"

namespace estimating::krmeans {
namespace {

constexpr const char* FORM_TITLE = "Estimating Average";

}  // namespace

// What is typed here lands in the classification's own record, which is why BeforeUpdate puts back
// the text as read.
FormDefinition ClassificationForm(ClassificationRecord& classification) {
  // The first screen line is row 3, so the third is row 5, and its blanks begin in column 25, as
  // the field says.
  return {
      .formTitle = FORM_TITLE,
      .screenLines = {"", "", "   Classification Code  ______", FORM_END_MARKER},
      .fields = {Required(Code(classification.classificationCode, 5, 25))},
  };
}

FormDefinition AverageForm(EstimateAverageRecord& average) {
  // Rows and columns repeat the drawing: the tenth line is row 12, where the last and the low and
  // high figures stand. The box runs from row 14 to row 22, and category_box.cc prints into it
  // from row 16, so moving a line means changing both. The types of the two hours fields are set
  // again by SetHoursFieldsByCategoryType for the category in hand.
  return {
      .formTitle = FORM_TITLE,
      .screenLines =
          {
              "",
              "   Classification    ______",
              "",
              "   Bill Category     ___",
              "",
              "   Weighted Hours    ______",
              "   Weighted Amount   ___________",
              "",
              "   ─────Last Hours─────Last Amount──────────Lo Amount───────Hi Amount─────",
              "            ______     ___________        ___________     ___________",
              "",
              "  ┌─────Billing─Categories─from─the─Classification─Code───────────────────┐",
              "  │                                                                       │",
              "  │                                                                       │",
              "  │                                                                       │",
              "  │                                                                       │",
              "  │                                                                       │",
              "  │                                                                       │",
              "  │                                                                       │",
              "  └───────────────────────────────────────────────────────────────────────┘",
              FORM_END_MARKER,
          },
      .fields =
          {
              DisplayOnly(Code(average.classificationCode, 4, 22)),
              Required(Digits(average.billingCategory, 6, 22, "001", "999")),
              Figure(average.weightedHours, 8, 22),
              Figure(average.weightedAmount, 9, 22),
              Figure(average.lastHours, 12, 13),
              Figure(average.lastAmount, 12, 24),
              Figure(average.lowAmount, 12, 43),
              Figure(average.highAmount, 12, 59),
          },
      .helpName = "KRMEANS2",
  };
}

}  // namespace estimating::krmeans
