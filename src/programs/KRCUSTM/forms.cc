#include "programs/KRCUSTM/forms.h"

namespace estimating::krcustm {
namespace {

constexpr const char* FORM_TITLE = "Customize Estimates";
constexpr int FIELD_COLUMN = 17;

FieldDefinition Code(FieldBinding code, int row, bool required) {
  return {.boundTo = code,
          .fieldRow = row,
          .fieldColumn = FIELD_COLUMN,
          .required = required,
          .upperCase = true,
          .zeroFill = true,
          .rightJustify = true};
}

FieldDefinition NumberCode(FieldBinding code, int row, const char* low = "",
                           const char* high = "") {
  return {.boundTo = code,
          .fieldType = FIELD_NUMBER,
          .fieldRow = row,
          .fieldColumn = FIELD_COLUMN,
          .required = true,
          .zeroFill = true,
          .rightJustify = true,
          .lowLimit = low,
          .highLimit = high};
}

FieldDefinition Figure(FieldBinding figure, int row) {
  return {.boundTo = figure,
          .fieldType = FIELD_NUMBER,
          .fieldRow = row,
          .fieldColumn = FIELD_COLUMN,
          .decimalsOrHidden = 2,
          .rightJustify = true};
}

FieldDefinition Comments(int row) {
  return {.fieldWidth = sizeof(EstimateRevisionRecord::rangeComments),
          .fieldRow = row,
          .fieldColumn = FIELD_COLUMN};
}

}  // namespace

FormDefinition HeaderFormDefinition(EstimateMasterRecord& estimate) {
  return {
      .formTitle = FORM_TITLE,
      .screenLines = {"", "", "   Client code  ____", "", "   Estimate No. ____", FORM_END_MARKER},
      .fields = {Code(estimate.clientCode, 5, true), NumberCode(estimate.estimateNumber, 7)},
  };
}

FormDefinition DetailFormDefinition(BillingEstimateLineRecord& line) {
  return {
      .formTitle = FORM_TITLE,
      .screenLines =
          {
              "   Client Code  ____",
              "   Estimate No  ____",
              "   Bill Cat     ___                                  ┌───────────────────────┐",
              "                                                     │Client's Budget        │",
              "   Empl Code    ___                                  │                       │",
              "                                                     │                       │",
              "   Vendor Code  ____                                 │Original Total Estimate│",
              "                                                     │                       │",
              "   Estimate Hrs ______                               │Adjusted Total Estimate│",
              "   Estimate Amt ___________                          │                       │",
              "                                                     └───────────────────────┘",
              "   Range Commts ___________________________________",
              "   Cat. Commts  ___________________________________",
              FORM_END_MARKER,
          },
      .fields =
          {
              Code(line.clientCode, 3, true),
              NumberCode(line.estimateNumber, 4, "0001", "9999"),
              NumberCode(line.billingCategory, 5, "001", "999"),
              Code(line.employeeCode, 7, false),
              {.boundTo = line.vendorCode,
               .fieldRow = 9,
               .fieldColumn = FIELD_COLUMN,
               .upperCase = true},
              Figure(line.estimatedHours, 11),
              Figure(line.estimatedAmount, 12),
              Comments(14),
              Comments(15),
          },
      .helpName = "KRCUSTM2",
  };
}

}  // namespace estimating::krcustm
