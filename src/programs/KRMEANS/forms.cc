#include "programs/KRMEANS/forms.h"

namespace estimating::krmeans {
namespace {

constexpr const char* FORM_TITLE = "Estimating Average";

FieldDefinition Figure(FieldBinding boundTo, int row, int column) {
  return {.boundTo = boundTo,
          .fieldType = FIELD_NUMBER,
          .fieldRow = row,
          .fieldColumn = column,
          .decimalsOrHidden = 2,
          .rightJustify = true};
}

}  // namespace

FormDefinition ClassificationForm(ClassificationRecord& classification) {
  return {
      .formTitle = FORM_TITLE,
      .screenLines = {"", "", "   Classification Code  ______", FORM_END_MARKER},
      .fields = {{.boundTo = classification.classificationCode,
                  .fieldRow = 5,
                  .fieldColumn = 25,
                  .required = true,
                  .upperCase = true}},
  };
}

FormDefinition AverageForm(EstimateAverageRecord& average) {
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
              {.boundTo = average.classificationCode,
               .fieldType = FIELD_DISPLAY_ONLY,
               .fieldRow = 4,
               .fieldColumn = 22},
              {.boundTo = average.billingCategory,
               .fieldType = FIELD_NUMBER,
               .fieldRow = 6,
               .fieldColumn = 22,
               .required = true,
               .zeroFill = true,
               .rightJustify = true,
               .lowLimit = "001",
               .highLimit = "999"},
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
